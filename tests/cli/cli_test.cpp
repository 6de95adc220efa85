// vorlan-cli end to end: info, convert, render and scripts on small files, refusals and bad
// arguments.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <string>

#include "correr.h"
#include "escena/nucleo.h"
#include "support/cerrado.h"
#include "support/mandar.h"
#include "support/png.h"
#include "support/ventanafalsa.h"
#include "support/zbuffer.h"

namespace vorlan {
namespace {

using prueba::mandar;

TEST_F(CliTest, InfoCuentaElModeloSuArbolYSusSolidos) {
  const Salida s = correr("info '" + escribir("cubo.obj", cubo).string() + "'");
  EXPECT_EQ(s.codigo, 0) << s.errores;
  EXPECT_EQ(s.salida,
            "formato obj\npuntos 8\nlineas 0\ncaras 6\nregistros 6\nnodos 6\nprofundidad 6\n"
            "caja 0 0 0 1 1 1\nsolidos 1\nvolumen 1\narea 6\n");
  // Without its last face the cube is open along that face's four edges.
  const std::string abierto = cubo.substr(0, cubo.rfind("f "));
  const Salida a = correr("info '" + escribir("abierto.obj", abierto).string() + "'");
  EXPECT_EQ(a.salida.substr(a.salida.find("solidos")), "solidos 1\nabierto 4\narea 5\n");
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

TEST_F(CliTest, InfoYConvertConFormatosDeOtrosProgramas) {
  const fs::path stl =
      escribir("tri.STL",
               "solid t\n facet normal 0 0 1\n  outer loop\n   vertex 0 0 0\n"
               "   vertex 1 0 0\n   vertex 0 1 0\n  endloop\n endfacet\nendsolid t\n");
  const Salida s = correr("info '" + stl.string() + "'");
  EXPECT_EQ(s.codigo, 0) << s.errores;
  EXPECT_EQ(s.salida.substr(0, s.salida.find("lineas")), "formato stl\npuntos 3\n");
  // A model with lines saved as PLY: done, with the warning on standard error.
  const fs::path o3d = carpeta / "conlinea.o3d", ply = carpeta / "conlinea.ply";
  const fs::path guion = escribir("l.guion", "cara 0,0,0 1,0,0 0,1,0\nlinea 0,0,0 5,5,5\n");
  ASSERT_EQ(correr("guion '" + guion.string() + "' --guardar '" + o3d.string() + "'").codigo, 0);
  const Salida c = correr("convert '" + o3d.string() + "' '" + ply.string() + "'");
  EXPECT_EQ(c.codigo, 0);
  EXPECT_EQ(c.errores, "Las líneas del modelo no se guardan en este formato\n");
  EXPECT_TRUE(fs::exists(ply));
}

// A reader that crashed took vorlan-cli down with it; now its child fails alone, with the
// reason on a second line, and nothing is written.
TEST_F(CliTest, UnLectorQueSeEstrellaDaSuMotivoYCodigo1) {
  const fs::path dae = escribir("escena.dae", "estrellarse");
  const fs::path salida = carpeta / "salida.obj";
  const Salida s = correr("convert '" + dae.string() + "' '" + salida.string() + "'",
                          "VORLAN_IMPORTADOR='" VORLAN_IMPORTADOR_MALO "' ");
  EXPECT_EQ(s.codigo, 1);
  EXPECT_EQ(s.errores, "No se puede abrir el archivo\nel lector de COLLADA falló\n");
  EXPECT_FALSE(fs::exists(salida));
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

// Opening frames a tiny model far from the origin; --escala then shows it at that scale,
// and --encuadrar frames it again.
TEST_F(CliTest, RenderYGuionConEscalaYEncuadre) {
  std::string diminuto;
  for (const char* v :
       {"v 1000 1000 0\n", "v 1000.2 1000 0\n", "v 1000.2 1000.2 0\n", "v 1000 1000.2 0\n"})
    diminuto += v;
  diminuto += "f 1 4 3 2\n";  // facing the viewer
  const fs::path entrada = escribir("diminuto.obj", diminuto), png = carpeta / "d.png";
  auto rojo = [&](int x, int y) {
    return QImage(QString::fromStdString(png.string())).pixelColor(x, y) == QColor(255, 0, 0);
  };
  const std::string base =
      "render '" + entrada.string() + "' '" + png.string() + "' --tamano 64x48 --sombrear";
  ASSERT_EQ(correr(base).codigo, 0);
  EXPECT_TRUE(rojo(32, 24));
  EXPECT_TRUE(rojo(12, 5)) << "the square spans 90 % of the 48 pixels";
  ASSERT_EQ(correr(base + " --escala 50").codigo, 0);
  EXPECT_TRUE(rojo(27, 19));
  EXPECT_FALSE(rojo(12, 5)) << "10 pixels across";
  ASSERT_EQ(correr(base + " --escala 50 --encuadrar").codigo, 0);
  EXPECT_TRUE(rojo(12, 5));

  const fs::path guion = escribir("d.guion", "abrir " + entrada.string() + "\nescala 50\n");
  ASSERT_EQ(correr("guion '" + guion.string() + "' --imagen '" + png.string() +
                   "' --tamano 64x48 --sombrear")
                .codigo,
            0);
  EXPECT_FALSE(rojo(12, 5));
  ASSERT_EQ(correr("guion '" + guion.string() + "' --imagen '" + png.string() +
                   "' --tamano 64x48 --sombrear --encuadrar")
                .codigo,
            0);
  EXPECT_TRUE(rojo(12, 5));
}

// A cube of side 20 around the origin: cut by the start-up plane, the square at ±10
// around the centre (163, 174) of the section view.
const std::string cubo20 =
    "v -10 -10 -10\nv 10 -10 -10\nv 10 10 -10\nv -10 10 -10\n"
    "v -10 -10 10\nv 10 -10 10\nv 10 10 10\nv -10 10 10\n"
    "f 1 4 3 2\nf 5 6 7 8\nf 1 2 6 5\nf 2 3 7 6\nf 3 4 8 7\nf 4 1 5 8\n";

TEST_F(CliTest, RenderCortaConElPlanoDadoOElInicial) {
  const fs::path entrada = escribir("cubo.obj", cubo20), png = carpeta / "vista.png",
                 corte = carpeta / "corte.png";
  const QColor lima(0, 255, 0);
  auto imagen = [&] { return QImage(QString::fromStdString(corte.string())); };
  ASSERT_EQ(correr("render '" + entrada.string() + "' '" + png.string() + "' --corte '" +
                   corte.string() + "'")
                .codigo,
            0);
  ASSERT_EQ(imagen().size(), QSize(327, 349));
  EXPECT_EQ(imagen().pixelColor(153, 174), lima);
  EXPECT_EQ(imagen().pixelColor(173, 170), lima);
  EXPECT_NE(imagen().pixelColor(163, 174), lima);
  // The plane x = 5 of the view cuts the cube along a segment seen edge-on.
  const Salida s =
      correr("render '" + entrada.string() + "' '" + png.string() + "' --corte '" + corte.string() +
             "' --plano-corte 5,0,0,5,1,0,5,0,1 --tamano-corte 60x50");
  ASSERT_EQ(s.codigo, 0) << s.errores;
  ASSERT_EQ(imagen().size(), QSize(60, 50));
  for (int y = 15; y < 35; ++y) EXPECT_EQ(imagen().pixelColor(35, y), lima) << y;
  EXPECT_NE(imagen().pixelColor(20, 25), lima);
  EXPECT_EQ(QImage(QString::fromStdString(png.string())).size(), QSize(300, 349));
}

TEST_F(CliTest, GuionEscribeElCorteComoLoDejo) {
  const fs::path corte = carpeta / "corte.png";
  const fs::path guion =
      escribir("corte.guion",
               "cara -10,0,-10 10,0,-10 10,0,10 -10,0,10\nvector 0,0,1\nligar si\nvector 0,1,0\n");
  const Salida s = correr("guion '" + guion.string() + "' --corte '" + corte.string() + "'");
  ASSERT_EQ(s.codigo, 0) << s.errores;
  // Seen from above, the square lies in the screen-parallel plane: its whole outline.
  const QImage imagen(QString::fromStdString(corte.string()));
  EXPECT_EQ(imagen.pixelColor(153, 174), QColor(0, 255, 0));
  EXPECT_EQ(imagen.pixelColor(163, 164), QColor(0, 255, 0));
  // Without a section drawn the picture is as the window starts it.
  const fs::path vacio = escribir("vacio.guion", "linea 0,0,0 1,1,1\n");
  ASSERT_EQ(
      correr("guion '" + vacio.string() + "' --corte '" + corte.string() + "' --tamano-corte 20x10")
          .codigo,
      0);
  EXPECT_EQ(QImage(QString::fromStdString(corte.string())).size(), QSize(20, 10));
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
        "render " + entrada + " " + png + " --otra", "render " + entrada + " " + png + " --tamano",
        "render " + entrada + " " + png + " --tamano-corte 0x5",
        "render " + entrada + " " + png + " --plano-corte 1,2,3",
        "render " + entrada + " " + png + " --plano-corte 0,0,0,1,1,1,2,2,2",
        "render " + entrada + " " + png + " --plano-corte 0,0,0,1,0,0,0,1,",
        "render " + entrada + " " + png + " --escala 0",
        "render " + entrada + " " + png + " --escala 1e7",
        "render " + entrada + " " + png + " --escala uno",
        "render " + entrada + " " + png + " --encuadrar si",
        "render " + entrada + " " + png + " --arbol --profundidad",
        "guion " + entrada + " --plano-corte 0,0,0,1,0,0,0,1,0"}) {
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
  EXPECT_NE(ayuda.salida.find("vorlan-cli render ENTRADA SALIDA "), std::string::npos);
  EXPECT_NE(ayuda.salida.find("Códigos de salida"), std::string::npos) << "in Spanish";
  EXPECT_NE(ayuda.salida.find("linea X,Y,Z X,Y,Z"), std::string::npos) << "the script commands";
  // The table alone: every command a line, its name first.
  const Salida tabla = correr("comandos");
  EXPECT_EQ(tabla.codigo, 0);
  size_t lineas = 0;
  for (const Comando& c : comandos()) {
    EXPECT_NE(("\n" + tabla.salida).find("\n" + std::string(c.nombre) + " "), std::string::npos)
        << c.nombre;
    ++lineas;
  }
  EXPECT_EQ(size_t(std::count(tabla.salida.begin(), tabla.salida.end(), '\n')), lineas);
  EXPECT_EQ(tabla.salida.rfind("linea X,Y,Z X,Y,Z ", 0), 0u);
  const Salida version = correr("--version");
  EXPECT_EQ(version.codigo, 0);
  EXPECT_EQ(version.salida.rfind("vorlan-cli ", 0), 0u);
}

// The faces of a box around the origin, typed with outward normals, and a line across it.
const std::string guioncaja =
    "# a box and a line\n"
    "cara -30,-20,-15 -30,20,-15 30,20,-15 30,-20,-15\n"
    "cara -30,-20,15 30,-20,15 30,20,15 -30,20,15\n"
    "cara -30,-20,-15 30,-20,-15 30,-20,15 -30,-20,15\n"
    "cara -30,20,-15 -30,20,15 30,20,15 30,20,-15\n"
    "cara -30,-20,-15 -30,-20,15 -30,20,15 -30,20,-15\n"
    "cara 30,-20,-15 30,20,-15 30,20,15 30,-20,15\n"
    "\n"
    "linea -60,0,0 60,0,0\n";

TEST_F(CliTest, GuionDaElModeloYLaImagenDeLaVentana) {
  const fs::path guion = escribir("caja.guion", guioncaja);
  const fs::path o3d = carpeta / "caja.o3d", png = carpeta / "caja.png",
                 otra = carpeta / "render.png";
  const std::string vista = " --sombrear --tamano 120x100 --vector 1,-0.5,1";
  const Salida s = correr("guion '" + guion.string() + "' --guardar '" + o3d.string() +
                          "' --imagen '" + png.string() + "'" + vista);
  ASSERT_EQ(s.codigo, 0) << s.errores;
  const Salida info = correr("info '" + o3d.string() + "'");
  EXPECT_EQ(info.salida.substr(0, info.salida.find("registros")),
            "formato o3d\npuntos 10\nlineas 1\ncaras 6\n");
  // The saved model opened and drawn under the same view gives the script's picture.
  ASSERT_EQ(correr("render '" + o3d.string() + "' '" + otra.string() + "'" + vista).codigo, 0);
  const QImage a(QString::fromStdString(png.string())), b(QString::fromStdString(otra.string()));
  ASSERT_EQ(a.size(), QSize(120, 100));
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.pixelColor(60, 50).green(), 0) << "the box is drawn, shaded";
}

// What medir measures goes to standard output, one line a measure, also when a later line
// stops the script.
TEST_F(CliTest, GuionEscribeLoQueMide) {
  const fs::path guion =
      escribir("medir.guion", "medir 0,0,0 10,10,-10\nmedir 1.5,0,0 0,0,0\nunir 1 2\n");
  const Salida s = correr("guion '" + guion.string() + "'");
  EXPECT_EQ(s.codigo, 1);
  EXPECT_EQ(s.salida,
            "Distancia 17.3205    X 10.0000    Y 10.0000    Z -10.0000\n"
            "Distancia 1.5000    X -1.5000    Y 0.0000    Z 0.0000\n");
}

TEST_F(CliTest, GuionRechazadoDaLineaMensajeYCodigoYNoEscribeNada) {
  const fs::path salida = carpeta / "salida.obj", png = carpeta / "salida.png";
  const struct {
    std::string guion;
    int codigo;
    std::string error;  // after "SCRIPT:"
  } casos[] = {
      {"linea 0,0,0 1,1,1\ncara 1,2,3 ,,, 4,5,6\n", 1, "2: El punto no es válido\n"},
      {"cara 0,0,0 1,1,1 2,2,2\n", 1, "1: La cara necesita tres puntos no alineados\n"},
      {"\n\nvector 0,0,0\n", 1, "3: El vector de visión no puede ser nulo\n"},
      {"linea 0,0,0 1,1,1\nvolar\n", 2, "2: orden desconocida 'volar'\n"},
      {"abrir " + (carpeta / "no-existe.o3d").string() + "\n", 1,
       "1: No se puede abrir el archivo\n"},
  };
  for (const auto& c : casos) {
    const fs::path guion = escribir("malo.guion", c.guion);
    const Salida s = correr("guion '" + guion.string() + "' --guardar '" + salida.string() +
                            "' --imagen '" + png.string() + "'");
    EXPECT_EQ(s.codigo, c.codigo) << c.guion;
    EXPECT_EQ(s.errores, guion.string() + ":" + c.error);
    EXPECT_FALSE(fs::exists(salida)) << c.guion;
    EXPECT_FALSE(fs::exists(png)) << c.guion;
  }
}

// Solids built by a script: a prism over a concave polygon, a cylinder, a cone of negative
// height and a prism below the drawing plane.
const std::string guionsolidos =
    "extruir 30 -100,-60,0 -40,-60,0 -40,-20,0 -70,-20,0 -70,0,0 -100,0,0\n"
    "cilindro 40,-40,0 25 50\n"
    "cono 0,60,0 30 -45\n"
    "extruir -20 60,40,0 100,40,0 100,80,0 60,80,0\n";

// The faces of each solid of the model, told apart by the vertices they share.
std::vector<std::vector<prueba::CaraSolido>> solidos(const Modelo& m) {
  std::vector<uint32_t> raiz(m.puntos().cuenta() / 3);
  std::iota(raiz.begin(), raiz.end(), 0u);
  auto buscar = [&](uint32_t v) {
    while (raiz[v] != v) v = raiz[v] = raiz[raiz[v]];
    return v;
  };
  for (uint32_t c : m.indicecaras())
    for (uint32_t o : m.cara(c).vertices) raiz[buscar(o / 3)] = buscar(m.cara(c).vertices[0] / 3);
  std::map<uint32_t, std::vector<prueba::CaraSolido>> grupos;
  for (size_t i = 0; i < m.numcaras(); ++i) {
    auto cara = prueba::carasdelmodelo(m, i, i + 1);
    grupos[buscar(m.cara(m.indicecaras()[i]).vertices[0] / 3)].push_back(std::move(cara[0]));
  }
  std::vector<std::vector<prueba::CaraSolido>> r;
  for (auto& [raiz, caras] : grupos) r.push_back(std::move(caras));
  return r;
}

// The saved OBJ closes every solid with each face's normal, as its vertex order gives it,
// pointing out; and the shaded picture, by the tree's painter or by depth, is what a z-buffer
// makes of those faces: no hole, no face painted in the wrong order or turned the wrong way.
TEST_F(CliTest, GuionDeSolidosCerradosConLaImagenDeUnZBuffer) {
  for (const std::string pintor : {"--arbol", "--profundidad"}) {
    SCOPED_TRACE(pintor);
    const fs::path guion = escribir("solidos.guion", guionsolidos);
    const fs::path obj = carpeta / "solidos.obj", png = carpeta / "solidos.png";
    const Salida s =
        correr("guion '" + guion.string() + "' --guardar '" + obj.string() + "' --imagen '" +
               png.string() + "' --sombrear --tamano 300x300 --vector 0.6,-0.5,1 " + pintor);
    ASSERT_EQ(s.codigo, 0) << s.errores;

    prueba::VentanaFalsa ventana;
    Nucleo nucleo(ventana);
    ASSERT_TRUE(mandar(nucleo, "abrir " + obj.string()).hizo());
    const Modelo& m = nucleo.escena.modelo;
    EXPECT_EQ(m.numcaras(), 8u + 20 + 19 + 6);  // radii 25 and 30: 18 sides
    const auto partes = solidos(m);
    EXPECT_EQ(partes.size(), 4u);
    for (const auto& caras : partes) {
      for (const std::string& f : prueba::normalesmal(caras)) ADD_FAILURE() << f;
      for (const std::string& f : prueba::aristasmal(caras)) ADD_FAILURE() << f;
    }

    const std::optional<Raster> pintada = prueba::leerpng(png.string());
    ASSERT_TRUE(pintada);
    mandar(nucleo, "vector 0.6,-0.5,1");
    Vista& v = nucleo.escena.vista;
    v.anchoimagen = v.altoimagen = 300;
    const prueba::ComparacionZ r =
        prueba::compararzbuffer(m, v, *pintada, nucleo.escena.colorfondo, "cli_solidos");
    EXPECT_EQ(r.distintos, 0) << "see cli_solidos.diff.png";
    EXPECT_GT(r.comprobados, 300 * 300 / 2);
    // Near the edges, where the z-buffer does not look, no background shows between two
    // painted pixels of a row or a column: the solids are convex or far apart.
    const Color fondo = nucleo.escena.colorfondo;
    auto pintado = [&](int x, int y) { return pintada->color(x, y) != fondo; };
    int pintados = 0;
    for (int y = 1; y < 299; ++y)
      for (int x = 1; x < 299; ++x) {
        pintados += pintado(x, y);
        if (!pintado(x, y) &&
            ((pintado(x - 1, y) && pintado(x + 1, y)) || (pintado(x, y - 1) && pintado(x, y + 1))))
          ADD_FAILURE() << "a hole at pixel (" << x << ", " << y << ")";
      }
    EXPECT_GT(pintados, 8000) << "the solids fill a good part of the picture";
  }
}

// The example of the README draws the picture the README shows.
TEST_F(CliTest, ElGuionDeEjemploDibujaLaImagenDelReadme) {
  const fs::path fuentes = VORLAN_FUENTES, png = carpeta / "caseta.png";
  const Salida s = correr("guion '" + (fuentes / "ejemplos/caseta.guion").string() +
                          "' --imagen '" + png.string() + "' --sombrear --tamano 240x200");
  ASSERT_EQ(s.codigo, 0) << s.errores;
  const QImage hecha(QString::fromStdString(png.string()));
  const QImage readme(QString::fromStdString((fuentes / "docs/caseta.png").string()));
  ASSERT_FALSE(readme.isNull());
  EXPECT_EQ(hecha.convertToFormat(QImage::Format_RGB32),
            readme.convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace vorlan
