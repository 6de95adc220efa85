// The core's raster seen as a QImage, and PNG files of it.
#pragma once

#include <QImage>
#include <QString>
#include <string>

#include "view/raster.h"

namespace vorlan {

// A QImage over the raster's own pixels, without a copy: valid while the raster keeps
// its size, and not to be painted on.
QImage comoqimage(const Raster& raster);

// Writes the raster as a PNG file; false when it cannot be written.
bool guardarpng(const Raster& raster, const QString& ruta);
// The bytes of a PNG file of the raster.
std::string pngde(const Raster& raster);

}  // namespace vorlan
