// The one reader of the window's texts: the boxes' numbers, in the system's decimal
// separator, turned into the values of an order, with the messages bad input gets.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "escena/comandos.h"
#include "escena/desenlace.h"

namespace vorlan {

// A box's number, or its conversion error ("'abc' is not a valid floating point value")
// for the standard error display.
Resultado<float> leerreal(std::string_view texto, char separador);

// The numbers of several boxes, converted in order. With `llenos`, an empty box is
// refused first, before any conversion: "Falta llenar algún campo" ("Campos vacios").
Resultado<std::vector<float>> leerreales(std::span<const std::string> textos, char separador,
                                         bool llenos);

// "Linea": X1, Y1, Z1, X2, Y2, Z2.
Resultado<Orden> ordenlinea(const std::array<std::string, 6>& textos, char separador);
// "Vector de visión" (Vx, Vy, Vz, none empty) and "Centro" (x, y, z).
Resultado<Orden> ordenvector(const std::array<std::string, 3>& textos, char separador);
Resultado<Orden> ordencentro(const std::array<std::string, 3>& textos, char separador);
// A three-point dialog's "Aceptar" ("plano", "corte", "reflejar"): x, y, z row by row, none
// empty.
Resultado<Orden> ordentrespuntos(std::string_view nombre, std::span<const std::string> textos,
                                 char separador);
// "Mover" and "Copiar" ("mover", "copiar"): from a point to another, none empty; the order
// takes the vector between them.
Resultado<Orden> ordenvectorentre(std::string_view nombre, std::span<const std::string> textos,
                                  char separador);
// "Rotar": a point of the axis, its direction and the angle in degrees; "Escalar": the centre
// and the factor. None empty.
Resultado<Orden> ordenrotar(std::span<const std::string> textos, char separador);
Resultado<Orden> ordenescalar(std::span<const std::string> textos, char separador);
// The cylinder's or the cone's "Aceptar" ("cilindro", "cono"): x, y, z of the base centre,
// the radius and the height, none empty.
Resultado<Orden> ordensolido(std::string_view nombre, const std::array<std::string, 5>& textos,
                             char separador);

// "Unir", "Restar", "Intersecar" ("unir", "restar", "intersecar"): the numbers of a face of
// each solid, none empty, each a whole number from 1.
Resultado<Orden> ordenoperacion(std::string_view nombre, const std::array<std::string, 2>& textos);

}  // namespace vorlan
