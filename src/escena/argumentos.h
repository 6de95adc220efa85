// The typed arguments of a command: what each takes, the values, and their script text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "escena/desenlace.h"
#include "model/punto3.h"

namespace vorlan {

enum class Tipo : uint8_t {
  real,       // a 32-bit float
  escala,     // the view's scale, a double within its bounds
  entero,     // a whole number
  punto,      // x,y,z: three 32-bit floats
  puntocara,  // a typed face point, read as "Cara" reads it
  siono,      // si or no
  archivo,    // a file name: the rest of the line, blanks and all
  palabra,    // one of the words of the parameter's list
  numero,     // a count from 1: a face or a line in the order a save writes them
};

// One parameter of a command. A list parameter (`varios`) takes every remaining word, at
// least `minimo` of them; an optional one may be left out with all those after it.
struct Parametro {
  Tipo tipo;
  std::string_view nombre;  // as the usage line shows it
  bool varios = false;
  uint8_t minimo = 0;
  bool opcional = false;
  std::span<const std::string_view> palabras{};  // for Tipo::palabra
};

using Valor = std::variant<float, double, int, Punto3, std::vector<Punto3>, bool, std::string,
                           std::vector<uint32_t>>;

// The values of one command, one for each parameter given (a list parameter is one value).
class Argumentos {
 public:
  Argumentos() = default;
  Argumentos(std::initializer_list<Valor> valores) : valores_(valores) {}

  void agregar(Valor v) { valores_.push_back(std::move(v)); }
  size_t size() const { return valores_.size(); }
  const Valor& operator[](size_t i) const { return valores_[i]; }

  float real(size_t i) const { return std::get<float>(valores_[i]); }
  double doble(size_t i) const { return std::get<double>(valores_[i]); }
  int entero(size_t i) const { return std::get<int>(valores_[i]); }
  Punto3 punto(size_t i) const { return std::get<Punto3>(valores_[i]); }
  const std::vector<Punto3>& puntos(size_t i) const {
    return std::get<std::vector<Punto3>>(valores_[i]);
  }
  bool siono(size_t i) const { return std::get<bool>(valores_[i]); }
  const std::string& texto(size_t i) const { return std::get<std::string>(valores_[i]); }
  const std::vector<uint32_t>& numeros(size_t i) const {
    return std::get<std::vector<uint32_t>>(valores_[i]);
  }

  friend bool operator==(const Argumentos&, const Argumentos&) = default;

 private:
  std::vector<Valor> valores_;
};

// The usage of a parameter list: "X,Y,Z X,Y,Z", "H X,Y,Z …", "[X Y]".
std::string uso(std::span<const Parametro> parametros);

// Whether the values suit the parameters: one of the right type for each parameter given,
// none missing but optional ones, lists long enough.
bool encajan(std::span<const Parametro> parametros, const Argumentos& argumentos);

// The rest of a script line after the command's name, read word by word into values (a
// file name takes the rest of the line). A word that is not of its parameter's form, a
// missing or extra word, makes the line malformed (`incorrecto`); a number that is not one,
// or a face point that "Cara" refuses, is refused as the window refuses it.
Resultado<Argumentos> leerargumentos(std::span<const Parametro> parametros, std::string_view resto);

// The words that leerargumentos reads back to exactly these values: numbers in the shortest
// form that does, with "." whatever the locale.
std::string escribirargumentos(std::span<const Parametro> parametros, const Argumentos& argumentos);

// A float as the shortest text that the text boxes' reader (with ".") reads back to it.
std::string textoexacto(float v);

}  // namespace vorlan
