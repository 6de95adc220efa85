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

namespace vorlan {
namespace {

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
  n.BotonlineaClick({"-20", "-20", "0", "-20", "20", "0"});
  n.BotonlineaClick({"0", "60", "0", "100", "60", "0"});
  n.escena.sombrear = true;
  n.dibujar2();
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
  std::function<std::optional<Negativa>(Escena&)> hacer;
};

void PrintTo(const CasoEdicion& c, std::ostream* os) {
  *os << c.nombre;
}

const CasoEdicion ediciones[] = {
    {"borrarpornumero",
     [](Escena& e) {
       seleccionarcaras(e, numeros({2, 9}));
       return borrarseleccion(e);
     }},
    {"borrarporpick",
     [](Escena& e) {
       elegirenpixel(e, 170, 194, false);
       EXPECT_EQ(e.seleccion.caras.size(), 1u);
       return borrarseleccion(e);
     }},
    {"borrarlinea",
     [](Escena& e) {
       seleccionarlineas(e, numeros({1}));
       return borrarseleccion(e);
     }},
    {"mover",
     [](Escena& e) {
       seleccionarcaras(e, numeros({1, 2, 3, 4, 5, 6}));
       return moverseleccion(e, {0, 0, -15});
     }},
    {"copiar",
     [](Escena& e) {
       seleccionartodo(e);
       return copiarseleccion(e, {0, -70, 0});
     }},
    {"rotar",
     [](Escena& e) {
       seleccionarcaras(e, numeros({7, 8, 9, 10, 11, 12}));
       return rotarseleccion(e, {80, 20, 0}, {1, 1, 0}, 30);
     }},
    {"reflejar",
     [](Escena& e) {
       seleccionartodo(e);
       return reflejarseleccion(e, {0, 0, 10}, {0, 1, 10}, {1, 0, 10});
     }},
    {"escalar",
     [](Escena& e) {
       seleccionarcaras(e, numeros({1, 2, 3, 4, 5, 6}));
       seleccionarlineas(e, numeros({2}));
       return escalarseleccion(e, {20, 20, 20}, -1.5);
     }},
};

class Edicion : public ::testing::TestWithParam<CasoEdicion> {};

TEST_P(Edicion, DeshacerYRehacerDanLosBytesYLaImagenDeAntesYDeDespues) {
  VentanaSinPantalla v;
  Nucleo n(v);
  base(n);
  const Estado antes = estado(n, v);
  const std::optional<Negativa> negativa = n.enunpaso(GetParam().hacer);
  ASSERT_FALSE(negativa) << negativa->mensaje;
  n.transformar();
  n.dibujar2();
  const std::string despues = estado(n, v).bytes;
  ASSERT_NE(despues, antes.bytes);
  n.Deshacer1Click();
  EXPECT_TRUE(estado(n, v) == antes);
  EXPECT_TRUE(n.escena.seleccion.vacia()) << "the copies went, nothing was selected before";
  n.Rehacer1Click();
  EXPECT_EQ(estado(n, v).bytes, despues);
  // Twice over: what undo keeps aside is put back and taken again without loss.
  n.Deshacer1Click();
  n.Rehacer1Click();
  EXPECT_EQ(estado(n, v).bytes, despues);
  while (n.hayquedeshacer()) n.Deshacer1Click();
  EXPECT_EQ(estado(n, v).bytes, std::string(6, '\0'));
  EXPECT_EQ(n.escena.modelo.totalcaras(), 0u);
  EXPECT_EQ(n.escena.modelo.puntos().cuenta(), 0u);
  EXPECT_EQ(n.escena.arbol.raiz(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ediciones, Edicion, ::testing::ValuesIn(ediciones),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(EdicionRechazada, NadaCambiaYNoHayPaso) {
  VentanaSinPantalla v;
  Nucleo n(v);
  base(n);
  const std::string antes = *modeloao3d(n.escena.modelo);
  const Negativa nada{"No hay nada seleccionado", "Edición"};
  const Negativa factor{"El factor no puede ser cero", "Factor inválido"};
  const Negativa rango{"Un punto del sólido queda fuera del rango de ±1E18", "Sólido inválido"};
  EXPECT_EQ(n.enunpaso(borrarseleccion), nada);
  EXPECT_EQ(n.enunpaso([](Escena& e) { return moverseleccion(e, {1, 0, 0}); }), nada);
  seleccionartodo(n.escena);
  EXPECT_EQ(n.enunpaso([](Escena& e) { return escalarseleccion(e, {0, 0, 0}, 0); }), factor);
  EXPECT_EQ(n.enunpaso([](Escena& e) { return moverseleccion(e, {0, 2e18f, 0}); }), rango);
  EXPECT_EQ(*modeloao3d(n.escena.modelo), antes);
  // Only the faces and lines made by hand were steps.
  for (int i = 0; i < 14; ++i) n.Deshacer1Click();
  EXPECT_FALSE(n.hayquedeshacer());
}

TEST(Seleccion, PorNumerosEnElOrdenDeGuardarAlternandoYSuTexto) {
  VentanaSinPantalla v;
  Nucleo n(v);
  base(n);
  Escena& e = n.escena;
  EXPECT_EQ(textoseleccion(e.seleccion), "");
  ASSERT_FALSE(seleccionarcaras(e, numeros({3, 1})));
  ASSERT_FALSE(seleccionarlineas(e, numeros({2})));
  EXPECT_EQ(numerosdecaras(e), numeros({1, 3}));
  EXPECT_EQ(numerosdelineas(e), numeros({2}));
  EXPECT_EQ(textoseleccion(e.seleccion), "2 caras, 1 líneas");
  const Seleccion antes = e.seleccion;
  EXPECT_EQ(seleccionarcaras(e, numeros({13})),
            (Negativa{"No hay ninguna cara con ese número", "Selección inválida"}));
  EXPECT_EQ(seleccionarlineas(e, numeros({0})),
            (Negativa{"No hay ninguna línea con ese número", "Selección inválida"}));
  EXPECT_EQ(e.seleccion, antes);

  // Face 1 deleted: the second face is face 1 of the save now.
  const uint32_t segunda = e.modelo.indicecaras()[1];
  ASSERT_FALSE(n.enunpaso([](Escena& s) {
    seleccionarcaras(s, numeros({1}));
    return borrarseleccion(s);
  }));
  ASSERT_FALSE(seleccionarcaras(e, numeros({1})));
  EXPECT_EQ(e.seleccion.caras, std::vector<uint32_t>{segunda});

  // Clicking with Shift adds and then takes out; a click on nothing selects nothing.
  n.Deshacer1Click();
  seleccionarnada(e);
  elegirenpixel(e, 170, 194, true);
  EXPECT_EQ(textoseleccion(e.seleccion), "1 caras, 0 líneas");
  elegirenpixel(e, 130, 174, true);  // on the first line, x = −20
  EXPECT_EQ(textoseleccion(e.seleccion), "1 caras, 1 líneas");
  elegirenpixel(e, 170, 194, true);
  EXPECT_EQ(textoseleccion(e.seleccion), "0 caras, 1 líneas");
  elegirenpixel(e, 5, 5, false);
  EXPECT_TRUE(e.seleccion.vacia());
  // A drag around the first box and its line.
  elegirenrectangulo(e, {120, 130}, {195, 220}, false);
  EXPECT_EQ(numerosdecaras(e), numeros({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(numerosdelineas(e), numeros({1}));
}

}  // namespace
}  // namespace vorlan
