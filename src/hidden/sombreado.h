// Painting the model's faces back to front in the order of the BSP tree.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "hidden/arbol.h"
#include "model/lista.h"
#include "model/modelo.h"
#include "view/lienzo.h"
#include "view/vista.h"

namespace vorlan {

// True when the face turns towards the viewer, who looks along view +z: the z of its
// view-space normal is below 0. A face seen edge-on is not visible.
bool caravisible(const Modelo& modelo, const Vista& vista, uint32_t cara);
// The red trunc(−255 × nz) of a shaded face whose view normal has this z.
Color sombra(float nz);

// Faces of the user's that a frame outlines in a colour of their own: each of their pieces
// drawn with the pen `resalte`. Unshaded, the other faces take `brocha` and `pluma`, the
// colours the canvas would give them.
struct Resalte {
  std::span<const uint32_t> caras;  // sorted
  Color resalte, brocha, pluma;
};

// Per node of a flat tree, how a viewer who looks along view +z sees its face (ve, as
// ordenararbol takes it) and the z of its view normal: faces deleted, and their pieces, are
// not painted.
void verarbol(const PlanoArbol& plano, const Modelo& modelo, const Vista& vista,
              std::vector<uint8_t>& ve, std::vector<float>& nz);

// The polygons of a frame in painting order, gathered before they are painted, then worked
// out side by side and painted in one batch. A face is drawn at the pixels of the x and y
// that a list of view points parallel to the model's holds at its vertex offsets; one whose
// points the list does not hold is left out (its colours are still taken). Shaded, a face's
// pen and brush take the red trunc(−255 × nz) of its view normal; otherwise the canvas's
// colours are kept. Storage is kept from frame to frame, so that a frame asks for no memory
// once it has grown.
class Fotograma {
 public:
  void vaciar();
  // One face, with the canvas's colours or first with `color` for brush and pen.
  void cara(uint32_t cara, const ListaReales& puntos, std::optional<Color> color);
  // Faces in this order.
  void caras(std::span<const uint32_t> caras, const ListaReales& puntos, bool sombrear);
  // The visible faces of the whole tree from the farthest to the nearest, the tree walked on
  // every core; room is kept for all of them. Once per frame.
  void arbol(const PlanoArbol& plano, const Modelo& modelo, const Vista& vista, bool sombrear,
             const Resalte& resalte = {});
  // Brush and pen take these colours.
  void colores(Color brocha, Color pluma);
  void pintar(const Modelo& modelo, const Vista& vista, Lienzo& mapa);

 private:
  enum class Tipo : uint8_t { caras, nodos, colores };
  // A run of polygons: faces of caras_[desde … hasta − 1], or nodes of orden_, or a change
  // of colours.
  struct Tramo {
    Tipo tipo;
    bool sombrear, colores;
    uint8_t tabla;  // of the points it is drawn from
    size_t desde, hasta;
    Color brocha, pluma;
    bool marcas = false;  // nodes: outlined as marcados_ says
    Color resalte{};
  };
  // The pixels of the x and y of each point of a list of points, and for a canvas that
  // keeps them, their exact places.
  struct Tabla {
    const ListaReales* puntos;
    std::vector<Pixel> pixeles;
    std::vector<PuntoImagen> exactos;
  };
  uint8_t tablade(const ListaReales& puntos);
  // marcados_ for the nodes of the faces of the user's `caras` and their pieces.
  void marcar(const PlanoArbol& plano, const Modelo& modelo, std::span<const uint32_t> caras);
  void tramo(const Tramo& t);

  std::vector<Tramo> tramos_;
  std::vector<uint32_t> caras_;
  std::vector<Tabla> tablas_;  // the first tablasusadas_ serve this frame; all keep storage
  size_t tablasusadas_ = 0;
  // The tree of this frame: its nodes seen, in order, and the z of their view normals.
  const PlanoArbol* plano_ = nullptr;
  std::vector<uint8_t> ve_;
  std::vector<float> nz_;
  std::vector<uint8_t> marcados_;   // per node, outlined
  std::vector<uint64_t> elegidas_;  // bits by face number: the faces outlined
  EspacioOrden espacio_;
  std::vector<uint32_t> orden_;
  // Where each run's polygons and points start.
  std::vector<size_t> primero_;
  std::vector<uint32_t> antes_;
  ListaPoligonos lista_;
};

// The visible faces of a subtree, from the farthest to the nearest.
void anotararbol(Fotograma& f, const NodoArbol* nodo, const Modelo& modelo, const Vista& vista,
                 bool sombrear);

// Paints one face as a frame takes it.
void pintarcara(const Modelo& modelo, const Vista& vista, Lienzo& mapa, bool sombrear,
                uint32_t cara);
// Paints the visible faces of a subtree from the farthest to the nearest. Once its scratch
// has grown to the tree's needs, a frame asks for no memory.
void dibujararbol(const NodoArbol* nodo, const Modelo& modelo, const Vista& vista, Lienzo& mapa,
                  bool sombrear);

}  // namespace vorlan
