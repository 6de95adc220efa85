// View x and y to pixels, and the re-projection of the model.
#include <gtest/gtest.h>

#include <limits>

#include "view/vista.h"

namespace vorlan {
namespace {

TEST(Apantalla, TruncaHaciaCero) {
  struct Caso {
    float v;
    int tamano, pixel;
  };
  // Half the size is added before truncating: -150.5 in 300 gives -0.5, so pixel 0 where rounding
  // down would give -1, and 349 keeps its half, 174.5 + 20 = 194.5.
  for (Caso c : {Caso{10, 300, 160},
                 {20, 349, 194},
                 {-0.5f, 300, 149},
                 {-150.5f, 300, 0},
                 {-151.5f, 300, -1},
                 {0, 301, 150},
                 {0.99f, 2, 1}}) {
    EXPECT_EQ(apantalla(c.v, c.tamano, 1), c.pixel) << c.v << " in " << c.tamano;
  }
}

TEST(Apantalla, CoordenadasAbsurdasNoDesbordan) {
  // Converting an out-of-range float to int is undefined in C++, so only the sign and a size
  // beyond 2^20 are required, not an exact pixel.
  EXPECT_GT(apantalla(3e38f, 300, 1), 1 << 20);
  EXPECT_LT(apantalla(-3e38f, 300, 1), -(1 << 20));
  EXPECT_EQ(apantalla(std::numeric_limits<float>::quiet_NaN(), 300, 1), 0);
}

TEST(Transformarmodelo, PuntosConTraslacionYNormalesSin) {
  Modelo m;
  m.agregarcara(std::vector<Punto3>{{10, 20, 30}, {20, 20, 30}, {10, 30, 30}}, false);
  Vista v;
  identidad(v.matrizvista);
  traslacion(v);
  transformarmodelo(v, m);
  EXPECT_EQ(v.puntosvista.cuenta(), 9u);
  EXPECT_EQ(v.puntosvista[0], 10);
  EXPECT_EQ(v.puntosvista[1], 20);
  // The translation adds 300 to z and nothing to x or y.
  EXPECT_EQ(v.puntosvista[2], 330);
  // Unit normal's z; translated too, it would be 301.
  EXPECT_EQ(v.normalesvista[2], 1);
  // Re-projection refills the lists, it does not append.
  transformarmodelo(v, m);
  EXPECT_EQ(v.puntosvista.cuenta(), 9u);
  // One normal for the face, not one per vertex.
  EXPECT_EQ(v.normalesvista.cuenta(), 3u);
}

}  // namespace
}  // namespace vorlan
