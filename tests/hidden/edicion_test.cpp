// Editing in place: each map on a box gives its exact points with the faces still pointing
// out, refusals change nothing, and the tree grown by the copies paints as a z-buffer does
// and is the tree that inserting the faces one list at a time grows.
#include "hidden/edicion.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <random>
#include <variant>

#include "caras.h"
#include "formas.h"
#include "hidden/cubo.h"
#include "hidden/insercion.h"
#include "model/rango.h"
#include "support/cerrado.h"
#include "support/zbuffer.h"
#include "view/raster.h"

namespace vorlan {
namespace {

using prueba::items;
using Puntos = std::vector<Punto3>;

// The box [0, 10]³, its faces turned out.
const std::vector<Puntos> caja{
    {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}},
    {{0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}},
    {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}},
    {{0, 10, 0}, {0, 10, 10}, {10, 10, 10}, {10, 10, 0}},
    {{0, 0, 0}, {0, 0, 10}, {0, 10, 10}, {0, 10, 0}},
    {{10, 0, 0}, {10, 10, 0}, {10, 10, 10}, {10, 0, 10}},
};

std::vector<uint32_t> agregar(Modelo& m, const std::vector<Puntos>& caras) {
  std::vector<uint32_t> r;
  for (const Puntos& p : caras) r.push_back(m.agregarcara(p, false));
  return r;
}

Puntos puntosde(const Modelo& m, uint32_t cara) {
  Puntos p;
  for (uint32_t o : m.cara(cara).vertices) p.push_back(m.punto(o));
  return p;
}

std::vector<prueba::CaraSolido> solido(const Modelo& m, const std::vector<uint32_t>& caras) {
  std::vector<prueba::CaraSolido> r;
  for (uint32_t c : caras) r.push_back({puntosde(m, c), m.normalde(c)});
  return r;
}

Afin afin(const std::variant<Afin, Negativa>& v) {
  return std::get<Afin>(v);
}

struct CasoMapa {
  const char* nombre;
  Afin afin;
  bool copiar;
  std::function<Punto3(Punto3)> esperado;  // worked out by hand, exactly
};

void PrintTo(const CasoMapa& c, std::ostream* os) {
  *os << c.nombre;
}

class Mapas : public ::testing::TestWithParam<CasoMapa> {};

// The copies are the box's faces mapped point for point (in reverse order under a mirror),
// close a solid whose normals point out, and the originals go unless copied.
TEST_P(Mapas, LaCajaDaSusPuntosExactosYSigueCerradaHaciaFuera) {
  const CasoMapa& c = GetParam();
  Modelo m;
  Arbol arbol;
  const std::vector<uint32_t> originales = agregar(m, caja);
  rehacerarbol(arbol, m, m.indicecaras());
  const Edicion e = transformarelegidos(m, &arbol, originales, {}, c.afin, c.copiar);
  ASSERT_FALSE(e.negativa);
  ASSERT_EQ(e.caras.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    Puntos esperados;
    for (Punto3 p : caja[i]) esperados.push_back(c.esperado(p));
    if (c.afin.invierte) std::reverse(esperados.begin(), esperados.end());
    EXPECT_EQ(puntosde(m, e.caras[i]), esperados) << "face " << i;
    EXPECT_TRUE(m.esviva(e.caras[i]));
    EXPECT_EQ(m.esviva(originales[i]), c.copiar);
  }
  EXPECT_EQ(m.numcaras(), c.copiar ? 12u : 6u);
  EXPECT_EQ(prueba::normalesmal(solido(m, e.caras)), std::vector<std::string>{});
  EXPECT_EQ(prueba::aristasmal(solido(m, e.caras)), std::vector<std::string>{});
}

const CasoMapa mapas[] = {
    {"mover", desplazamiento({1, 2, 3}), false,
     [](Punto3 p) {
       return Punto3{p.x + 1, p.y + 2, p.z + 3};
     }},
    {"copiar", desplazamiento({20, 0, 0}), true,
     [](Punto3 p) {
       return Punto3{p.x + 20, p.y, p.z};
     }},
    // The right-hand rule: a quarter turn about +z takes +x to +y.
    {"girarz", afin(giro({0, 0, 0}, {0, 0, 1}, 90)), false,
     [](Punto3 p) {
       return Punto3{-p.y, p.x, p.z};
     }},
    {"girarmenosz", afin(giro({5, 5, 0}, {0, 0, 2}, -90)), false,
     [](Punto3 p) {
       return Punto3{p.y, 10 - p.x, p.z};
     }},
    {"girarx180", afin(giro({0, 5, 5}, {1, 0, 0}, 540)), false,
     [](Punto3 p) {
       return Punto3{p.x, 10 - p.y, 10 - p.z};
     }},
    {"girary", afin(giro({0, 0, 0}, {0, 1, 0}, 90)), false,
     [](Punto3 p) {
       return Punto3{p.z, p.y, -p.x};
     }},
    {"reflejarx", afin(reflexion({0, 0, 0}, {0, 1, 0}, {0, 0, 1})), false,
     [](Punto3 p) {
       return Punto3{-p.x, p.y, p.z};
     }},
    {"reflejarz5", afin(reflexion({0, 0, 5}, {1, 0, 5}, {0, 1, 5})), false,
     [](Punto3 p) {
       return Punto3{p.x, p.y, 10 - p.z};
     }},
    {"escalar2", afin(escalado({0, 0, 0}, 2)), false,
     [](Punto3 p) {
       return Punto3{2 * p.x, 2 * p.y, 2 * p.z};
     }},
    {"escalarmitad", afin(escalado({10, 10, 10}, 0.5)), false,
     [](Punto3 p) {
       return Punto3{5 + p.x / 2, 5 + p.y / 2, 5 + p.z / 2};
     }},
    {"escalarmenosuno", afin(escalado({5, 5, 5}, -1)), false,
     [](Punto3 p) {
       return Punto3{10 - p.x, 10 - p.y, 10 - p.z};
     }},
};

INSTANTIATE_TEST_SUITE_P(Caja, Mapas, ::testing::ValuesIn(mapas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The store as plain values: a refused edit must leave all of it as it was.
struct Almacen {
  Modelo::Marca marca;
  std::vector<float> puntos;
  std::vector<uint32_t> caras, lineas;
  std::vector<uint8_t> vivas, lineasvivas;
  friend bool operator==(const Almacen&, const Almacen&) = default;
};

Almacen almacen(const Modelo& m) {
  Almacen a{m.marca(),         items(m.puntos()), items(m.caras()),
            items(m.lineas()), items(m.vivas()),  {}};
  for (uint32_t l = 0; l < m.lineas().cuenta() / 2; ++l) a.lineasvivas.push_back(m.lineaviva(l));
  return a;
}

TEST(Negativas, CadaUnaConSuMensajeYNadaCambia) {
  struct Caso {
    const char* nombre;
    std::variant<Afin, Negativa> afin;
    bool nada;  // with nothing selected
    Negativa esperada;
  };
  const Caso casos[] = {
      {"nadaseleccionado", desplazamiento({1, 0, 0}), true, nadaseleccionado},
      {"fueraderango", desplazamiento({2e18f, 0, 0}), false, fueraderango},
      {"sinarea", escalado({0, 0, 0}, 1e-47), false, carasinarea},
      {"factorcero",
       escalado({0, 0, 0}, 0),
       false,
       {"El factor no puede ser cero", "Factor inválido"}},
      {"ejenulo",
       giro({1, 1, 1}, {0, 0, 0}, 90),
       false,
       {"La dirección del eje no puede ser nula", "Eje inválido"}},
      {"planoalineado",
       reflexion({0, 0, 0}, {1, 1, 1}, {2, 2, 2}),
       false,
       {"Los tres puntos no definen un plano", "Plano inválido"}},
  };
  for (const Caso& c : casos) {
    Modelo m;
    Arbol arbol;
    const std::vector<uint32_t> todas = agregar(m, caja);
    m.agregarlinea(0, 0, 0, 5, 5, 5);
    rehacerarbol(arbol, m, m.indicecaras());
    const Almacen antes = almacen(m);
    const MedidasArbol medidas = medirarbol(arbol);
    std::optional<Negativa> n;
    if (const Negativa* propia = std::get_if<Negativa>(&c.afin))
      n = *propia;
    else if (c.nada)
      n = transformarelegidos(m, &arbol, {}, {}, std::get<Afin>(c.afin), false).negativa;
    else
      n = transformarelegidos(m, &arbol, todas, std::vector<uint32_t>{0}, std::get<Afin>(c.afin),
                              false)
              .negativa;
    EXPECT_EQ(n, c.esperada) << c.nombre;
    EXPECT_TRUE(almacen(m) == antes) << c.nombre;
    EXPECT_EQ(medirarbol(arbol), medidas) << c.nombre;
  }
  Modelo m;
  Arbol arbol;
  EXPECT_EQ(borrarelegidos(m, &arbol, {}, {}).negativa, nadaseleccionado);
}

// The tree as the faces' points, depth first with the front before the back: two trees
// built over different records of the same faces compare equal.
std::vector<Puntos> recorrido(const Modelo& m, const NodoArbol* raiz) {
  std::vector<Puntos> r;
  std::vector<const NodoArbol*> pila;
  if (raiz) pila.push_back(raiz);
  while (!pila.empty()) {
    const NodoArbol* n = pila.back();
    pila.pop_back();
    r.push_back(puntosde(m, n->cara));
    r.push_back({{float(n->delante != nullptr), float(n->detras != nullptr), 0}});
    if (n->detras) pila.push_back(n->detras);
    if (n->delante) pila.push_back(n->delante);
  }
  return r;
}

// Regression guard for faces walked down side by side: they must come to the tree that
// inserting them as one list grows, cut the same, their pieces where its pieces are.
TEST(InsertarJuntas, DaElArbolQueInsertarLaLista) {
  for (const bool noconvexas : {false, true})
    for (unsigned semilla = 1; semilla <= 6; ++semilla) {
      std::mt19937 azar(semilla);
      Modelo uno;
      prueba::escenaalazar(uno, azar, true, noconvexas);
      const uint32_t primeras = uno.numcaras();
      prueba::escenaalazar(uno, azar, true, noconvexas);
      const std::vector<uint32_t> todas = uno.indicecaras();
      const std::vector<uint32_t> antes(todas.begin(), todas.begin() + primeras);
      const std::vector<uint32_t> nuevas(todas.begin() + primeras, todas.end());
      Modelo juntas;
      for (uint32_t c : todas) juntas.agregarcara(puntosde(uno, c), false);
      Arbol a1, a2;
      rehacerarbol(a1, uno, antes);
      rehacerarbol(a2, juntas, antes);
      insertarcaras(a1, uno, nuevas);
      insertarjuntas(a2, juntas, nuevas);
      EXPECT_EQ(recorrido(juntas, a2.raiz()), recorrido(uno, a1.raiz()))
          << noconvexas << " " << semilla;
    }
}

// A view of the scene turned at random, re-projected and painted shaded as a frame paints it.
struct Cuadro {
  Vista v;
  Raster lienzo{{200, 200}};
};

void pintar(Cuadro& c, const Modelo& m, const Arbol& arbol, std::mt19937& azar) {
  std::uniform_real_distribution<float> angulo(-std::numbers::pi_v<float>,
                                               std::numbers::pi_v<float>);
  identidad(c.v.matrizvista);
  rotarx(c.v.matrizvista, angulo(azar));
  rotary(c.v.matrizvista, angulo(azar));
  traslacion(c.v);
  c.v.anchoimagen = c.v.altoimagen = 200;
  transformarmodelo(c.v, m);
  const Color fondo{0, 0, 255};
  c.lienzo.colorpluma(fondo);
  c.lienzo.colorbrocha(fondo);
  c.lienzo.rectangulo(0, 0, 200, 200);
  CuboVistas cubo;
  dibujarcaras(cubo, arbol, m, c.v, c.lienzo, true, fondo);
}

// Moves, copies, turns, mirrors and deletions of random faces of scenes that cut one another,
// each painted after it: deleted faces and their pieces must be gone from the picture, the
// copies and theirs in it; deleting most of the faces builds the tree anew. Also guards
// against a deleted node ordering its subtrees as if the viewer were behind it.
TEST(EditarYPintar, CadaEdicionPintaComoElZBuffer) {
  for (unsigned semilla = 1; semilla <= 4; ++semilla) {
    prueba::EscenaAlAzar escena(semilla);
    auto& [azar, m, arbol] = escena;
    std::uniform_real_distribution<float> d(-30, 30);
    float x[9];
    for (float& v : x) v = d(azar);
    const Afin cambios[] = {desplazamiento({x[0], x[1], x[2]}),
                            afin(giro({x[3], 0, x[4]}, {x[5], x[6], 1}, 37)),
                            afin(reflexion({0, 0, 0}, {1, x[7], 0}, {0, x[8], 1})),
                            afin(escalado({x[2], x[0], x[1]}, -0.7))};
    for (int paso = 0; paso < 8; ++paso) {
      std::vector<uint32_t> elegidas;
      for (uint32_t c : m.carasvivas())
        if (azar() % 3 == 0) elegidas.push_back(c);
      if (elegidas.empty()) elegidas.push_back(m.carasvivas().front());
      const Edicion e = paso == 5 ? borrarelegidos(m, &arbol, elegidas, {})
                                  : transformarelegidos(m, &arbol, elegidas, {}, cambios[paso % 4],
                                                        paso % 3 == 0);
      ASSERT_FALSE(e.negativa);
      Cuadro c;
      pintar(c, m, arbol, azar);
      const std::string nombre = "editar_" + std::to_string(semilla) + "_" + std::to_string(paso);
      const prueba::ComparacionZ r = prueba::compararzbuffer(m, c.v, c.lienzo, {0, 0, 255}, nombre);
      EXPECT_EQ(r.distintos, 0) << "see " << nombre << ".diff.png";
    }
    // Most of what is there deleted: the dead would outweigh the rest, so the tree is built
    // anew over the faces there are.
    std::vector<uint32_t> casitodas = m.carasvivas();
    casitodas.pop_back();
    ASSERT_FALSE(borrarelegidos(m, &arbol, casitodas, {}).negativa);
    EXPECT_FALSE(convienerehacer(arbol, m));
    EXPECT_EQ(arbol.plano(m).nodos.size(), medirarbol(arbol).nodos);
    const uint8_t* vivas = m.vivas().datos();
    for (const NodoPlano& n : arbol.plano(m).nodos) EXPECT_TRUE(vivas[n.normal / 3]);
  }
}

}  // namespace
}  // namespace vorlan
