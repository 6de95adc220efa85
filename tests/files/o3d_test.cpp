// The binary model file: its exact layout, round trips, refused files and size limits.
#include "files/o3d.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "modelos.h"

namespace vorlan {
namespace {

using prueba::agregarcara;
using prueba::items;

// Low byte first: 36 becomes 24 00. Bits above the sixteenth are dropped without notice, so
// callers keep their values within 65,535.
void poner16(std::string& b, uint32_t v) {
  b += static_cast<char>(v & 0xFF);
  b += static_cast<char>(v >> 8 & 0xFF);
}

// Writes the float's bit pattern, low half first, so all four bytes run from low to high: 10.0f is
// 0x41200000 and becomes 00 00 20 41.
void poner32(std::string& b, float f) {
  const uint32_t v = std::bit_cast<uint32_t>(f);
  poner16(b, v & 0xFFFF);
  poner16(b, v >> 16);
}

// A file with the section lengths its contents give.
std::string archivo(const std::vector<float>& puntos, const std::vector<uint32_t>& lineas,
                    const std::vector<std::vector<uint32_t>>& caras) {
  // Nothing is checked here, so the tests can also build files with bad offsets or coordinates.
  std::string b;
  // The first two sections state their length in bytes, four per coordinate: nine floats give 36.
  poner16(b, 4 * puntos.size());
  for (float f : puntos) poner32(b, f);
  poner16(b, 2 * lineas.size());
  for (uint32_t o : lineas) poner16(b, o);
  // Faces are counted, not measured in bytes, and each one starts with its own number of points.
  poner16(b, caras.size());
  for (const auto& c : caras) {
    poner16(b, c.size());
    for (uint32_t o : c) poner16(b, o);
  }
  return b;
}

// Offsets count floats, not points: these three points are at 0, 3 and 6, and 9 is already past
// the end.
const std::vector<float> triangulo = {0, 0, 0, 10, 0, 0, 0, 10, 0};

// Bytes written as hexadecimal pairs; blanks only group them.
std::string hex(std::string_view h) {
  std::string b;
  for (size_t k = 0; k < h.size(); ++k) {
    if (h[k] == ' ') continue;
    // Takes two digits at once; the extra step of k below skips the second. A blank may therefore
    // stand only between pairs.
    b += static_cast<char>(std::stoi(std::string(h.substr(k, 2)), nullptr, 16));
    ++k;
  }
  return b;
}

// Reads as 36 bytes of points, 4 bytes of lines (offsets 0 and 3), then one face of three points
// at 0, 3 and 6. In all 2 + 36 + 2 + 4 + 2 + 2 + 6 = 54 bytes.
std::string ejemplo() {
  return hex(
      "2400  00000000 00000000 00000000  00002041 00000000 00000000  00000000 00002041 00000000"
      "  0400 0000 0300  0100  0300 0000 0300 0600");
}

TEST(O3d, ElTrianguloConUnaAristaOcupa54Bytes) {
  Modelo m;
  // Added before the face, so its ends take offsets 0 and 3; the face shares them and adds only
  // (0, 10, 0) at 6.
  m.agregarlinea(0, 0, 0, 10, 0, 0);
  agregarcara(m, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
  ASSERT_EQ(modeloao3d(m), ejemplo());

  Modelo leido;
  const ResultadoLectura r = o3damodelo(ejemplo(), leido);
  ASSERT_EQ(r.estado, Lectura::bien);
  EXPECT_EQ(items(leido.puntos()), triangulo);
  EXPECT_EQ(items(leido.lineas()), (std::vector<uint32_t>{0, 3}));
  EXPECT_EQ(items(leido.caras()), (std::vector<uint32_t>{3, 0, 0, 3, 6}));
  // The file holds no normals; the reader works them out. The sides (10, 0, 0) and (0, 10, 0) have
  // the cross product (0, 0, 100), of unit length (0, 0, 1).
  EXPECT_EQ(items(leido.normales()), (std::vector<float>{0, 0, 1}));
  ASSERT_TRUE(r.caja);
  EXPECT_EQ(r.caja->minimo, (Punto3{0, 0, 0}));
  EXPECT_EQ(r.caja->maximo, (Punto3{10, 10, 0}));
}

TEST(O3d, ElModeloVacioSonSeisCeros) {
  // The three 16-bit fields are written even when their sections are empty.
  ASSERT_EQ(modeloao3d(Modelo{}), std::string(6, '\0'));
  Modelo leido;
  leido.agregarlinea(1, 2, 3, 4, 5, 6);  // the reader empties what it is given
  const ResultadoLectura r = o3damodelo(std::string(6, '\0'), leido);
  EXPECT_EQ(r.estado, Lectura::bien);
  EXPECT_FALSE(r.caja);
  EXPECT_EQ(leido.puntos().cuenta() + leido.lineas().cuenta() + leido.caras().cuenta(), 0u);
}

TEST(O3d, IdaYVueltaConservaLineasYCarasSinLosPuntosDeLasPiezas) {
  const Modelo m = prueba::modelodeprueba();
  const auto bytes = modeloao3d(m);
  ASSERT_TRUE(bytes);
  Modelo leido;
  const ResultadoLectura r = o3damodelo(*bytes, leido);
  ASSERT_EQ(r.estado, Lectura::bien);
  prueba::esperarmismoarchivo(leido, m, true);
  EXPECT_EQ(leido.numcaras(), 3u);  // the piece of a cut face is not saved
  // cuenta() counts coordinates, so one point fewer is three less.
  EXPECT_EQ(leido.puntos().cuenta(), m.puntos().cuenta() - 3) << "nor its point (5, 5, 5)";
  ASSERT_TRUE(r.caja);
  EXPECT_EQ(r.caja->minimo, (Punto3{-40, -40, 0}));
  EXPECT_EQ(r.caja->maximo, (Punto3{40, 40, 1234567}));
}

TEST(O3d, CadaArchivoCortadoSeRechaza) {
  const std::string entero = ejemplo();
  // Tries every length from 0 to 53, so cuts also fall exactly between sections, where what came
  // before is whole.
  for (size_t largo = 0; largo < entero.size(); ++largo) {
    Modelo m;
    EXPECT_EQ(o3damodelo(entero.substr(0, largo), m).estado, Lectura::malformado) << largo;
  }
}

// The name becomes part of the test's name, where gtest takes only letters, digits and
// underscores.
struct CasoMalformado {
  const char* nombre;
  std::string bytes;
};

class O3dMalformado : public ::testing::TestWithParam<CasoMalformado> {};

TEST_P(O3dMalformado, SeRechazaSinLeerFueraDeSusDatos) {
  Modelo m;
  EXPECT_EQ(o3damodelo(GetParam().bytes, m).estado, Lectura::malformado);
}

// Sections two bytes longer than their whole items: a reader that took the whole items
// alone would take the extra bytes for the next section's length.
std::string puntosdemas() {
  std::string b;
  // One point of 12 bytes and two more. A reader skipping just 12 would then find two zero fields
  // and the exact end, and accept the file.
  poner16(b, 14);
  for (int k = 0; k < 3; ++k) poner32(b, 1);
  b.append(4, '\0');
  return b;
}

std::string lineasdemas() {
  std::string b;
  poner16(b, 12);
  for (int k = 0; k < 3; ++k) poner32(b, 1);
  // One line of 4 bytes and two more, which would pass for a face count of zero.
  poner16(b, 6);
  b.append(6, '\0');
  return b;
}

std::string carasdemas() {
  std::string b = archivo(triangulo, {}, {{0, 3, 6}});
  // The last ten bytes are the face count, the face's number of points and three offsets, two
  // bytes each, so this is the count's low byte.
  b[b.size() - 10] = 2;  // F claims two faces; one follows
  return b;
}

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

// Each row breaks one rule. Offset 9 is the first past the triangle's points; 65535 is a multiple
// of 3, so only the range check can refuse it, and adding 2 to it in 16 bits would wrap to 1. With
// no points even offset 0 is out of range.
INSTANTIATE_TEST_SUITE_P(
    Casos, O3dMalformado,
    ::testing::Values(CasoMalformado{"VNoMultiploDe12", puntosdemas()},
                      CasoMalformado{"ENoMultiploDe4", lineasdemas()},
                      CasoMalformado{"AristaNoMultiploDe3", archivo(triangulo, {0, 4}, {})},
                      CasoMalformado{"AristaSinPunto", archivo(triangulo, {0, 9}, {})},
                      CasoMalformado{"AristaEnElUltimoOffset", archivo(triangulo, {0, 65535}, {})},
                      CasoMalformado{"CaraNoMultiploDe3", archivo(triangulo, {}, {{0, 3, 5}})},
                      CasoMalformado{"CaraSinPunto", archivo(triangulo, {}, {{0, 3, 9}})},
                      CasoMalformado{"CaraSobreModeloSinPuntos", archivo({}, {}, {{0, 0, 0}})},
                      CasoMalformado{"CarasDeMas", carasdemas()},
                      CasoMalformado{"CoordenadaNaN", archivo({0, nan, 0}, {}, {})},
                      CasoMalformado{"CoordenadaInfinita", archivo({0, 0, -inf}, {}, {})},
                      CasoMalformado{"BytesTrasLasCaras", ejemplo() + std::string(1, '\0')}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(O3d, LasCarasSinNormalDeVersionesAnterioresSeDejanFuera) {
  const std::vector<float> puntos = {0, 0, 0, 10, 0, 0, 0, 10, 0, 20, 0, 0};
  // The four dropped faces have no points, two points, three in a line (x = 0, 10, 20) and one
  // point repeated. Such faces are left out and counted without refusing the file.
  const std::string b = archivo(puntos, {0, 9}, {{}, {0, 3}, {0, 3, 9}, {0, 3, 6}, {3, 3, 3}});
  Modelo m;
  const ResultadoLectura r = o3damodelo(b, m);
  ASSERT_EQ(r.estado, Lectura::bien);
  EXPECT_EQ(r.descartadas, 4u);
  EXPECT_EQ(items(m.lineas()), (std::vector<uint32_t>{0, 9}));
  EXPECT_EQ(prueba::carasdelusuario(m), (std::vector<std::vector<uint32_t>>{{0, 3, 6}}));
  // The face kept was fourth in the file but is stored at 0: dropped faces leave no gap.
  EXPECT_EQ(m.indicecaras(), (std::vector<uint32_t>{0}));
  EXPECT_EQ(m.totalcaras(), 1u);
}

// Models at and just over the limits of the 16-bit fields.
Modelo conpuntos(uint32_t n) {
  Modelo m;
  // Each line brings two new points. For 5,461 the loop stores 5,460 and the odd one is added
  // below.
  for (uint32_t k = 0; k + 1 < n; k += 2) m.agregarlinea(k, 0, 0, k + 1, 0, 0);
  if (n % 2) m.agregarlinea(-1, -1, -1, 0, 0, 0);  // one new point: (0, 0, 0) is stored
  return m;
}

Modelo conaristas(uint32_t n) {
  Modelo m;
  // The same line again and again: repeated lines are kept, while the points stay at two, so only
  // the line limit is reached.
  for (uint32_t k = 0; k < n; ++k) m.agregarlinea(0, 0, 0, 1, 1, 1);
  return m;
}

Modelo concaras(uint32_t n) {
  Modelo m;
  // Equal faces are not merged either, so the count grows over three shared points.
  for (uint32_t k = 0; k < n; ++k) agregarcara(m, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
  return m;
}

Modelo conunacaradepuntos(uint32_t n) {
  const Punto3 cuadrado[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  std::vector<Punto3> puntos;
  // Going round the square keeps neighbours different, so none is collapsed as a repeat. With
  // 65,535 points the last is (10, 10, 0), which also differs from the first.
  for (uint32_t k = 0; k < n; ++k) puntos.push_back(cuadrado[k % 4]);
  Modelo m;
  agregarcara(m, puntos);
  return m;
}

// The builder takes the size to reach, so one test can ask for the limit and for one more.
struct CasoLimite {
  const char* nombre;
  Modelo (*hacer)(uint32_t);
  uint32_t limite;
};

class O3dLimite : public ::testing::TestWithParam<CasoLimite> {};

TEST_P(O3dLimite, ElLimiteCabeYUnoMasNo) {
  const CasoLimite& c = GetParam();
  const Modelo justo = c.hacer(c.limite);
  const auto bytes = modeloao3d(justo);
  ASSERT_TRUE(bytes);
  Modelo leido;
  ASSERT_EQ(o3damodelo(*bytes, leido).estado, Lectura::bien);
  prueba::esperarmismoarchivo(leido, justo, true);
  // One over must give no bytes at all, instead of a count that wrapped.
  EXPECT_FALSE(modeloao3d(c.hacer(c.limite + 1)));
}

// 5,461 points take 65,532 bytes and one more would need 65,544; 16,383 lines take 65,532 and one
// more 65,536. The other two fields hold plain counts, so they reach 65,535.
INSTANTIATE_TEST_SUITE_P(Limites, O3dLimite,
                         ::testing::Values(CasoLimite{"Puntos", conpuntos, 5461},
                                           CasoLimite{"Aristas", conaristas, 16383},
                                           CasoLimite{"Caras", concaras, 65535},
                                           CasoLimite{"PuntosDeUnaCara", conunacaradepuntos,
                                                      65535}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The limit counted every stored point, so a model at the limit was refused once the tree
// had cut a face and added the points of its pieces.
TEST(O3d, ElLimiteCuentaSoloLosPuntosQueSeEscriben) {
  Modelo m = conpuntos(5461);
  // At z = 7 no corner matches a stored point, so three are added; true marks the face as a piece,
  // which is not saved.
  agregarcara(m, {{0, 0, 7}, {10, 0, 7}, {0, 10, 7}}, true);
  // Makes sure the model really stores more points than fit, or the save below would prove
  // nothing.
  ASSERT_EQ(m.puntos().cuenta() / 3, 5464u);
  const auto bytes = modeloao3d(m);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->substr(0, 2), "\xFC\xFF");  // V = 65,532: 5,461 points
}

}  // namespace
}  // namespace vorlan
