// The visible parts of a picture's lines, for plotters, cutters and drawings.
#pragma once

#include "view/dibujo.h"
#include "view/vectorial.h"

namespace vorlan {

// What a hidden-line picture shows of its lines, as open lines without fills: the outline
// of each figure (or the line it is) less what the figures painted after it cover and less
// what falls outside the picture, in its own colour and in painting order. An outline in the
// colour of its own inside shows as no line and is left out, as is any figure's inside.
void escribirvisibles(const Dibujo& dibujo, LienzoVectorial& destino);

}  // namespace vorlan
