// PNG writing through libpng's simplified interface.
#include "support/png.h"

#include <png.h>

#include <vector>

namespace vorlan::prueba {

bool guardarpng(const Raster& raster, const std::string& ruta) {
  const Tamano t = raster.tamano();
  std::vector<png_byte> filas;
  filas.reserve(size_t(t.ancho) * size_t(t.alto) * 3);
  for (int y = 0; y < t.alto; ++y)
    for (int x = 0; x < t.ancho; ++x) {
      const Color c = raster.color(x, y);
      filas.insert(filas.end(), {c.r, c.g, c.b});
    }
  png_image imagen{};
  imagen.version = PNG_IMAGE_VERSION;
  imagen.width = png_uint_32(t.ancho);
  imagen.height = png_uint_32(t.alto);
  imagen.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&imagen, ruta.c_str(), 0, filas.data(), 0, nullptr) != 0;
}

}  // namespace vorlan::prueba
