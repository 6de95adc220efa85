// Reading and writing commands' arguments as the words of a script line.
#include "escena/argumentos.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "hidden/entradacara.h"
#include "model/caracteres.h"
#include "model/numeros.h"
#include "view/navegacion.h"

namespace vorlan {

namespace {

// Completes the message that noes builds, so each phrase has to read on after "no es". The switch
// has no default, and the empty text at the end is reached only by a value outside the
// enumerators.
std::string nombrede(Tipo t) {
  switch (t) {
    case Tipo::real:
      return "un número";
    case Tipo::escala:
      return "una escala de 1e-06 a 1e+06";
    case Tipo::entero:
      return "un número entero";
    case Tipo::punto:
    case Tipo::puntocara:
      return "un punto X,Y,Z";
    case Tipo::siono:
      return "si o no";
    case Tipo::archivo:
      return "un nombre de archivo";
    case Tipo::palabra:
      return "una de sus palabras";
    case Tipo::numero:
      return "un número desde 1";
  }
  return {};
}

// The word "x7" given for an entero comes out as "'x7' no es un número entero".
Desenlace noes(std::string_view w, const Parametro& p) {
  return Desenlace::incorrecto("'" + std::string(w) + "' no es " + nombrede(p.tipo));
}

// Reads the whole word or nothing: "12x" stops at the x and is refused by the end-pointer check,
// and a value too large for N is refused through r.ec. from_chars ignores the locale and takes no
// leading blank or "+", nor a "-" when N is unsigned. valor also uses it with double.
template <typename N>
std::optional<N> numeroentero(std::string_view w) {
  N v{};
  const auto r = std::from_chars(w.data(), w.data() + w.size(), v);
  if (r.ec != std::errc() || r.ptr != w.data() + w.size()) return std::nullopt;
  return v;
}

// A number as the text boxes read it, with "."; their conversion error otherwise.
Resultado<float> real(std::string_view w) {
  try {
    return textoareal(w, '.');
  } catch (const ErrorConversion& e) {
    return Desenlace::error(e.what());
  }
}

// Splits the word at its commas and wants exactly three non-empty fields. A wrong shape is
// reported through noes, whereas a field that is not a number keeps the conversion error given by
// real.
Resultado<Punto3> punto(std::string_view w, const Parametro& p) {
  std::array<std::string_view, 3> campos;
  std::string_view resto = w;
  for (size_t n = 0; n < campos.size(); ++n) {
    // find gives npos when no comma is left; min turns that into the end of the text, which the
    // test below relies on.
    const size_t coma = std::min(resto.find(','), resto.size());
    campos[n] = resto.substr(0, coma);
    // The first two fields must end at a comma and the third at the end of the text. "1,2" fails
    // at n = 1, where the text ends too early, and "1,2,3,4" fails at n = 2, where a comma still
    // follows.
    if (campos[n].empty() || (n + 1 < campos.size()) == (coma == resto.size())) return noes(w, p);
    // The last field has no comma to skip, and remove_prefix past the end would be undefined,
    // hence the min.
    resto.remove_prefix(std::min(coma + 1, resto.size()));
  }
  Punto3 q;
  for (int e = 0; e < 3; ++e) {
    Resultado<float> v = real(campos[size_t(e)]);
    if (auto* d = std::get_if<Desenlace>(&v)) return std::move(*d);
    q[e] = std::get<float>(v);
  }
  return q;
}

Resultado<Punto3> puntocara(std::string_view w) {
  if (const std::optional<Punto3> p = leerpuntocara(w)) return *p;
  return Desenlace::rechazado("El punto no es válido", "Punto inválido");
}

// One word as a value of the parameter's type.
Resultado<Valor> valor(const Parametro& p, std::string_view w) {
  // Widens a result of float or Punto3 to one of Valor, passing a failure through as it is. get<0>
  // relies on the value being the first alternative of Resultado.
  auto de = [](auto r) -> Resultado<Valor> {
    if (auto* d = std::get_if<Desenlace>(&r)) return std::move(*d);
    return Valor(std::get<0>(std::move(r)));
  };
  switch (p.tipo) {
    case Tipo::real:
      return de(real(w));
    case Tipo::escala: {
      // Parsed straight as a double, since going through real would round the scale to a float.
      const std::optional<double> v = numeroentero<double>(w);
      if (!v || !escalavalida(*v)) return noes(w, p);
      return Valor(*v);
    }
    case Tipo::entero:
      if (const std::optional<int> v = numeroentero<int>(w)) return Valor(*v);
      return noes(w, p);
    case Tipo::punto:
      return de(punto(w, p));
    case Tipo::puntocara:
      return de(puntocara(w));
    case Tipo::siono:
      // The match is exact: "Si" or "sí" is refused.
      if (w == "si" || w == "no") return Valor(w == "si");
      return noes(w, p);
    case Tipo::archivo:
      return Valor(std::string(w));
    case Tipo::palabra:
      if (std::find(p.palabras.begin(), p.palabras.end(), w) != p.palabras.end())
        return Valor(std::string(w));
      return noes(w, p);
    case Tipo::numero:
      // Valor has no bare uint32_t, so a single number travels as a vector of one, which alargar
      // unpacks with [0]. Zero is refused because the count starts at 1.
      if (const std::optional<uint32_t> v = numeroentero<uint32_t>(w); v && *v > 0)
        return Valor(std::vector<uint32_t>{*v});
      return noes(w, p);
  }
  return noes(w, p);
}

// Appends the value of one more word to a list parameter's value.
void alargar(Valor& lista, Valor uno) {
  if (auto* puntos = std::get_if<std::vector<Punto3>>(&lista))
    puntos->push_back(std::get<Punto3>(uno));
  else
    std::get<std::vector<uint32_t>>(lista).push_back(std::get<std::vector<uint32_t>>(uno)[0]);
}

// Only numero, punto and puntocara can form lists: with another type, the std::get in alargar
// would throw on its first word.
Valor listavacia(Tipo t) {
  if (t == Tipo::numero) return std::vector<uint32_t>{};
  return std::vector<Punto3>{};
}

// The alternatives here must match those that valor produces and escribir takes out, as std::get
// throws on a mismatch. Both point types hold a Punto3, so the value alone cannot tell them apart.
bool estipo(Tipo t, bool varios, const Valor& v) {
  if (varios)
    return std::holds_alternative<std::vector<Punto3>>(v) ||
           std::holds_alternative<std::vector<uint32_t>>(v);
  switch (t) {
    case Tipo::real:
      return std::holds_alternative<float>(v);
    case Tipo::escala:
      return std::holds_alternative<double>(v);
    case Tipo::entero:
      return std::holds_alternative<int>(v);
    case Tipo::punto:
    case Tipo::puntocara:
      return std::holds_alternative<Punto3>(v);
    case Tipo::siono:
      return std::holds_alternative<bool>(v);
    case Tipo::archivo:
    case Tipo::palabra:
      return std::holds_alternative<std::string>(v);
    case Tipo::numero:
      return std::holds_alternative<std::vector<uint32_t>>(v);
  }
  return false;
}

// A value that is not a list counts as one.
size_t cuantos(const Valor& v) {
  if (auto* p = std::get_if<std::vector<Punto3>>(&v)) return p->size();
  if (auto* n = std::get_if<std::vector<uint32_t>>(&v)) return n->size();
  return 1;
}

// No blanks around the commas, so that the point stays a single word of the line.
std::string textopunto(Punto3 p) {
  return textoexacto(p.x) + "," + textoexacto(p.y) + "," + textoexacto(p.z);
}

// A face point in a form that "Cara"'s own reader gives back exactly.
std::string textopuntocara(Punto3 p) {
  std::string t = textopunto(p);
  // The reader returns an optional, so a refused text also compares unequal and leads to the
  // longer form.
  if (leerpuntocara(t) == p) return t;
  std::string largo;
  for (int e = 0; e < 3; ++e) {
    std::array<char, 32> b;
    // Widening to double changes no value but lengthens the text: 0.1f gives 0.10000000149011612
    // instead of 0.1. The longest such text has 24 characters, so the buffer suffices.
    const auto r = std::to_chars(b.data(), b.data() + b.size(), double{p[e]});
    largo += (e ? "," : "") + std::string(b.data(), r.ptr);
  }
  return largo;
}

std::string escribir(Tipo t, const Valor& v) {
  switch (t) {
    case Tipo::real:
      return textoexacto(std::get<float>(v));
    case Tipo::escala: {
      std::array<char, 32> b;
      const auto r = std::to_chars(b.data(), b.data() + b.size(), std::get<double>(v));
      return std::string(b.data(), r.ptr);
    }
    case Tipo::entero:
      return std::to_string(std::get<int>(v));
    case Tipo::punto:
      return textopunto(std::get<Punto3>(v));
    case Tipo::puntocara:
      return textopuntocara(std::get<Punto3>(v));
    case Tipo::siono:
      return std::get<bool>(v) ? "si" : "no";
    case Tipo::archivo:
    case Tipo::palabra:
      return std::get<std::string>(v);
    case Tipo::numero:
      // Numbers are held as a vector, which escribirargumentos writes itself.
      break;
  }
  return {};
}

}  // namespace

// One required parameter A followed by optional B and C gives "A [B C]": the bracket opens at the
// first optional one and closes after the last parameter.
std::string uso(std::span<const Parametro> parametros) {
  std::string u;
  bool opcionales = false;  // optional parameters come last, and are shown as one group
  for (const Parametro& p : parametros) {
    if (!u.empty()) u += ' ';
    if (p.opcional && !opcionales) {
      u += '[';
      opcionales = true;
    }
    u += p.nombre;
    if (p.varios) u += " ...";
  }
  return opcionales ? u + "]" : u;
}

// Walks the parameters rather than the values, so that missing ones are noticed too.
bool encajan(std::span<const Parametro> parametros, const Argumentos& a) {
  if (a.size() > parametros.size()) return false;
  for (size_t i = 0; i < parametros.size(); ++i) {
    const Parametro& p = parametros[i];
    // The first parameter without a value settles the answer, which holds only because optional
    // parameters come last.
    if (i >= a.size()) return p.opcional;
    if (!estipo(p.tipo, p.varios, a[i]) || (p.varios && cuantos(a[i]) < p.minimo)) return false;
  }
  return true;
}

// Each call to palabra takes a word off the front of resto, so the parameters consume the line in
// order and the first failure ends the reading.
Resultado<Argumentos> leerargumentos(std::span<const Parametro> parametros,
                                     std::string_view resto) {
  Argumentos a;
  for (const Parametro& p : parametros) {
    if (p.tipo == Tipo::archivo) {
      // Emptying resto keeps the words of the name from being reported as left over at the end.
      // Any parameter after a file name would find nothing to read.
      const std::string_view nombre = recortar(std::exchange(resto, {}));
      if (nombre.empty()) return Desenlace::incorrecto("falta " + std::string(p.nombre));
      a.agregar(std::string(nombre));
      continue;
    }
    if (p.varios) {
      Valor lista = listavacia(p.tipo);
      // Runs until the line is used up, so a list has to be the last parameter as well.
      for (std::string_view w = palabra(resto); !w.empty(); w = palabra(resto)) {
        Resultado<Valor> v = valor(p, w);
        if (auto* d = std::get_if<Desenlace>(&v)) return std::move(*d);
        alargar(lista, std::get<Valor>(std::move(v)));
      }
      if (cuantos(lista) < p.minimo)
        return Desenlace::incorrecto("faltan puntos: " + std::string(p.nombre) + " lleva " +
                                     std::to_string(p.minimo) + " o más");
      a.agregar(std::move(lista));
      continue;
    }
    const std::string_view w = palabra(resto);
    if (w.empty()) {
      // Nothing is added for an omitted parameter, so the values can be fewer than the parameters,
      // which encajan accepts.
      if (p.opcional) break;
      return Desenlace::incorrecto("falta " + std::string(p.nombre));
    }
    Resultado<Valor> v = valor(p, w);
    if (auto* d = std::get_if<Desenlace>(&v)) return std::move(*d);
    a.agregar(std::get<Valor>(std::move(v)));
  }
  if (const std::string_view sobra = palabra(resto); !sobra.empty())
    return Desenlace::incorrecto("sobra '" + std::string(sobra) + "'");
  return a;
}

// The values must already suit the parameters, as encajan checks: parametros[i] is indexed for
// every value without a bound check.
std::string escribirargumentos(std::span<const Parametro> parametros, const Argumentos& a) {
  std::string t;
  for (size_t i = 0; i < a.size(); ++i) {
    const Parametro& p = parametros[i];
    auto uno = [&](const std::string& w) {
      if (!t.empty()) t += ' ';
      t += w;
    };
    // Each element goes through escribir as a value of its own, so a puntocara list gets the same
    // exact form as a single one. An empty list adds no words.
    if (auto* puntos = std::get_if<std::vector<Punto3>>(&a[i])) {
      for (const Punto3& q : *puntos) uno(escribir(p.tipo, q));
    } else if (auto* numeros = std::get_if<std::vector<uint32_t>>(&a[i])) {
      for (uint32_t n : *numeros) uno(std::to_string(n));
    } else {
      uno(escribir(p.tipo, a[i]));
    }
  }
  return t;
}

std::string textoexacto(float v) {
  std::array<char, 32> b;
  auto r = std::to_chars(b.data(), b.data() + b.size(), v);
  std::string t(b.data(), r.ptr);
  // Infinities and NaN skip the check below, which a NaN could never pass because it differs from
  // itself.
  if (!std::isfinite(v)) return t;
  // The readers go through double, which for a few floats rounds the shortest text to a
  // neighbour: the double's own shortest text is always read back exactly.
  if (textoareal(t, '.') != v || std::signbit(textoareal(t, '.')) != std::signbit(v)) {
    // Zero and minus zero compare equal, which is why the sign is tested apart from the value
    // before settling for the short text.
    r = std::to_chars(b.data(), b.data() + b.size(), double{v});
    t.assign(b.data(), r.ptr);
  }
  return t;
}

}  // namespace vorlan
