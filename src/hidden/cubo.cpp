// Building, ordering, re-projecting and drawing the view cube.
#include "hidden/cubo.h"

#include "hidden/sombreado.h"

#include <tbb/parallel_for.h>

namespace vorlan {

// The direction and the corners stay as they were, so an emptied face can be filled again by
// construircubo without another iniciarcaracubo.
void CaraCubo::reiniciar() {
  proyeccion.reiniciar();
  proyeccionvista.reiniciar();
  visibles.clear();
}

CuboVistas::CuboVistas() {
  // Entry i is the direction code of face i, so the order must match that of cubovistas: face 0,
  // at high y, takes code 4, which is (0, −1, 0) and points down into the cube.
  constexpr std::array<int, 6> codigos{4, 0, 1, 2, 3, 5};
  for (size_t i = 0; i < cubovistas.size(); ++i) iniciarcaracubo(cubovistas[i], codigos[i]);
}

void iniciarcaracubo(CaraCubo& cara, int codigo) {
  static constexpr std::array<std::array<int, 3>, 6> direcciones{
      {{0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 1, 0}}};
  // at() throws for a code outside 0 to 5; a negative one becomes a huge index through the cast
  // and throws too.
  cara.direccion = direcciones.at(static_cast<size_t>(codigo));
}

void reiniciarcubo(CuboVistas& cubo) {
  for (CaraCubo& c : cubo.cubovistas) c.reiniciar();
}

std::optional<Caja> cajade(const Modelo& modelo) {
  std::optional<Caja> caja;
  const ListaReales& p = modelo.puntos();
  // Points lie as three reals in a row and o is the offset of x; the bound o + 2 passes over an
  // incomplete triple at the end.
  for (uint32_t o = 0; o + 2 < p.cuenta(); o += 3) ensanchar(caja, modelo.punto(o));
  return caja;
}

void calcularcaja(CuboVistas& cubo, const Modelo& modelo) {
  if (const std::optional<Caja> caja = cajade(modelo)) fijarcaja(cubo, *caja);
}

// Only the box changes here: corners and projections follow it at the next construircubo.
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
  // For a box of x 0 to 4 and y 0 to 2, l is 4: x runs from (4 − 4 − 2) / 2 = −1 to (4 + 4 + 2) /
  // 2 = 5, and y from −2 to 4, so both edges are 6.
  auto bajo = [l](float mayor, float menor) { return ((mayor + menor) - l - 0.5f * l) * 0.5f; };
  auto alto = [l](float mayor, float menor) { return ((mayor + menor) + l + 0.5f * l) * 0.5f; };
  return {{bajo(mx.x, mn.x), bajo(mx.y, mn.y), bajo(mx.z, mn.z)},
          {alto(mx.x, mn.x), alto(mx.y, mn.y), alto(mx.z, mn.z)}};
}

// The order in which the cube's faces are ordered and re-projected.
constexpr std::array<size_t, 6> orden{1, 2, 3, 4, 0, 5};

}  // namespace

// The bounding box must already be set, by calcularcaja or fijarcaja, as it isn't measured here.
// The view-space lists aren't touched either, so transformarcubo has to run before the cube is
// drawn.
void construircubo(CuboVistas& cubo, const Modelo& modelo, const Arbol& arbol) {
  // Named points, not a structured binding: the lambda below captures them.
  const Caja limites = limitescubo(cubo.cajamin, cubo.cajamax);
  const Punto3 lo = limites.minimo, hi = limites.maximo;
  auto& c = cubo.cubovistas;
  // Each point flattened onto each face, side by side.
  const uint32_t n = modelo.puntos().cuenta() / 3;
  std::array<float*, 6> destino;
  // All the room is taken before the parallel loop, so that its tasks only write to slots of their
  // own and no list grows under them. Point k sits at offset 3k, as in the model.
  for (size_t i = 0; i < 6; ++i) {
    c[i].proyeccion.fijarfin(0);
    destino[i] = c[i].proyeccion.ampliar(3 * n);
  }
  tbb::parallel_for(tbb::blocked_range<uint32_t>(0, n, 4096),
                    [&](const tbb::blocked_range<uint32_t>& r) {
                      for (uint32_t k = r.begin(); k < r.end(); ++k) {
                        const Punto3 q = modelo.punto(3 * k);
                        // Entry i belongs to face i and replaces the one coordinate that is
                        // constant on it: with hi.y = 5, the point (1, 2, 3) becomes (1, 5, 3) on
                        // face 0.
                        const Punto3 en[6] = {{q.x, hi.y, q.z}, {q.x, q.y, hi.z}, {lo.x, q.y, q.z},
                                              {q.x, q.y, lo.z}, {hi.x, q.y, q.z}, {q.x, lo.y, q.z}};
                        for (size_t i = 0; i < 6; ++i) {
                          destino[i][3 * k] = en[i].x;
                          destino[i][3 * k + 1] = en[i].y;
                          destino[i][3 * k + 2] = en[i].z;
                        }
                      }
                    });
  c[0].esquinas = {
      {{hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}}};
  // Corner k has the same x and y here as in face 3. The tables in ordencubo are indexed by k and
  // rely on this, so the two lists must keep the same order.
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
  // The six orders side by side, each over the tree laid out flat.
  const PlanoArbol& plano = arbol.plano(modelo);
  tbb::parallel_for(size_t{0}, size_t{6}, [&](size_t i) { ordenarcaras(c[i], modelo, plano); });
}

void ordenarcaras(CaraCubo& cara, const Modelo& modelo, const PlanoArbol& plano) {
  const float dx = static_cast<float>(cara.direccion[0]);
  const float dy = static_cast<float>(cara.direccion[1]);
  const float dz = static_cast<float>(cara.direccion[2]);
  const std::vector<NodoPlano>& nodos = plano.nodos;
  // One byte per node, not a vector of bool, whose packed bits the parallel tasks could not write
  // without a race.
  std::vector<uint8_t> ve(nodos.size());
  const uint8_t* vivas = modelo.vivas().datos();
  tbb::parallel_for(tbb::blocked_range<size_t>(0, nodos.size(), 4096),
                    [&](const tbb::blocked_range<size_t>& r) {
                      for (size_t i = r.begin(); i < r.end(); ++i) {
                        // A face is seen when its normal runs against the direction: for (0, −1,
                        // 0) a normal (0, 1, 0) gives −1. Edge-on faces give 0 and count as
                        // behind, as does a NaN, thanks to the negated test. A face that isn't
                        // alive keeps its side for the ordering but goes unpainted.
                        const Punto3 n = puntoen(modelo.normales(), nodos[i].normal);
                        ve[i] = !(dx * n.x + dy * n.y + dz * n.z < 0) ? detrasdecara
                                : vivas[nodos[i].normal / 3]          ? verypintar
                                                                      : delantesinpintar;
                      }
                    });
  EspacioOrden espacio;
  std::vector<uint32_t> orden;
  ordenararbol(plano, ve, espacio, orden);
  cara.visibles.resize(orden.size());
  // ordenararbol yields positions in nodos; visibles needs the face numbers found there.
  for (size_t k = 0; k < orden.size(); ++k) cara.visibles[k] = nodos[orden[k]].cara;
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
  // Faces that aren't alive are dropped only on output, so they still steer the walk through the
  // tree.
  recorrerarbol(nodo, pila, ve, [&](uint32_t f) {
    if (modelo.viva(f)) cara.visibles.push_back(f);
  });
}

void transformarcubo(CuboVistas& cubo, const Vista& vista) {
  // The view-space data goes stale while the cube is hidden, so this must run again once it is
  // shown.
  if (!cubo.mostrarcubo) return;
  for (size_t i : orden) {
    CaraCubo& c = cubo.cubovistas[i];
    // Refilling from offset 0 keeps each point at the same offset as in proyeccion.
    c.proyeccionvista.fijarfin(0);
    const ListaReales& p = c.proyeccion;
    for (uint32_t o = 0; o + 2 < p.cuenta(); o += 3) {
      agregar(c.proyeccionvista, avista(vista, puntoen(p, o)));
    }
  }
  for (CaraCubo& c : cubo.cubovistas)
    for (size_t k = 0; k < 4; ++k) c.esquinasvista[k] = avista(vista, c.esquinas[k]);
}

void anotarcaracubo(Fotograma& f, const CaraCubo& cara, Color fondo) {
  f.colores(fondo, negro);
  f.caras(cara.visibles, cara.proyeccionvista, false);
}

void dibujarproyeccion(const CaraCubo& cara, const Modelo& modelo, const Vista& vista, Lienzo& mapa,
                       uint32_t numcara) {
  // The Fotograma outlives the call, one per thread, so it has to be emptied before anything is
  // noted in it.
  thread_local Fotograma f;
  f.vaciar();
  f.cara(numcara, cara.proyeccionvista, std::nullopt);
  f.pintar(modelo, vista, mapa);
}

void dibujarcaracubo(const CaraCubo& cara, const Modelo& modelo, const Vista& vista, Lienzo& mapa,
                     Color fondo) {
  thread_local Fotograma f;
  f.vaciar();
  anotarcaracubo(f, cara, fondo);
  f.pintar(modelo, vista, mapa);
}

// Reads the corners in view space, so transformarcubo must have run for the current view.
OrdenCubo ordencubo(const CuboVistas& cubo) {
  // The farthest of the cube's eight corners: [1] and [3] hold them between them.
  const auto& c = cubo.cubovistas;
  // The search starts from corner 0 of face 1, and only a strictly larger z replaces it, so the
  // first corner found wins a tie.
  size_t k = 0, lejana = 1;
  float z = c[1].esquinasvista[0].z;
  for (size_t i = 0; i < 4; ++i)
    for (size_t e : {size_t{1}, size_t{3}})
      if (c[e].esquinasvista[i].z > z) {
        z = c[e].esquinasvista[i].z;
        k = i;
        lejana = e;
      }
  // The side faces that meet at that corner go behind the model, the others in front.
  static constexpr std::array<std::array<size_t, 2>, 4> antes{{{5, 2}, {5, 4}, {0, 4}, {0, 2}}};
  // Row k holds the two side faces missing from row k of antes. If corner 2 of face 3 is farthest,
  // faces 3, 0 and 4 come before the model and 5, 2 and 1 after it.
  static constexpr std::array<std::array<size_t, 2>, 4> despues{{{0, 4}, {0, 2}, {5, 2}, {5, 4}}};
  return {{lejana, antes[k][0], antes[k][1]},
          {despues[k][0], despues[k][1], lejana == 1 ? size_t{3} : size_t{1}}};
}

void dibujarcaras(const CuboVistas& cubo, const Arbol& arbol, const Modelo& modelo,
                  const Vista& vista, Lienzo& mapa, bool sombrear, Color fondo,
                  std::span<const uint32_t> elegidas) {
  if (modelo.numcaras() == 0) return;
  thread_local Fotograma f;
  f.vaciar();
  const Resalte resalte{elegidas, colorresalte, fondo, negro};
  if (!cubo.mostrarcubo) {
    f.arbol(arbol.plano(modelo), modelo, vista, sombrear, resalte);
    return f.pintar(modelo, vista, mapa);
  }
  // What is noted later covers what came before, so the model must be noted between the two
  // groups; the single pintar at the end paints it all.
  const OrdenCubo orden = ordencubo(cubo);
  for (size_t i : orden.antes) anotarcaracubo(f, cubo.cubovistas[i], fondo);
  f.arbol(arbol.plano(modelo), modelo, vista, sombrear, resalte);
  for (size_t i : orden.despues) anotarcaracubo(f, cubo.cubovistas[i], fondo);
  f.pintar(modelo, vista, mapa);
}

}  // namespace vorlan
