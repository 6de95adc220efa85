// The SVG canvas: its document read back gives the figures painted, in order, with their
// colours and points as the view gave them.
#include <gtest/gtest.h>

#include <iomanip>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "view/svg.h"

namespace vorlan {
namespace {

struct Leida {
  bool cerrada;
  Estilo estilo;
  std::vector<PuntoImagen> puntos;
  friend bool operator==(const Leida&, const Leida&) = default;
  friend void PrintTo(const Leida& f, std::ostream* o) {
    auto c = [&](const std::optional<Color>& k) {
      *o << (k ? std::to_string(k->r) + "," + std::to_string(k->g) + "," + std::to_string(k->b)
               : "none");
    };
    *o << std::setprecision(17) << (f.cerrada ? "polygon" : "polyline") << " fill ";
    c(f.estilo.relleno);
    *o << " stroke ";
    c(f.estilo.linea);
    for (const PuntoImagen& p : f.puntos) *o << " " << p.x << "," << p.y;
  }
};

std::optional<Color> color(const std::string& s) {
  if (s == "none") return std::nullopt;
  const int v = std::stoi(s.substr(1), nullptr, 16);
  return Color{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

// The figures of a document as this canvas writes it, one element a line, each taking the
// colours of its own attributes or of the group around it.
std::vector<Leida> leer(const std::string& svg) {
  std::vector<Leida> figuras;
  std::vector<std::optional<Estilo>> grupos;
  const std::regex grupo("<g( fill=\"([^\"]*)\" stroke=\"([^\"]*)\")?[^>]*>");
  const std::regex elemento(
      "<(polygon|polyline) points=\"([^\"]*)\"( fill=\"([^\"]*)\" stroke=\"([^\"]*)\")?/>");
  std::istringstream lineas(svg);
  for (std::string l; std::getline(lineas, l);) {
    std::smatch m;
    if (std::regex_match(l, m, grupo)) {
      grupos.push_back(m[1].matched ? std::optional(Estilo{color(m[2]), color(m[3])})
                                    : std::nullopt);
    } else if (l == "</g>") {
      EXPECT_FALSE(grupos.empty()) << "a group closed that was not open";
      if (!grupos.empty()) grupos.pop_back();
    } else if (std::regex_match(l, m, elemento)) {
      Leida f{m[1] == "polygon", {}, {}};
      if (m[3].matched) {
        f.estilo = {color(m[4]), color(m[5])};
      } else {
        EXPECT_TRUE(!grupos.empty() && grupos.back()) << "an element without colours: " << l;
        if (!grupos.empty() && grupos.back()) f.estilo = *grupos.back();
      }
      std::istringstream puntos(m[2]);
      for (std::string x, y; std::getline(puntos, x, ',') && std::getline(puntos, y, ' ');)
        f.puntos.push_back({std::stof(x), std::stof(y)});
      figuras.push_back(f);
    }
  }
  EXPECT_TRUE(grupos.empty()) << "groups left open";
  return figuras;
}

TEST(Svg, ElDocumentoDaLasFigurasPintadas) {
  // Runs drawn alike and figures alone, split among calls of every length, the long ones
  // written side by side.
  std::mt19937 azar(7);
  const Estilo estilos[] = {{Color{240, 240, 240}, negro},
                            {Color{200, 0, 0}, Color{200, 0, 0}},
                            {std::nullopt, lima},
                            {blanco, std::nullopt}};
  std::vector<Leida> hechas;
  for (int i = 0; i < 20000; ++i) {
    Leida f{azar() % 3 != 0, estilos[azar() % 16 == 0 ? azar() % 4 : (i / 50) % 4], {}};
    if (!f.cerrada) f.estilo.relleno.reset();
    // At the precision of floats, the view's own, which the document keeps.
    for (unsigned k = 0, n = 2 + azar() % 4; k < n; ++k)
      f.puntos.push_back({std::uniform_real_distribution<float>(-50, 650)(azar),
                          std::uniform_real_distribution<float>(-50, 500)(azar)});
    hechas.push_back(f);
  }
  LienzoSvg svg({640, 480});
  for (size_t desde = 0, cuantas = 1; desde < hechas.size(); desde += cuantas, cuantas *= 3) {
    std::vector<Figura> lote;
    for (size_t i = desde; i < std::min(hechas.size(), desde + cuantas); ++i)
      lote.push_back({hechas[i].puntos, hechas[i].cerrada, hechas[i].estilo});
    svg.figuras(lote);
  }
  const std::string documento = svg.documento();
  EXPECT_EQ(documento.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
  EXPECT_NE(documento.find("width=\"640\" height=\"480\" viewBox=\"0 0 640 480\""),
            std::string::npos);
  const std::vector<Leida> leidas = leer(documento);
  ASSERT_EQ(leidas.size(), hechas.size());
  for (size_t i = 0; i < hechas.size(); ++i) ASSERT_EQ(leidas[i], hechas[i]) << "figure " << i;
  size_t colores = 0;
  for (size_t i = documento.find(" fill=\"#"); i != std::string::npos;
       i = documento.find(" fill=\"#", i + 1))
    ++colores;
  EXPECT_LT(colores, hechas.size() / 4) << "runs drawn alike share their colours";

  // Handed over, the canvas starts an empty picture; so does a new size.
  EXPECT_TRUE(leer(svg.documento()).empty());
  svg.figuras(std::vector<Figura>{{hechas[0].puntos, true, estilos[0]}});
  svg.redimensionar({10, 20});
  EXPECT_TRUE(leer(svg.documento()).empty());
}

}  // namespace
}  // namespace vorlan
