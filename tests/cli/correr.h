// The fixture of the vorlan-cli tests: a folder of its own for each test, and the tool run
// with arguments, its output, errors and exit code kept.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace vorlan {

namespace fs = std::filesystem;

struct Salida {
  int codigo;
  std::string salida, errores;
};

inline std::string leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

class CliTest : public ::testing::Test {
 protected:
  fs::path carpeta =
      fs::temp_directory_path() / ("vorlan-cli-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { fs::create_directories(carpeta); }
  void TearDown() override { fs::remove_all(carpeta); }

  fs::path escribir(const std::string& nombre, const std::string& contenido) {
    const fs::path p = carpeta / nombre;
    std::ofstream(p, std::ios::binary) << contenido;
    return p;
  }

  // `entorno`: variables set for the run, as the shell takes them before a command.
  Salida correr(const std::string& argumentos, const std::string& entorno = "") {
    const fs::path err = carpeta / "stderr.txt";
    const std::string orden =
        entorno + "'" + VORLAN_CLI + "' " + argumentos + " 2>'" + err.string() + "'";
    Salida s{};
    FILE* tubo = ::popen(orden.c_str(), "r");
    std::array<char, 4096> buf;
    for (size_t n; (n = std::fread(buf.data(), 1, buf.size(), tubo)) > 0;)
      s.salida.append(buf.data(), n);
    const int estado = ::pclose(tubo);
    s.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    s.errores = leer(err);
    return s;
  }

  // A unit cube of six quads plus one edge-free extra point.
  const std::string cubo =
      "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 0 1\nv 1 0 1\nv 1 1 1\nv 0 1 1\n"
      "f 1 4 3 2\nf 5 6 7 8\nf 1 2 6 5\nf 2 3 7 6\nf 3 4 8 7\nf 4 1 5 8\n";
};

}  // namespace vorlan
