// The one dispatcher: every order runs here, with its undo step, its record and its repaint.
#include <cassert>
#include <filesystem>
#include <new>
#include <optional>

#include "escena/diario.h"
#include "escena/nucleo.h"
#include "escena/seleccionar.h"
#include "files/archivo.h"
#include "tools/plano.h"

namespace vorlan {

// Carries each order from the argument check to the repaint and the message. atender calls
// despachar, which runs the command, records it if it did its work and adds its repaint needs to
// pendiente_; mostrar then passes the outcome to the dialogs. While a batch is open (lotes_ above
// 0) those needs pile up until the outermost one ends, unless a command needs the picture sooner.
// proyectado_ tells whether the projection still matches the scene, so that whatever needs it can
// project first.
void Pintura::sumar(const Pintura& despues) {
  reproyectar |= despues.reproyectar;
  if (despues.principal != Principal::igual) {
    principal = despues.principal;
    marca = false;  // a new picture goes under any marker drawn before
  }
  marca |= despues.marca;
  corte |= despues.corte;
}

namespace {

// A file name as a record keeps it: whole, so that a replay finds it from any folder.
std::string nombrecompleto(const std::string& nombre) {
  std::error_code error;
  const std::filesystem::path p = std::filesystem::absolute(nombre, error);
  return error ? nombre : p.string();
}

// The order with its file names made whole.
Orden concompletos(const Orden& o) {
  Orden c{o.comando, {}, o.trazada};
  for (size_t i = 0; i < o.argumentos.size(); ++i) {
    if (o.comando->parametros[i].tipo == Tipo::archivo)
      c.argumentos.agregar(nombrecompleto(o.argumentos.texto(i)));
    else
      c.argumentos.agregar(o.argumentos[i]);
  }
  return c;
}

// A file that gives the whole model back: the binary format, or OBJ while there are no
// lines.
bool guardaentero(const std::string& nombre, const Modelo& modelo) {
  return guardalineas(nombre) || (esobj(nombre) && modelo.numlineas() == 0);
}

}  // namespace

Desenlace Nucleo::despachar(const Orden& o) {
  assert(o.comando);
  if (!encajan(o.comando->parametros, o.argumentos))
    return Desenlace::incorrecto(std::string(o.comando->nombre) + " lleva " +
                                 uso(o.comando->parametros));
  Desenlace d = ejecutar(o);
  if (d.hizo()) grabar(o, d.registro);
  if (o.comando->toca & (tocamodelo | tocaseleccion)) textoseleccion_.reset();
  Pintura p = d.pintura;
  if (o.trazada) p.principal = Principal::igual;
  // Cleared at once and not at the repaint: within a batch, a later command that needs the
  // projection must find it out of date.
  if (p.reproyectar) proyectado_ = false;
  pendiente_.sumar(p);
  if (lotes_ == 0) pintar(std::exchange(pendiente_, {}));
  if (d.estado) ventana_.textoestado(*d.estado);
  if (d.caja) ventana_.mostrarcaja(*d.caja);
  return d;
}

// Built on the first call and kept until despachar runs an order that touches the model or the
// selection, even one that ends in a refusal.
const std::string& Nucleo::textoseleccion() {
  if (!textoseleccion_)
    textoseleccion_ = vorlan::textoseleccion(escena.modelo, escena.seleccion, escena.separador);
  return *textoseleccion_;
}

Desenlace Nucleo::ejecutar(const Orden& o) {
  const Comando& c = *o.comando;
  if (c.necesita == Necesita::proyeccion && !proyectado_) proyectar();
  // Paints what the batch has gathered so far, so that the command finds the picture up to date;
  // the exchange empties pendiente_, so nothing is painted twice.
  if (c.necesita == Necesita::imagen) pintar(std::exchange(pendiente_, {}));
  std::optional<PasoHistoria> paso;
  if ((c.toca & tocamodelo) && c.paso) paso.emplace(*this);
  // std::bad_alloc derives from std::exception, so its clause must come first, or running out of
  // memory would become an ordinary error outcome.
  try {
    return c.ejecutar(*this, o.argumentos);
  } catch (const std::bad_alloc&) {
    throw;  // the window ends the program in an orderly way
  } catch (const std::exception& e) {
    return Desenlace::error(e.what());
  }
}

void Nucleo::proyectar() {
  transformar();
  proyectado_ = true;
}

void Nucleo::pintar(const Pintura& p) {
  if (p.reproyectar || !proyectado_) proyectar();
  switch (p.principal) {
    case Principal::igual:
      break;
    case Principal::blanca:
      pintarblanco();
      break;
    case Principal::escena:
      dibujar2();  // draws the marker, and cuts first while ligar is ticked
      break;
  }
  if (p.marca && p.principal != Principal::escena)
    dibujarmarca(escena.plano, ventana_.imagenes().imagen1(), escena.vista);
  // dibujar2 has already cut if ligar is set; pintarblanco goes through no such step, so with a
  // blank picture the section is still drawn here.
  if (p.corte && !(p.principal == Principal::escena && escena.ligar)) dibujarcorte();
}

void Nucleo::repintar() {
  pintar({false, Principal::escena});
}

void Nucleo::Lote::terminar() {
  // A count of 1 is the outermost batch; an inner one leaves its needs in pendiente_ for the outer
  // to paint.
  if (nucleo_.lotes_ == 1) nucleo_.pintar(std::exchange(nucleo_.pendiente_, {}));
}

// The file comes first, then the drawing plane and the tool. Without a file there is no opening
// line, and a mode numbered 0 or without a number adds none.
std::vector<std::string> Nucleo::cabeza(const std::optional<std::string>& abierto) const {
  std::vector<std::string> lineas;
  if (abierto) lineas.push_back(lineaorden(orden("abrir", {*abierto})));
  if (const auto& p = escena.puntosplano)
    lineas.push_back(lineaorden(orden("plano", {(*p)[0], (*p)[1], (*p)[2]})));
  if (const std::optional<int> n = numeroherramienta(escena.modo); n && *n != 0)
    lineas.push_back(lineaorden(orden("modo", {*n})));
  return lineas;
}

void Nucleo::grabar(const Orden& o, const std::vector<std::string>& registro) {
  const Orden completa = concompletos(o);
  auto abierto = [&]() -> std::optional<std::string> {
    if (completa.argumentos.size() == 0) return std::nullopt;
    return completa.argumentos.texto(0);
  };
  switch (o.comando->registra) {
    case Registra::no:
      return;
    case Registra::linea:
      for (const std::string& linea :
           registro.empty() ? std::vector<std::string>{lineaorden(completa)} : registro) {
        registro_.anotar(linea);
        if (diario_) diario_->anotar(linea);
      }
      return;
    case Registra::empieza: {
      const std::vector<std::string> inicio = cabeza(abierto());
      registro_.reiniciar(inicio);
      if (diario_) diario_->reiniciar(inicio);
      return;
    }
    case Registra::guardado:
      // Only the journal starts afresh, and only when the file holds the whole model; after any
      // other save it keeps its earlier lines. registro_ is left alone in both cases.
      if (diario_ && guardaentero(*abierto(), escena.modelo)) diario_->reiniciar(cabeza(abierto()));
      return;
  }
}

// Outside a batch the repaint is done before the message is shown, so the picture behind the
// dialog is already current.
Desenlace Nucleo::atender(const Orden& o) {
  Desenlace d = despachar(o);
  mostrar(d);
  return d;
}

Desenlace Nucleo::atender(const Resultado<Orden>& leido) {
  if (const Orden* o = std::get_if<Orden>(&leido)) return atender(*o);
  const Desenlace& d = std::get<Desenlace>(leido);
  mostrar(d);
  return d;
}

void Nucleo::mostrar(const Desenlace& d) {
  Dialogos& dialogos = ventana_.dialogos();
  switch (d.tipo) {
    case Desenlace::Tipo::hecho:
      return;
    case Desenlace::Tipo::aviso:
      return dialogos.aviso(d.texto, d.titulo);
    case Desenlace::Tipo::rechazado:
      return dialogos.mensaje(d.texto, d.titulo);
    case Desenlace::Tipo::error:
    case Desenlace::Tipo::incorrecto:
      return dialogos.error(d.texto);
  }
}

}  // namespace vorlan
