// Opening a model file into a store of its own, in the caller's thread or in one of its own.
#include "escena/apertura.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "files/archivo.h"
#include "files/assimp.h"

namespace vorlan {

namespace {

// Why a reading cannot replace the model; nothing when it can. A reader that failed in its
// child process is told on a second line.
std::optional<std::string> rechazo(Lectura estado, std::string_view formato) {
  const std::string abrir = "No se puede abrir el archivo";
  switch (estado) {
    case Lectura::bien:
      return std::nullopt;
    case Lectura::demasiadogrande:
      return "El archivo es demasiado grande";
    case Lectura::fuera:
      return "El archivo hace referencia a otro fuera de su carpeta";
    case Lectura::fallolector:
      return abrir + "\nel lector de " + std::string(nombreformato(formato)) + " falló";
    case Lectura::sinmemoria:
      return abrir + "\nel archivo necesita más memoria de la permitida";
    case Lectura::sintiempo:
      return abrir + "\nel lector tardó demasiado";
    case Lectura::noabre:
    case Lectura::malformado:
      break;
  }
  return abrir;
}

// Running out of memory while reading refuses the file, as a model too complex would be.
constexpr std::string_view complejo = "El modelo es demasiado complejo para abrirlo";

Apertura leer(const std::string& nombre) {
  Apertura a;
  try {
    a.lectura = leerarchivo(nombre, a.modelo);
    a.motivo = rechazo(a.lectura.estado, formatode(nombre));
  } catch (const std::bad_alloc&) {
    a.motivo = std::string(complejo);
  }
  if (a.motivo) a.modelo = Modelo{};
  return a;
}

// The tree of a model read, or none (the model as it was read) when it has more faces than
// `maximocaras`, when it would pass the budget, when memory runs out or when stopped.
void arbolde(Apertura& a, uint32_t presupuesto, uint32_t maximocaras, AvanceArbol* avance) {
  if (a.motivo) return;
  if (a.modelo.numcaras() > maximocaras) {
    a.sinarbol = true;
    return;
  }
  const Modelo::Marca leido = a.modelo.marca();
  bool hecho = false;
  try {
    const std::vector<uint32_t> caras = a.modelo.indicecaras();
    hecho = rehacerarbol(a.arbol, a.modelo, caras, presupuesto, avance);
  } catch (const std::bad_alloc&) {
  }
  if (hecho) return;
  // The pieces cut before it stopped go with the tree.
  borrararbol(a.arbol);
  a.modelo.volvera(leido);
  a.sinarbol = true;
  a.excedido = !(avance && avance->cancelado());
}

}  // namespace

double AvanceApertura::fraccion() const {
  switch (fase.load()) {
    case Fase::leyendo:
      return 0;
    case Fase::construyendo:
      return 0.1 + 0.9 * arbol.fraccion(caras.load());
    case Fase::hecha:
      break;
  }
  return 1;
}

namespace {

// The steps of an open, watched through `avance`; `leido` sees the model once it is read.
template <typename Leido>
Apertura abrircon(const std::string& nombre, uint32_t presupuesto, uint32_t maximocaras,
                  AvanceApertura& avance, Leido leido) {
  Apertura a = leer(nombre);
  avance.caras = a.modelo.numcaras();
  if (!a.motivo) leido(a.modelo);
  avance.fase = AvanceApertura::Fase::construyendo;
  arbolde(a, presupuesto, maximocaras, &avance.arbol);
  return a;
}

}  // namespace

Apertura abrirmodelo(const std::string& nombre, uint32_t presupuesto, uint32_t maximocaras,
                     AvanceApertura* avance) {
  AvanceApertura propio;
  AvanceApertura& a = avance ? *avance : propio;
  Apertura r = abrircon(nombre, presupuesto, maximocaras, a, [](const Modelo&) {});
  a.fase = AvanceApertura::Fase::hecha;
  return r;
}

AperturaEnFondo::AperturaEnFondo(std::string nombre, uint32_t presupuesto, uint32_t maximocaras,
                                 bool previa)
    : avance_(std::make_unique<AvanceApertura>()) {
  hilo_ = std::thread([this, nombre = std::move(nombre), presupuesto, maximocaras, previa] {
    AvanceApertura& avance = *avance_;
    try {
      Apertura a = abrircon(nombre, presupuesto, maximocaras, avance, [&](const Modelo& m) {
        if (!previa) return;
        previa_.emplace(m.copia());
        previalista_ = true;
      });
      if (!avance.cancelado()) resultado_.emplace(std::move(a));
    } catch (const std::bad_alloc&) {
      // Without memory for the copy or the result, the open is given up.
    }
    avance.fase = AvanceApertura::Fase::hecha;
  });
}

AperturaEnFondo::~AperturaEnFondo() {
  cancelar();
  hilo_.join();
}

std::optional<Modelo> AperturaEnFondo::tomarprevia() {
  if (!previalista_.exchange(false)) return std::nullopt;
  return std::exchange(previa_, std::nullopt);
}

std::optional<Apertura> AperturaEnFondo::tomar() {
  if (!terminada() || avance_->cancelado()) return std::nullopt;
  return std::exchange(resultado_, std::nullopt);
}

}  // namespace vorlan
