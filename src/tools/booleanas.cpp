// The solid operations through CGAL's corefinement on exact numbers: the only file that
// sees CGAL, since its templates take minutes and gigabytes to compile.
#include "tools/booleanas.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Polygon_mesh_processing/self_intersections.h>
#include <CGAL/Polygon_mesh_processing/triangulate_faces.h>
#include <CGAL/Projection_traits_3.h>
#include <CGAL/Surface_mesh.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "model/modelo.h"
#include "tools/poliedro.h"

namespace vorlan {

namespace {

namespace PMP = CGAL::Polygon_mesh_processing;

using Exacto = CGAL::Exact_predicates_exact_constructions_kernel;
using Punto = Exacto::Point_3;
using Malla = CGAL::Surface_mesh<Punto>;
using Vertice = Malla::Vertex_index;
using Cara = Malla::Face_index;
using Semiarista = Malla::Halfedge_index;
// Which face of the operands each triangle comes from: face i of A is i, face j of B is
// A's count + j.
using Origenes = Malla::Property_map<Cara, uint32_t>;

constexpr uint32_t ninguno = UINT32_MAX;

constexpr std::string_view tituloentrada = "Sólido inválido";
constexpr std::string_view noestacerrado = "El sólido no está cerrado";
constexpr std::string_view secorta = "El sólido se corta a sí mismo";
constexpr std::string_view delreves = "El sólido está del revés";
constexpr std::string_view tituloresultado = "Operación inválida";
constexpr std::string_view noessolido = "El resultado no es un sólido";

Origenes origenes(Malla& m) {
  return m.add_property_map<Cara, uint32_t>("f:origen", ninguno).first;
}

// Keeps the origin of a face on the triangles it is cut into.
struct Triangulado : PMP::Triangulate_faces::Default_visitor<Malla> {
  Origenes* origen = nullptr;
  uint32_t* actual = nullptr;
  void before_subface_creations(Cara f) { *actual = (*origen)[f]; }
  void after_subface_created(Cara f) { (*origen)[f] = *actual; }
};

// The solid as a triangle mesh over exact points, each triangle knowing its face; or
// why it cannot take part.
std::optional<std::string_view> mallade(const CarasSolido& caras, uint32_t primera, Malla& malla) {
  const Poliedro p = poliedrode(caras);
  if (caras.empty() || cierre(p).sueltas != 0) return noestacerrado;
  std::vector<std::vector<std::size_t>> poligonos(p.numcaras());
  for (uint32_t i = 0; i < p.numcaras(); ++i)
    poligonos[i].assign(p.cara(i).begin(), p.cara(i).end());
  // Closed but not a manifold: it touches itself at a point, or a face meets itself.
  if (!PMP::is_polygon_soup_a_polygon_mesh(poligonos)) return secorta;
  for (uint32_t i = 0; i < p.numpuntos(); ++i) {
    const Punto3 q = p.punto(i);
    malla.add_vertex(Punto(q.x, q.y, q.z));
  }
  Origenes origen = origenes(malla);
  std::vector<Vertice> vertices;
  for (uint32_t i = 0; i < p.numcaras(); ++i) {
    vertices.clear();
    for (std::size_t v : poligonos[i]) vertices.push_back(Vertice(uint32_t(v)));
    const Cara f = malla.add_face(vertices);
    if (f == Malla::null_face()) return secorta;
    origen[f] = primera + i;
  }
  uint32_t actual = ninguno;
  Triangulado visita;
  visita.origen = &origen;
  visita.actual = &actual;
  // A face that cannot be cut into triangles crosses itself or has no area.
  if (!PMP::triangulate_faces(malla, CGAL::parameters::visitor(visita))) return secorta;
  if (PMP::does_self_intersect(malla)) return secorta;
  // The corefinement takes a surface turned inward for the space outside it.
  if (!PMP::does_bound_a_volume(malla) || !PMP::is_outward_oriented(malla)) return delreves;
  return std::nullopt;
}

// The corefinement's visitor: the triangles that a cut makes and those copied into the
// result keep the origin of the face they came from.
struct Origen {
  std::array<const Malla*, 3> mallas{};
  std::array<Origenes, 3> mapas;
  uint32_t actual = ninguno;
  Origenes& de(const Malla& m) {
    for (size_t i = 0; i < mallas.size(); ++i)
      if (mallas[i] == &m) return mapas[i];
    CGAL_error();
  }
};

struct Corte : PMP::Corefinement::Default_visitor<Malla> {
  Origen* origen = nullptr;
  void before_subface_creations(Cara f, Malla& m) { origen->actual = origen->de(m)[f]; }
  void after_subface_created(Cara f, Malla& m) { origen->de(m)[f] = origen->actual; }
  void after_face_copy(Cara f, const Malla& desde, Cara g, Malla& hacia) {
    origen->de(hacia)[g] = origen->de(desde)[f];
  }
};

bool corefinar(Operacion op, Malla& a, Malla& b, Malla& r) {
  Origen origen{{&a, &b, &r}, {origenes(a), origenes(b), origenes(r)}};
  Corte corte;
  corte.origen = &origen;
  const auto np = CGAL::parameters::visitor(corte);
  switch (op) {
    case Operacion::unir:
      return PMP::corefine_and_compute_union(a, b, r, np);
    case Operacion::restar:
      return PMP::corefine_and_compute_difference(a, b, r, np);
    case Operacion::intersecar:
      return PMP::corefine_and_compute_intersection(a, b, r, np);
  }
  return false;
}

// Whether the triangles on both sides of h make one face: pieces of one face of the
// operands (whose points, floats, need not lie exactly in its plane), or exactly in one
// plane and facing the same way.
bool unaplana(const Malla& m, const Origenes& origen, Semiarista h) {
  const Semiarista o = m.opposite(h);
  const uint32_t a = origen[m.face(h)], b = origen[m.face(o)];
  if (a != ninguno && a == b) return true;
  const Punto &p = m.point(m.source(h)), &q = m.point(m.target(h));
  const Punto &r = m.point(m.target(m.next(h))), &s = m.point(m.target(m.next(o)));
  // Facing the same way, the two third corners lie on either side of the edge.
  return !CGAL::collinear(p, q, r) && !CGAL::collinear(p, q, s) && CGAL::coplanar(p, q, r, s) &&
         CGAL::coplanar_orientation(p, q, r, s) == CGAL::NEGATIVE;
}

// The region of each triangle: those joined across edges that make one face.
std::vector<uint32_t> regiones(const Malla& m, const Origenes& origen) {
  std::vector<uint32_t> region(m.num_faces(), ninguno);
  std::vector<Cara> pila;
  uint32_t n = 0;
  for (Cara f : m.faces()) {
    if (region[f] != ninguno) continue;
    region[f] = n;
    pila.push_back(f);
    while (!pila.empty()) {
      const Cara g = pila.back();
      pila.pop_back();
      for (Semiarista h : CGAL::halfedges_around_face(m.halfedge(g), m)) {
        const Cara o = m.face(m.opposite(h));
        if (region[o] == ninguno && unaplana(m, origen, h)) {
          region[o] = n;
          pila.push_back(o);
        }
      }
    }
    ++n;
  }
  return region;
}

struct Piezas {
  std::vector<uint32_t> de;      // of each triangle
  std::vector<uint32_t> region;  // of each piece
  // The piece of f, none for the outside of an open mesh.
  uint32_t en(Cara f) const { return f == Malla::null_face() ? ninguno : de[f]; }
};

// The triangles of each region gathered into pieces, each a disc whose outline passes each
// corner once: a triangle joins a piece across two of its edges, or across one when its
// third corner is not on the piece yet. A region without holes is one piece; one with
// holes is cut into a few.
Piezas piezas(const Malla& m, const std::vector<uint32_t>& region) {
  Piezas r{std::vector<uint32_t>(m.num_faces(), ninguno), {}};
  std::vector<uint32_t> marca(m.num_vertices(), ninguno);  // the last piece on the corner
  std::deque<Cara> cola;
  auto tomar = [&](Cara f) {
    const uint32_t n = uint32_t(r.region.size() - 1);
    r.de[f] = n;
    for (Semiarista h : CGAL::halfedges_around_face(m.halfedge(f), m)) {
      marca[m.target(h)] = n;
      const Cara o = m.face(m.opposite(h));
      if (r.en(o) == ninguno && o != Malla::null_face() && region[o] == region[f])
        cola.push_back(o);
    }
  };
  auto cabe = [&](Cara f) {
    const uint32_t n = uint32_t(r.region.size() - 1);
    int lados = 0;
    Semiarista comun;
    for (Semiarista h : CGAL::halfedges_around_face(m.halfedge(f), m))
      if (r.en(m.face(m.opposite(h))) == n) {
        ++lados;
        comun = h;
      }
    return lados == 2 || (lados == 1 && marca[m.target(m.next(comun))] != n);
  };
  for (Cara f : m.faces()) {
    if (r.de[f] != ninguno) continue;
    r.region.push_back(region[f]);
    tomar(f);
    while (!cola.empty()) {
      const Cara g = cola.front();
      cola.pop_front();
      // One left out now is queued again when a neighbour joins.
      if (r.de[g] == ninguno && cabe(g)) tomar(g);
    }
  }
  return r;
}

// The outline of each piece, its corners turning as its triangles do.
std::vector<std::vector<Vertice>> contornos(const Malla& m, const Piezas& piezas) {
  std::vector<std::vector<Vertice>> r(piezas.region.size());
  std::vector<bool> visto(m.num_halfedges(), false);
  auto borde = [&](Semiarista h) {
    return piezas.en(m.face(h)) != piezas.en(m.face(m.opposite(h)));
  };
  for (Semiarista h0 : m.halfedges()) {
    if (visto[h0] || m.is_border(h0) || !borde(h0)) continue;
    std::vector<Vertice>& contorno = r[piezas.de[m.face(h0)]];
    assert(contorno.empty() && "a piece has a single outline");
    for (Semiarista h = h0; !visto[h];) {
      visto[h] = true;
      contorno.push_back(m.target(h));
      // On to the next edge of the outline, turning about the corner inside the piece.
      h = m.next(h);
      while (!borde(h)) h = m.next(m.opposite(h));
    }
  }
  return r;
}

using Proyeccion = CGAL::Projection_traits_3<Exacto>;
using Triangulacion = CGAL::Constrained_Delaunay_triangulation_2<
    Proyeccion,
    CGAL::Triangulation_data_structure_2<
        CGAL::Triangulation_vertex_base_with_info_2<Vertice, Proyeccion>,
        CGAL::Constrained_triangulation_face_base_2<
            Proyeccion, CGAL::Triangulation_face_base_with_info_2<int, Proyeccion>>>,
    CGAL::Exact_intersections_tag>;

// Marks the faces reached from `inicio` without crossing an edge of the outline with
// `nivel`, and keeps the outline's edges met on the way.
void marcar(const Triangulacion& t, Triangulacion::Face_handle inicio, int nivel,
            std::deque<Triangulacion::Edge>& bordes) {
  std::deque<Triangulacion::Face_handle> cola{inicio};
  while (!cola.empty()) {
    const auto f = cola.front();
    cola.pop_front();
    if (f->info() != -1) continue;
    f->info() = nivel;
    for (int k = 0; k < 3; ++k) {
      if (f->neighbor(k)->info() != -1) continue;
      if (t.is_constrained({f, k}))
        bordes.emplace_back(f, k);
      else
        cola.push_back(f->neighbor(k));
    }
  }
}

// The triangles inside the outline: those that an odd number of its edges part from the
// outside.
std::vector<Triangulacion::Face_handle> dentro(Triangulacion& t) {
  for (auto f = t.all_faces_begin(); f != t.all_faces_end(); ++f) f->info() = -1;
  std::deque<Triangulacion::Edge> bordes;
  marcar(t, t.infinite_face(), 0, bordes);
  while (!bordes.empty()) {
    const auto [f, k] = bordes.front();
    bordes.pop_front();
    if (f->neighbor(k)->info() == -1) marcar(t, f->neighbor(k), f->info() + 1, bordes);
  }
  std::vector<Triangulacion::Face_handle> r;
  for (auto f = t.finite_faces_begin(); f != t.finite_faces_end(); ++f)
    if (f->info() % 2 == 1) r.push_back(f);
  return r;
}

// A region with holes triangulated afresh from its outline alone, the points and edges taken
// in an order of their own: CGAL's own triangles follow where its data lay in memory, and
// the pieces drawn from them would differ from run to run. The triangles, as numbers into
// `puntos`, each from its smallest, outward; empty where the outline crosses itself once
// projected.
std::vector<std::array<size_t, 3>> triangular(const Malla& m, const std::vector<Semiarista>& borde,
                                              const std::vector<Vertice>& puntos) {
  std::map<Vertice, size_t> numero;
  for (size_t i = 0; i < puntos.size(); ++i) numero[puntos[i]] = i;
  const Semiarista h0 = borde.front();
  const Punto &a0 = m.point(m.source(h0)), &b0 = m.point(m.target(h0));
  const auto normal = CGAL::cross_product(b0 - a0, m.point(m.target(m.next(h0))) - b0);
  Triangulacion t{Proyeccion(normal)};
  std::vector<Triangulacion::Vertex_handle> de;
  for (Vertice v : puntos) {
    de.push_back(t.insert(m.point(v)));
    de.back()->info() = v;
  }
  std::vector<std::pair<size_t, size_t>> aristas;
  aristas.reserve(borde.size());
  for (Semiarista h : borde) aristas.emplace_back(numero[m.source(h)], numero[m.target(h)]);
  std::sort(aristas.begin(), aristas.end());
  for (const auto& [a, b] : aristas) t.insert_constraint(de[a], de[b]);
  if (t.number_of_vertices() != puntos.size()) return {};
  std::vector<std::array<size_t, 3>> r;
  r.reserve(t.number_of_faces());
  for (const auto f : dentro(t)) {
    std::array<size_t, 3> c;
    for (int k = 0; k < 3; ++k) c[size_t(k)] = numero[f->vertex(k)->info()];
    const Punto& a = m.point(puntos[c[0]]);
    if (CGAL::orientation(a, m.point(puntos[c[1]]), m.point(puntos[c[2]]), a + normal) ==
        CGAL::NEGATIVE)
      std::swap(c[1], c[2]);
    std::rotate(c.begin(), std::min_element(c.begin(), c.end()), c.end());
    r.push_back(c);
  }
  std::sort(r.begin(), r.end());
  return r;
}

// The region's outlines, as pieces of its fresh triangles; empty where it cannot be
// triangulated so.
std::vector<std::vector<Vertice>> rehacer(const Malla& m, const std::vector<Semiarista>& borde) {
  std::vector<Vertice> puntos;
  puntos.reserve(borde.size());
  for (Semiarista h : borde) puntos.push_back(m.target(h));
  std::sort(puntos.begin(), puntos.end(), [&](Vertice a, Vertice b) {
    return CGAL::compare_xyz(m.point(a), m.point(b)) == CGAL::SMALLER;
  });
  puntos.erase(std::unique(puntos.begin(), puntos.end()), puntos.end());
  const auto triangulos = triangular(m, borde, puntos);
  if (triangulos.empty()) return {};
  Malla r;
  for (Vertice v : puntos) r.add_vertex(m.point(v));
  for (const auto& c : triangulos)
    if (r.add_face(Vertice(uint32_t(c[0])), Vertice(uint32_t(c[1])), Vertice(uint32_t(c[2]))) ==
        Malla::null_face())
      return {};
  auto contornos = vorlan::contornos(r, piezas(r, std::vector<uint32_t>(r.num_faces(), 0)));
  for (auto& c : contornos)
    for (Vertice& v : c) v = puntos[v];
  return contornos;
}

// Regions that came out in more than one piece (those with holes) cut again from their
// outline alone, in pieces that do not depend on CGAL's triangles.
void rehacerconagujeros(const Malla& m, const std::vector<uint32_t>& region, const Piezas& p,
                        std::vector<std::vector<Vertice>>& contornos) {
  std::vector<uint32_t> piezasde;
  for (uint32_t r : p.region) {
    if (r >= piezasde.size()) piezasde.resize(r + 1, 0);
    ++piezasde[r];
  }
  std::map<uint32_t, std::vector<Semiarista>> bordes;  // of the few regions with holes
  for (Semiarista h : m.halfedges()) {
    const uint32_t r = region[m.face(h)];
    if (piezasde[r] > 1 && region[m.face(m.opposite(h))] != r) bordes[r].push_back(h);
  }
  for (const auto& [r, borde] : bordes) {
    auto nuevos = rehacer(m, borde);
    if (nuevos.empty()) continue;
    piezasde[r] = 0;  // its old pieces go
    for (auto& c : nuevos) contornos.push_back(std::move(c));
  }
  for (size_t k = 0; k < p.region.size(); ++k)
    if (piezasde[p.region[k]] == 0) contornos[k].clear();
}

// Drops the corners where just two faces meet, in a straight line: the point only splits
// an edge of both.
void quitaralineados(const Malla& m, std::vector<std::vector<Vertice>>& contornos) {
  std::vector<uint32_t> caras(m.num_vertices(), 0);
  for (const auto& c : contornos)
    for (Vertice v : c) ++caras[v];
  std::vector<bool> quitar(m.num_vertices(), false);
  for (const auto& c : contornos)
    for (size_t i = 0; i < c.size(); ++i)
      if (caras[c[i]] == 2)
        quitar[c[i]] = CGAL::collinear(m.point(c[(i + c.size() - 1) % c.size()]), m.point(c[i]),
                                       m.point(c[(i + 1) % c.size()]));
  for (auto& c : contornos) std::erase_if(c, [&](Vertice v) { return quitar[v]; });
}

// The nearest float, the exact value worked out only when its interval leaves a doubt.
float afloat(const Exacto::FT& x) {
  const auto [menor, mayor] = CGAL::to_interval(x);
  if (float(menor) == float(mayor)) return float(menor);
  return float(CGAL::to_double(CGAL::exact(x)));
}

// Where rounding makes a face pass a point twice, the loop between the two passes becomes
// a face of its own: the edges stay as they were. A loop of two points is an edge there and
// back, which goes with it.
void partirenlazos(const std::vector<Punto3>& cara, CarasSolido& caras) {
  std::vector<Punto3> camino;
  std::map<std::array<float, 3>, size_t> donde;
  auto clave = [](Punto3 p) { return std::array<float, 3>{p.x + 0.0f, p.y + 0.0f, p.z + 0.0f}; };
  for (Punto3 p : cara) {
    const auto [it, nuevo] = donde.try_emplace(clave(p), camino.size());
    if (nuevo) {
      camino.push_back(p);
      continue;
    }
    const size_t k = it->second;
    if (camino.size() - k >= 3) caras.emplace_back(camino.begin() + long(k), camino.end());
    for (size_t i = k + 1; i < camino.size(); ++i) donde.erase(clave(camino[i]));
    camino.resize(k + 1);
  }
  if (camino.size() >= 3) caras.push_back(std::move(camino));
}

// The faces in floats. As the file readers do, a point repeated in a row counts once (two
// corners closer than a float's step fall onto one another).
CarasSolido poligonos(Malla& m) {
  const std::vector<uint32_t> region = regiones(m, origenes(m));
  const Piezas p = piezas(m, region);
  auto c = contornos(m, p);
  rehacerconagujeros(m, region, p, c);
  quitaralineados(m, c);
  std::vector<Punto3> puntos(m.num_vertices());
  for (Vertice v : m.vertices()) {
    const Punto& p = m.point(v);
    puntos[v] = {afloat(p.x()), afloat(p.y()), afloat(p.z())};
  }
  CarasSolido caras;
  std::vector<Punto3> cara;
  for (const auto& contorno : c) {
    cara.clear();
    for (Vertice v : contorno)
      if (cara.empty() || puntos[v] != cara.back()) cara.push_back(puntos[v]);
    while (cara.size() > 1 && cara.back() == cara.front()) cara.pop_back();
    partirenlazos(cara, caras);
  }
  return caras;
}

bool antes(Punto3 a, Punto3 b) {
  return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

// The faces in an order of their own, each from its first corner: CGAL hands the
// triangles over in an order that follows where its data happened to lie in memory.
void ordenar(CarasSolido& caras) {
  for (auto& cara : caras)
    std::rotate(cara.begin(), std::min_element(cara.begin(), cara.end(), antes), cara.end());
  std::sort(caras.begin(), caras.end(), [](const auto& a, const auto& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), antes);
  });
}

// Whether the faces, as the model will store them, are still a solid that could take part
// in another operation, each face with a usable normal that follows its vertex order.
bool solidoenfloats(const CarasSolido& caras) {
  Malla m;
  if (mallade(caras, 0, m)) return false;
  for (const auto& cara : caras) {
    const NormalCara n = normaldecara(cara);
    const auto w = normalnewell(cara);
    if (!n.util || n.unitaria.x * w[0] + n.unitaria.y * w[1] + n.unitaria.z * w[2] <= 0)
      return false;
  }
  return true;
}

}  // namespace

ResultadoBooleana booleana(Operacion operacion, const CarasSolido& a, const CarasSolido& b) {
  Malla ma, mb, resultado;
  if (const auto fallo = mallade(a, 0, ma)) return {{}, *fallo, tituloentrada};
  if (const auto fallo = mallade(b, uint32_t(a.size()), mb)) return {{}, *fallo, tituloentrada};
  if (!corefinar(operacion, ma, mb, resultado)) return {{}, noessolido, tituloresultado};
  CarasSolido caras = poligonos(resultado);
  ordenar(caras);
  if (!solidoenfloats(caras)) return {{}, noessolido, tituloresultado};
  return {std::move(caras), {}, {}};
}

}  // namespace vorlan
