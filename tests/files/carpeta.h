// A fresh folder of its own for each file test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace vorlan::prueba {

class ConCarpeta : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta = std::filesystem::temp_directory_path() /
              ("vorlan-files-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(carpeta);
  }
  void TearDown() override { std::filesystem::remove_all(carpeta); }

  // Writes `datos` to `nombre` inside the folder and gives its path.
  std::filesystem::path escribir(const std::string& nombre, std::string_view datos) const {
    std::ofstream(carpeta / nombre, std::ios::binary) << datos;
    return carpeta / nombre;
  }

  std::filesystem::path carpeta;
};

}  // namespace vorlan::prueba
