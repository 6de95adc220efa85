// The picture as an SVG document.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "view/vectorial.h"

namespace vorlan {

// Each figure becomes an SVG polygon or polyline in painting order, its points as the view
// placed them, so that the picture stays exact however far a viewer enlarges it. Figures in
// a row drawn alike share one group's colours, which keeps a hidden-line picture small.
class LienzoSvg final : public LienzoVectorial {
 public:
  explicit LienzoSvg(Tamano t = {});

  void figuras(std::span<const Figura> figuras) override;
  // The whole document as it stands, handed over: the canvas is left empty.
  std::string documento();

 private:
  void vaciar() override;

  std::string texto_;            // the document so far, short of its closing tags
  std::optional<Estilo> grupo_;  // the colours of the group left open, if any
};

}  // namespace vorlan
