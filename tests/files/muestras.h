// Where the small fixture files of the file tests are, and reading one whole.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vorlan::prueba {

inline const std::filesystem::path muestras = VORLAN_MUESTRAS;

inline std::string muestra(const std::string& nombre) {
  std::ifstream f(muestras / nombre, std::ios::binary);
  EXPECT_TRUE(f) << (muestras / nombre);
  return {std::istreambuf_iterator<char>(f), {}};
}

}  // namespace vorlan::prueba
