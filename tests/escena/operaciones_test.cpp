// The solid operations as commands: the result replaces both operands and stays selected,
// undo gives the operands back byte for byte, a refusal changes nothing; and the distance
// readout of "Medir".
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "escena/nucleo.h"
#include "escena/ventanasinpantalla.h"
#include "files/o3d.h"
#include "support/mandar.h"
#include "tools/medidas.h"

namespace vorlan {
namespace {

using prueba::mandar;

// A box of 40 × 40 × 40 (faces 1 to 6) and a cylinder standing through its middle, out of
// both caps (faces 7 on).
void cajaycilindro(Nucleo& n) {
  ASSERT_TRUE(mandar(n, "extruir 40 0,0,0 40,0,0 40,40,0 0,40,0").hizo());
  ASSERT_TRUE(mandar(n, "cilindro 20,20,10 10 60").hizo());
}

Medidas medidas(const Nucleo& n) {
  return medidasde(n.escena.modelo, n.escena.modelo.carasvivas());
}

TEST(Operaciones, ElResultadoCierraReemplazaALosOperandosYSeDeshace) {
  std::map<std::string, double> volumen;
  for (const char* operacion : {"unir", "restar", "intersecar"}) {
    SCOPED_TRACE(operacion);
    VentanaSinPantalla v;
    Nucleo n(v);
    cajaycilindro(n);
    const std::string antes = *modeloao3d(n.escena.modelo);
    const Medidas operandos = medidas(n);
    ASSERT_EQ(operandos.solidos, 2u);
    ASSERT_TRUE(mandar(n, std::string(operacion) + " 1 7").hizo());
    const Medidas r = medidas(n);
    EXPECT_EQ(r.solidos, 1u);
    EXPECT_EQ(r.abiertas, 0u);
    ASSERT_TRUE(r.volumen);
    EXPECT_GT(*r.volumen, 0) << "the result faces outward";
    volumen[operacion] = *r.volumen;
    EXPECT_EQ(n.escena.seleccion.caras, n.escena.modelo.carasvivas())
        << "the result, and only it, is selected";
    EXPECT_EQ(n.registro().lineas().back(), std::string(operacion) + " 1 7");

    const std::string despues = *modeloao3d(n.escena.modelo);
    mandar(n, "deshacer");
    EXPECT_EQ(*modeloao3d(n.escena.modelo), antes);
    mandar(n, "rehacer");
    EXPECT_EQ(*modeloao3d(n.escena.modelo), despues);
    if (std::string_view(operacion) == "intersecar")
      volumen["operandos"] = *operandos.volumen;
  }
  // The cylinder: 40 of its 60 inside the box. V(A ∪ B) + V(A ∩ B) = V(A) + V(B), and
  // V(A − B) = V(A) − V(A ∩ B).
  EXPECT_NEAR(volumen["unir"] + volumen["intersecar"], volumen["operandos"], 1e-6 * 64000);
  EXPECT_NEAR(volumen["restar"] + volumen["intersecar"], 64000, 1e-6 * 64000);
}

TEST(Operaciones, UnRechazoNoCambiaNada) {
  struct Caso {
    const char* nombre;
    std::vector<const char*> antes;  // after the box and the cylinder
    const char* orden;
    Mensaje mensaje;
  };
  const char* caja = "extruir 40 0,0,0 40,0,0 40,40,0 0,40,0";
  const Caso casos[] = {
      {"mismosolido", {}, "unir 1 2", {"Las dos caras son del mismo sólido", "Operación inválida"}},
      {"sincara", {}, "restar 1 99", {"No hay ninguna cara con ese número", "Operación inválida"}},
      {"abierto",
       {"seleccionar caras 2", "borrar"},
       "unir 1 6",
       {"El sólido no está cerrado", "Sólido inválido"}},
      // A second box touching the first along an edge only.
      {"arista",
       {"nuevo", caja, "extruir 40 40,40,0 80,40,0 80,80,0 40,80,0"},
       "unir 1 7",
       {"El resultado no es un sólido", "Operación inválida"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    VentanaSinPantalla v;
    Nucleo n(v);
    cajaycilindro(n);
    for (const char* o : c.antes) ASSERT_TRUE(mandar(n, o).hizo()) << o;
    const std::string antes = *modeloao3d(n.escena.modelo);
    const size_t pasos = n.registro().lineas().size();
    v.grabados.mensajes.clear();
    EXPECT_FALSE(mandar(n, c.orden).hizo());
    EXPECT_EQ(v.grabados.mensajes, std::vector<Mensaje>{c.mensaje});
    EXPECT_EQ(*modeloao3d(n.escena.modelo), antes);
    EXPECT_EQ(n.registro().lineas().size(), pasos);
  }
}

// Drawn by depth there is no tree to keep up: the result still replaces the operands, and a
// click picks its faces.
TEST(Operaciones, SinArbolComoConArbol) {
  std::optional<double> volumen[2];
  std::string elegida[2];
  for (const bool profundidad : {false, true}) {
    SCOPED_TRACE(profundidad);
    VentanaSinPantalla v;
    Nucleo n(v);
    if (profundidad) n.escena.pintor = Pintor::profundidad;
    cajaycilindro(n);
    ASSERT_TRUE(mandar(n, "restar 1 7").hizo());
    volumen[profundidad] = medidas(n).volumen;
    EXPECT_EQ(n.escena.arbol.raiz() == nullptr, profundidad);
    ASSERT_TRUE(mandar(n, "seleccionar nada").hizo());
    ASSERT_TRUE(mandar(n, "vector 1,1,1").hizo());
    const Vista& vista = n.escena.vista;
    ASSERT_TRUE(mandar(n, "elegir " + std::to_string(vista.anchoimagen / 2 + 15) + " " +
                              std::to_string(vista.altoimagen / 2))
                    .hizo());
    EXPECT_EQ(n.escena.seleccion.caras.size(), 1u) << "a face beside the hole";
    elegida[profundidad] = n.registro().lineas().end()[-2];  // as "seleccionar caras K"
  }
  ASSERT_TRUE(volumen[0]);
  EXPECT_EQ(volumen[0], volumen[1]);
  EXPECT_EQ(elegida[0], elegida[1]);
}

TEST(Medir, LaDistanciaYSusPartesEnLaBarraDeEstado) {
  VentanaSinPantalla v;
  Nucleo n(v);
  const Desenlace d = mandar(n, "medir 0,0,0 10,10,-10");
  ASSERT_TRUE(d.hizo());
  EXPECT_EQ(d.salida, "Distancia 17.3205    X 10.0000    Y 10.0000    Z -10.0000");
  EXPECT_EQ(v.estado, d.salida);
}

}  // namespace
}  // namespace vorlan
