// The bytes of pictures in each format.
#include "escena/exportar.h"

#include "escena/pintura.h"
#include "files/archivo.h"
#include "files/disco.h"
#include "files/filtros.h"
#include "view/dibujo.h"
#include "view/svg.h"
#include "view/visibles.h"

namespace vorlan {

// A file name picks the format, the format picks how the picture is made, and the resulting bytes
// are written separately by escribirimagen. A PNG comes from the picture already painted; SVG and
// PDF paint again through a Pincel, which lets both share the same drawing code.
std::optional<FormatoImagen> formatoimagen(std::string_view nombre) {
  const std::string e = extension(nombre);
  if (e == "png") return FormatoImagen::png;
  if (e == "svg") return FormatoImagen::svg;
  if (e == "pdf") return FormatoImagen::pdf;
  return std::nullopt;
}

PedidoImagen pedidode(std::string_view nombre, bool visibles) {
  return {formatoimagen(nombre).value_or(FormatoImagen::png), visibles};
}

std::string documentovectorial(const PedidoImagen& pedido, Tamano t, const Pincel& pintar,
                               Imagenes& plataforma) {
  // The visible lines are worked out on the whole picture kept as figures.
  Pincel dibujar = pintar;
  // The wrapper stands in for pintar: destino gets nothing straight from it, only what
  // escribirvisibles draws from the finished Dibujo.
  if (pedido.visibles)
    dibujar = [&](LienzoVectorial& destino) {
      Dibujo dibujo(t);
      pintar(dibujo);
      escribirvisibles(dibujo, destino);
    };
  if (pedido.formato == FormatoImagen::pdf) return plataforma.pdf(t, dibujar);
  LienzoSvg svg(t);
  dibujar(svg);
  return svg.documento();
}

std::string imagendevista(const Escena& escena, Imagenes& imagenes, const PedidoImagen& pedido) {
  // A PNG ignores pedido.visibles.
  if (pedido.formato == FormatoImagen::png) return imagenes.pngmapa();
  const Vista& v = escena.vista;
  return documentovectorial(
      pedido, {v.anchoimagen, v.altoimagen},
      [&](LienzoVectorial& l) { pintarescena(escena, l, escena.sombrear && !pedido.visibles); },
      imagenes);
}

bool escribirimagen(const std::string& nombre, std::string_view bytes) {
  // Empty bytes, as from a platform without PDF, return false before the disk is touched.
  return !bytes.empty() && escribirseguro(nombre, bytes);
}

}  // namespace vorlan
