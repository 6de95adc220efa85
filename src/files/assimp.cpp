// Scenes read by assimp's importer into the model store; user faces through its exporter.
#include "files/assimp.h"

#include <assimp/DefaultIOSystem.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <assimp/Exporter.hpp>
#include <assimp/Importer.hpp>
#include <cassert>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <vector>

#include "files/disco.h"
#include "model/repetidos.h"
#include "files/triangulos.h"

namespace vorlan {

namespace fs = std::filesystem;

namespace {

// Items that `puntos` or `caras` may reach: a small file can name one mesh many times.
constexpr uint64_t mayormodelo = uint64_t{1} << 26;

bool cabearchivo(const fs::path& ruta) {
  std::error_code ec;
  const uintmax_t tam = fs::file_size(ruta, ec);
  return !ec && tam <= mayorarchivoassimp;
}

// Assimp's OFF reader sets aside room for as many points and faces as the header names
// before it reads them, so that a header of 300 bytes can ask for terabytes. A file that
// holds them takes at least six bytes a point ("0 0 0\n") and two a face. Headers it
// cannot make out are left to assimp.
bool offcreible(const fs::path& ruta, uintmax_t tam) {
  std::ifstream f(ruta, std::ios::binary);
  std::string palabra;
  uint64_t cuentas[2];
  int leidas = 0;
  while (leidas < 2 && f >> palabra) {
    if (palabra.starts_with('#')) {
      f.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
      continue;
    }
    const auto r =
        std::from_chars(palabra.data(), palabra.data() + palabra.size(), cuentas[leidas]);
    if (r.ec == std::errc() && r.ptr == palabra.data() + palabra.size())
      ++leidas;
    else if (leidas > 0 || palabra.find("OFF") == std::string::npos)
      return true;  // not a header of counts after its keyword (OFF, COFF, NOFF, ...)
  }
  return leidas < 2 || (cuentas[0] <= tam / 6 && cuentas[1] <= tam / 2 &&
                        6 * cuentas[0] + 2 * cuentas[1] <= tam + 1);
}

// Lets assimp open only regular files no larger than mayorarchivoassimp, for reading.
class ArchivosAcotados : public Assimp::DefaultIOSystem {
 public:
  Assimp::IOStream* Open(const char* archivo, const char* modo) override {
    std::error_code ec;
    if (std::string_view(modo).find_first_of("wa+") != std::string_view::npos ||
        !fs::is_regular_file(archivo, ec) || !cabearchivo(archivo))
      return nullptr;
    return DefaultIOSystem::Open(archivo, modo);
  }
};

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

struct Volcado {
  Modelo& modelo;
  ResultadoLectura resultado;
  std::vector<uint32_t> offsets;  // of the vertices of the mesh being placed, in the model
  std::vector<uint32_t> cara;     // offsets of the face being added
};

// Entries of `caras` that a mesh's faces take.
uint64_t entradas(const aiMesh& malla) {
  uint64_t n = 0;
  for (unsigned f = 0; f < malla.mNumFaces; ++f) n += malla.mFaces[f].mNumIndices + 2;
  return n;
}

bool agregarcara(Volcado& v, const aiFace& f, bool invertida) {
  v.cara.clear();
  for (unsigned j = 0; j < f.mNumIndices; ++j) {
    const unsigned i = f.mIndices[invertida ? f.mNumIndices - 1 - j : j];
    if (i >= v.offsets.size()) return false;
    v.cara.push_back(v.offsets[i]);
  }
  // Corners that became one point (equal coordinates) count once, as in the other readers.
  juntarrepetidos(v.cara);
  if (!v.modelo.agregarcaraoffsets(v.cara)) ++v.resultado.descartadas;
  return true;
}

Lectura volcarmalla(Volcado& v, const aiMesh& malla, const Colocacion& lugar) {
  v.offsets.clear();
  for (unsigned k = 0; k < malla.mNumVertices; ++k) {
    const Punto3 p = lugar.aplicar(malla.mVertices[k]);
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
      return Lectura::malformado;
    ensanchar(v.resultado.caja, p);
    const auto hallado = v.modelo.buscarpunto(p.x, p.y, p.z);
    v.offsets.push_back(hallado ? *hallado : v.modelo.agregarpunto(p));
  }
  const bool invertida = lugar.invierte();
  for (unsigned f = 0; f < malla.mNumFaces; ++f) {
    // One or two indices are a point or a line of the mesh, not a face.
    if (malla.mFaces[f].mNumIndices < 3) continue;
    if (!agregarcara(v, malla.mFaces[f], invertida)) return Lectura::malformado;
  }
  return Lectura::bien;
}

// Calls `hacer(malla, lugar)` for every mesh as often as nodes name it, the nodes taken
// depth first from the root, until a call gives other than `bien`.
template <typename Hacer>
Lectura recorrer(const aiScene& escena, Hacer hacer) {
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
      if (malla >= escena.mNumMeshes) return Lectura::malformado;
      const Lectura estado = hacer(*escena.mMeshes[malla], lugar);
      if (estado != Lectura::bien) return estado;
    }
    for (unsigned k = p.nodo->mNumChildren; k-- > 0;) pila.push_back({p.nodo->mChildren[k], lugar});
  }
  return Lectura::bien;
}

ResultadoLectura escenaamodelo(const aiScene& escena, Modelo& destino) {
  // Sizes are added up first, points before sharing, so that nothing is stored of a
  // model that would not fit.
  uint64_t puntos = 0, caras = 0;
  Lectura estado = recorrer(escena, [&](const aiMesh& malla, const Colocacion&) {
    puntos += 3 * uint64_t{malla.mNumVertices};
    caras += entradas(malla);
    return puntos <= mayormodelo && caras <= mayormodelo ? Lectura::bien : Lectura::demasiadogrande;
  });
  Volcado v{destino, {}, {}, {}};
  if (estado == Lectura::bien)
    estado = recorrer(escena, [&](const aiMesh& malla, const Colocacion& lugar) {
      return volcarmalla(v, malla, lugar);
    });
  if (estado != Lectura::bien) return {estado, std::nullopt};
  return v.resultado;
}

}  // namespace

ResultadoLectura leerassimp(const fs::path& ruta, std::string_view formato, Modelo& destino) {
  destino.vaciar();
  std::error_code ec;
  if (!fs::is_regular_file(ruta, ec) || !std::ifstream(ruta, std::ios::binary))
    return {Lectura::noabre, std::nullopt};
  const uintmax_t tam = fs::file_size(ruta, ec);
  if (ec || tam > mayorarchivoassimp) return {Lectura::demasiadogrande, std::nullopt};
  if (formato == "off" && !offcreible(ruta, tam)) return {Lectura::malformado, std::nullopt};
  Assimp::Importer importador;
  importador.SetIOHandler(new ArchivosAcotados);  // the importer owns it
  // A file of bones alone is no model: no stand-in mesh for its skeleton.
  importador.SetPropertyBool(AI_CONFIG_IMPORT_NO_SKELETON_MESHES, true);
  const aiScene* escena = importador.ReadFile(ruta.string(), 0);
  if (!escena) return {Lectura::malformado, std::nullopt};
  return escenaamodelo(*escena, destino);
}

}  // namespace vorlan
