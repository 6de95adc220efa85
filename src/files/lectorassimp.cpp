// Scenes read by assimp's importer, turned into the message of meshes.
#include "files/lectorassimp.h"

#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <assimp/Importer.hpp>
#include <optional>
#include <vector>

#include "files/carpeta.h"
#include "files/disco.h"
#include "files/mallas.h"
#include "files/off.h"

namespace vorlan {

namespace fs = std::filesystem;

namespace {

// Where a node puts its meshes: the affine part of the product of the transforms from
// the root down, in double precision.
struct Colocacion {
  double m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

  Colocacion por(const aiMatrix4x4& t) const {
    const double l[3][4] = {
        {t.a1, t.a2, t.a3, t.a4}, {t.b1, t.b2, t.b3, t.b4}, {t.c1, t.c2, t.c3, t.c4}};
    Colocacion r;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 4; ++j)
        r.m[i][j] = m[i][0] * l[0][j] + m[i][1] * l[1][j] + m[i][2] * l[2][j] + (j == 3) * m[i][3];
    return r;
  }
  Punto3 aplicar(const aiVector3D& v) const {
    Punto3 p;
    for (int i = 0; i < 3; ++i)
      p[i] = static_cast<float>(m[i][0] * v.x + m[i][1] * v.y + m[i][2] * v.z + m[i][3]);
    return p;
  }
  // A mirror turns faces inside out: their points are then taken in reverse order.
  bool invierte() const {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
               m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]) <
           0;
  }
};

// Calls `hacer(numero, malla, lugar)` for every mesh as often as nodes name it, the nodes
// taken depth first from the root, until a call returns false.
template <typename Hacer>
bool recorrer(const aiScene& escena, Hacer hacer) {
  struct Pendiente {
    const aiNode* nodo;
    Colocacion padre;
  };
  std::vector<Pendiente> pila;  // not recursion: a file may nest nodes deeply
  if (escena.mRootNode) pila.push_back({escena.mRootNode, {}});
  while (!pila.empty()) {
    const Pendiente p = pila.back();
    pila.pop_back();
    const Colocacion lugar = p.padre.por(p.nodo->mTransformation);
    for (unsigned k = 0; k < p.nodo->mNumMeshes; ++k) {
      const unsigned malla = p.nodo->mMeshes[k];
      if (malla >= escena.mNumMeshes || !hacer(malla, *escena.mMeshes[malla], lugar)) return false;
    }
    for (unsigned k = p.nodo->mNumChildren; k-- > 0;) pila.push_back({p.nodo->mChildren[k], lugar});
  }
  return true;
}

// One or two point numbers are a point or a line of the mesh, not a face.
bool escara(const aiFace& f) {
  return f.mNumIndices >= 3;
}

std::string escenaamensaje(const aiScene& escena, const std::vector<bool>* offfuera) {
  // Sizes are added up first, so that nothing is sent of a model that would not fit.
  uint64_t puntos = 0, caras = 0, entradas = 0;
  bool grande = false;
  const bool valida = recorrer(escena, [&](unsigned, const aiMesh& malla, const Colocacion&) {
    puntos += malla.mNumVertices;
    for (unsigned f = 0; f < malla.mNumFaces; ++f)
      if (escara(malla.mFaces[f])) ++caras, entradas += malla.mFaces[f].mNumIndices + 2;
    grande = 3 * puntos > mayormodelo || entradas > mayormodelo;
    return !grande;
  });
  if (grande) return mensajesinmallas(EstadoMallas::demasiadogrande);
  if (!valida) return mensajesinmallas(EstadoMallas::malformado);
  MensajeMallas mensaje(static_cast<uint32_t>(puntos), static_cast<uint32_t>(caras));
  recorrer(escena, [&](unsigned, const aiMesh& malla, const Colocacion& lugar) {
    for (unsigned k = 0; k < malla.mNumVertices; ++k)
      mensaje.punto(lugar.aplicar(malla.mVertices[k]));
    return true;
  });
  uint32_t primero = 0;  // the message's number of the mesh's first point
  std::vector<uint32_t> numeros;
  recorrer(escena, [&](unsigned n, const aiMesh& malla, const Colocacion& lugar) {
    const bool invertida = lugar.invierte();
    for (unsigned f = 0; f < malla.mNumFaces; ++f) {
      const aiFace& cara = malla.mFaces[f];
      if (!escara(cara)) continue;
      const bool fuera = offfuera && n == 0 && f < offfuera->size() && (*offfuera)[f];
      numeros.clear();
      for (unsigned j = 0; j < cara.mNumIndices; ++j) {
        const unsigned i = cara.mIndices[invertida ? cara.mNumIndices - 1 - j : j];
        numeros.push_back(fuera || i >= malla.mNumVertices ? puntoinexistente : primero + i);
      }
      mensaje.cara(numeros);
    }
    primero += malla.mNumVertices;
    return true;
  });
  return std::move(mensaje).terminar();
}

}  // namespace

std::string leermallas(const fs::path& ruta, std::string_view formato) {
  std::error_code ec;
  const fs::path real = fs::canonical(ruta, ec);
  if (ec) return mensajesinmallas(EstadoMallas::malformado);
  std::optional<RevisionOff> off;
  if (formato == "off") {
    const Contenido c = leertodo(real);
    if (c.estado != Lectura::bien) return mensajesinmallas(EstadoMallas::malformado);
    off = revisaroff(c.datos);
    if (!off->creible) return mensajesinmallas(EstadoMallas::malformado);
  }
  Assimp::Importer importador;
  auto* archivos = new ArchivosDeCarpeta(real.parent_path());
  importador.SetIOHandler(archivos);  // the importer owns it
  // A file of bones alone is no model: no stand-in mesh for its skeleton.
  importador.SetPropertyBool(AI_CONFIG_IMPORT_NO_SKELETON_MESHES, true);
  // No post-processing: the program shares corners by exact coordinates itself, and a step
  // such as joining vertices would read the faces' point numbers before they are checked.
  const aiScene* escena = importador.ReadFile(real.string(), 0);
  if (archivos->pidiofuera()) return mensajesinmallas(EstadoMallas::fuera);
  if (!escena) return mensajesinmallas(EstadoMallas::malformado);
  return escenaamensaje(*escena, off ? &off->nombrafuera : nullptr);
}

}  // namespace vorlan
