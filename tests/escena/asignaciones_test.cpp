// Re-projecting and repainting a large model allocates nothing once the lists are grown.
#include <gtest/gtest.h>

#include "escena/nucleo.h"
#include "support/imagenesnulas.h"
#include "support/memoria.h"
#include "support/ventanafalsa.h"

namespace vorlan {
namespace {

class VentanaNula final : public prueba::VentanaFalsa {
 public:
  Imagenes& imagenes() override { return imagenes_; }
  prueba::ImagenesNulas imagenes_;
};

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

  // Zooming and panning re-project and repaint the same way.
  const long lineas = ventana.imagenes_.mapa_.lineas;
  const long antesdelzoom = memoria::asignaciones();
  for (int i = 0; i < 5; ++i) {
    nucleo.Image1MouseWheel(i % 2 == 0 ? 1 : -1, 200 + i, 150);
    nucleo.desplazar(3, -2);
    nucleo.Acercar1Click();
    nucleo.Alejar1Click();
  }
  EXPECT_EQ(memoria::asignaciones() - antesdelzoom, 0);
  EXPECT_GE(ventana.imagenes_.mapa_.lineas - lineas, 20 * 3000) << "every step repainted";
}

}  // namespace
}  // namespace vorlan
