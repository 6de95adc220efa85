// PNG files of rasters, for picture tests that explain their failures.
#pragma once

#include <string>

#include "view/raster.h"

namespace vorlan::prueba {

// Writes the raster as an 8-bit RGB PNG; false when the file cannot be written.
bool guardarpng(const Raster& raster, const std::string& ruta);

}  // namespace vorlan::prueba
