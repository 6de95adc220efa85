// Re-projecting and repainting a large model allocates nothing once the lists are grown.
#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include "escena/nucleo.h"
#include "support/imagenesnulas.h"
#include "support/memoria.h"
#include "support/ventanafalsa.h"
#include "view/navegacion.h"
#include "view/raster.h"

namespace vorlan {
namespace {

class VentanaNula final : public prueba::VentanaFalsa {
 public:
  Imagenes& imagenes() override { return imagenes_; }
  prueba::ImagenesNulas imagenes_;
};

// The main window's pictures as rasters, as the window paints them.
class ImagenesRaster final : public Imagenes {
 public:
  Tamano tamanoimagen1() const override { return {640, 480}; }
  Lienzo& mapa() override { return mapa_; }
  std::string pngmapa() override { return {}; }
  void copiarmapa() override {}
  void mostrarmapa() override { imagen1_.asignar(mapa_); }
  Lienzo& imagen1() override { return imagen1_; }
  Lienzo& imagen2() override { return imagen2_; }
  void repintarimagen2() override {}

  Raster mapa_, imagen1_, imagen2_;
};

class VentanaRaster final : public prueba::VentanaFalsa {
 public:
  Imagenes& imagenes() override { return imagenes_; }
  ImagenesRaster imagenes_;
};

// Regression guard for the repaint on several cores: the work shared out, the frame's
// polygons and the raster's parts of the picture ask for no memory once warm, with the
// view cube shown or not.
TEST(Fotograma, EnVariosHilosTampocoPidenMemoria) {
  const tbb::global_control hilos(tbb::global_control::max_allowed_parallelism, 4);
  VentanaRaster ventana;
  Nucleo nucleo(ventana);
  Escena& e = nucleo.escena;
  for (int i = 0; i < 30'000; ++i) {
    const float f = static_cast<float>(i % 300), g = static_cast<float>(i / 300);
    e.modelo.agregarcara(std::vector<Punto3>{{f, g, 2 * f}, {f + 1, g, f}, {f, g + 1, g}}, false);
  }
  for (int i = 0; i < 1000; ++i) e.modelo.agregarlinea(float(i), 0, 0, 0, float(i), 1);
  const std::vector<uint32_t> caras = e.modelo.indicecaras();
  rehacerarbol(e.arbol, e.modelo, caras);
  calcularcaja(e.cubo, e.modelo);
  construircubo(e.cubo, e.modelo, e.arbol);
  for (bool cubo : {false, true}) {
    e.cubo.mostrarcubo = cubo;
    auto fotograma = [&](int i) {
      rotary(e.vista.matrizvista, 0.7f);
      rotarx(e.vista.matrizvista, 0.3f);
      traslacion(e.vista);
      e.sombrear = i % 2 == 0;
      nucleo.transformar();
      nucleo.dibujar2();
    };
    for (int i = 0; i < 10; ++i) fotograma(i);
    const long antes = memoria::asignaciones();
    for (int i = 0; i < 10; ++i) fotograma(i);
    EXPECT_EQ(memoria::asignaciones() - antes, 0) << cubo;
  }
}

TEST(Fotograma, TransformarYDibujar2NoPidenMemoria) {
  VentanaNula ventana;
  Nucleo nucleo(ventana);
  Escena& e = nucleo.escena;
  for (int i = 0; i < 3000; ++i) {
    const float f = static_cast<float>(i);
    e.modelo.agregarlinea(f, 0, 0, 0, f, 1);
    // Facing the viewer, so that the frame paints them.
    e.modelo.agregarcara(std::vector<Punto3>{{f, f, 2}, {f, f + 1, 2}, {f + 1, f, 2}}, false);
  }
  const std::vector<uint32_t> caras = e.modelo.indicecaras();
  rehacerarbol(e.arbol, e.modelo, caras);
  e.sombrear = true;
  nucleo.transformar();
  nucleo.dibujar2();
  const long antes = memoria::asignaciones();
  for (int i = 0; i < 5; ++i) {
    rotary(e.vista.matrizvista, 0.01f);
    traslacion(e.vista);
    nucleo.transformar();
    nucleo.dibujar2();
  }
  EXPECT_EQ(memoria::asignaciones() - antes, 0);
  EXPECT_GE(ventana.imagenes_.mapa_.lineas, 5 * 3000);
  EXPECT_GT(ventana.imagenes_.mapa_.poligonos, 0);

  // Zoomed and panned, the model re-projects and repaints the same way.
  const long lineas = ventana.imagenes_.mapa_.lineas;
  const long antesdelzoom = memoria::asignaciones();
  for (int i = 0; i < 5; ++i) {
    for (const double factor : {i % 2 == 0 ? 1.25 : 0.8, 1.25, 0.8}) {
      acercar(e.vista, factor, {640, 480}, 200.5 + i, 150.5);
      desplazar(e.vista, 3, -2);
      traslacion(e.vista);
      nucleo.transformar();
      nucleo.dibujar2();
    }
  }
  EXPECT_EQ(memoria::asignaciones() - antesdelzoom, 0);
  EXPECT_GE(ventana.imagenes_.mapa_.lineas - lineas, 15 * 3000) << "every step repainted";
}

}  // namespace
}  // namespace vorlan
