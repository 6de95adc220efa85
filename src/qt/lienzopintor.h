// Vector pictures painted through a QPainter, for the documents Qt writes.
#pragma once

#include <QPainter>
#include <optional>

#include "view/vectorial.h"

namespace vorlan {

// Figures as polygons and polylines of the painter, one unit a pixel of the picture.
class LienzoPintor final : public LienzoVectorial {
 public:
  LienzoPintor(QPainter& pintor, Tamano t);

  void figuras(std::span<const Figura> figuras) override;

 private:
  // The painter's page keeps the size it was made with.
  void vaciar() override {}

  QPainter& pintor_;
  std::optional<Estilo> estilo_;  // what the painter is set to draw with
};

}  // namespace vorlan
