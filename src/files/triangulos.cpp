// Cutting faces into triangles with GLU's tessellator.
#include "files/triangulos.h"

#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <new>

#include "model/modelo.h"

namespace vorlan {

namespace {

// What the callbacks of one face fill.
struct Salida {
  std::vector<uint32_t>& triangulos;
  bool fallo = false;
};

// The tessellator hands back, as a corner's data, what it was given: its position + 1,
// so that no corner's data is null.
void* comodato(uint32_t posicion) {
  // A number carried as a pointer is what GLU's interface asks for; it is never followed.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  return reinterpret_cast<void*>(uintptr_t{posicion} + 1);
}

void vertice(void* dato, void* salida) {
  static_cast<Salida*>(salida)->triangulos.push_back(
      static_cast<uint32_t>(reinterpret_cast<uintptr_t>(dato) - 1));
}

// Having this callback makes the tessellator give separate triangles, no fans or strips.
void borde(GLboolean, void*) {}

void error(GLenum, void* salida) {
  static_cast<Salida*>(salida)->fallo = true;
}

// Where edges cross or corners coincide the tessellator asks for a new corner; the given
// one of the largest weight, the nearest, stands in for it, so that no point is added.
void combinar(GLdouble*, void* datos[4], GLfloat pesos[4], void** nuevo, void*) {
  int mejor = 0;
  for (int k = 1; k < 4; ++k)
    if (datos[k] && pesos[k] > pesos[mejor]) mejor = k;
  *nuevo = datos[mejor];
}

// GLU takes every callback as "void (*)()".
template <typename F>
_GLUfuncptr llamada(F* f) {
  return reinterpret_cast<_GLUfuncptr>(f);
}

double largo2(Punto3 a, Punto3 b) {
  const double x = double{a.x} - b.x, y = double{a.y} - b.y, z = double{a.z} - b.z;
  return x * x + y * y + z * z;
}

// Turns the triangle at `t` so that its longest side runs from its first to its second
// corner.
void ladolargoprimero(uint32_t* t, std::span<const Punto3> p) {
  const double l[3] = {largo2(p[t[0]], p[t[1]]), largo2(p[t[1]], p[t[2]]),
                       largo2(p[t[2]], p[t[0]])};
  std::rotate(t, t + (std::max_element(l, l + 3) - l), t + 3);
}

// The first triangle from `desde` on with the side from `a` to `b`, turned to start with it.
uint32_t* conlado(std::vector<uint32_t>& t, size_t desde, uint32_t a, uint32_t b) {
  for (size_t j = desde; j < t.size(); j += 3)
    for (int k = 0; k < 3; ++k)
      if (t[j + k] == a && t[j + (k + 1) % 3] == b) {
        std::rotate(&t[j], &t[j + k], &t[j + 3]);
        return &t[j];
      }
  return nullptr;
}

// The tessellator leaves a triangle of no area where a corner lies on a diagonal. The
// triangle across that diagonal is cut at the corner instead, which keeps the count and
// closes the gap; a file reader would drop the thin one and leave a crack.
void sindegenerados(std::span<const Punto3> p, std::vector<uint32_t>& t, size_t inicio) {
  for (size_t vuelta = 0; vuelta < t.size(); ++vuelta) {
    bool cambio = false;
    for (size_t i = inicio; i < t.size(); i += 3) {
      if (normaldecara(std::array{p[t[i]], p[t[i + 1]], p[t[i + 2]]}).util) continue;
      ladolargoprimero(&t[i], p);
      const uint32_t a = t[i], b = t[i + 1], c = t[i + 2];
      // A corner twice comes from a face that crosses itself: nothing to mend.
      if (a == b || b == c || c == a) continue;
      uint32_t* otro = conlado(t, inicio, b, a);
      if (!otro) continue;
      const uint32_t d = otro[2];
      const uint32_t cortados[6] = {b, c, d, c, a, d};
      std::copy(cortados, cortados + 3, &t[i]);
      std::copy(cortados + 3, cortados + 6, otro);
      cambio = true;
    }
    if (!cambio) return;
  }
}

}  // namespace

Triangulador::Triangulador() : teselador_(gluNewTess()) {
  if (!teselador_) throw std::bad_alloc();
  gluTessCallback(teselador_, GLU_TESS_VERTEX_DATA, llamada(&vertice));
  gluTessCallback(teselador_, GLU_TESS_EDGE_FLAG_DATA, llamada(&borde));
  gluTessCallback(teselador_, GLU_TESS_ERROR_DATA, llamada(&error));
  gluTessCallback(teselador_, GLU_TESS_COMBINE_DATA, llamada(&combinar));
}

Triangulador::~Triangulador() {
  gluDeleteTess(teselador_);
}

void Triangulador::cortar(std::span<const Punto3> puntos, Punto3 normal,
                          std::vector<uint32_t>& triangulos) {
  const size_t inicio = triangulos.size();
  Salida salida{triangulos};
  coordenadas_.clear();
  for (const Punto3& p : puntos) coordenadas_.insert(coordenadas_.end(), {p.x, p.y, p.z});
  gluTessNormal(teselador_, normal.x, normal.y, normal.z);
  gluTessBeginPolygon(teselador_, &salida);
  gluTessBeginContour(teselador_);
  for (uint32_t k = 0; k < puntos.size(); ++k)
    gluTessVertex(teselador_, &coordenadas_[3 * size_t{k}], comodato(k));
  gluTessEndContour(teselador_);
  gluTessEndPolygon(teselador_);
  // A face the tessellator gave up on is left out whole rather than in part.
  if (salida.fallo || (triangulos.size() - inicio) % 3 != 0)
    triangulos.resize(inicio);
  else
    sindegenerados(puntos, triangulos, inicio);
}

}  // namespace vorlan
