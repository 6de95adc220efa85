// Text boxes: the conversion to float and its error, and the general form of a float.
#include <gtest/gtest.h>

#include <cmath>

#include "model/numeros.h"

namespace vorlan {
namespace {

TEST(Textoareal, LeeNumerosDecimales) {
  struct Caso {
    const char* texto;
    char separador;
    float valor;
  };
  // Comparison is exact, so each result must be the very float of the literal. A value too small
  // for a float, 1e-50, gives 0 and no error, while 3.4e38 still fits below the largest float,
  // about 3.4028e38.
  for (Caso c : {Caso{"-40", '.', -40},
                 {"40", '.', 40},
                 {" 1.5 ", '.', 1.5f},
                 {"1,5", ',', 1.5f},
                 {"+2", '.', 2},
                 {".5", '.', 0.5f},
                 {"5.", '.', 5},
                 {"1e3", '.', 1000},
                 {"-2.5E-1", '.', -0.25f},
                 {"1e-50", '.', 0},
                 {"3.4e38", '.', 3.4e38f}}) {
    EXPECT_EQ(textoareal(c.texto, c.separador), c.valor) << c.texto;
  }
}

TEST(Textoareal, RechazaLoQueNoEsUnNumero) {
  // 3.5e38 and 1e39 overflow a float but fit in a double; 1e400 overflows both.
  for (const char* texto : {"", " ", "abc", "1.5", "1,5x", "nan", "inf", "-inf", "1e", "1e+", "--1",
                            "1e39", "3.5e38", "1e400", "0x10", "1 2"}) {
    // "1.5" is read with a comma as separator, so its point makes it invalid.
    const char separador = std::string_view(texto) == "1.5" ? ',' : '.';
    try {
      textoareal(texto, separador);
      // Records the failure without leaving the loop, so the remaining texts are still tried.
      ADD_FAILURE() << "accepted '" << texto << "'";
    } catch (const ErrorConversion& e) {
      EXPECT_EQ(e.what(), "'" + std::string(texto) + "' is not a valid floating point value");
    }
  }
}

TEST(Realatexto, FormaGeneralDe15Cifras) {
  struct Caso {
    float valor;
    const char* texto;
  };
  // Floats are widened before printing: 123456789 has no exact float, and its nearest, 123456792,
  // is what appears.
  for (Caso c : {Caso{0.1f, "0.100000001490116"},
                 {40, "40"},
                 {-12.5f, "-12.5"},
                 {0, "0"},
                 {-40, "-40"},
                 {1e-6f, "9.99999997475243E-7"},
                 {123456789.0f, "123456792"},
                 {1e20f, "1.00000002004088E20"},
                 {0.00025f, "0.000250000011874363"}}) {
    EXPECT_EQ(realatexto(c.valor, '.'), c.texto) << c.valor;
  }
  EXPECT_EQ(realatexto(1.5f, ','), "1,5");
}

}  // namespace
}  // namespace vorlan
