// PNG writing through libpng's simplified interface.
#include "support/png.h"

#include <png.h>

#include <vector>

namespace vorlan::prueba {

// Both directions share one layout, three bytes a pixel packed row after row from y = 0, so pixel
// (x, y) starts at byte (y * width + x) * 3. Writing fills it from the raster; reading has libpng
// fill it, then paints it back pixel by pixel.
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

std::optional<Raster> leerpng(const std::string& ruta) {
  png_image imagen{};
  imagen.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&imagen, ruta.c_str())) return std::nullopt;
  // Set after the header is read, which puts the file's own format here, and before the size is
  // worked out and the pixels are read, as both go by it.
  imagen.format = PNG_FORMAT_RGB;
  std::vector<png_byte> filas(PNG_IMAGE_SIZE(imagen));
  if (!png_image_finish_read(&imagen, nullptr, filas.data(), 0, nullptr)) return std::nullopt;
  Raster r({int(imagen.width), int(imagen.height)});
  for (int y = 0; y < int(imagen.height); ++y)
    for (int x = 0; x < int(imagen.width); ++x) {
      const png_byte* p = &filas[(size_t(y) * imagen.width + size_t(x)) * 3];
      r.colorpluma({p[0], p[1], p[2]});
      r.colorbrocha({p[0], p[1], p[2]});
      r.rectangulo(x, y, x + 1, y + 1);
    }
  return r;
}

}  // namespace vorlan::prueba
