// Reading a typed face point: fields, numbers, and the lines that give no point.
#include "hidden/entradacara.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorlan {
namespace {

struct CasoPunto {
  std::string linea;
  Punto3 punto;
};

class Punto : public ::testing::TestWithParam<CasoPunto> {};

TEST_P(Punto, SeLee) {
  const std::optional<Punto3> p = leerpuntocara(GetParam().linea);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(*p, GetParam().punto);
}

INSTANTIATE_TEST_SUITE_P(
    EntradaCara, Punto,
    ::testing::Values(CasoPunto{"10,20,30", {10, 20, 30}}, CasoPunto{"10, 20, 30", {10, 20, 30}},
                      CasoPunto{",10,,20,30,", {10, 20, 30}}, CasoPunto{"1.5,2,3", {1.5f, 2, 3}},
                      CasoPunto{"1,5", {1, 5, 0}}, CasoPunto{"abc,2,3", {0, 2, 3}},
                      CasoPunto{"1,2,3,4", {1, 2, 3}}, CasoPunto{"   ", {0, 0, 0}},
                      CasoPunto{"\t7x,8.5.1,9e", {7, 8.5f, 9}},
                      CasoPunto{"1e3,-2.5E-1,+4", {1000, -0.25f, 4}},
                      CasoPunto{".5,-.5,5.", {0.5f, -0.5f, 5}}, CasoPunto{"+-5,--5,+", {0, 0, 0}},
                      // Not decimal numbers: they must not bring infinities or NaN into the model.
                      CasoPunto{"nan,inf,-infinity", {0, 0, 0}}, CasoPunto{"0x10,1,1", {0, 1, 1}},
                      // Too small for a float reads as 0; a field past the third is never read.
                      CasoPunto{"1e-50,-1e-400,0.1", {0, 0, 0.1f}},
                      CasoPunto{"1,2,3,1e99", {1, 2, 3}},
                      CasoPunto{"0." + std::string(400, '0') + "1,2", {0, 2, 0}},
                      // A line of any length: it used to go through a buffer of 42 characters.
                      CasoPunto{"1," + std::string(5000, ' ') + "2,3", {1, 2, 3}}));

TEST(EntradaCara, SinCampoNoHayPunto) {
  for (const char* linea : {",,,", ",", ""}) EXPECT_FALSE(leerpuntocara(linea)) << linea;
}

// Regression: a number beyond the range of a float became an infinite coordinate.
TEST(EntradaCara, FueraDelRangoDeUnRealNoHayPunto) {
  for (const std::string& linea : std::vector<std::string>{"1e39,0,0", "0,-3.5e38,0", "0,0,1e400",
                                                           "1" + std::string(400, '0') + ",0,0"})
    EXPECT_FALSE(leerpuntocara(linea)) << linea;
  EXPECT_TRUE(leerpuntocara("3.4e38,0,0"));
}

}  // namespace
}  // namespace vorlan
