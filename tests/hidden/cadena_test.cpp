// A tree 200,000 levels deep: built, painted, grown, ordered for the cube and freed.
#include <gtest/gtest.h>

#include "caras.h"
#include "hidden/arbol.h"
#include "hidden/cubo.h"
#include "hidden/sombreado.h"

namespace vorlan {
namespace {

// Keeps the first pixel of every polygon, which tells the squares of the row apart.
class LienzoPrimeros final : public Lienzo {
 public:
  void colorpluma(Color) override {}
  void modopluma(ModoPluma) override {}
  void colorbrocha(Color) override {}
  void rectangulo(int, int, int, int) override {}
  void moverA(int, int) override {}
  void lineaA(int, int) override {}
  void poligono(std::span<const Pixel> p) override { primeros.push_back(p[0].x); }
  void polilinea(std::span<const Pixel>) override {}
  Tamano tamano() const override { return {640, 480}; }
  void redimensionar(Tamano) override {}
  std::vector<int> primeros;
};

// Regression: building, walking and freeing a chain of faces recursed once per level and
// overflowed the stack; sorting it was quadratic in time and in scratch memory.
TEST(Cadena, DoscientasMilCarasEnFila) {
  constexpr uint32_t n = 200'000;
  Modelo m;
  // Squares at z = 0, −1, −2, … facing the viewer: each normal points to the next one.
  for (uint32_t i = 0; i < n; ++i)
    prueba::agregarcara(m, prueba::cuadrado(float(i % 100), 0, -float(i), 10, true));
  Arbol arbol;
  rehacerarbol(arbol, m, m.indicecaras());
  EXPECT_EQ(medirarbol(arbol), (MedidasArbol{n, n}));
  EXPECT_EQ(m.totalcaras(), n);

  const Vista vista = prueba::vistaidentidad(m, 640, 480);
  LienzoPrimeros lienzo;
  dibujararbol(arbol.raiz(), m, vista, lienzo, true);
  ASSERT_EQ(lienzo.primeros.size(), n);
  for (uint32_t i = 0; i < n; i += 997) EXPECT_EQ(lienzo.primeros[i], 320 + int(i % 100)) << i;

  // The cube face at z = low looks the viewer's way: it lists the squares in painting order.
  CaraCubo cara;
  iniciarcaracubo(cara, 2);
  ordenarcaras(cara, m, arbol.raiz());
  ASSERT_EQ(cara.visibles.size(), n);
  EXPECT_EQ(cara.visibles.front(), m.indicecaras().front());
  EXPECT_EQ(cara.visibles.back(), m.indicecaras().back());

  // One square in front of them all ends the chain; one behind the first hangs behind it.
  const uint32_t lejos = prueba::agregarcara(m, prueba::cuadrado(0, 0, -float(n), 10, true));
  const uint32_t cerca = prueba::agregarcara(m, prueba::cuadrado(0, 0, 1, 10, true));
  insertarcaras(arbol, m, std::vector<uint32_t>{lejos, cerca});
  EXPECT_EQ(medirarbol(arbol), (MedidasArbol{n + 2, n + 1}));
  ASSERT_NE(arbol.raiz()->detras, nullptr);
  EXPECT_EQ(arbol.raiz()->detras->cara, cerca);

  borrararbol(arbol);
  EXPECT_EQ(arbol.raiz(), nullptr);
}

}  // namespace
}  // namespace vorlan
