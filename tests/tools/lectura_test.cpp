// The fixed-form coordinates of the status-bar readout.
#include <gtest/gtest.h>

#include "tools/lectura.h"

namespace vorlan {
namespace {

TEST(Lectura, RedondeaASeisCifrasOCuatroDecimalesLoMasGrueso) {
  const struct {
    float valor;
    const char* texto;
  } casos[] = {
      {40, "40.0000"},
      {-10, "-10.0000"},
      {123.456789f, "123.4570"},
      {0.123456f, "0.1235"},
      {0.00006f, "0.0001"},
      {12345.678f, "12345.7000"},
      {123456.7f, "123457.0000"},
      {99.99996f, "100.0000"},
      {999999.7f, "1000000.0000"},  // the carry adds an integer digit
      {1234567.0f, "1234570.0000"},
      {-98765432.0f, "-98765400.0000"},
      {-0.0f, "0.0000"},
      {-0.00001f, "0.0000"},
  };
  for (const auto& c : casos) EXPECT_EQ(textocoordenada(c.valor, '.'), c.texto) << c.valor;
}

TEST(Lectura, UsaElSeparadorDadoYCuatroEspaciosEntreCoordenadas) {
  // The separator replaces the decimal point alone; 1234567 is still rounded to 1234570 first.
  EXPECT_EQ(textocoordenadas({1.5f, -2, 1234567.0f}, ','), "1,5000    -2,0000    1234570,0000");
}

}  // namespace
}  // namespace vorlan
