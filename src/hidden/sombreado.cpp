// Hidden-surface painting: facing test, shade, the walk over the BSP tree, and the frame.
#include "hidden/sombreado.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace vorlan {

namespace {

using Rango = tbb::blocked_range<size_t>;

// The z of the face's view-space normal; 0 for a face made since the last re-projection,
// which has no view normal yet.
float nzdenormal(const Vista& vista, uint32_t normal) {
  // `normal` is the offset of the normal's x, so its z lies two places on. The 0 given for a
  // missing normal fails the test nz < 0, so such a face counts as turned away and is not painted.
  const uint32_t o = normal + 2;
  return o < vista.normalesvista.cuenta() ? vista.normalesvista[o] : 0.0f;
}

float nzvista(const Modelo& modelo, const Vista& vista, uint32_t cara) {
  return nzdenormal(vista, modelo.cara(cara).normal);
}

}  // namespace

// An nz of −0.5 gives trunc(127.5) = 127 and −1 gives 255; −1.01 gives 257, held at 255, because
// converting a double beyond a uint8_t's range is undefined. A face turned away comes out black.
Color sombra(float nz) {
  // Normals turned by a block that drifted may be a little longer than 1.
  const double rojo = std::clamp(std::trunc(-255.0 * nz), 0.0, 255.0);
  return {static_cast<uint8_t>(rojo), 0, 0};
}

bool caravisible(const Modelo& modelo, const Vista& vista, uint32_t cara) {
  return nzvista(modelo, vista, cara) < 0;
}

// Must come before a frame is gathered again. The tables are only counted as unused, not
// destroyed, so their pixel vectors keep their storage; clearing `plano_` lets arbol() be called
// once more and makes what is left in `orden_` count for nothing.
void Fotograma::vaciar() {
  tramos_.clear();
  caras_.clear();
  tablasusadas_ = 0;
  plano_ = nullptr;
}

// A list is known by its address, and pintar() reads it only later, so it must stay alive and in
// place until then. Faces drawn from the same list share one table, and each of its points is
// turned into a pixel once.
uint8_t Fotograma::tablade(const ListaReales& puntos) {
  for (size_t t = 0; t < tablasusadas_; ++t)
    if (tablas_[t].puntos == &puntos) return static_cast<uint8_t>(t);
  assert(tablasusadas_ < 255);
  if (tablasusadas_ == tablas_.size()) tablas_.emplace_back();
  tablas_[tablasusadas_].puntos = &puntos;
  return static_cast<uint8_t>(tablasusadas_++);
}

void Fotograma::tramo(const Tramo& t) {
  // Runs of faces drawn alike in a row make one.
  if (!tramos_.empty() && t.tipo == Tipo::caras && !t.colores) {
    // Faces [0, 3) followed by [3, 5) of the same table and shading become [0, 5). A run with
    // colours of its own stays apart, since its colours are copied to each of its polygons.
    Tramo& u = tramos_.back();
    if (u.tipo == Tipo::caras && !u.colores && u.tabla == t.tabla && u.sombrear == t.sombrear &&
        u.hasta == t.desde)
      return void(u.hasta = t.hasta);
  }
  tramos_.push_back(t);
}

void Fotograma::cara(uint32_t cara, const ListaReales& puntos, std::optional<Color> color) {
  const Color c = color.value_or(Color{});
  caras_.push_back(cara);
  tramo({Tipo::caras, false, color.has_value(), tablade(puntos), caras_.size() - 1, caras_.size(),
         c, c});
}

// The face numbers are copied, so the caller may reuse its storage at once; the point list is only
// referred to.
void Fotograma::caras(std::span<const uint32_t> caras, const ListaReales& puntos, bool sombrear) {
  const size_t desde = caras_.size();
  caras_.insert(caras_.end(), caras.begin(), caras.end());
  tramo({Tipo::caras, sombrear, false, tablade(puntos), desde, caras_.size(), {}, {}});
}

void verarbol(const PlanoArbol& plano, const Modelo& modelo, const Vista& vista,
              std::vector<uint8_t>& ve, std::vector<float>& nz) {
  const std::vector<NodoPlano>& nodos = plano.nodos;
  ve.resize(nodos.size());
  nz.resize(nodos.size());
  const uint8_t* vivas = modelo.vivas().datos();
  tbb::parallel_for(Rango(0, nodos.size(), 4096), [&](const Rango& r) {
    for (size_t i = r.begin(); i < r.end(); ++i) {
      nz[i] = nzdenormal(vista, nodos[i].normal);
      // Written as !(nz < 0) so that 0 and NaN both count as seen from behind. A deleted face that
      // looks at the viewer still gets a value of its own, because its plane goes on ordering the
      // faces around it. The normal's offset divided by 3 is the place of the face's record in
      // `vivas`.
      ve[i] = !(nz[i] < 0)                 ? detrasdecara
              : vivas[nodos[i].normal / 3] ? verypintar
                                           : delantesinpintar;
    }
  });
}

void Fotograma::arbol(const PlanoArbol& plano, const Modelo& modelo, const Vista& vista,
                      bool sombrear, const Resalte& resalte) {
  assert(!plano_ && "one tree per frame");
  // The tree is kept by address until pintar(). `ve_`, `nz_`, `orden_` and `marcados_` exist once,
  // which is why a frame takes a single tree; verarbol() has to fill `ve_` before the walk reads
  // it.
  plano_ = &plano;
  verarbol(plano, modelo, vista, ve_, nz_);
  orden_.reserve(plano.nodos.size());
  ordenararbol(plano, ve_, espacio_, orden_);
  Tramo t{Tipo::nodos, sombrear,      false,          tablade(vista.puntosvista),
          0,           orden_.size(), resalte.brocha, resalte.pluma};
  // Without chosen faces `marcas` stays false, and the marks of an earlier frame left in
  // `marcados_` are not read.
  if (!resalte.caras.empty()) {
    marcar(plano, modelo, resalte.caras);
    t.marcas = true;
    t.resalte = resalte.resalte;
  }
  tramo(t);
}

void Fotograma::marcar(const PlanoArbol& plano, const Modelo& modelo,
                       std::span<const uint32_t> caras) {
  // One bit per face number: face 130 is bit 2 of word 2. The added word covers the remainder of
  // the division.
  elegidas_.assign(modelo.caras().cuenta() / 64 + 1, 0);
  for (uint32_t c : caras) elegidas_[c / 64] |= uint64_t{1} << (c % 64);
  const std::vector<NodoPlano>& nodos = plano.nodos;
  marcados_.resize(nodos.size());
  const uint32_t* origenes = modelo.origenes().datos();
  tbb::parallel_for(Rango(0, nodos.size(), 4096), [&](const Rango& r) {
    for (size_t i = r.begin(); i < r.end(); ++i) {
      const uint32_t o = origenes[nodos[i].normal / 3];
      // A piece is looked up by the face it was cut from, so all pieces of a chosen face are
      // outlined. The test for `ninguna` comes first because that value is no index into the bits.
      marcados_[i] = o != Modelo::ninguna && (elegidas_[o / 64] >> (o % 64) & 1);
    }
  });
}

void Fotograma::colores(Color brocha, Color pluma) {
  // The range 0 to 1 makes one polygon without corners that only carries colours. Its table number
  // is a filler: pintar() tests the kind of run before it looks at a table.
  tramo({Tipo::colores, false, true, 0, 0, 1, brocha, pluma});
}

// Works in passes: points to pixels, corners counted per polygon, counts summed into start places,
// then polygons filled in. With the places known beforehand, each polygon writes only its own
// slots and the cores need no locks.
void Fotograma::pintar(const Modelo& modelo, const Vista& vista, Lienzo& mapa) {
  const bool exacto = mapa.exacto();
  for (size_t u = 0; u < tablasusadas_; ++u) {
    Tabla& t = tablas_[u];
    const ListaReales& l = *t.puntos;
    // Counts the points whose x and y are both held: 6 values give 2 points, 8 give 3, the last
    // lacking only its z. This agrees with the test in `tiene`.
    t.pixeles.resize((l.cuenta() + 1) / 3);
    t.exactos.resize(exacto ? t.pixeles.size() : 0);
    tbb::parallel_for(Rango(0, t.pixeles.size(), 4096), [&](const Rango& r) {
      for (size_t k = r.begin(); k < r.end(); ++k) {
        const float x = l[uint32_t(3 * k)], y = l[uint32_t(3 * k + 1)];
        t.pixeles[k] = apantalla(vista, x, y);
        if (exacto) t.exactos[k] = enimagen(vista, x, y);
      }
    });
  }
  // One polygon per face, or per change of colours; runs in order.
  primero_.assign(1, 0);
  // Runs of 3, 1 and 4 polygons give 0, 3, 4, 8, so polygon k of run r goes to primero_[r] + k −
  // desde.
  for (const Tramo& t : tramos_) primero_.push_back(primero_.back() + (t.hasta - t.desde));
  const size_t n = primero_.back();
  auto vertices = [&](const Tramo& t, size_t k) {
    if (t.tipo == Tipo::nodos) return plano_->vertices(orden_[k]);
    return modelo.cara(caras_[k]).vertices;
  };
  // Each run's polygons side by side: hacer(polygon, run, the run's own index).
  auto cadapoligono = [&](auto hacer) {
    for (size_t r = 0; r < tramos_.size(); ++r) {
      const Tramo& t = tramos_[r];
      tbb::parallel_for(Rango(t.desde, t.hasta, 1024), [&](const Rango& rango) {
        for (size_t k = rango.begin(); k < rango.end(); ++k) hacer(primero_[r] + k - t.desde, t, k);
      });
    }
  };
  // Points made since a list was filled are not in it; nor are their faces.
  const uint32_t todos = modelo.puntos().cuenta();
  auto tiene = [&](const Tramo& t, std::span<const uint32_t> v) {
    const uint32_t cuenta = tablas_[t.tabla].puntos->cuenta();
    return cuenta >= todos ||
           std::all_of(v.begin(), v.end(), [&](uint32_t o) { return o + 1 < cuenta; });
  };
  // Room for every face of the tree, so that other frames ask for no memory.
  const size_t cotacaras = plano_ ? n - orden_.size() + plano_->nodos.size() : n;
  antes_.reserve(cotacaras + 1);
  antes_.resize(n + 1);
  antes_[0] = 0;
  cadapoligono([&](size_t i, const Tramo& t, size_t k) {
    uint32_t cuenta = 0;
    if (t.tipo != Tipo::colores) {
      const std::span<const uint32_t> v = vertices(t, k);
      if (tiene(t, v)) cuenta = static_cast<uint32_t>(v.size());
    }
    antes_[i + 1] = cuenta;
  });
  // Counts of 3, 4 and 3 corners, stored one place on, become 0, 3, 7, 10: the start of each
  // polygon and, last, the total. A face whose points are missing counts 0 but keeps its slot, so
  // its colours still take effect in order.
  for (size_t i = 0; i < n; ++i) antes_[i + 1] += antes_[i];
  if (plano_) {
    // The search cannot fail, because arbol() sets `plano_` and adds the run of nodes together.
    const Tramo& t = *std::find_if(tramos_.begin(), tramos_.end(),
                                   [](const Tramo& u) { return u.tipo == Tipo::nodos; });
    const size_t r = size_t(&t - tramos_.data());
    // The corners of the nodes seen now are taken off the total and those of the whole tree put in
    // their place, so that a turn of the view that shows more faces fits in the room reserved.
    const uint32_t propios = antes_[primero_[r + 1]] - antes_[primero_[r]];
    lista_.poligonos.reserve(cotacaras);
    lista_.puntos.reserve(antes_[n] - propios + plano_->esquinas.size());
  }
  lista_.poligonos.resize(n);
  lista_.puntos.resize(antes_[n]);
  lista_.exactos.resize(exacto ? antes_[n] : 0);
  cadapoligono([&](size_t i, const Tramo& t, size_t k) {
    ListaPoligonos::Poligono& p = lista_.poligonos[i];
    p = {antes_[i], antes_[i + 1] - antes_[i], t.colores, false, t.brocha, t.pluma};
    if (t.tipo == Tipo::colores) return;
    const std::span<const uint32_t> v = vertices(t, k);
    if (t.sombrear) {
      p.colores = true;
      p.brocha = p.pluma =
          sombra(t.tipo == Tipo::nodos ? nz_[orden_[k]] : nzvista(modelo, vista, caras_[k]));
    }
    if (t.marcas) {
      // Every polygon says its colours, so that an outlined one leaves none to the next.
      p.colores = true;
      if (!t.sombrear) p.brocha = t.brocha, p.pluma = t.pluma;
      // Comes after the shade so that the highlight wins the pen, while the brush keeps the shade
      // or the run's colour.
      if (marcados_[orden_[k]]) p.pluma = t.resalte;
    }
    p.pinta = p.cuenta == v.size();
    if (!p.pinta) return;
    const Tabla& tabla = tablas_[t.tabla];
    Pixel* destino = lista_.puntos.data() + p.inicio;
    // Starts false for a face of a single vertex, which is therefore still painted. The first
    // corner is compared with itself, the later ones with it.
    bool todasenuno = v.size() > 1;
    for (uint32_t o : v) {
      *destino = tabla.pixeles[o / 3];
      todasenuno = todasenuno && *destino == lista_.puntos[p.inicio];
      ++destino;
    }
    // A face whose corners all fall on one pixel paints nothing: only its colours count.
    if (todasenuno) p.pinta = false;
    if (!exacto || !p.pinta) return;
    PuntoImagen* exactos = lista_.exactos.data() + p.inicio;
    for (uint32_t o : v) *exactos++ = tabla.exactos[o / 3];
  });
  mapa.poligonos(lista_);
}

void anotararbol(Fotograma& f, const NodoArbol* nodo, const Modelo& modelo, const Vista& vista,
                 bool sombrear) {
  thread_local std::vector<PasoArbol> pila;
  thread_local std::vector<uint32_t> orden;
  orden.clear();
  recorrerarbol(
      nodo, pila, [&](uint32_t cara) { return caravisible(modelo, vista, cara); },
      [&](uint32_t cara) {
        // Deleted faces are dropped here and not in the visibility test, so they still steer the
        // order of the walk. `orden` can serve the next call because caras() copies it.
        if (modelo.viva(cara)) orden.push_back(cara);
      });
  f.caras(orden, vista.puntosvista, sombrear);
}

// Neither the facing of the face nor its deletion is tested here; a caller that cares must ask
// caravisible() and viva() first.
void pintarcara(const Modelo& modelo, const Vista& vista, Lienzo& mapa, bool sombrear,
                uint32_t cara) {
  thread_local Fotograma f;
  f.vaciar();
  f.caras(std::span(&cara, 1), vista.puntosvista, sombrear);
  f.pintar(modelo, vista, mapa);
}

void dibujararbol(const NodoArbol* nodo, const Modelo& modelo, const Vista& vista, Lienzo& mapa,
                  bool sombrear) {
  // One per thread, so its storage outlives the call; it also still holds the runs of the last
  // call, hence vaciar() first.
  thread_local Fotograma f;
  f.vaciar();
  anotararbol(f, nodo, modelo, vista, sombrear);
  f.pintar(modelo, vista, mapa);
}

}  // namespace vorlan
