// Reading the window's boxes into orders.
#include "escena/lector.h"

#include <charconv>

#include "model/numeros.h"

namespace vorlan {

namespace {

// Texts from the boxes become numbers, and the numbers become the arguments of a named order.
// conreales is the shared path: leerreales converts the texts in order, the first failure is
// returned as it is, and otherwise a lambda picks its values by fixed position. Those positions
// are not checked, so callers that pass a span must give enough texts. ordenoperacion reads whole
// numbers and so takes a path of its own.
Punto3 punto(const std::vector<float>& v, size_t desde) {
  return {v[desde], v[desde + 1], v[desde + 2]};
}

// The order made of the boxes' numbers, or why they are none.
template <typename Hacer>
Resultado<Orden> conreales(std::span<const std::string> textos, char separador, bool llenos,
                           Hacer hacer) {
  Resultado<std::vector<float>> v = leerreales(textos, separador, llenos);
  // hacer runs only when every text was read, so v then holds one number for each text.
  if (auto* d = std::get_if<Desenlace>(&v)) return std::move(*d);
  return hacer(std::get<std::vector<float>>(v));
}

}  // namespace

Resultado<float> leerreal(std::string_view texto, char separador) {
  // A failed conversion becomes an outcome here, so callers test the result instead of catching
  // ErrorConversion.
  try {
    return textoareal(texto, separador);
  } catch (const ErrorConversion& e) {
    return Desenlace::error(e.what());
  }
}

Resultado<std::vector<float>> leerreales(std::span<const std::string> textos, char separador,
                                         bool llenos) {
  // All boxes are checked for emptiness before one is converted: with "abc" and an empty box, the
  // empty one is reported.
  if (llenos)
    for (const std::string& t : textos)
      if (t.empty()) return Desenlace::rechazado("Falta llenar algún campo", "Campos vacios");
  std::vector<float> v;
  for (const std::string& t : textos) {
    Resultado<float> r = leerreal(t, separador);
    if (auto* d = std::get_if<Desenlace>(&r)) return std::move(*d);
    v.push_back(std::get<float>(r));
  }
  return v;
}

Resultado<Orden> ordenlinea(const std::array<std::string, 6>& textos, char separador) {
  // With false, empty boxes are not refused here but go on to textoareal.
  return conreales(textos, separador, false, [](const std::vector<float>& v) {
    return orden("linea", {punto(v, 0), punto(v, 3)});
  });
}

Resultado<Orden> ordenvector(const std::array<std::string, 3>& textos, char separador) {
  return conreales(textos, separador, true,
                   [](const std::vector<float>& v) { return orden("vector", {punto(v, 0)}); });
}

Resultado<Orden> ordencentro(const std::array<std::string, 3>& textos, char separador) {
  return conreales(textos, separador, false,
                   [](const std::vector<float>& v) { return orden("centro", {punto(v, 0)}); });
}

Resultado<Orden> ordentrespuntos(std::string_view nombre, std::span<const std::string> textos,
                                 char separador) {
  // Needs at least nine texts, three to a point.
  return conreales(textos, separador, true, [&](const std::vector<float>& v) {
    return orden(nombre, {punto(v, 0), punto(v, 3), punto(v, 6)});
  });
}

Resultado<Orden> ordenvectorentre(std::string_view nombre, std::span<const std::string> textos,
                                  char separador) {
  return conreales(textos, separador, true, [&](const std::vector<float>& v) {
    Punto3 d;
    // The first three texts are the start and the next three the end: from (1, 2, 3) to (4, 6, 3)
    // gives (3, 4, 0). Subtracting in double rounds to float only once.
    for (int e = 0; e < 3; ++e) d[e] = static_cast<float>(double{v[size_t(e) + 3]} - v[size_t(e)]);
    return orden(nombre, {d});
  });
}

Resultado<Orden> ordenrotar(std::span<const std::string> textos, char separador) {
  return conreales(textos, separador, true, [](const std::vector<float>& v) {
    // Seven texts: the point, the axis, then the degrees.
    return orden("rotar", {punto(v, 0), punto(v, 3), v[6]});
  });
}

Resultado<Orden> ordenescalar(std::span<const std::string> textos, char separador) {
  // Four texts: the centre, then the factor.
  return conreales(textos, separador, true, [](const std::vector<float>& v) {
    return orden("escalar", {punto(v, 0), v[3]});
  });
}

Resultado<Orden> ordensolido(std::string_view nombre, const std::array<std::string, 5>& textos,
                             char separador) {
  return conreales(textos, separador, true, [&](const std::vector<float>& v) {
    return orden(nombre, {punto(v, 0), v[3], v[4]});
  });
}

Resultado<Orden> ordenoperacion(std::string_view nombre, const std::array<std::string, 2>& textos) {
  for (const std::string& t : textos)
    if (t.empty()) return Desenlace::rechazado("Falta llenar algún campo", "Campos vacios");
  std::array<int, 2> numeros{};
  for (size_t i = 0; i < 2; ++i) {
    const std::string& t = textos[i];
    const auto r = std::from_chars(t.data(), t.data() + t.size(), numeros[i]);
    // The whole text must be one number of at least 1: "12a" stops short of the end, "0" is too
    // small, and one too large for int sets ec.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || numeros[i] < 1)
      return Desenlace::rechazado("El número de cara no es válido", "Número inválido");
  }
  return orden(nombre, {numeros[0], numeros[1]});
}

}  // namespace vorlan
