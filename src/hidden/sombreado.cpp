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
  const uint32_t o = normal + 2;
  return o < vista.normalesvista.cuenta() ? vista.normalesvista[o] : 0.0f;
}

float nzvista(const Modelo& modelo, const Vista& vista, uint32_t cara) {
  return nzdenormal(vista, modelo.cara(cara).normal);
}

}  // namespace

Color sombra(float nz) {
  // Normals turned by a block that drifted may be a little longer than 1.
  const double rojo = std::clamp(std::trunc(-255.0 * nz), 0.0, 255.0);
  return {static_cast<uint8_t>(rojo), 0, 0};
}

bool caravisible(const Modelo& modelo, const Vista& vista, uint32_t cara) {
  return nzvista(modelo, vista, cara) < 0;
}

void Fotograma::vaciar() {
  tramos_.clear();
  caras_.clear();
  tablasusadas_ = 0;
  plano_ = nullptr;
}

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

void Fotograma::caras(std::span<const uint32_t> caras, const ListaReales& puntos, bool sombrear) {
  const size_t desde = caras_.size();
  caras_.insert(caras_.end(), caras.begin(), caras.end());
  tramo({Tipo::caras, sombrear, false, tablade(puntos), desde, caras_.size(), {}, {}});
}

void Fotograma::arbol(const PlanoArbol& plano, const Vista& vista, bool sombrear) {
  assert(!plano_ && "one tree per frame");
  plano_ = &plano;
  const std::vector<NodoPlano>& nodos = plano.nodos;
  ve_.resize(nodos.size());
  nz_.resize(nodos.size());
  tbb::parallel_for(Rango(0, nodos.size(), 4096), [&](const Rango& r) {
    for (size_t i = r.begin(); i < r.end(); ++i) {
      nz_[i] = nzdenormal(vista, nodos[i].normal);
      ve_[i] = nz_[i] < 0;
    }
  });
  orden_.reserve(nodos.size());
  ordenararbol(plano, ve_, espacio_, orden_);
  tramo({Tipo::nodos, sombrear, false, tablade(vista.puntosvista), 0, orden_.size(), {}, {}});
}

void Fotograma::colores(Color brocha, Color pluma) {
  tramo({Tipo::colores, false, true, 0, 0, 1, brocha, pluma});
}

void Fotograma::pintar(const Modelo& modelo, const Vista& vista, Lienzo& mapa) {
  for (size_t u = 0; u < tablasusadas_; ++u) {
    Tabla& t = tablas_[u];
    const ListaReales& l = *t.puntos;
    t.pixeles.resize((l.cuenta() + 1) / 3);
    tbb::parallel_for(Rango(0, t.pixeles.size(), 4096), [&](const Rango& r) {
      for (size_t k = r.begin(); k < r.end(); ++k)
        t.pixeles[k] = apantalla(vista, l[uint32_t(3 * k)], l[uint32_t(3 * k + 1)]);
    });
  }
  // One polygon per face, or per change of colours; runs in order.
  primero_.assign(1, 0);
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
  for (size_t i = 0; i < n; ++i) antes_[i + 1] += antes_[i];
  if (plano_) {
    const Tramo& t = *std::find_if(tramos_.begin(), tramos_.end(),
                                   [](const Tramo& u) { return u.tipo == Tipo::nodos; });
    const size_t r = size_t(&t - tramos_.data());
    const uint32_t propios = antes_[primero_[r + 1]] - antes_[primero_[r]];
    lista_.poligonos.reserve(cotacaras);
    lista_.puntos.reserve(antes_[n] - propios + plano_->esquinas.size());
  }
  lista_.poligonos.resize(n);
  lista_.puntos.resize(antes_[n]);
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
    p.pinta = p.cuenta == v.size();
    if (!p.pinta) return;
    const std::vector<Pixel>& pixeles = tablas_[t.tabla].pixeles;
    Pixel* destino = lista_.puntos.data() + p.inicio;
    bool todasenuno = v.size() > 1;
    for (uint32_t o : v) {
      *destino = pixeles[o / 3];
      todasenuno = todasenuno && *destino == lista_.puntos[p.inicio];
      ++destino;
    }
    // A face whose corners all fall on one pixel paints nothing: only its colours count.
    if (todasenuno) p.pinta = false;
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
      [&](uint32_t cara) { orden.push_back(cara); });
  f.caras(orden, vista.puntosvista, sombrear);
}

void pintarcara(const Modelo& modelo, const Vista& vista, Lienzo& mapa, bool sombrear,
                uint32_t cara) {
  thread_local Fotograma f;
  f.vaciar();
  f.caras(std::span(&cara, 1), vista.puntosvista, sombrear);
  f.pintar(modelo, vista, mapa);
}

void dibujararbol(const NodoArbol* nodo, const Modelo& modelo, const Vista& vista, Lienzo& mapa,
                  bool sombrear) {
  thread_local Fotograma f;
  f.vaciar();
  anotararbol(f, nodo, modelo, vista, sombrear);
  f.pintar(modelo, vista, mapa);
}

}  // namespace vorlan
