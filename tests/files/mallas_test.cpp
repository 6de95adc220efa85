// The message a reading child sends, read as any file is: counts against the bytes that
// came, finite numbers, nothing after the faces.
#include "files/mallas.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <string>

#include "files/bytes.h"
#include "modelos.h"

namespace vorlan {
namespace {

// A message written field by field, to break it at will.
struct Bytes {
  std::string b = std::string(marcamallas) + '\0';
  Bytes& u32(uint32_t v) {
    poner32(b, v);
    return *this;
  }
  Bytes& punto(float x, float y, float z) {
    for (float v : {x, y, z}) u32(std::bit_cast<uint32_t>(v));
    return *this;
  }
};

// Four points (the last equal to the first), then faces.
Bytes cuatropuntos() {
  return Bytes().u32(4).punto(0, 0, 0).punto(1, 0, 0).punto(0, 1, 0).punto(0, 0, 0);
}

TEST(Mallas, LoQueEscribeElHijoSeLeeConPuntosCompartidos) {
  MensajeMallas m(4, 3);
  for (Punto3 p : {Punto3{0, 0, 0}, Punto3{1, 0, 0}, Punto3{0, 1, 0}, Punto3{0, 0, 0}}) m.punto(p);
  const uint32_t triangulo[] = {0, 1, 2}, repetido[] = {3, 1, 2, 2}, ajeno[] = {0, 1, 4};
  m.cara(triangulo);
  m.cara(repetido);  // point 3 is point 0 again
  m.cara(ajeno);     // names a point the message does not hold
  Modelo modelo;
  const ResultadoLectura r = mallasamodelo(std::move(m).terminar(), modelo);
  ASSERT_EQ(r.estado, Lectura::bien);
  EXPECT_EQ(modelo.puntos().cuenta(), 9u);
  EXPECT_EQ(prueba::carasdelusuario(modelo),
            (std::vector<std::vector<uint32_t>>{{0, 3, 6}, {0, 3, 6}}));
  EXPECT_EQ(r.descartadas, 1u);
  EXPECT_EQ(r.caja, (Caja{{0, 0, 0}, {1, 1, 0}}));
}

TEST(Mallas, UnMensajeRotoSeRechazaSinModelo) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* que;
    std::string mensaje;
    Lectura estado;
  } casos[] = {
      {"nothing", "", Lectura::malformado},
      {"another mark", "VMA2" + std::string(1, '\0'), Lectura::malformado},
      {"no state", std::string(marcamallas), Lectura::malformado},
      {"unknown state", std::string(marcamallas) + '\x04', Lectura::malformado},
      {"a state and more", mensajesinmallas(EstadoMallas::fuera) + "x", Lectura::malformado},
      {"outside its folder", mensajesinmallas(EstadoMallas::fuera), Lectura::fuera},
      {"too large", mensajesinmallas(EstadoMallas::demasiadogrande), Lectura::demasiadogrande},
      {"more points than bytes", Bytes().u32(2).punto(0, 0, 0).b, Lectura::malformado},
      {"points beyond the model's bound", Bytes().u32(1u << 30).b, Lectura::demasiadogrande},
      {"a coordinate not a number", Bytes().u32(1).punto(0, nan, 0).u32(0).b, Lectura::malformado},
      {"no count of faces", cuatropuntos().b, Lectura::malformado},
      {"more faces than bytes", cuatropuntos().u32(5).u32(3).u32(0).u32(1).u32(2).b,
       Lectura::malformado},
      {"a face longer than its bytes", cuatropuntos().u32(1).u32(4).u32(0).u32(1).u32(2).b,
       Lectura::malformado},
      {"bytes after the faces", cuatropuntos().u32(0).u32(7).b, Lectura::malformado},
  };
  for (const auto& c : casos) {
    Modelo m;
    m.agregarlinea(0, 0, 0, 1, 1, 1);
    const ResultadoLectura r = mallasamodelo(c.mensaje, m);
    EXPECT_EQ(r.estado, c.estado) << c.que;
    EXPECT_FALSE(r.caja) << c.que;
  }
}

}  // namespace
}  // namespace vorlan
