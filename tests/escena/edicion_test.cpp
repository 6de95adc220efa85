// Edits of the selection as steps of the history: each undone saves to the bytes before it
// and paints the picture before it, redone saves to the bytes after it, and undoing
// everything leaves the empty model; and the selection's numbers, toggling and status text.
#include "escena/editar.h"

#include <gtest/gtest.h>

#include <functional>

#include "escena/nucleo.h"
#include "escena/seleccionar.h"
#include "escena/ventanasinpantalla.h"
#include "files/o3d.h"
#include "support/mandar.h"

namespace vorlan {
namespace {

using prueba::mandar;
using Punto = std::array<float, 3>;

void cara(Nucleo& n, std::initializer_list<Punto> puntos) {
  n.BotoncaraClick();
  for (const auto& [x, y, z] : puntos)
    n.EditcaraEnter(std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z));
  n.EditcaraEnter("");
}

// The box [0, 40]³, faces 1 to 6, its bottom (face 1) seen from the front around pixel
// (170, 194); a second box beside it, faces 7 to 12; and two lines, the first at pixel
// column 130.
void base(Nucleo& n) {
  for (const float x : {0.f, 60.f}) {
    const float a = x, b = x + 40;
    cara(n, {{a, 0, 0}, {a, 40, 0}, {b, 40, 0}, {b, 0, 0}});
    cara(n, {{a, 0, 40}, {b, 0, 40}, {b, 40, 40}, {a, 40, 40}});
    cara(n, {{a, 0, 0}, {b, 0, 0}, {b, 0, 40}, {a, 0, 40}});
    cara(n, {{a, 40, 0}, {a, 40, 40}, {b, 40, 40}, {b, 40, 0}});
    cara(n, {{a, 0, 0}, {a, 0, 40}, {a, 40, 40}, {a, 40, 0}});
    cara(n, {{b, 0, 0}, {b, 40, 0}, {b, 40, 40}, {b, 0, 40}});
  }
  mandar(n, "linea -20,-20,0 -20,20,0");
  mandar(n, "linea 0,60,0 100,60,0");
  mandar(n, "sombrear si");
}

struct Estado {
  std::string bytes;
  std::vector<Color> pixeles;
  friend bool operator==(const Estado&, const Estado&) = default;
};

Estado estado(const Nucleo& n, const VentanaSinPantalla& v) {
  Estado e{*modeloao3d(n.escena.modelo), {}};
  const Raster& r = v.imagenmapa();
  for (int y = 0; y < r.tamano().alto; ++y)
    for (int x = 0; x < r.tamano().ancho; ++x) e.pixeles.push_back(r.color(x, y));
  return e;
}

std::vector<uint32_t> numeros(std::initializer_list<uint32_t> l) {
  return l;
}

struct CasoEdicion {
  const char* nombre;
  std::vector<std::string> ordenes;  // the selection, then the edit
};

void PrintTo(const CasoEdicion& c, std::ostream* os) {
  *os << c.nombre;
}

const CasoEdicion ediciones[] = {
    {"borrarpornumero", {"seleccionar caras 2 9", "borrar"}},
    {"borrarporpick", {"elegir 170 194", "borrar"}},
    {"borrarlinea", {"seleccionar lineas 1", "borrar"}},
    {"mover", {"seleccionar caras 1 2 3 4 5 6", "mover 0,0,-15"}},
    {"copiar", {"seleccionar todo", "copiar 0,-70,0"}},
    {"rotar", {"seleccionar caras 7 8 9 10 11 12", "rotar 80,20,0 1,1,0 30"}},
    {"reflejar", {"seleccionar todo", "reflejar 0,0,10 0,1,10 1,0,10"}},
    {"escalar", {"seleccionar caras 1 2 3 4 5 6", "seleccionar lineas 2", "escalar 20,20,20 -1.5"}},
};

class Edicion : public ::testing::TestWithParam<CasoEdicion> {};

TEST_P(Edicion, DeshacerYRehacerDanLosBytesYLaImagenDeAntesYDeDespues) {
  VentanaSinPantalla v;
  Nucleo n(v);
  base(n);
  const Estado antes = estado(n, v);
  for (const std::string& o : GetParam().ordenes) ASSERT_TRUE(mandar(n, o).hizo()) << o;
  if (GetParam().ordenes.back() != "borrar") {
    EXPECT_FALSE(n.escena.seleccion.vacia()) << "what an edit made stays selected";
  }
  const std::string despues = estado(n, v).bytes;
  ASSERT_NE(despues, antes.bytes);
  mandar(n, "deshacer");
  EXPECT_TRUE(estado(n, v) == antes) << "one step, and the picture painted again";
  mandar(n, "rehacer");
  EXPECT_EQ(estado(n, v).bytes, despues);
  // Twice over: what undo keeps aside is put back and taken again without loss.
  mandar(n, "deshacer");
  mandar(n, "rehacer");
  EXPECT_EQ(estado(n, v).bytes, despues);
  while (n.hayquedeshacer()) mandar(n, "deshacer");
  EXPECT_EQ(estado(n, v).bytes, std::string(6, '\0'));
  EXPECT_EQ(n.escena.modelo.totalcaras(), 0u);
  EXPECT_EQ(n.escena.modelo.puntos().cuenta(), 0u);
  EXPECT_EQ(n.escena.arbol.raiz(), nullptr);
  EXPECT_TRUE(n.escena.seleccion.vacia()) << "what undo takes away leaves the selection";
}

INSTANTIATE_TEST_SUITE_P(Ediciones, Edicion, ::testing::ValuesIn(ediciones),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(EdicionRechazada, NadaCambiaYNoHayPaso) {
  VentanaSinPantalla v;
  Nucleo n(v);
  base(n);
  const std::string antes = *modeloao3d(n.escena.modelo);
  const Mensaje nada{"No hay nada seleccionado", "Edición"};
  const Mensaje factor{"El factor no puede ser cero", "Factor inválido"};
  const Mensaje rango{"Un punto del sólido queda fuera del rango de ±1E18", "Sólido inválido"};
  const Mensaje eje{"La dirección del eje no puede ser nula", "Eje inválido"};
  const std::pair<const char*, Mensaje> casos[] = {
      {"borrar", nada},          {"mover 1,0,0", nada},
      {"seleccionar todo", {}},  {"escalar 0,0,0 0", factor},
      {"mover 0,2e18,0", rango}, {"rotar 0,0,0 0,0,0 90", eje},
  };
  for (const auto& [linea, mensaje] : casos) {
    v.grabados.mensajes.clear();
    mandar(n, linea);
    EXPECT_EQ(v.grabados.mensajes,
              mensaje.texto.empty() ? std::vector<Mensaje>{} : std::vector<Mensaje>{mensaje})
        << linea;
  }
  EXPECT_EQ(*modeloao3d(n.escena.modelo), antes);
  // Only the faces and lines made by hand were steps.
  for (int i = 0; i < 14; ++i) mandar(n, "deshacer");
  EXPECT_FALSE(n.hayquedeshacer());
}

// A pick is recorded as the selection it made, so that the session's script gives it back
// on a view of any size or turn.
TEST(Seleccion, UnPickSeGrabaComoLaSeleccionQueHizo) {
  VentanaSinPantalla v;
  Nucleo n(v);
  base(n);
  mandar(n, "elegir 170 194");
  mandar(n, "elegir 130 174 mas");
  const auto& lineas = n.registro().lineas();
  ASSERT_GE(lineas.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(lineas.end() - 4, lineas.end()),
            (std::vector<std::string>{"seleccionar caras 1", "seleccionar lineas",
                                      "seleccionar caras 1", "seleccionar lineas 1"}));
}

TEST(Seleccion, PorNumerosEnElOrdenDeGuardarAlternandoYSuTexto) {
  VentanaSinPantalla v;
  Nucleo n(v);
  base(n);
  Escena& e = n.escena;
  EXPECT_EQ(n.textoseleccion(), "");
  ASSERT_FALSE(seleccionarcaras(e, numeros({3, 1})));
  ASSERT_FALSE(seleccionarlineas(e, numeros({2})));
  EXPECT_EQ(numerosdecaras(e), numeros({1, 3}));
  EXPECT_EQ(numerosdelineas(e), numeros({2}));
  EXPECT_EQ(textoseleccion(e.modelo, e.seleccion, '.'),
            "2 caras, 1 líneas    Área 3200.0000    Abierto: 6 aristas sin pareja");
  const Seleccion antes = e.seleccion;
  EXPECT_EQ(seleccionarcaras(e, numeros({13})),
            (Negativa{"No hay ninguna cara con ese número", "Selección inválida"}));
  EXPECT_EQ(seleccionarlineas(e, numeros({0})),
            (Negativa{"No hay ninguna línea con ese número", "Selección inválida"}));
  EXPECT_EQ(e.seleccion, antes);

  // Face 1 deleted: the second face is face 1 of the save now.
  const uint32_t segunda = e.modelo.indicecaras()[1];
  ASSERT_TRUE(mandar(n, "seleccionar caras 1").hizo());
  ASSERT_TRUE(mandar(n, "borrar").hizo());
  ASSERT_FALSE(seleccionarcaras(e, numeros({1})));
  EXPECT_EQ(e.seleccion.caras, std::vector<uint32_t>{segunda});

  // Clicking with Shift adds and then takes out; a click on nothing selects nothing.
  mandar(n, "deshacer");
  seleccionarnada(e);
  elegirenpixel(e, 170, 194, true);
  EXPECT_EQ(textoseleccion(e.modelo, e.seleccion, ','),
            "1 caras, 0 líneas    Área 1600,0000    Abierto: 4 aristas sin pareja");
  elegirenpixel(e, 130, 174, true);  // on the first line, x = −20
  EXPECT_EQ(textoseleccion(e.modelo, e.seleccion, '.'),
            "1 caras, 1 líneas    Área 1600.0000    Abierto: 4 aristas sin pareja");
  elegirenpixel(e, 170, 194, true);
  EXPECT_EQ(textoseleccion(e.modelo, e.seleccion, '.'), "0 caras, 1 líneas");
  elegirenpixel(e, 5, 5, false);
  EXPECT_TRUE(e.seleccion.vacia());
  // A drag around the first box and its line.
  elegirenrectangulo(e, {120, 130}, {195, 220}, false);
  EXPECT_EQ(numerosdecaras(e), numeros({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(numerosdelineas(e), numeros({1}));
  // The status bar's text follows the selection the commands make, a closed box with its
  // volume.
  ASSERT_TRUE(mandar(n, "recuadro 120 130 195 220").hizo());
  EXPECT_EQ(n.textoseleccion(), "6 caras, 1 líneas    Área 9600.0000    Volumen 64000.0000");
  ASSERT_TRUE(mandar(n, "seleccionar nada").hizo());
  EXPECT_EQ(n.textoseleccion(), "");
}

}  // namespace
}  // namespace vorlan
