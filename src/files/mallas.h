// The meshes that a reading child sends back through its pipe: the message's form, written
// by the child and read, like any file, by the program.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "files/resultado.h"
#include "model/modelo.h"

namespace vorlan {

// Items that `puntos` or `caras` may reach: a small file can name one mesh many times.
inline constexpr uint64_t mayormodelo = uint64_t{1} << 26;

// What the child tells of the file when it sends no meshes.
enum class EstadoMallas : uint8_t {
  bien = 0,
  malformado = 1,       // the reader refused it
  demasiadogrande = 2,  // it would make a model beyond mayormodelo
  fuera = 3,            // it names a file outside its folder
};

// A message is "VMA1", the state byte, and for `bien`: the number of points P and P × three
// little-endian floats, then the number of faces F and F × (the face's number of point
// numbers n, then n point numbers from 0), all unsigned 32-bit. Nothing follows.
inline constexpr std::string_view marcamallas = "VMA1";

// A point number no message holds: a face that names it is dropped and counted.
inline constexpr uint32_t puntoinexistente = UINT32_MAX;

// The message of a child that sends no meshes.
std::string mensajesinmallas(EstadoMallas estado);

// Writes a `bien` message whose counts are known before its points and faces.
class MensajeMallas {
 public:
  MensajeMallas(uint32_t puntos, uint32_t caras);
  void punto(Punto3 p);
  void cara(std::span<const uint32_t> numeros);
  // The message, which holds the promised points and faces.
  std::string terminar() &&;

 private:
  void poner32(uint32_t v);

  std::string bytes_;
  uint32_t faltanpuntos_, faltancaras_;
};

// The most bytes a message of a model within mayormodelo takes.
inline constexpr uint64_t mayormensaje = 32 + 4 * mayormodelo + 4 * mayormodelo;

// Empties `destino` and fills it from a message: points shared by exact coordinates, faces
// over them with points repeated in a row taken once (juntarrepetidos). A face that names
// a point the message does not hold, or that is left without a usable normal, is dropped
// and counted. A message whose counts do not match its length, that holds a coordinate
// that is not a finite number or bytes after its faces, is `malformado`; one beyond
// mayormodelo is `demasiadogrande`; the states other than `bien` are told as such (`fuera`
// as Lectura::fuera). Only on `bien` is `destino` the model.
ResultadoLectura mallasamodelo(std::string_view mensaje, Modelo& destino);

}  // namespace vorlan
