// The user's faces written as STL or PLY through assimp's exporter.
#include <assimp/scene.h>

#include <array>
#include <assimp/Exporter.hpp>
#include <cassert>
#include <memory>
#include <vector>

#include "files/assimp.h"
#include "files/disco.h"
#include "files/triangulos.h"

namespace vorlan {

namespace fs = std::filesystem;

namespace {

const char* exportador(std::string_view formato) {
  if (formato == "stl") return "stlb";
  if (formato == "ply") return "plyb";
  return nullptr;
}

// Triangles, three vertex numbers each, over vertices and, for STL, their normals.
struct Malla {
  std::vector<aiVector3D> vertices, normales;
  std::vector<unsigned> triangulos;
};

// Whether a reader keeps the triangle: the readers share corners by coordinates and drop a
// face without a usable normal, by the same unit-free rule as faces typed.
bool seconserva(const Modelo& m, const uint32_t* esquinas) {
  return normaldecara(std::array{m.punto(esquinas[0]), m.punto(esquinas[1]), m.punto(esquinas[2])})
      .util;
}

// The user's faces cut into triangles over the points they use; a triangle that a reader
// would drop is not written, so that the file opens with every triangle it holds. With
// `esquinaspropias` each triangle has corners of its own carrying its face's normal: STL
// stores a normal per triangle, and its exporter would otherwise give a shared point the
// normal of the last face through it.
Malla mallade(const Modelo& m, bool esquinaspropias) {
  Malla r;
  Triangulador triangulador;
  std::vector<unsigned> indice(m.puntos().cuenta() / 3, UINT32_MAX);
  std::vector<Punto3> esquinas;
  std::vector<uint32_t> cortes, offsets;
  for (uint32_t numero : m.carasvivas()) {
    const RegistroCara cara = m.cara(numero);
    esquinas.clear();
    for (uint32_t o : cara.vertices) esquinas.push_back(m.punto(o));
    cortes.clear();
    triangulador.cortar(esquinas, m.normalde(numero), cortes);
    offsets.clear();
    for (uint32_t k : cortes) offsets.push_back(cara.vertices[k]);
    for (size_t t = 0; t < offsets.size(); t += 3) {
      if (!seconserva(m, &offsets[t])) continue;
      for (size_t e = t; e < t + 3; ++e) {
        const uint32_t o = offsets[e];
        if (esquinaspropias || indice[o / 3] == UINT32_MAX) {
          indice[o / 3] = static_cast<unsigned>(r.vertices.size());
          const Punto3 p = m.punto(o);
          r.vertices.emplace_back(p.x, p.y, p.z);
          if (esquinaspropias) {
            const Punto3 n = m.normalde(numero);
            r.normales.emplace_back(n.x, n.y, n.z);
          }
        }
        r.triangulos.push_back(indice[o / 3]);
      }
    }
  }
  return r;
}

template <typename T>
T* copiar(const T* desde, size_t n) {
  if (n == 0) return nullptr;
  T* r = new T[n];
  std::copy(desde, desde + n, r);
  return r;
}

// A scene of one node and one mesh; assimp frees what it holds.
std::unique_ptr<aiScene> escenade(const Malla& malla) {
  auto escena = std::make_unique<aiScene>();
  escena->mRootNode = new aiNode;
  escena->mMaterials = new aiMaterial* [1] { new aiMaterial };
  escena->mNumMaterials = 1;
  auto* m = new aiMesh;
  escena->mMeshes = new aiMesh* [1] { m };
  escena->mNumMeshes = 1;
  escena->mRootNode->mMeshes = new unsigned[1]{0};
  escena->mRootNode->mNumMeshes = 1;
  m->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
  m->mNumVertices = static_cast<unsigned>(malla.vertices.size());
  m->mVertices = copiar(malla.vertices.data(), malla.vertices.size());
  m->mNormals = copiar(malla.normales.data(), malla.normales.size());
  m->mNumFaces = static_cast<unsigned>(malla.triangulos.size() / 3);
  m->mFaces = new aiFace[m->mNumFaces];
  for (unsigned k = 0; k < m->mNumFaces; ++k) {
    m->mFaces[k].mNumIndices = 3;
    m->mFaces[k].mIndices = copiar(&malla.triangulos[3 * size_t{k}], 3);
  }
  return escena;
}

}  // namespace

Exportado modeloaassimp(const Modelo& modelo, std::string_view formato) {
  const char* id = exportador(formato);
  if (!id) return {Escritura::nopuede, {}};
  const Malla malla = mallade(modelo, formato == "stl");
  // A file of no triangles would be one that no reader opens.
  if (malla.triangulos.empty()) return {Escritura::sincaras, {}};
  const std::unique_ptr<aiScene> escena = escenade(malla);
  Assimp::Exporter e;
  const aiExportDataBlob* blob = e.ExportToBlob(escena.get(), id);
  if (!blob) return {Escritura::nopuede, {}};
  assert(!blob->next && "STL and PLY are written as a single file");
  return {Escritura::bien, std::string(static_cast<const char*>(blob->data), blob->size)};
}

Escritura guardarassimp(const fs::path& ruta, const Modelo& modelo, std::string_view formato) {
  const Exportado e = modeloaassimp(modelo, formato);
  if (e.estado != Escritura::bien) return e.estado;
  return escribirseguro(ruta, e.bytes) ? Escritura::bien : Escritura::nopuede;
}

}  // namespace vorlan
