// PNG files of rasters, for picture tests that explain their failures and for reading the
// pictures that the command-line tool writes.
#pragma once

#include <optional>
#include <string>

#include "view/raster.h"

namespace vorlan::prueba {

// Writes the raster as an 8-bit RGB PNG; false when the file cannot be written.
bool guardarpng(const Raster& raster, const std::string& ruta);
// A PNG file as a raster; nothing when it cannot be read.
std::optional<Raster> leerpng(const std::string& ruta);

}  // namespace vorlan::prueba
