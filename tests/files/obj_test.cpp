// OBJ text: what the writer produces, the files of other programs, and refused texts.
#include "files/obj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "modelos.h"

namespace vorlan {
namespace {

using prueba::agregarcara;

// Points of the pieces of cut faces were written too, and files grew with every save.
TEST(ObjEscritura, SoloLosPuntosYLasCarasDelUsuario) {
  Modelo m;
  m.agregarlinea(0, 0, 0, 10, 0, 0);
  agregarcara(m, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
  // The face added with true is left out of the text, and so is 5 5 5, which nothing else uses.
  // Its other two corners are still written because the line and the other faces share them.
  agregarcara(m, {{0, 0, 0}, {10, 0, 0}, {5, 5, 5}}, true);
  agregarcara(m, {{0, 10, 0}, {10, 0, 0}, {0, 0, 0}, {-1, -1, 0}});
  // The line leaves no record of its own, only its ends as points 1 and 2. The last face reuses
  // points 3, 2 and 1 in that order and brings in point 4, so a writer that repeated shared points
  // or turned a face round would fail here.
  EXPECT_EQ(modeloaobj(m), "v 0 0 0\nv 10 0 0\nv 0 10 0\nv -1 -1 0\nf 1 2 3\nf 3 2 1 4\n");
}

struct CasoNumero {
  float valor;
  const char* texto;
};

class ObjNumero : public ::testing::TestWithParam<CasoNumero> {};

TEST_P(ObjNumero, ElTextoMasCortoQueVuelveAlMismoReal) {
  const CasoNumero& c = GetParam();
  Modelo m;
  // The point is the first in an empty store, so its offset is 0 and the line joins it to itself.
  // That puts the point in use without any face, and the text is a single v line.
  m.agregarlineaoffsets(m.agregarpunto({c.valor, 1, c.valor}), 0);
  const std::string texto = modeloaobj(m);
  // The value stands both in the middle of the line and right before the line break, with a plain
  // 1 between, so 40 must give "v 40 1 40".
  EXPECT_EQ(texto, "v " + std::string(c.texto) + " 1 " + c.texto + "\n");
  Modelo leido;
  ASSERT_EQ(objamodelo(texto, leido).estado, Lectura::bien);
  // Bits are compared because 0 and -0 are equal as floats, and the text has to bring back exactly
  // what the store holds.
  EXPECT_EQ(prueba::bits(leido.puntos()), prueba::bits(m.puntos()));
}

INSTANTIATE_TEST_SUITE_P(
    Numeros, ObjNumero,
    ::testing::Values(CasoNumero{40, "40"}, CasoNumero{-12.5f, "-12.5"}, CasoNumero{0.1f, "0.1"},
                      CasoNumero{1234567, "1234567"}, CasoNumero{12.345678f, "12.345678"},
                      CasoNumero{1e-30f, "1e-30"},
                      // The store keeps a negative zero as 0.
                      CasoNumero{-0.0f, "0"}, CasoNumero{16777216, "16777216"},
                      CasoNumero{std::numeric_limits<float>::max(), "3.4028235e+38"},
                      CasoNumero{std::numeric_limits<float>::denorm_min(), "1e-45"}));

TEST(ObjEscritura, IdaYVueltaDaElMismoModeloSinLineas) {
  const Modelo m = prueba::modelodeprueba();
  Modelo leido;
  const ResultadoLectura r = objamodelo(modeloaobj(m), leido);
  ASSERT_EQ(r.estado, Lectura::bien);
  prueba::esperarmismoarchivo(leido, m, false);
  // This has to be an ASSERT: the next two lines dereference the optional box.
  ASSERT_TRUE(r.caja);
  EXPECT_EQ(r.caja->minimo, (Punto3{-40, -40, 0}));
  EXPECT_EQ(r.caja->maximo, (Punto3{40, 40, 1234567}));
}

// One text and what must come of it. The name becomes part of the test's name, so it has to be
// unique and hold only letters, digits or underscores. Cases that drop no face leave the last
// field out.
struct CasoObj {
  const char* nombre;
  std::string texto;
  uint32_t puntos;
  std::vector<std::vector<uint32_t>> caras;  // 1-based point numbers, as in the text
  uint32_t descartadas = 0;
};

class ObjLectura : public ::testing::TestWithParam<CasoObj> {};

TEST_P(ObjLectura, LeePuntosYCaras) {
  const CasoObj& c = GetParam();
  Modelo m;
  const ResultadoLectura r = objamodelo(c.texto, m);
  ASSERT_EQ(r.estado, Lectura::bien);
  // The store counts coordinates, three to a point.
  EXPECT_EQ(m.puntos().cuenta(), 3 * c.puntos);
  EXPECT_EQ(r.caja.has_value(), c.puntos > 0);
  std::vector<std::vector<uint32_t>> numeros = prueba::carasdelusuario(m);
  // The model holds faces as offsets of a point's first coordinate, while the cases use the
  // numbers of the text: offset 6 becomes 6 / 3 + 1 = 3.
  for (auto& cara : numeros)
    for (uint32_t& o : cara) o = o / 3 + 1;
  EXPECT_EQ(numeros, c.caras);
  // Line elements are passed over: the case with "l 1 2" must leave the model without lines too.
  EXPECT_EQ(m.lineas().cuenta(), 0u);
  EXPECT_EQ(r.descartadas, c.descartadas);
}

const char* const cuadrado = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n";

// Negative numbers depend on how many points precede the face: with four read, -4 is point 1, and
// after a fifth, -5 -4 -1 are 1, 2 and 5. Repeats are joined also between the last corner and the
// first, so 2 3 4 2 2 is 2 3 4, while 1 1 1 and 1 2 1 fall below three corners and are counted as
// dropped. The three dropped for want of a normal are the empty f, the one with two corners, and 1
// 2 3, whose points lie on one line.
INSTANTIATE_TEST_SUITE_P(
    Exportadores, ObjLectura,
    ::testing::Values(
        CasoObj{"CabeceraGruposYMateriales",
                "# Exported by a modeller\n# 4 vertices\nmtllib cubo.mtl\no Cubo\n"
                "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvn 0 0 1\n"
                "usemtl Material.001\ns off\ng lado\nf 1 2 3 4\n",
                4,
                {{1, 2, 3, 4}}},
        CasoObj{"GruposDeBarras",
                std::string(cuadrado) + "f 1/1/1 2/2/1 3/3/1\nf 1//1 3//1 4//1\nf 4/1 1/2 2/3\n",
                4,
                {{1, 2, 3}, {1, 3, 4}, {4, 1, 2}}},
        CasoObj{"NegativosCuentanDesdeElUltimoLeido",
                std::string(cuadrado) + "f -4 -3 -2 -1\nv 0 0 1\nf -5/-5/-1 -4 -1\n",
                5,
                {{1, 2, 3, 4}, {1, 2, 5}}},
        CasoObj{"Hexagono",
                "v 0 0 0\nv 2 0 0\nv 3 1 0\nv 2 2 0\nv 0 2 0\nv -1 1 0\nf 1 2 3 4 5 6\n",
                6,
                {{1, 2, 3, 4, 5, 6}}},
        CasoObj{"CrLfYMarcaDeOrden",
                "\xEF\xBB\xBFv 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\nf 1 2\\\r\n3\r\n",
                3,
                {{1, 2, 3}}},
        CasoObj{"TabuladoresYBlancosRepetidos",
                "  v\t0   0\t\t0  \nv 1 0 0\n\tv 0 1 0\n\n   \nf  1\t 2   3  \n",
                3,
                {{1, 2, 3}}},
        CasoObj{"LineasContinuadas",
                "v 0 0 0\nv 1 \\\n 0 0\nv 0 1 0\nf 1 \\\n2\\\n 3\n",
                3,
                {{1, 2, 3}}},
        CasoObj{
            "ContinuacionAlFinalDelTexto", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3 \\", 3, {{1, 2, 3}}},
        CasoObj{"ComentariosTrasLosDatos",
                "v 0 0 0 # origin\nv 1 0 0#x\nv 0 1 0\n# C:\\models\\\nf 1 2 3 # face 4 5\n",
                3,
                {{1, 2, 3}}},
        CasoObj{"ClavesEnMayusculas", "V 0 0 0\nV 1 0 0\nV 0 1 0\nF 1 2 3\n", 3, {{1, 2, 3}}},
        CasoObj{"UltimaLineaSinSalto", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3", 3, {{1, 2, 3}}},
        CasoObj{"PesoYColorDespuesDeLasCoordenadas",
                "v 0 0 0 1\nv 1 0 0 0.5 0.5 0.5\nv 0 1 0 1 0 0\nf 1 2 3\n",
                3,
                {{1, 2, 3}}},
        CasoObj{"NumerosRepetidosSeguidosSePasanPorAlto",
                std::string(cuadrado) + "f 1 2 2 3\nf 1 1 1\nf 4 4 1 2\nf 2 3 4 2 2\nf 1 2 1\n",
                4,
                {{1, 2, 3}, {4, 1, 2}, {2, 3, 4}},
                2},
        // Dropped by the model's test, not by an absolute size: legs of 0.03 are a face.
        CasoObj{"CarasSinNormalSeDejanFuera",
                "v 0 0 0\nv 1 0 0\nv 2 0 0\nv 0 1 0\nv 0.03 0 0\nv 0 0.03 0\n"
                "f\nf 1 2\nf 1 2 3\nf 1 5 6\nf 1 2 4\n",
                6,
                {{1, 5, 6}, {1, 2, 4}},
                3},
        CasoObj{"OtrasSentenciasNoCortanLaLectura",
                std::string(cuadrado) + "vn 0 0 1\nvp 0.5\nl 1 2\np 3\nfo 1 2 3\ncstype bspline\n"
                                        "curv 0 1 1 2\nend\nf 1 2 3\n",
                4,
                {{1, 2, 3}}},
        CasoObj{"TextoVacio", "", 0, {}},
        CasoObj{"SoloComentarios", "# nothing here\n\n#\n", 0, {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ObjLectura, SignoMasExponentesYValoresDemasiadoPequenos) {
  Modelo m;
  ASSERT_EQ(objamodelo("v +1 +2. .5\nv 1e2 2.E1 -3.1e-2\nv 1e-50 -1e-60 7\n", m).estado,
            Lectura::bien);
  // Digits may be missing on either side of the decimal point, and 1e-50, too small for a float,
  // is read as 0 instead of being refused.
  EXPECT_EQ(prueba::items(m.puntos()), (std::vector<float>{1, 2, 0.5f, 100, 20, -0.031f, 0, 0, 7}));
  // Index 7 is the y of the third point, written as -1e-60. The comparison above cannot see its
  // sign, since -0 equals 0.
  EXPECT_FALSE(std::signbit(m.puntos()[7]));  // −0 is kept as 0
}

TEST(ObjLectura, UnaLineaDeUnMegabyte) {
  std::string texto = cuadrado;
  texto += "f";
  // Each turn adds 8 characters, so 131072 of them make exactly 1 MiB before the rest of the text.
  // No number follows itself, not even from the last corner to the first, so no corner is merged
  // away.
  for (int k = 0; k < 131072; ++k) texto += " 1 2 3 4";
  texto += "\n";
  ASSERT_GT(texto.size(), 1u << 20);
  Modelo m;
  ASSERT_EQ(objamodelo(texto, m).estado, Lectura::bien);
  ASSERT_EQ(m.numcaras(), 1u);
  // A face record starts with its number of corners, and the corners begin at index 2. The last
  // one is point 4, at offset 3 * (4 - 1) = 9.
  EXPECT_EQ(m.caras()[0], 4u * 131072);
  EXPECT_EQ(m.caras()[2 + 4 * 131072 - 1], 9u);
}

struct CasoRechazo {
  const char* nombre;
  std::string texto;
};

class ObjMalformado : public ::testing::TestWithParam<CasoRechazo> {};

TEST_P(ObjMalformado, SeRechaza) {
  Modelo m;
  const ResultadoLectura r = objamodelo(GetParam().texto, m);
  EXPECT_EQ(r.estado, Lectura::malformado);
  // A refused text gives no box, even when valid points came before the fault.
  EXPECT_FALSE(r.caja);
}

// Big-endian UTF-16: the byte order mark, then a zero byte before each character. The zero is
// appended by count because a "\0" literal would be taken as an empty string.
std::string utf16(std::string_view ascii) {
  std::string u = "\xFE\xFF";
  for (char c : ascii) u.append(1, '\0').append(1, c);
  return u;
}

// With three points the valid numbers are 1 to 3 and -3 to -1, so the cases with 4, 0 and -4 each
// miss by one.
const std::string tres = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";

// A face may only name points already read, so the same three points placed after it do not help.
// The huge point numbers check that parsing and negating do not wrap round into a valid number:
// -9223372036854775808 has no positive counterpart in 64 bits. Among coordinates, 1e39 is refused
// because it exceeds the largest float, about 3.4e38, and "1 2 # 3" because the comment ends the
// line after two numbers.
INSTANTIATE_TEST_SUITE_P(
    Casos, ObjMalformado,
    ::testing::Values(CasoRechazo{"PuntoCero", tres + "f 0 1 2\n"},
                      CasoRechazo{"PuntoMasAllaDelUltimo", tres + "f 1 2 4\n"},
                      CasoRechazo{"NegativoAntesDelPrimero", tres + "f -4 1 2\n"},
                      CasoRechazo{"NumeroDemasiadoGrande", tres + "f 99999999999999999999 1 2\n"},
                      CasoRechazo{"NegativoDemasiadoGrande", tres + "f -9223372036854775808 1 2\n"},
                      CasoRechazo{"CaraAntesDeSusPuntos", "f 1 2 3\n" + tres},
                      CasoRechazo{"NumeroDePuntoNoNumerico", tres + "f a b c\n"},
                      CasoRechazo{"NumeroDePuntoConFraccion", tres + "f 1.5 2 3\n"},
                      CasoRechazo{"NumeroDePuntoConResto", tres + "f 1 2 3x\n"},
                      CasoRechazo{"VerticeConDosNumeros", "v 1 2\n"},
                      CasoRechazo{"VerticeSinNumeros", "v\n"},
                      CasoRechazo{"VerticeCortadoPorComentario", "v 1 2 # 3\n"},
                      CasoRechazo{"CoordenadaNan", "v nan 0 0\n"},
                      CasoRechazo{"CoordenadaInfinita", "v 0 -inf 0\n"},
                      CasoRechazo{"ExponenteQueDesborda", "v 3E4570711268 0 0\n"},
                      CasoRechazo{"MasAllaDeLosReales", "v 0 0 1e39\n"},
                      CasoRechazo{"CoordenadaConResto", "v 1.5x 0 0\n"},
                      CasoRechazo{"ComaDecimal", "v 1,5 0 0\n"},
                      CasoRechazo{"SignosDobles", "v +-1 0 0\n"}, CasoRechazo{"Utf16", utf16(tres)},
                      CasoRechazo{"ByteNulo", tres + std::string(1, '\0')}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace vorlan
