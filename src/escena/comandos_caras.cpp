// "Linea" and face entry.
#include "escena/nucleo.h"
#include "hidden/entradacara.h"
#include "model/numeros.h"
#include "model/repetidos.h"

namespace vorlan {

void Nucleo::BotonlineaClick(const std::array<std::string, 6>& textos) {
  const PasoHistoria paso(*this);
  std::array<float, 6> c;
  for (size_t i = 0; i < 6; ++i) c[i] = textoareal(textos[i], escena.separador);
  escena.modelo.agregarlinea(c[0], c[1], c[2], c[3], c[4], c[5]);
  transformar();
  dibujar2();
}

void Nucleo::BotoncaraClick() {
  escena.numpunto = 1;
  escena.entrandocara = true;
  escena.controles.cara = false;
  escena.puntoscara.clear();
  // The face is typed in world coordinates under the start orientation; it shows when
  // the face is closed.
  identidad(escena.vista.matrizvista);
}

void Nucleo::EditcaraEnter(const std::string& texto) {
  const PasoHistoria paso(*this);
  if (texto.empty()) return cerrarcara();
  ++escena.numpunto;
  const std::optional<Punto3> p = leerpuntocara(texto);
  if (!p) return ventana_.dialogos().mensaje("El punto no es válido", "Punto inválido");
  escena.puntoscara.push_back(*p);
}

void Nucleo::cerrarcara() {
  escena.entrandocara = false;
  escena.controles.cara = true;
  std::vector<Punto3>& puntos = escena.puntoscara;
  // An empty line right after "Cara" just ends face entry.
  if (puntos.empty()) return;
  // Stored as a file gives it back, so that saving an opened model gives the same bytes.
  juntarrepetidos(puntos);
  if (!normaldecara(puntos).util) {
    puntos.clear();
    return ventana_.dialogos().mensaje("La cara necesita tres puntos no alineados",
                                       "Cara inválida");
  }
  const uint32_t cara = escena.modelo.agregarcara(puntos, false);
  carasagregadas({&cara, 1});
}

}  // namespace vorlan
