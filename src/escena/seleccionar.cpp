// The selection's changes and its numbers in the order a save writes the model.
#include "escena/seleccionar.h"

#include <algorithm>
#include <iterator>

#include "hidden/eleccion.h"
#include "hidden/profundidad.h"
#include "tools/medidas.h"
#include "tools/poliedro.h"

namespace vorlan {

namespace {

// Adds what is not in `lista` and takes out what is (both sorted).
void alternar(std::vector<uint32_t>& lista, std::span<const uint32_t> cambios) {
  std::vector<uint32_t> r;
  // Keeps what is in exactly one of the lists: {2, 5, 9} with {5, 7} gives {2, 7, 9}. The result
  // needs a vector of its own, since the output may not overlap either input, and it comes out
  // sorted, ready for the next change.
  std::set_symmetric_difference(lista.begin(), lista.end(), cambios.begin(), cambios.end(),
                                std::back_inserter(r));
  lista = std::move(r);
}

// Without `mas` the new selection replaces both lists, so a click on nothing clears them; with
// `mas` it toggles, and an empty one changes nothing.
void combinar(Seleccion& s, Seleccion nueva, bool mas) {
  if (!mas) {
    s = std::move(nueva);
    return;
  }
  alternar(s.caras, nueva.caras);
  alternar(s.lineas, nueva.lineas);
}

// The lines there are, in order: line k of a save is lineasvivas[k − 1].
std::vector<uint32_t> lineasvivas(const Modelo& m) {
  std::vector<uint32_t> r;
  // Two entries of lineas make a line, hence the half. Deleted pairs are skipped, so a line's
  // number in a save shifts after a deletion while its pair number stays.
  for (uint32_t l = 0; l < m.lineas().cuenta() / 2; ++l)
    if (m.lineaviva(l)) r.push_back(l);
  return r;
}

// The things of these numbers, from 1 in `orden`, sorted; nothing when a number names none.
std::optional<std::vector<uint32_t>> pornumero(const std::vector<uint32_t>& orden,
                                               std::span<const uint32_t> numeros) {
  std::vector<uint32_t> r;
  for (uint32_t n : numeros) {
    // Zero is refused before `n - 1` could wrap around. One bad number refuses the whole list, so
    // the callers leave the selection as it was.
    if (n == 0 || n > orden.size()) return std::nullopt;
    r.push_back(orden[n - 1]);
  }
  // Typed numbers come in any order and may repeat, but a selection is sorted without duplicates:
  // {3, 1, 3} over {4, 6, 9} ends as {4, 9}.
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

// The numbers, from 1 in `orden` (sorted), of things in it.
std::vector<uint32_t> numerosen(const std::vector<uint32_t>& orden,
                                std::span<const uint32_t> cosas) {
  std::vector<uint32_t> r;
  for (uint32_t c : cosas) {
    const auto i = std::lower_bound(orden.begin(), orden.end(), c);
    // A thing not in `orden` is skipped, so the result can be shorter than `cosas`. In {4, 6, 9},
    // 9 is at index 2 and gets number 3.
    if (i != orden.end() && *i == c) r.push_back(static_cast<uint32_t>(i - orden.begin()) + 1);
  }
  return r;
}

// The face of the user's the main view shows at pixel (x, y), by the painter that drew it.
std::optional<uint32_t> caraen(const Escena& e, int x, int y) {
  if (e.pintor == Pintor::profundidad) return caraporprofundidad(e.modelo, e.vista, x, y);
  return caraenpixel(e.arbol, e.modelo, e.vista, x, y);
}

}  // namespace

void elegirenpixel(Escena& e, int x, int y, bool mas) {
  Seleccion nueva;
  // A face wins over a line at the same pixel; the line is looked for only when no face is hit.
  if (const std::optional<uint32_t> c = caraen(e, x, y))
    nueva.caras.push_back(*c);
  else if (const std::optional<uint32_t> l = lineaenpixel(e.modelo, e.vista, x, y))
    nueva.lineas.push_back(*l);
  combinar(e.seleccion, std::move(nueva), mas);
}

void elegirenrectangulo(Escena& e, Pixel a, Pixel b, bool mas) {
  Dentro d = enrectangulo(e.modelo, e.vista, a, b);
  // With `mas`, both lists must arrive sorted, as alternar merges them.
  combinar(e.seleccion, {std::move(d.caras), std::move(d.lineas)}, mas);
}

void seleccionartodo(Escena& e) {
  e.seleccion = {e.modelo.carasvivas(), lineasvivas(e.modelo)};
}

void seleccionarnada(Escena& e) {
  e.seleccion = {};
}

// Replaces the faces alone and leaves selected lines as they are; an empty list of numbers
// deselects every face.
std::optional<Negativa> seleccionarcaras(Escena& e, std::span<const uint32_t> numeros) {
  std::optional<std::vector<uint32_t>> caras = pornumero(e.modelo.carasvivas(), numeros);
  if (!caras) return Negativa{"No hay ninguna cara con ese número", "Selección inválida"};
  e.seleccion.caras = std::move(*caras);
  return std::nullopt;
}

std::optional<Negativa> seleccionarlineas(Escena& e, std::span<const uint32_t> numeros) {
  std::optional<std::vector<uint32_t>> lineas = pornumero(lineasvivas(e.modelo), numeros);
  if (!lineas) return Negativa{"No hay ninguna línea con ese número", "Selección inválida"};
  e.seleccion.lineas = std::move(*lineas);
  return std::nullopt;
}

std::optional<uint32_t> numerodecaraenpixel(const Escena& e, int x, int y) {
  const std::optional<uint32_t> c = caraen(e, x, y);
  if (!c) return std::nullopt;
  const std::vector<uint32_t> numero = numerosen(e.modelo.carasvivas(), std::span(&*c, 1));
  if (numero.empty()) return std::nullopt;
  return numero[0];
}

std::vector<uint32_t> numerosdecaras(const Escena& e) {
  return numerosen(e.modelo.carasvivas(), e.seleccion.caras);
}

std::vector<uint32_t> numerosdelineas(const Escena& e) {
  return numerosen(lineasvivas(e.modelo), e.seleccion.lineas);
}

// Gives one face number from each of two solids, the first selected in each, or nothing when the
// faces lie on one solid or on more than two. Faces 2, 3, 8 and 9, with 2 and 3 on one solid and
// the others on another, give {2, 8}. At least one selected face must be living.
std::optional<std::array<uint32_t, 2>> dossolidoselegidos(const Escena& e) {
  if (e.seleccion.caras.empty()) return std::nullopt;
  const std::vector<uint32_t> vivas = e.modelo.carasvivas();
  const std::vector<uint32_t> numeros = numerosen(vivas, e.seleccion.caras);
  const Cierre c = cierre(poliedrode(e.modelo, vivas));
  // Numbers start from 1, so 0 marks the second solid as not found yet.
  std::array<uint32_t, 2> r{numeros[0], 0};
  for (uint32_t n : numeros) {
    if (c.solido[n - 1] == c.solido[r[0] - 1]) continue;
    if (r[1] != 0 && c.solido[n - 1] != c.solido[r[1] - 1]) return std::nullopt;  // a third
    if (r[1] == 0) r[1] = n;
  }
  if (r[1] == 0) return std::nullopt;
  return r;
}

std::string textoseleccion(const Modelo& m, const Seleccion& s, char separador) {
  if (s.vacia()) return {};
  std::string cuentas =
      std::to_string(s.caras.size()) + " caras, " + std::to_string(s.lineas.size()) + " líneas";
  if (s.caras.empty()) return cuentas;
  return cuentas + "    " + textomedidas(medidasde(m, s.caras), separador);
}

void depurarseleccion(Escena& e) {
  const Modelo& m = e.modelo;
  std::erase_if(e.seleccion.caras, [&](uint32_t c) { return !m.esviva(c); });
  // The bound is tested first because an undo can shorten lineas below a selected number. Erasing
  // keeps the order, so the lists stay sorted.
  std::erase_if(e.seleccion.lineas,
                [&](uint32_t l) { return l >= m.lineas().cuenta() / 2 || !m.lineaviva(l); });
}

}  // namespace vorlan
