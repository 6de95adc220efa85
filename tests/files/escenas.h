// Small assimp scenes built by hand, written by assimp's exporter as fixtures of the tests.
#pragma once

#include <assimp/scene.h>

#include <assimp/Exporter.hpp>
#include <filesystem>
#include <memory>
#include <vector>

namespace vorlan::prueba {

struct Nodo {
  aiMatrix4x4 transformacion;
  std::vector<unsigned> mallas;
};

// A mesh over these points; each face a list of point numbers.
inline aiMesh* malla(const std::vector<aiVector3D>& puntos,
                     const std::vector<std::vector<unsigned>>& caras) {
  auto* m = new aiMesh;
  m->mNumVertices = static_cast<unsigned>(puntos.size());
  m->mVertices = new aiVector3D[puntos.size()];
  std::copy(puntos.begin(), puntos.end(), m->mVertices);
  m->mNumFaces = static_cast<unsigned>(caras.size());
  m->mFaces = new aiFace[caras.size()];
  for (size_t k = 0; k < caras.size(); ++k) {
    aiFace& f = m->mFaces[k];
    f.mNumIndices = static_cast<unsigned>(caras[k].size());
    f.mIndices = new unsigned[caras[k].size()];
    std::copy(caras[k].begin(), caras[k].end(), f.mIndices);
    const size_t n = caras[k].size();
    m->mPrimitiveTypes |= n == 1   ? aiPrimitiveType_POINT
                          : n == 2 ? aiPrimitiveType_LINE
                          : n == 3 ? aiPrimitiveType_TRIANGLE
                                   : aiPrimitiveType_POLYGON;
  }
  return m;
}

// The meshes, each placed by the nodes under the root that name it.
inline std::unique_ptr<aiScene> escena(const std::vector<aiMesh*>& mallas,
                                       const std::vector<Nodo>& nodos) {
  auto e = std::make_unique<aiScene>();
  e->mNumMaterials = 1;
  e->mMaterials = new aiMaterial* [1] { new aiMaterial };
  e->mNumMeshes = static_cast<unsigned>(mallas.size());
  e->mMeshes = new aiMesh*[mallas.size()];
  std::copy(mallas.begin(), mallas.end(), e->mMeshes);
  e->mRootNode = new aiNode("raiz");
  std::vector<aiNode*> hijos;
  for (size_t k = 0; k < nodos.size(); ++k) {
    auto* n = new aiNode("nodo" + std::to_string(k));
    n->mTransformation = nodos[k].transformacion;
    n->mNumMeshes = static_cast<unsigned>(nodos[k].mallas.size());
    n->mMeshes = new unsigned[nodos[k].mallas.size()];
    std::copy(nodos[k].mallas.begin(), nodos[k].mallas.end(), n->mMeshes);
    hijos.push_back(n);
  }
  e->mRootNode->addChildren(static_cast<unsigned>(hijos.size()), hijos.data());
  return e;
}

// The unit cube from the origin as six squares seen counter-clockwise from outside.
inline aiMesh* cubo() {
  return malla(
      {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
      {{3, 2, 1, 0}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}});
}

inline aiMatrix4x4 traslacion(float x, float y, float z) {
  aiMatrix4x4 t;
  return aiMatrix4x4::Translation({x, y, z}, t);
}

inline bool exportar(const aiScene& e, const char* formato, const std::filesystem::path& ruta) {
  return Assimp::Exporter().Export(&e, formato, ruta.string()) == aiReturn_SUCCESS;
}

}  // namespace vorlan::prueba
