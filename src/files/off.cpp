// Reading an OFF text's header and face lines ahead of assimp's reader.
#include "files/off.h"

namespace vorlan {

namespace {

bool finlinea(char c) {
  return c == '\r' || c == '\n' || c == '\0' || c == '\f';
}

bool blanco(char c) {
  return c == ' ' || c == '\t';
}

// The text as assimp's reader walks it: blanks, line ends and whole comment lines skipped
// between the header's words, then line after line.
struct Texto {
  std::string_view t;
  size_t i = 0;

  char en(size_t k) const { return k < t.size() ? t[k] : '\0'; }
  char actual() const { return en(i); }

  void saltarblancos() {
    while (blanco(actual())) ++i;
  }
  void saltarblancosylineas() {
    while (blanco(actual()) || actual() == '\r' || actual() == '\n') ++i;
  }
  void siguientepalabra() {
    saltarblancosylineas();
    while (i < t.size() && (actual() == '#' || actual() == '\n' || actual() == '\r')) {
      while (actual() != '\r' && actual() != '\n' && actual() != '\0') ++i;
      while (actual() == '\r' || actual() == '\n') ++i;
      saltarblancosylineas();
    }
  }
  // Digits as one unsigned number, wrapping as assimp's does.
  uint32_t numero() {
    uint32_t v = 0;
    while (actual() >= '0' && actual() <= '9') v = v * 10 + uint32_t(actual() - '0'), ++i;
    return v;
  }
  // The reader's buffer ends in a NUL of its own, which counts in its bounds.
  bool prefijo(std::string_view p, size_t sobra) {
    if (i + sobra > t.size() || t.substr(i, p.size()) != p) return false;
    i += p.size();
    return true;
  }
  // The next line, of at most 4,096 characters (a longer one goes on as the next), and the
  // line ends after it; nothing at the end of the text.
  std::optional<std::string_view> linea() {
    if (actual() == '\0') return std::nullopt;
    const size_t inicio = i;
    while (!finlinea(actual()) && i - inicio < 4096) ++i;
    const std::string_view l = t.substr(inicio, i - inicio);
    while (i < t.size() && finlinea(actual()) && actual() != '\0') ++i;
    return l;
  }
};

// Whether a face line's point numbers all name points of the file.
bool nombrafuera(Texto& linea, uint32_t cuantos, uint32_t puntos) {
  bool fuera = false;
  for (uint32_t m = 0; m < cuantos; ++m) {
    linea.saltarblancos();
    const size_t antes = linea.i;
    const uint32_t p = linea.numero();
    fuera = fuera || linea.i == antes || p >= puntos;
  }
  return fuera;
}

}  // namespace

RevisionOff revisaroff(std::string_view texto) {
  RevisionOff r;
  // The reader drops a byte-order mark before it looks at the text.
  if (texto.starts_with("\xEF\xBB\xBF")) texto.remove_prefix(3);
  Texto c{texto};
  c.siguientepalabra();
  c.prefijo("ST", 2);
  c.prefijo("C", 1);
  c.prefijo("N", 1);
  c.prefijo("4", 1);
  const bool dimension = c.prefijo("n", 1);
  if (c.prefijo("OFF", 3)) {
    c.siguientepalabra();
  } else {
    c.siguientepalabra();
    if (c.actual() < '0' || c.actual() > '9') return r;  // assimp refuses it
  }
  if (dimension) {
    c.numero();
    c.siguientepalabra();
  }
  c.siguientepalabra();
  const uint32_t puntos = c.numero();
  c.siguientepalabra();
  const uint32_t caras = c.numero();
  c.siguientepalabra();
  c.numero();  // edges
  c.siguientepalabra();
  // A point takes six bytes at least ("0 0 0\n"), a face two.
  const uint64_t tam = texto.size();
  r.creible = puntos <= tam / 6 && caras <= tam / 2 &&
              6 * uint64_t{puntos} + 2 * uint64_t{caras} <= tam + 1;
  if (!r.creible) return r;
  for (uint32_t k = 0; k < puntos; ++k)
    if (!c.linea()) return r;
  for (uint32_t k = 0; k < caras;) {
    const std::optional<std::string_view> l = c.linea();
    if (!l) break;
    Texto linea{*l};
    linea.saltarblancos();
    const uint32_t cuantos = linea.numero();
    if (cuantos == 0 || cuantos > 9) continue;  // assimp leaves the line out
    r.nombrafuera.push_back(nombrafuera(linea, cuantos, puntos));
    ++k;
  }
  return r;
}

}  // namespace vorlan
