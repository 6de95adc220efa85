// Building, ordering, re-projecting and drawing the view cube.
#include "hidden/cubo.h"

#include "hidden/sombreado.h"

namespace vorlan {

void CaraCubo::reiniciar() {
  proyeccion.reiniciar();
  proyeccionvista.reiniciar();
  visibles.clear();
}

CuboVistas::CuboVistas() {
  constexpr std::array<int, 6> codigos{4, 0, 1, 2, 3, 5};
  for (size_t i = 0; i < cubovistas.size(); ++i) iniciarcaracubo(cubovistas[i], codigos[i]);
}

void iniciarcaracubo(CaraCubo& cara, int codigo) {
  static constexpr std::array<std::array<int, 3>, 6> direcciones{
      {{0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 1, 0}}};
  cara.direccion = direcciones.at(static_cast<size_t>(codigo));
}

void reiniciarcubo(CuboVistas& cubo) {
  for (CaraCubo& c : cubo.cubovistas) c.reiniciar();
}

std::optional<Caja> cajade(const Modelo& modelo) {
  std::optional<Caja> caja;
  const ListaReales& p = modelo.puntos();
  for (uint32_t o = 0; o + 2 < p.cuenta(); o += 3) ensanchar(caja, modelo.punto(o));
  return caja;
}

void calcularcaja(CuboVistas& cubo, const Modelo& modelo) {
  if (const std::optional<Caja> caja = cajade(modelo)) fijarcaja(cubo, *caja);
}

void fijarcaja(CuboVistas& cubo, const Caja& caja) {
  cubo.cajamin = caja.minimo;
  cubo.cajamax = caja.maximo;
}

namespace {

// The cube's bounds: centred on the box, each edge 1.5 times the box's largest extent.
Caja limitescubo(Punto3 mn, Punto3 mx) {
  float l = mx.x - mn.x;
  if (mx.y - mn.y > l) l = mx.y - mn.y;
  if (mx.z - mn.z > l) l = mx.z - mn.z;
  auto bajo = [l](float mayor, float menor) { return ((mayor + menor) - l - 0.5f * l) * 0.5f; };
  auto alto = [l](float mayor, float menor) { return ((mayor + menor) + l + 0.5f * l) * 0.5f; };
  return {{bajo(mx.x, mn.x), bajo(mx.y, mn.y), bajo(mx.z, mn.z)},
          {alto(mx.x, mn.x), alto(mx.y, mn.y), alto(mx.z, mn.z)}};
}

// The order in which the cube's faces are ordered and re-projected.
constexpr std::array<size_t, 6> orden{1, 2, 3, 4, 0, 5};

}  // namespace

void construircubo(CuboVistas& cubo, const Modelo& modelo, const Arbol& arbol) {
  const auto [lo, hi] = limitescubo(cubo.cajamin, cubo.cajamax);
  auto& c = cubo.cubovistas;
  for (CaraCubo& cara : c) cara.proyeccion.fijarfin(0);
  const ListaReales& p = modelo.puntos();
  for (uint32_t o = 0; o + 2 < p.cuenta(); o += 3) {
    const Punto3 q = modelo.punto(o);
    agregar(c[1].proyeccion, {q.x, q.y, hi.z});
    agregar(c[2].proyeccion, {lo.x, q.y, q.z});
    agregar(c[3].proyeccion, {q.x, q.y, lo.z});
    agregar(c[4].proyeccion, {hi.x, q.y, q.z});
    agregar(c[0].proyeccion, {q.x, hi.y, q.z});
    agregar(c[5].proyeccion, {q.x, lo.y, q.z});
  }
  c[0].esquinas = {
      {{hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}}};
  c[1].esquinas = {
      {{lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}}};
  c[2].esquinas = {
      {{lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}, {lo.x, lo.y, lo.z}}};
  c[3].esquinas = {
      {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}}};
  c[4].esquinas = {
      {{hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z}}};
  c[5].esquinas = {
      {{hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}, {lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}}};
  for (size_t i : orden) ordenarcaras(c[i], modelo, arbol.raiz());
}

void ordenarcaras(CaraCubo& cara, const Modelo& modelo, const NodoArbol* nodo) {
  cara.visibles.clear();
  const float dx = static_cast<float>(cara.direccion[0]);
  const float dy = static_cast<float>(cara.direccion[1]);
  const float dz = static_cast<float>(cara.direccion[2]);
  // The painter's walk with the cube face's direction in place of the viewer's.
  auto ve = [&](uint32_t f) {
    const Punto3 n = modelo.normalde(f);
    return dx * n.x + dy * n.y + dz * n.z < 0;
  };
  std::vector<PasoArbol> pila;
  recorrerarbol(nodo, pila, ve, [&](uint32_t f) { cara.visibles.push_back(f); });
}

void transformarcubo(CuboVistas& cubo, const Vista& vista) {
  if (!cubo.mostrarcubo) return;
  for (size_t i : orden) {
    CaraCubo& c = cubo.cubovistas[i];
    c.proyeccionvista.fijarfin(0);
    const ListaReales& p = c.proyeccion;
    for (uint32_t o = 0; o + 2 < p.cuenta(); o += 3) {
      agregar(c.proyeccionvista, avista(vista, puntoen(p, o)));
    }
  }
  for (CaraCubo& c : cubo.cubovistas)
    for (size_t k = 0; k < 4; ++k) c.esquinasvista[k] = avista(vista, c.esquinas[k]);
}

void dibujarproyeccion(const CaraCubo& cara, const Modelo& modelo, const Vista& vista, Lienzo& mapa,
                       uint32_t numcara) {
  rellenarcara(modelo, cara.proyeccionvista, vista, mapa, numcara);
}

void dibujarcaracubo(const CaraCubo& cara, const Modelo& modelo, const Vista& vista, Lienzo& mapa,
                     Color fondo) {
  mapa.colorbrocha(fondo);
  mapa.colorpluma(negro);
  for (uint32_t f : cara.visibles) dibujarproyeccion(cara, modelo, vista, mapa, f);
}

void dibujarcaras(const CuboVistas& cubo, const Arbol& arbol, const Modelo& modelo,
                  const Vista& vista, Lienzo& mapa, bool sombrear, Color fondo) {
  if (modelo.numcaras() == 0) return;
  if (!cubo.mostrarcubo) return dibujararbol(arbol.raiz(), modelo, vista, mapa, sombrear);

  // The farthest of the cube's eight corners: [1] and [3] hold them between them.
  const auto& c = cubo.cubovistas;
  size_t k = 0, lejana = 1;
  float z = c[1].esquinasvista[0].z;
  for (size_t i = 0; i < 4; ++i)
    for (size_t f : {size_t{1}, size_t{3}})
      if (c[f].esquinasvista[i].z > z) {
        z = c[f].esquinasvista[i].z;
        k = i;
        lejana = f;
      }
  // The side faces that meet at that corner go behind the model, the others in front.
  static constexpr std::array<std::array<size_t, 2>, 4> antes{{{5, 2}, {5, 4}, {0, 4}, {0, 2}}};
  static constexpr std::array<std::array<size_t, 2>, 4> despues{{{0, 4}, {0, 2}, {5, 2}, {5, 4}}};
  auto cara = [&](size_t i) { dibujarcaracubo(c[i], modelo, vista, mapa, fondo); };
  cara(lejana);
  for (size_t i : antes[k]) cara(i);
  dibujararbol(arbol.raiz(), modelo, vista, mapa, sombrear);
  for (size_t i : despues[k]) cara(i);
  cara(lejana == 1 ? 3 : 1);
}

}  // namespace vorlan
