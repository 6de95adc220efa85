// vorlan-cli's pictures as files: SVG and PDF rasterised by librsvg and poppler against the
// PNG of the same scene, the format a name picks, the visible edges alone, and models
// refused under pictures' names.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "correr.h"

namespace vorlan {
namespace {

// A picture file as pixels: PNG as it is, SVG through rsvg-convert, PDF through pdftoppm at
// 72 dots an inch (a pixel a point).
QImage pixeles(const fs::path& archivo) {
  const fs::path png = archivo.string() + ".png";
  std::string orden;
  if (archivo.extension() == ".svg")
    orden = "rsvg-convert '" + archivo.string() + "' -o '" + png.string() + "'";
  else if (archivo.extension() == ".pdf")
    orden = "pdftoppm -r 72 -png -singlefile '" + archivo.string() + "' '" + archivo.string() + "'";
  else
    return QImage(QString::fromStdString(archivo.string())).convertToFormat(QImage::Format_RGB32);
  if (std::system(orden.c_str()) != 0)
    ADD_FAILURE() << "could not run: " << orden << " (scripts/preparar installs the tools)";
  // Where nothing is painted, the picture is white, as the PNG starts.
  QImage imagen(QString::fromStdString(png.string()));
  QImage blanca(imagen.size(), QImage::Format_RGB32);
  blanca.fill(Qt::white);
  QPainter(&blanca).drawImage(0, 0, imagen);
  return blanca;
}

int distancia(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

// How a vector picture, rasterised, departs from the PNG of the same scene. The PNG's
// corners are the pixels that hold the exact ones and its lines run through whole pixels,
// so its edges lie within a pixel of the vectors', whose antialiased lines spread over a
// pixel more: a pixel whose 5 × 5 neighbourhood in the PNG is of one colour shows that
// colour; no pixel shows a colour that the PNG has nowhere within two pixels of it; and
// every pixel that the PNG draws in a colour far from its background has ink within two
// pixels of it. Empty when they agree.
std::string diferencias(const QImage& png, const QImage& vector) {
  if (png.size() != vector.size() || png.isNull()) return "the pictures' sizes differ";
  const int w = png.width(), h = png.height();
  auto p = [&](int x, int y) {
    return png.pixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
  };
  auto v = [&](int x, int y) {
    return vector.pixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
  };
  std::map<QRgb, int> cuenta;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) ++cuenta[p(x, y)];
  const QRgb fondo = std::max_element(cuenta.begin(), cuenta.end(), [](auto a, auto b) {
                       return a.second < b.second;
                     })->first;
  std::string fallos;
  int lejos = 0, malos = 0;
  auto fallo = [&](int x, int y, const char* que) {
    if (++malos <= 5)
      fallos += "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + que + "\n";
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool uniforme = true;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) uniforme = uniforme && p(x + dx, y + dy) == p(x, y);
      if (uniforme) {
        ++lejos;
        if (distancia(v(x, y), p(x, y)) > 2) fallo(x, y, "a colour the PNG does not have there");
        continue;
      }
      // Per channel, within the range of the PNG's colours around it.
      int bajo[3] = {255, 255, 255}, alto[3] = {0, 0, 0};
      int tinta = 0;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const QRgb c = p(x + dx, y + dy);
          const int canales[3] = {qRed(c), qGreen(c), qBlue(c)};
          for (int k = 0; k < 3; ++k)
            bajo[k] = std::min(bajo[k], canales[k]), alto[k] = std::max(alto[k], canales[k]);
          tinta = std::max(tinta, distancia(v(x + dx, y + dy), fondo));
        }
      const QRgb c = v(x, y);
      const int canales[3] = {qRed(c), qGreen(c), qBlue(c)};
      for (int k = 0; k < 3; ++k)
        if (canales[k] < bajo[k] - 8 || canales[k] > alto[k] + 8) {
          fallo(x, y, "ink the PNG has nowhere near");
          break;
        }
      if (distancia(p(x, y), fondo) > 60 && 3 * tinta < distancia(p(x, y), fondo))
        fallo(x, y, "no ink where the PNG draws");
    }
  if (3 * lejos < w * h) fallos += "too little of the picture lies away from edges\n";
  if (malos > 0) fallos += std::to_string(malos) + " pixels in all\n";
  return fallos;
}

std::string comillas(const fs::path& p) {
  return "'" + p.string() + "'";
}

const std::string casa = comillas(fs::path(VORLAN_FUENTES) / "ejemplos/casa.obj");

// A script that cuts the house, then turns the view without "Ligar al dibujo": the section
// stays as it was drawn.
const std::string guioncorte =
    "abrir " + (fs::path(VORLAN_FUENTES) / "ejemplos/casa.obj").string() +
    "\nlinea -60,-60,0 60,60,0\nvector 1,-0.3,1\ncortar\nvector 0,1,0.2\n";

TEST_F(CliTest, SvgYPdfCoincidenConElPngLejosDeLosBordes) {
  const fs::path guion = escribir("corte.guion", guioncorte);
  const struct {
    const char* escena;
    std::string orden;  // to which " OUT" or "--imagen OUT", and " --corte CORTE", are added
    bool corte;
  } escenas[] = {
      {"hidden-line", "render " + casa + " --vector 1,-0.25,1 --tamano 200x160 --encuadrar", false},
      {"shaded", "render " + casa + " --vector 1,-0.25,1 --tamano 200x160 --encuadrar --sombrear",
       false},
      {"view cube", "render " + casa + " --vector 1,-0.6,0.8 --cubo --tamano 260x240 --sombrear",
       false},
      {"section", "render " + casa + " --vector 1,-0.25,1 --tamano 200x160 --tamano-corte 180x150",
       true},
      {"section the script left", "guion " + comillas(guion) + " --tamano 200x160", true},
  };
  for (const auto& e : escenas) {
    const bool render = e.orden.rfind("render", 0) == 0;
    auto salidas = [&](const std::string& ext) {
      const fs::path vista = carpeta / ("vista." + ext), corte = carpeta / ("corte." + ext);
      const std::string orden = render ? e.orden.substr(0, e.orden.find(" --")) + " " +
                                             comillas(vista) + e.orden.substr(e.orden.find(" --"))
                                       : e.orden + " --imagen " + comillas(vista);
      const Salida s = correr(orden + (e.corte ? " --corte " + comillas(corte) : ""));
      EXPECT_EQ(s.codigo, 0) << e.escena << ": " << s.errores;
      return std::pair{vista, corte};
    };
    const auto [vistapng, cortepng] = salidas("png");
    for (const char* ext : {"svg", "pdf"}) {
      const auto [vista, corte] = salidas(ext);
      EXPECT_EQ(diferencias(pixeles(vistapng), pixeles(vista)), "") << e.escena << ", " << ext;
      if (e.corte) {
        EXPECT_EQ(diferencias(pixeles(cortepng), pixeles(corte)), "")
            << e.escena << ", " << ext << ", the section";
      }
    }
  }
}

TEST_F(CliTest, LaExtensionEligeElFormato) {
  const fs::path entrada = escribir("cubo.obj", cubo);
  const fs::path guion = escribir("g.guion", "abrir " + entrada.string() + "\ncortar\n");
  const std::string png = "\x89PNG", svg = "<?xml", pdf = "%PDF";
  for (const auto& [nombre, inicio] : {std::pair{"a.svg", svg},
                                       {"b.SVG", svg},
                                       {"c.pdf", pdf},
                                       {"d.Pdf", pdf},
                                       {"e.png", png},
                                       {"f.imagen", png}}) {
    const fs::path vista = carpeta / nombre, corte = carpeta / ("corte-" + std::string(nombre));
    ASSERT_EQ(correr("render " + comillas(entrada) + " " + comillas(vista) + " --corte " +
                     comillas(corte))
                  .codigo,
              0)
        << nombre;
    EXPECT_EQ(leer(vista).substr(0, inicio.size()), inicio) << nombre;
    EXPECT_EQ(leer(corte).substr(0, inicio.size()), inicio) << nombre;
    fs::remove(vista);
    ASSERT_EQ(correr("guion " + comillas(guion) + " --imagen " + comillas(vista)).codigo, 0);
    EXPECT_EQ(leer(vista).substr(0, inicio.size()), inicio) << nombre;
  }
  // The visible edges are lines of a vector picture only, and are asked for before any work.
  const Salida s = correr("render " + comillas(entrada) + " " + comillas(carpeta / "v.svg") +
                          " --visibles --corte " + comillas(carpeta / "c.png"));
  EXPECT_EQ(s.codigo, 2);
  EXPECT_EQ(s.errores, "vorlan-cli: --visibles solo escribe imágenes SVG y PDF: " +
                           (carpeta / "c.png").string() + "\n");
  EXPECT_FALSE(fs::exists(carpeta / "v.svg"));
}

TEST_F(CliTest, UnModeloNoSeEscribeConNombreDeImagen) {
  const fs::path entrada = escribir("cubo.obj", cubo);
  const fs::path guion = escribir("g.guion", "linea 0,0,0 1,1,1\n");
  for (const char* nombre : {"modelo.png", "modelo.SVG", "modelo.pdf"}) {
    const fs::path salida = carpeta / nombre;
    for (const std::string& orden :
         {"convert " + comillas(entrada) + " " + comillas(salida),
          "guion " + comillas(guion) + " --guardar " + comillas(salida)}) {
      const Salida s = correr(orden);
      EXPECT_EQ(s.codigo, 2) << orden;
      EXPECT_EQ(s.errores, "vorlan-cli: un modelo no se escribe con el nombre de una imagen: " +
                               salida.string() + " (las imágenes las escribe render)\n");
      EXPECT_FALSE(fs::exists(salida)) << orden;
    }
  }
}

// The polylines of an SVG document, each as its points.
std::vector<std::vector<QPointF>> polilineas(const std::string& svg) {
  std::vector<std::vector<QPointF>> lineas;
  const std::regex elemento("<(polyline|polygon) points=\"([^\"]*)\"");
  for (auto e = std::sregex_iterator(svg.begin(), svg.end(), elemento); e != std::sregex_iterator();
       ++e) {
    EXPECT_EQ((*e)[1], "polyline") << "the visible edges are lines, not polygons";
    std::vector<QPointF>& l = lineas.emplace_back();
    std::istringstream puntos((*e)[2]);
    for (double x, y; puntos >> x && puntos.ignore() && puntos >> y;) l.emplace_back(x, y);
  }
  return lineas;
}

// A wall facing the viewer, and behind it a box that it hides wholly; then the box moved to
// stick out on the right.
TEST_F(CliTest, VisiblesDeUnaCajaTrasUnMuro) {
  const std::string muro = "v -40 -30 0\nv 40 -30 0\nv 40 30 0\nv -40 30 0\nf 1 4 3 2\n";
  auto caja = [](int x0, int x1) {
    std::string v;
    for (int z : {20, 50})
      for (auto [x, y] : {std::pair{x0, -20}, {x1, -20}, {x1, 20}, {x0, 20}})
        v += "v " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + "\n";
    return v + "f 5 8 7 6\nf 9 10 11 12\nf 5 6 10 9\nf 6 7 11 10\nf 7 8 12 11\nf 8 5 9 12\n";
  };
  // 140 × 80 pixels, the wall's corners at (30, 10) and (110, 70), which show all of both.
  const std::string vista = " --vector 0,0,1 --tamano 140x80";
  const fs::path oculta = escribir("oculta.obj", muro + caja(-20, 20));
  const fs::path svg = carpeta / "v.svg", pdf = carpeta / "v.pdf", png = carpeta / "v.png";
  ASSERT_EQ(
      correr("render " + comillas(oculta) + " " + comillas(svg) + vista + " --visibles").codigo, 0);
  double largo = 0;
  for (const auto& l : polilineas(leer(svg)))
    for (size_t i = 0; i < l.size(); ++i) {
      const QPointF p = l[i];
      EXPECT_TRUE(std::abs(p.x() - 30) < 0.01 || std::abs(p.x() - 110) < 0.01 ||
                  std::abs(p.y() - 10) < 0.01 || std::abs(p.y() - 70) < 0.01)
          << "a point off the wall's outline: " << p.x() << ", " << p.y();
      if (i > 0) largo += std::hypot(p.x() - l[i - 1].x(), p.y() - l[i - 1].y());
    }
  EXPECT_NEAR(largo, 2 * (80 + 60), 0.05) << "the wall's four edges, each once";
  EXPECT_EQ(leer(svg).find("fill=\"#"), std::string::npos) << "no fills";

  // Sticking out, the box shows the parts of its edges beyond the wall: the PDF's lines and
  // the SVG's lie where the hidden-line picture draws, and are all of what it draws.
  const fs::path asoma = escribir("asoma.obj", muro + caja(20, 60));
  ASSERT_EQ(correr("render " + comillas(asoma) + " " + comillas(png) + vista).codigo, 0);
  for (const fs::path& p : {svg, pdf}) {
    ASSERT_EQ(
        correr("render " + comillas(asoma) + " " + comillas(p) + vista + " --visibles").codigo, 0);
    const QImage lineas = pixeles(p), dibujo = pixeles(png);
    ASSERT_EQ(lineas.size(), dibujo.size());
    auto cerca = [](const QImage& i, int x, int y) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (i.valid(x + dx, y + dy) && qGray(i.pixel(x + dx, y + dy)) < 160) return true;
      return false;
    };
    int negros = 0;
    for (int y = 0; y < dibujo.height(); ++y)
      for (int x = 0; x < dibujo.width(); ++x) {
        const bool negro = dibujo.pixel(x, y) == qRgb(0, 0, 0);
        negros += negro;
        if (negro) {
          EXPECT_TRUE(cerca(lineas, x, y)) << p << ": nothing at " << x << ", " << y;
        }
        if (qGray(lineas.pixel(x, y)) < 160) {
          EXPECT_TRUE(cerca(dibujo, x, y)) << p << ": a hidden line at " << x << ", " << y;
        }
      }
    EXPECT_GT(negros, 2 * (80 + 60) + 40) << "the box's edges beyond the wall are drawn";
  }
}

}  // namespace
}  // namespace vorlan
