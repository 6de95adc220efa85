// A vector picture kept as its figures, to be handed to other canvases or looked into.
#pragma once

#include <span>
#include <vector>

#include "view/vectorial.h"

namespace vorlan {

class Dibujo final : public LienzoVectorial {
 public:
  explicit Dibujo(Tamano t = {}) : LienzoVectorial(t) {}

  // A box over the whole picture filled in one colour leaves nothing of what lay beneath,
  // which is then forgotten: a picture cleared and drawn again keeps one drawing.
  void figuras(std::span<const Figura> figuras) override;

  size_t cuenta() const { return figuras_.size(); }
  // The figure i of the picture, in painting order.
  Figura figura(size_t i) const;
  // Draws the figures onto another canvas, in order.
  void pasar(LienzoVectorial& destino) const;

 private:
  void vaciar() override;
  bool tapatodo(const Figura& f) const;

  struct Guardada {
    size_t inicio, cuenta;
    bool cerrada;
    Estilo estilo;
  };
  std::vector<PuntoImagen> puntos_;
  std::vector<Guardada> figuras_;
};

}  // namespace vorlan
