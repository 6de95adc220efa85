// Painting the model's faces by a depth buffer: at each pixel the face nearest to the viewer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "hidden/cubo.h"
#include "model/modelo.h"
#include "view/lienzo.h"
#include "view/trazado.h"
#include "view/vista.h"

namespace vorlan {

// A frame painted by depth, in layers. A layer's faces cover the pixels that the tree's
// painter would paint for them, and at each pixel the one nearest to the viewer of that
// layer shows; the layer then lies over those before it. So wherever faces do not touch,
// a pixel shows what the tree's painter shows there, and no tree is needed. A layer's
// faces are worked side by side; storage is kept from frame to frame.
class PintorProfundidad {
 public:
  // A frame of this size with nothing in it; hidden-line faces are filled with `brocha` and
  // outlined with `pluma`.
  void empezar(Tamano tamano, Color brocha, Color pluma);
  // The user's faces that are there and face the viewer, shaded as the tree's painter shades
  // them or in hidden line, those of `elegidas` (sorted face numbers) outlined in
  // colorresalte. Faces made since the last re-projection are left out.
  void modelo(const Modelo& modelo, const Vista& vista, bool sombrear,
              std::span<const uint32_t> elegidas);
  // A cube face's flat view of the model: the user's faces that face the cube face, in
  // hidden line, the nearest to it on top. Faces made since the cube was built are left out.
  void caracubo(const CaraCubo& cara, const Modelo& modelo, const Vista& vista);
  // The frame laid over the canvas, whose brush and pen end as the hidden-line colours.
  void pintar(Lienzo& mapa);
  // The face of the user's that modelo() would show at pixel (x, y) of a frame of this size
  // (its fill or, in hidden line, its outline); nothing where the background shows.
  std::optional<uint32_t> caraen(const Modelo& modelo, const Vista& vista, Tamano tamano, int x,
                                 int y);

 private:
  // A point of the layer: its pixel, where it lies in pixels unrounded, and its depth.
  struct PuntoPantalla {
    Pixel pixel;
    double x, y;
    float z;
  };
  // One layer: the faces of `caras` for which ve(cara) holds, drawn at the points of
  // `puntos` with the depths profundidad(offset), coloured by color(cara, relleno) as
  // 0xffRRGGBB. With `sesgo`, outlines win over fills that are as near within a pixel's
  // change of depth, so that an edge two faces share stays drawn.
  template <typename Ve, typename Profundidad, typename Colorear>
  void capa(const Modelo& modelo, const Vista& vista, const ListaReales& puntos, Ve ve,
            Profundidad profundidad, Colorear color, bool sesgo);
  // capa() over the user's faces that face the viewer, at their depths in the view.
  template <typename Colorear>
  void capadelmodelo(const Modelo& modelo, const Vista& vista, Colorear color, bool sesgo);

  Calco calco_;
  std::vector<uint64_t> cercanas_;  // per pixel the nearest fragment so far, or vacio
  std::vector<PuntoPantalla> pantalla_;
  std::vector<uint64_t> elegidas_;  // bits by face number: the faces outlined
  std::optional<Recorte> zona_;     // when set, the only pixels a layer rasterises
};

// The scene's faces as dibujarcaras draws them, by depth: nothing without faces of the
// user's; with the cube shown, the three cube faces behind the model, the model, then the
// other three; else the model.
void dibujarporprofundidad(const CuboVistas& cubo, const Modelo& modelo, const Vista& vista,
                           Lienzo& mapa, bool sombrear, Color fondo,
                           std::span<const uint32_t> elegidas = {});

// The face of the user's that dibujarporprofundidad shows at pixel (x, y) of the main view,
// the view's lists as the last transformar left them and its size as at the last repaint;
// nothing where no face shows.
std::optional<uint32_t> caraporprofundidad(const Modelo& modelo, const Vista& vista, int x, int y);

}  // namespace vorlan
