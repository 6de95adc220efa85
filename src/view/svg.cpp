// SVG text of figures, written side by side for long runs of them.
#include "view/svg.h"

#include <tbb/parallel_for.h>

#include <charconv>
#include <vector>

namespace vorlan {

namespace {

void color(std::string& s, const std::optional<Color>& c) {
  if (!c) return void(s += "none");
  static constexpr char cifras[] = "0123456789abcdef";
  const char t[] = {'#',
                    cifras[c->r >> 4],
                    cifras[c->r & 15],
                    cifras[c->g >> 4],
                    cifras[c->g & 15],
                    cifras[c->b >> 4],
                    cifras[c->b & 15]};
  s.append(t, sizeof t);
}

void colores(std::string& s, const Estilo& e) {
  s += " fill=\"";
  color(s, e.relleno);
  s += "\" stroke=\"";
  color(s, e.linea);
  s += '"';
}

// A coordinate at the precision of the view's own numbers, which are floats.
void numero(std::string& s, double v) {
  char t[32];
  const auto r = std::to_chars(t, t + sizeof t, static_cast<float>(v));
  s.append(t, r.ptr);
}

void elemento(std::string& s, const Figura& f, const Estilo* propio) {
  s += f.cerrada ? "<polygon points=\"" : "<polyline points=\"";
  for (size_t i = 0; i < f.puntos.size(); ++i) {
    if (i > 0) s += ' ';
    numero(s, f.puntos[i].x);
    s += ',';
    numero(s, f.puntos[i].y);
  }
  s += '"';
  if (propio) colores(s, *propio);
  s += "/>\n";
}

}  // namespace

void LienzoSvg::figuras(std::span<const Figura> fs) {
  const size_t n = fs.size();
  if (n == 0) return;
  // Figure i joins the group of the one before when drawn alike, and opens a group when the
  // one after is drawn alike; else it carries its colours itself. Each figure's text
  // depends on its neighbours alone, so that long runs are written side by side.
  auto igual = [&](size_t i, size_t j) { return fs[i].estilo == fs[j].estilo; };
  auto sigue = [&](size_t i) { return i > 0 ? igual(i, i - 1) : grupo_ == fs[0].estilo; };
  auto engrupo = [&](size_t i) { return sigue(i) || (i + 1 < n && igual(i, i + 1)); };
  auto escribir = [&](std::string& s, size_t i) {
    if (sigue(i)) return elemento(s, fs[i], nullptr);
    if (i > 0 ? engrupo(i - 1) : grupo_.has_value()) s += "</g>\n";
    if (!engrupo(i)) return elemento(s, fs[i], &fs[i].estilo);
    s += "<g";
    colores(s, fs[i].estilo);
    s += ">\n";
    elemento(s, fs[i], nullptr);
  };
  constexpr size_t tramo = 4096;
  if (n <= tramo) {
    for (size_t i = 0; i < n; ++i) escribir(texto_, i);
  } else {
    std::vector<std::string> textos((n + tramo - 1) / tramo);
    tbb::parallel_for(size_t{0}, textos.size(), [&](size_t t) {
      for (size_t i = t * tramo; i < std::min(n, (t + 1) * tramo); ++i) escribir(textos[t], i);
    });
    size_t largo = texto_.size();
    for (const std::string& t : textos) largo += t.size();
    texto_.reserve(largo);
    for (const std::string& t : textos) texto_ += t;
  }
  grupo_ = engrupo(n - 1) ? std::optional(fs[n - 1].estilo) : std::nullopt;
}

LienzoSvg::LienzoSvg(Tamano t) : LienzoVectorial(t) {
  vaciar();
}

void LienzoSvg::vaciar() {
  const Tamano t = tamano();
  const std::string ancho = std::to_string(t.ancho), alto = std::to_string(t.alto);
  texto_ =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
      ancho + "\" height=\"" + alto + "\" viewBox=\"0 0 " + ancho + " " + alto +
      "\">\n"
      // Lines one pixel wide as the raster's, polygons filled by the raster's rule.
      "<g fill-rule=\"evenodd\" stroke-width=\"1\" stroke-linejoin=\"round\">\n";
  grupo_.reset();
}

std::string LienzoSvg::documento() {
  if (grupo_) texto_ += "</g>\n";
  texto_ += "</g>\n</svg>\n";
  std::string hecho = std::move(texto_);
  vaciar();
  return hecho;
}

}  // namespace vorlan
