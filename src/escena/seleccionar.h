// Selecting faces and lines: picks and drags on the main view, all, nothing, by number, and
// the status bar's word on it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "escena/escena.h"
#include "model/negativa.h"
#include "view/lienzo.h"

namespace vorlan {

// A click of the selecting tool at pixel (x, y) of the main view: the face the picture shows
// there, else the line passing within 5 pixels. Without `mas` it becomes the selection (and
// a click on nothing selects nothing); with it, it is added or, if selected, taken out.
void elegirenpixel(Escena& e, int x, int y, bool mas);
// A drag of the selecting tool from pixel a to pixel b: the faces and lines wholly inside the
// rectangle become the selection, or with `mas` each is added or taken out.
void elegirenrectangulo(Escena& e, Pixel a, Pixel b, bool mas);
void seleccionartodo(Escena& e);
void seleccionarnada(Escena& e);

// `seleccionar caras N …` and `seleccionar lineas N …`: the faces (or lines) of these
// numbers, counted from 1 in the order a save writes them, become the selected faces (or
// lines); the other part of the selection stays. A number naming none is refused, and
// nothing changes.
std::optional<Negativa> seleccionarcaras(Escena& e, std::span<const uint32_t> numeros);
std::optional<Negativa> seleccionarlineas(Escena& e, std::span<const uint32_t> numeros);
// The number in save order of the face the picture shows at pixel (x, y), as a click picks
// it; nothing where no face shows.
std::optional<uint32_t> numerodecaraenpixel(const Escena& e, int x, int y);
// The numbers those commands take for the selected faces (or lines): how a pick is recorded.
std::vector<uint32_t> numerosdecaras(const Escena& e);
std::vector<uint32_t> numerosdelineas(const Escena& e);

// When the selected faces belong to exactly two solids: the number in save order of a face
// of each, the first being the first selected face's, as `unir N M` and the others take them.
std::optional<std::array<uint32_t, 2>> dossolidoselegidos(const Escena& e);

// The status bar's second panel: "N caras, M líneas", with the selected faces' area and,
// when they close, their volume ("2 caras, 0 líneas    Área 600.0000    Volumen 1000.0000");
// empty when nothing is selected.
std::string textoseleccion(const Modelo& m, const Seleccion& s, char separador);
// After an undo or a redo: what is no longer there leaves the selection.
void depurarseleccion(Escena& e);

}  // namespace vorlan
