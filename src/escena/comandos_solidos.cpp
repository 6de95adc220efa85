// Extrusion of a closed polygon and the Aceptar of the cylinder and cone dialogs.
#include <vector>

#include "escena/nucleo.h"
#include "model/numeros.h"
#include "tools/extrusion.h"
#include "tools/revolucion.h"

namespace vorlan {

namespace {

constexpr std::string_view extrusioninvalida =
    "No se puede extruir: altura nula o polígono sin área";
constexpr std::string_view radionulo = "El radio no puede ser cero";

}  // namespace

void Nucleo::extruirpoligono(std::span<const Punto3> puntos, float altura) {
  const PasoHistoria paso(*this);
  const Solido prisma = extruir(puntos, escena.plano.normalplano, altura);
  // The outline of an abandoned polygon goes with the repaint, before the message shows.
  if (prisma.rechazo) dibujar2();
  agregarsolido(prisma, extrusioninvalida, "Extrusión inválida");
}

std::optional<Nucleo::DatosSolido> Nucleo::leersolido(const std::array<std::string, 5>& textos) {
  Dialogos& d = ventana_.dialogos();
  for (const std::string& t : textos)
    if (t.empty()) {
      d.mensaje("Falta llenar algún campo", "Campos vacios");
      return std::nullopt;
    }
  std::array<float, 5> v;
  for (size_t i = 0; i < v.size(); ++i) v[i] = textoareal(textos[i], escena.separador);
  if (v[3] == 0) {
    d.mensaje(radionulo, "Radio inválido");
    return std::nullopt;
  }
  return DatosSolido{{v[0], v[1], v[2]}, v[3], v[4]};
}

bool Nucleo::CilindroAceptar(const std::array<std::string, 5>& textos) {
  const PasoHistoria paso(*this);
  const std::optional<DatosSolido> s = leersolido(textos);
  if (!s) return false;
  if (s->altura == 0) {
    ventana_.dialogos().mensaje("La altura no puede ser cero", "Altura inválida");
    return false;
  }
  // The cylinder is an extrusion: what refuses one refuses the other.
  return agregarsolido(cilindro(s->centro, s->radio, s->altura, ejesdelplano(escena.plano)),
                       extrusioninvalida, "Extrusión inválida");
}

bool Nucleo::ConoAceptar(const std::array<std::string, 5>& textos) {
  const PasoHistoria paso(*this);
  const std::optional<DatosSolido> s = leersolido(textos);
  if (!s) return false;
  // A height of 0 still gives faces with normals (a flat fan); only a radius too small
  // to part the base points from the centre leaves faces without one.
  return agregarsolido(cono(s->centro, s->radio, s->altura, ejesdelplano(escena.plano)), radionulo,
                       "Radio inválido");
}

std::array<std::string, 3> Nucleo::textospunto(Punto3 p) const {
  const char s = escena.separador;
  return {realatexto(p.x, s), realatexto(p.y, s), realatexto(p.z, s)};
}

bool Nucleo::agregarsolido(const Solido& solido, std::string_view texto, std::string_view titulo) {
  if (solido.rechazo) {
    if (*solido.rechazo == Rechazo::fuerarango)
      ventana_.dialogos().mensaje("Un punto del sólido queda fuera del rango de ±1E18",
                                  "Sólido inválido");
    else if (*solido.rechazo == Rechazo::sinradio)
      ventana_.dialogos().mensaje(radionulo, "Radio inválido");
    else
      ventana_.dialogos().mensaje(texto, titulo);
    return false;
  }
  std::vector<uint32_t> numeros;
  numeros.reserve(solido.caras.size());
  for (const auto& cara : solido.caras) numeros.push_back(escena.modelo.agregarcara(cara, false));
  carasagregadas(numeros);
  return true;
}

}  // namespace vorlan
