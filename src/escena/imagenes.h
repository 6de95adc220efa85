// The pictures of the main window as the core sees them.
#pragma once

#include <functional>
#include <string>

#include "view/lienzo.h"
#include "view/vectorial.h"

namespace vorlan {

// What paints a vector picture, onto whichever vector canvas a document gives.
using Pincel = std::function<void(LienzoVectorial&)>;

// The main view `Image1` with its off-screen picture `mapa`, and the section view
// `Image2`. The window implements it with rasters it shows; tests with recording canvases.
class Imagenes {
 public:
  virtual ~Imagenes() = default;

  // The current size of the main view's control.
  virtual Tamano tamanoimagen1() const = 0;
  // The off-screen picture the scene is painted into.
  virtual Lienzo& mapa() = 0;
  // mapa as the bytes of a PNG file.
  virtual std::string pngmapa() = 0;
  // mapa on the clipboard as a picture, kept there after mapa is painted again.
  virtual void copiarmapa() = 0;
  // A PDF document of one page `t` pixels in size painted by `pintar`, which only the
  // platform writes: its bytes, or nothing where there is none.
  virtual std::string pdf(Tamano /*t*/, const Pincel& /*pintar*/) { return {}; }
  // The main view takes a copy of mapa and shows it; its canvas starts afresh with a
  // black pen in copy mode and a white brush.
  virtual void mostrarmapa() = 0;
  // The picture the main view shows, for what is drawn over it (marker, mouse feedback).
  virtual Lienzo& imagen1() = 0;

  // The section view's picture, the size of its control, and its immediate repaint.
  virtual Lienzo& imagen2() = 0;
  virtual void repintarimagen2() = 0;
};

}  // namespace vorlan
