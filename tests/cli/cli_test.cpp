// vorlan-cli end to end: info, convert and render on small files, refusals and bad arguments.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace vorlan {
namespace {

namespace fs = std::filesystem;

struct Salida {
  int codigo;
  std::string salida, errores;
};

std::string leer(const fs::path& p) {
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

  Salida correr(const std::string& argumentos) {
    const fs::path err = carpeta / "stderr.txt";
    const std::string orden =
        std::string("'") + VORLAN_CLI + "' " + argumentos + " 2>'" + err.string() + "'";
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

TEST_F(CliTest, InfoCuentaElModeloYSuArbol) {
  const Salida s = correr("info '" + escribir("cubo.obj", cubo).string() + "'");
  EXPECT_EQ(s.codigo, 0) << s.errores;
  EXPECT_EQ(s.salida,
            "puntos 8\nlineas 0\ncaras 6\nregistros 6\nnodos 6\nprofundidad 6\ncaja 0 0 0 1 1 1\n");
}

TEST_F(CliTest, UnArchivoRechazadoDaElMensajeDelPrograma) {
  for (const auto& [nombre, contenido] : {std::pair{"malo.obj", std::string("v 0 0 0\nf 1 2 3\n")},
                                          std::pair{"corto.o3d", std::string("\x24\x00\x01", 3)}}) {
    const Salida s = correr("info '" + escribir(nombre, contenido).string() + "'");
    EXPECT_EQ(s.codigo, 1) << nombre;
    EXPECT_EQ(s.errores, "No se puede abrir el archivo\n") << nombre;
    EXPECT_EQ(s.salida, "") << nombre;
  }
  EXPECT_EQ(correr("info '" + (carpeta / "no-existe.o3d").string() + "'").codigo, 1);
}

TEST_F(CliTest, ConvertEscribeComoGuardarComo) {
  const fs::path entrada = escribir("cubo.obj", cubo);
  const fs::path o3d = carpeta / "cubo.o3d", otra = carpeta / "otra.OBJ";
  ASSERT_EQ(correr("convert '" + entrada.string() + "' '" + o3d.string() + "'").codigo, 0);
  ASSERT_EQ(correr("convert '" + o3d.string() + "' '" + otra.string() + "'").codigo, 0);
  EXPECT_EQ(leer(otra), cubo) << "OBJ → O3D → OBJ gives the same text back";
  EXPECT_EQ(leer(o3d).size(), 2u + 96 + 2 + 2 + 6 * 10);

  // A refused input leaves the output untouched.
  const fs::path malo = escribir("malo.obj", "f 1 2 3\n");
  const Salida s = correr("convert '" + malo.string() + "' '" + o3d.string() + "'");
  EXPECT_EQ(s.codigo, 1);
  EXPECT_EQ(s.errores, "No se puede abrir el archivo\n");
  EXPECT_EQ(leer(o3d).size(), 2u + 96 + 2 + 2 + 6 * 10);
}

TEST_F(CliTest, ConvertRechazaUnModeloDemasiadoGrandeParaO3d) {
  // 1,821 triangles in parallel planes: 5,463 points, all of them used by a face.
  std::string grande;
  for (int i = 0; i < 1821; ++i) {
    const std::string x = std::to_string(i);
    grande += "v " + x + " 0 0\nv " + x + " 1 0\nv " + x + " 0 1\nf -3 -2 -1\n";
  }
  const Salida s = correr("convert '" + escribir("grande.obj", grande).string() + "' '" +
                          (carpeta / "grande.o3d").string() + "'");
  EXPECT_EQ(s.codigo, 1);
  EXPECT_EQ(s.errores, "El modelo es demasiado grande para el formato O3D\n");
  EXPECT_FALSE(fs::exists(carpeta / "grande.o3d"));
}

TEST_F(CliTest, RenderPintaLaVistaPrincipal) {
  const fs::path entrada = escribir("cubo.obj", cubo), png = carpeta / "cubo.png";
  // Seen along -z the face z = 0 faces the viewer, head on: full red at the centre.
  const Salida s = correr("render '" + entrada.string() + "' '" + png.string() +
                          "' --vector 0,0,1 --tamano 64x48 --sombrear");
  ASSERT_EQ(s.codigo, 0) << s.errores;
  const QImage imagen(QString::fromStdString(png.string()));
  ASSERT_EQ(imagen.size(), QSize(64, 48));
  EXPECT_EQ(imagen.pixelColor(32, 24), QColor(255, 0, 0)) << "the unit cube covers the centre";
  EXPECT_NE(imagen.pixelColor(2, 2), QColor(255, 0, 0));

  ASSERT_EQ(correr("render '" + entrada.string() + "' '" + png.string() + "' --cubo").codigo, 0);
  EXPECT_EQ(QImage(QString::fromStdString(png.string())).size(), QSize(300, 349));
}

TEST_F(CliTest, ArgumentosMalosDanUnaLineaYCodigo2) {
  const std::string entrada = "'" + escribir("cubo.obj", cubo).string() + "'";
  const std::string png = "'" + (carpeta / "x.png").string() + "'";
  for (const std::string& args :
       {std::string(""), std::string("info"), std::string("nada ") + entrada,
        "render " + entrada + " " + png + " --tamano 10",
        "render " + entrada + " " + png + " --vector 1,2",
        "render " + entrada + " " + png + " --vector 0,0,0",
        "render " + entrada + " " + png + " --vector a,0,1",
        "render " + entrada + " " + png + " --otra",
        "render " + entrada + " " + png + " --tamano"}) {
    const Salida s = correr(args);
    EXPECT_EQ(s.codigo, 2) << args;
    EXPECT_EQ(std::count(s.errores.begin(), s.errores.end(), '\n'), 1) << args << ": " << s.errores;
    EXPECT_EQ(s.errores.rfind("vorlan-cli: ", 0), 0u) << s.errores;
  }
  EXPECT_FALSE(fs::exists(carpeta / "x.png"));
}

TEST_F(CliTest, AyudaYVersion) {
  const Salida ayuda = correr("--help");
  EXPECT_EQ(ayuda.codigo, 0);
  EXPECT_NE(ayuda.salida.find("vorlan-cli render IN OUT.png"), std::string::npos);
  const Salida version = correr("--version");
  EXPECT_EQ(version.codigo, 0);
  EXPECT_EQ(version.salida.rfind("vorlan-cli ", 0), 0u);
}

}  // namespace
}  // namespace vorlan
