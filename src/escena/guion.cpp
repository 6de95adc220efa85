// Reading a modelling script line by line and running it through the dispatcher.
#include "escena/guion.h"

#include "model/caracteres.h"

namespace vorlan {

namespace {

// Script text is cut into numbered lines, each line is read into an order, and orders run through
// nucleo.despachar, so a failure can name its line. leerguion reads the whole text first, and a
// malformed line there means no list to give ejecutarguion. repetir reads and runs each line
// before the next, so the lines before a failure have already taken effect.
FalloGuion fallo(int linea, const Desenlace& d) {
  return {linea, d.texto,
          d.tipo == Desenlace::Tipo::incorrecto ? FalloGuion::malformado : FalloGuion::rechazado};
}

// The lines of a text, each with its number, the last one without its line feed.
template <typename Cada>
std::optional<FalloGuion> porlineas(std::string_view texto, Cada cada) {
  // "a\n\nb" gives 1 "a", 2 "" and 3 "b"; a line feed at the very end adds no further line.
  for (int numero = 1; !texto.empty(); ++numero) {
    // Without a line feed find gives npos, which min brings down to the text's size; the second
    // min keeps fin + 1 from passing the end.
    const size_t fin = std::min(texto.find('\n'), texto.size());
    const std::string_view linea = texto.substr(0, fin);
    texto.remove_prefix(std::min(fin + 1, texto.size()));
    if (auto f = cada(numero, linea)) return f;
  }
  return std::nullopt;
}

}  // namespace

Resultado<std::optional<Orden>> leerlinea(std::string_view linea) {
  std::string_view resto = linea;
  const std::string_view nombre = palabra(resto);
  if (nombre.empty() || nombre.front() == '#') return std::optional<Orden>();
  const Comando* c = buscarcomando(nombre);
  if (!c) return Desenlace::incorrecto("orden desconocida '" + std::string(nombre) + "'");
  Resultado<Argumentos> a = leerargumentos(c->parametros, resto);
  if (auto* d = std::get_if<Desenlace>(&a)) {
    // Only a malformed argument gets the order's name and usage added; other outcomes keep their
    // text.
    if (d->tipo == Desenlace::Tipo::incorrecto)
      d->texto = std::string(nombre) + ": " + d->texto + "; uso: " + std::string(nombre) +
                 (c->parametros.empty() ? "" : " " + uso(c->parametros));
    return std::move(*d);
  }
  return std::optional<Orden>(Orden{c, std::get<Argumentos>(std::move(a))});
}

std::variant<std::vector<LineaGuion>, FalloGuion> leerguion(std::string_view texto) {
  std::vector<LineaGuion> ordenes;
  std::optional<FalloGuion> f =
      porlineas(texto, [&](int numero, std::string_view linea) -> std::optional<FalloGuion> {
        Resultado<std::optional<Orden>> o = leerlinea(linea);
        if (const auto* d = std::get_if<Desenlace>(&o)) return fallo(numero, *d);
        // Blank lines and comments add no order but still count in the numbering.
        if (auto& orden = std::get<std::optional<Orden>>(o))
          ordenes.push_back({numero, std::move(*orden)});
        return std::nullopt;
      });
  if (f) return *f;
  return ordenes;
}

std::optional<FalloGuion> ejecutarguion(Nucleo& nucleo, std::span<const LineaGuion> ordenes,
                                        EcosGuion* ecos) {
  Nucleo::Lote lote(nucleo);
  for (const LineaGuion& l : ordenes) {
    const Desenlace d = nucleo.despachar(l.orden);
    // A failure leaves without lote.terminar(), unlike in repetir. The echoes gathered so far stay
    // in ecos.
    if (!d.hizo()) return fallo(l.linea, d);
    if (!ecos) continue;
    if (d.tipo == Desenlace::Tipo::aviso) ecos->avisos.push_back(d.texto);
    if (d.salida) ecos->salidas.push_back(*d.salida);
  }
  lote.terminar();
  return std::nullopt;
}

std::optional<FalloGuion> repetir(Nucleo& nucleo, std::string_view texto) {
  Nucleo::Lote lote(nucleo);
  std::optional<FalloGuion> f =
      porlineas(texto, [&](int numero, std::string_view linea) -> std::optional<FalloGuion> {
        Resultado<std::optional<Orden>> o = leerlinea(linea);
        if (const auto* d = std::get_if<Desenlace>(&o)) return fallo(numero, *d);
        const auto& orden = std::get<std::optional<Orden>>(o);
        if (!orden) return std::nullopt;
        if (const Desenlace d = nucleo.despachar(*orden); !d.hizo()) return fallo(numero, d);
        return std::nullopt;
      });
  // Reached after a failed line too, so the batch is ended for the part that did replay.
  lote.terminar();
  return f;
}

}  // namespace vorlan
