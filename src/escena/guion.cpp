// Reading a modelling script and running it through the scene's commands.
#include "escena/guion.h"

#include <array>
#include <charconv>

#include "model/caracteres.h"
#include "model/numeros.h"
#include "tools/plano.h"
#include "view/navegacion.h"

namespace vorlan {

namespace {

// A script that asks for what cannot be done in the scene's state (the line is fine, the
// moment is not): it stops as a malformed script does.
struct Desatino {
  std::string mensaje;
};

struct Contexto {
  Nucleo& nucleo;
  const DialogosGrabados& dialogos;
  size_t mensajes() const { return dialogos.mensajes.size(); }
};

using Argumentos = std::vector<std::string>;

// "x,y,z": three fields, none empty. The fields stay texts for the scene to convert, as
// the window's text boxes hand them over.
std::optional<std::array<std::string, 3>> punto(std::string_view t) {
  std::array<std::string, 3> campos;
  for (size_t n = 0;; ++n) {
    const size_t coma = t.find(',');
    if (n == campos.size() || coma == 0 || t.empty()) return std::nullopt;
    campos[n] = std::string(t.substr(0, coma));
    if (coma == std::string_view::npos) {
      if (n + 1 != campos.size()) return std::nullopt;
      return campos;
    }
    t.remove_prefix(coma + 1);
  }
}

std::optional<int> entero(std::string_view t) {
  int v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

std::optional<std::string> puntos(const Argumentos& a, size_t cuantos) {
  if (a.size() != cuantos) return "takes " + std::to_string(cuantos) + " point(s) x,y,z";
  for (const std::string& p : a)
    if (!punto(p)) return "not a point x,y,z: '" + p + "'";
  return std::nullopt;
}

void linea(Contexto& c, const Argumentos& a) {
  const auto p = *punto(a[0]), q = *punto(a[1]);
  c.nucleo.BotonlineaClick({p[0], p[1], p[2], q[0], q[1], q[2]});
}

// "Cara", one Enter a point, then the empty line that closes the face; the first point
// the window refuses ends the command there.
void cara(Contexto& c, const Argumentos& a) {
  const size_t antes = c.mensajes();
  c.nucleo.BotoncaraClick();
  for (const std::string& p : a) {
    c.nucleo.EditcaraEnter(p);
    if (c.mensajes() != antes) return;
  }
  c.nucleo.EditcaraEnter("");
}

void vector(Contexto& c, const Argumentos& a) {
  c.nucleo.BotonvisionClick(*punto(a[0]));
}

// The nine texts of a three-point dialog, point by point.
std::array<std::string, 9> trespuntos(const Argumentos& a) {
  std::array<std::string, 9> t;
  for (size_t i = 0; i < t.size(); ++i) t[i] = (*punto(a[i / 3]))[i % 3];
  return t;
}

void plano(Contexto& c, const Argumentos& a) {
  c.nucleo.PlanoAceptar(trespuntos(a));
}

void corte(Contexto& c, const Argumentos& a) {
  c.nucleo.CorteAceptar(trespuntos(a));
}

std::optional<std::string> comprobargirar(const Argumentos& a) {
  if (a.size() != 2 || !entero(a[0]) || !entero(a[1])) return "takes two whole numbers dx dy";
  return std::nullopt;
}

// A drag from the centre of the main view, as the left button would make it.
void girar(Contexto& c, const Argumentos& a) {
  Nucleo& n = c.nucleo;
  if (n.escena.modo != Modo::rotarlibre && n.escena.modo != Modo::rotarplana)
    throw Desatino{"girar needs a rotation mode (modo 0 or 1)"};
  const Tamano t = n.tamanoimagen1();
  const int x = t.ancho / 2, y = t.alto / 2;
  const int dx = *entero(a[0]), dy = *entero(a[1]);
  n.Image1MouseMove(x, y);
  n.Image1MouseDown(Boton::izquierdo, x, y);
  n.Image1MouseMove(x + dx, y + dy);
  n.Image1MouseUp(Boton::izquierdo, x + dx, y + dy);
}

std::optional<std::string> comprobarmodo(const Argumentos& a) {
  const std::optional<int> m = a.size() == 1 ? entero(a[0]) : std::nullopt;
  if (!m || *m < 0 || *m > 3) return "takes a tool mode from 0 to 3";
  return std::nullopt;
}

void modo(Contexto& c, const Argumentos& a) {
  c.nucleo.elegirmodo(static_cast<Modo>(*entero(a[0])));
}

std::optional<std::string> comprobarextruir(const Argumentos& a) {
  if (a.size() < 4) return "takes a height and 3 or more points x,y,z";
  for (size_t i = 1; i < a.size(); ++i)
    if (!punto(a[i])) return "not a point x,y,z: '" + a[i] + "'";
  return std::nullopt;
}

// The closing click of "Extruir" on the polygon of these points, each taken to the point
// of the drawing plane nearest to it, as the clicks would have put it there.
void extruir(Contexto& c, const Argumentos& a) {
  Nucleo& n = c.nucleo;
  const char s = n.escena.separador;
  const float altura = textoareal(a[0], s);
  std::vector<Punto3> poligono;
  for (size_t i = 1; i < a.size(); ++i) {
    const auto p = *punto(a[i]);
    const Punto3 q{textoareal(p[0], s), textoareal(p[1], s), textoareal(p[2], s)};
    poligono.push_back(puntomascercano(n.escena.plano, q));
  }
  n.extruirpoligono(poligono, altura);
}

std::optional<std::string> comprobarsolido(const Argumentos& a) {
  if (a.size() != 3 || !punto(a[0])) return "takes a centre x,y,z, a radius and a height";
  return std::nullopt;
}

// "Aceptar" of the cylinder or cone dialog with the centre's, the radius's and the height's
// texts.
std::array<std::string, 5> textossolido(const Argumentos& a) {
  const auto c = *punto(a[0]);
  return {c[0], c[1], c[2], a[1], a[2]};
}

// A scale within the view's bounds, in the plain or the exponent form.
std::optional<double> escala(std::string_view t) {
  double v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !escalavalida(v)) return std::nullopt;
  return v;
}

std::optional<std::string> comprobarescala(const Argumentos& a) {
  if (a.size() != 1 || !escala(a[0])) return "takes a scale from 1e-06 to 1e+06";
  return std::nullopt;
}

std::optional<std::string> ninguno(const Argumentos& a) {
  if (!a.empty()) return "takes nothing";
  return std::nullopt;
}

std::optional<std::string> nombre(const Argumentos& a) {
  if (a.size() != 1 || a[0].empty()) return "takes a file name";
  return std::nullopt;
}

std::optional<std::string> siono(const Argumentos& a) {
  if (a.size() != 1 || (a[0] != "si" && a[0] != "no")) return "takes si or no";
  return std::nullopt;
}

struct Comando {
  std::string_view nombre, uso, ayuda;
  std::optional<std::string> (*comprobar)(const Argumentos&);
  void (*ejecutar)(Contexto&, const Argumentos&);
  bool resto = false;  // its one argument is the rest of the line, blanks and all
};

constexpr Comando comandos[] = {
    {"linea", "linea x,y,z x,y,z", "\"Linea\" with those six texts",
     [](const Argumentos& a) { return puntos(a, 2); }, linea},
    {"cara", "cara x,y,z x,y,z ...", "\"Cara\", one Enter a point, then the closing empty line",
     [](const Argumentos&) { return std::optional<std::string>(); }, cara},
    {"vector", "vector x,y,z", "\"Vector de visión\"",
     [](const Argumentos& a) { return puntos(a, 1); }, vector},
    {"girar", "girar dx dy", "a drag of dx, dy pixels in the current rotation mode", comprobargirar,
     girar},
    {"modo", "modo N", "the tool mode N (0 to 3) of the tool bar", comprobarmodo, modo},
    {"nuevo", "nuevo", "\"Nuevo\"", ninguno,
     [](Contexto& c, const Argumentos&) { c.nucleo.NuevoClick(); }},
    {"abrir", "abrir FILE", "\"Abrir\" with that file", nombre,
     [](Contexto& c, const Argumentos& a) { c.nucleo.AbrirArchivo(a[0]); }, true},
    {"guardar", "guardar FILE", "\"Guardar como\" with that file", nombre,
     [](Contexto& c, const Argumentos& a) { c.nucleo.GuardarArchivo(a[0]); }, true},
    {"extruir", "extruir H x,y,z ...", "the closing click of \"Extruir\" on those points, height H",
     comprobarextruir, extruir},
    {"cilindro", "cilindro x,y,z R H", "\"Aceptar\" of \"Cilindro\": base centre, radius, height",
     comprobarsolido,
     [](Contexto& c, const Argumentos& a) { c.nucleo.CilindroAceptar(textossolido(a)); }},
    {"cono", "cono x,y,z R H", "\"Aceptar\" of \"Cono\": base centre, radius, height",
     comprobarsolido,
     [](Contexto& c, const Argumentos& a) { c.nucleo.ConoAceptar(textossolido(a)); }},
    {"cubo", "cubo si|no", "the views dialog accepted with its box ticked or not", siono,
     [](Contexto& c, const Argumentos& a) { c.nucleo.VistasAceptar(a[0] == "si"); }},
    {"plano", "plano x,y,z x,y,z x,y,z",
     "\"Aceptar\" of \"Cambiar plano\": origin, point on +X, point on +Y",
     [](const Argumentos& a) { return puntos(a, 3); }, plano},
    {"corte", "corte x,y,z x,y,z x,y,z",
     "\"Aceptar\" of \"Establecer plano de corte\", in view coordinates",
     [](const Argumentos& a) { return puntos(a, 3); }, corte},
    {"cortar", "cortar", "\"Cortar\"", ninguno,
     [](Contexto& c, const Argumentos&) { c.nucleo.BotoncortarClick(); }},
    {"ligar", "ligar si|no", "\"Ligar al dibujo\" ticked or cleared", siono,
     [](Contexto& c, const Argumentos& a) { c.nucleo.ChBligarClick(a[0] == "si"); }},
    {"escala", "escala S", "the main view at S pixels a unit, about its middle", comprobarescala,
     [](Contexto& c, const Argumentos& a) { c.nucleo.fijarescala(*escala(a[0])); }},
    {"encuadrar", "encuadrar", "\"Encuadrar\" of the menu \"Ver\"", ninguno,
     [](Contexto& c, const Argumentos&) { c.nucleo.Encuadrar1Click(); }},
};

const Comando* buscar(std::string_view nombre) {
  for (const Comando& c : comandos)
    if (c.nombre == nombre) return &c;
  return nullptr;
}

std::string_view recortar(std::string_view t) {
  while (!t.empty() && esblanco(t.front())) t.remove_prefix(1);
  while (!t.empty() && esblanco(t.back())) t.remove_suffix(1);
  return t;
}

// The next blank-separated word of `resto`, which loses it.
std::string_view palabra(std::string_view& resto) {
  resto = recortar(resto);
  size_t fin = 0;
  while (fin < resto.size() && !esblanco(resto[fin])) ++fin;
  const std::string_view p = resto.substr(0, fin);
  resto.remove_prefix(fin);
  return p;
}

}  // namespace

std::variant<std::vector<Orden>, FalloGuion> leerguion(std::string_view texto) {
  std::vector<Orden> ordenes;
  for (int numero = 1; !texto.empty(); ++numero) {
    const size_t fin = std::min(texto.find('\n'), texto.size());
    std::string_view resto = texto.substr(0, fin);
    texto.remove_prefix(std::min(fin + 1, texto.size()));
    const std::string_view nombre = palabra(resto);
    if (nombre.empty() || nombre.front() == '#') continue;
    const Comando* c = buscar(nombre);
    if (!c) return FalloGuion{numero, "unknown command '" + std::string(nombre) + "'"};
    Orden o{numero, std::string(nombre), {}};
    if (c->resto) {
      if (const std::string_view r = recortar(resto); !r.empty()) o.argumentos.emplace_back(r);
    } else {
      for (std::string_view p = palabra(resto); !p.empty(); p = palabra(resto))
        o.argumentos.emplace_back(p);
    }
    if (const auto error = c->comprobar(o.argumentos))
      return FalloGuion{numero, std::string(nombre) + " " + *error};
    ordenes.push_back(std::move(o));
  }
  return ordenes;
}

std::optional<FalloGuion> ejecutarguion(Nucleo& nucleo, const DialogosGrabados& dialogos,
                                        std::span<const Orden> ordenes) {
  Contexto contexto{nucleo, dialogos};
  for (const Orden& o : ordenes) {
    const size_t antes = contexto.mensajes();
    try {
      buscar(o.nombre)->ejecutar(contexto, o.argumentos);
    } catch (const ErrorConversion& e) {
      return FalloGuion{o.linea, e.what(), FalloGuion::rechazado};
    } catch (const Desatino& d) {
      return FalloGuion{o.linea, d.mensaje, FalloGuion::malformado};
    }
    if (contexto.mensajes() != antes)
      return FalloGuion{o.linea, dialogos.mensajes[antes].texto, FalloGuion::rechazado};
  }
  return std::nullopt;
}

std::string_view ayudaguion() {
  static const std::string ayuda = [] {
    std::string t;
    for (const Comando& c : comandos) {
      std::string uso(c.uso);
      uso.resize(std::max<size_t>(uso.size() + 2, 24), ' ');
      t += "  " + uso + std::string(c.ayuda) + "\n";
    }
    return t;
  }();
  return ayuda;
}

}  // namespace vorlan
