// vorlan-cli: opens, converts and pictures model files, and runs modelling scripts, from
// the command line with the same core the window program uses.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "escena/exportar.h"
#include "escena/guion.h"
#include "escena/informe.h"
#include "escena/nucleo.h"
#include "qt/lienzoqimage.h"
#include "qt/ventanaimagen.h"

namespace vorlan {
namespace {

constexpr const char* ayuda =
    "Usage: vorlan-cli info FILE\n"
    "       vorlan-cli convert IN OUT\n"
    "       vorlan-cli render IN OUT [--vector X,Y,Z] [--tamano WxH] [--sombrear] [--cubo]\n"
    "                                [--escala S] [--encuadrar] [--visibles]\n"
    "                                [--corte OUT] [--tamano-corte WxH]\n"
    "                                [--plano-corte X1,Y1,Z1,X2,Y2,Z2,X3,Y3,Z3]\n"
    "       vorlan-cli guion SCRIPT [--abrir IN] [--guardar OUT] [--imagen OUT]\n"
    "                               [--tamano WxH] [--sombrear] [--vector X,Y,Z]\n"
    "                               [--escala S] [--encuadrar] [--visibles]\n"
    "                               [--corte OUT] [--tamano-corte WxH]\n"
    "       vorlan-cli comandos\n"
    "       vorlan-cli --help | --version\n"
    "\n"
    "Files are read and written as the program's Open and Save as do, in the format that\n"
    "the name's extension gives (any letter case): .obj is OBJ text; .stl, .ply, .off,\n"
    ".gltf, .glb, .3ds, .dae and .fbx are read through assimp, and .stl and .ply written\n"
    "(binary); every other name is the program's binary O3D format.\n"
    "Pictures are written as SVG for .svg, PDF for .pdf and PNG for any other name (any\n"
    "letter case); --visibles writes SVG and PDF pictures as the visible parts of the\n"
    "hidden-line picture's edges and lines alone, lines without fills.\n"
    "info    prints the format read, the model's counts, its BSP tree and its bounding box.\n"
    "convert writes IN again as OUT, a model: a picture's name (.png, .svg, .pdf) is refused.\n"
    "render  writes the main view's picture of IN (default view vector 0,0,1, size\n"
    "        300x349, hidden-line faces, no view cube). Opening frames a model that\n"
    "        would show as a dot or not wholly. Once the view vector is set, --escala\n"
    "        shows a unit as S pixels (1e-06 to 1e+06) and --encuadrar then frames the\n"
    "        model as \"Encuadrar\" does. --corte writes the section view's picture as\n"
    "        well (size 327x349, at the main view's scale), cut as \"Cortar\" does once\n"
    "        the view is set, by the plane through the three view points of --plano-corte\n"
    "        (default the start-up plane, parallel to the screen through the world origin).\n"
    "guion   runs the commands of SCRIPT, one a line, on an empty model (or on IN), through\n"
    "        the window's own commands; then saves the model to OUT (not a picture's\n"
    "        name) and writes the main view's picture, after the view vector, the scale\n"
    "        and the framing if they are given, and the section view's picture as the\n"
    "        script left it (--corte).\n"
    "        Numbers use '.'. Blank lines and lines starting with '#' are skipped.\n"
    "comandos prints the table of commands: every action of the window, as a script\n"
    "        takes it, one a line with its arguments and what it does:\n";

constexpr const char* ayudafin =
    "\n"
    "Exit codes: 0 done, 1 a file or a command was refused (the program's message goes to\n"
    "standard error, for scripts as SCRIPT:LINE: message), 2 bad arguments or a script\n"
    "that is not well formed. A script that stops saves and writes nothing.\n";

struct ErrorArgumentos {
  std::string texto;
};

// Prints what a command came to: its message on standard error unless it was done.
void contar(const Desenlace& d) {
  if (d.tipo != Desenlace::Tipo::hecho) std::fprintf(stderr, "%s\n", d.texto.c_str());
}

// Faces a file left out are never silent.
void descartadas(const Nucleo& nucleo) {
  if (const uint32_t n = nucleo.escena.descartadas; n > 0)
    std::fprintf(stderr, "caras descartadas %u\n", n);
}

// Opens the file as "Abrir" does: false, after its message, when it is refused.
bool abrir(Nucleo& nucleo, const std::string& archivo) {
  const Desenlace d = nucleo.despachar(orden("abrir", {archivo}));
  if (!d.hizo()) {
    contar(d);
    return false;
  }
  descartadas(nucleo);
  return true;
}

// Saves as "Guardar como" does: the exit code, after the message or the warning.
int guardar(Nucleo& nucleo, const std::string& archivo) {
  const Desenlace d = nucleo.despachar(orden("guardar", {archivo}));
  contar(d);
  return d.hizo() ? 0 : 1;
}

int info(const std::string& archivo) {
  VentanaImagen ventana;
  Nucleo nucleo(ventana);
  if (!abrir(nucleo, archivo)) return 1;
  const Informe i = informe(nucleo.escena);
  std::printf("formato %.*s\n", int(i.formato.size()), i.formato.data());
  std::printf("puntos %u\nlineas %u\ncaras %u\nregistros %u\nnodos %u\nprofundidad %u\n", i.puntos,
              i.lineas, i.caras, i.registros, i.nodos, i.profundidad);
  const Punto3 a = i.cajamin, b = i.cajamax;
  std::printf("caja %g %g %g %g %g %g\n", a.x, a.y, a.z, b.x, b.y, b.z);
  return 0;
}

// A model is never written under a picture's name, where it would be taken for one.
void destinomodelo(const std::string& salida) {
  if (formatoimagen(salida))
    throw ErrorArgumentos{"a model cannot be written as a picture: " + salida +
                          " (render writes pictures)"};
}

int convertir(const std::string& entrada, const std::string& salida) {
  destinomodelo(salida);
  VentanaImagen ventana;
  Nucleo nucleo(ventana);
  if (!abrir(nucleo, entrada)) return 1;
  return guardar(nucleo, salida);
}

std::vector<std::string> partir(std::string_view texto, char separador) {
  std::vector<std::string> partes;
  for (size_t inicio = 0;;) {
    const size_t fin = texto.find(separador, inicio);
    partes.emplace_back(texto.substr(inicio, fin - inicio));
    if (fin == std::string_view::npos) return partes;
    inicio = fin + 1;
  }
}

Tamano leertamano(std::string_view texto, std::string_view opcion) {
  const auto partes = partir(texto, 'x');
  Tamano t;
  auto entero = [](const std::string& s, int& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && v > 0 && v <= 16384;
  };
  if (partes.size() != 2 || !entero(partes[0], t.ancho) || !entero(partes[1], t.alto))
    throw ErrorArgumentos{std::string(opcion) +
                          " takes WIDTHxHEIGHT, each from 1 to 16384: " + std::string(texto)};
  return t;
}

struct Opciones {
  std::optional<std::string> vector;
  std::optional<std::string> escala;
  bool encuadrar = false;
  Tamano tamano{300, 349};
  bool sombrear = false, cubo = false, visibles = false;
  std::optional<std::string> abrir, guardar, imagen;
  // The section view.
  std::optional<std::string> corte;
  Tamano tamanocorte{327, 349};
  std::optional<std::string> planocorte;
};

// The options that `permitidas` names, in any order.
Opciones leeropciones(const std::vector<std::string_view>& args,
                      std::initializer_list<std::string_view> permitidas) {
  Opciones o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    if (std::find(permitidas.begin(), permitidas.end(), a) == permitidas.end())
      throw ErrorArgumentos{"unknown option: " + std::string(a)};
    auto valor = [&]() -> std::string {
      if (i + 1 >= args.size()) throw ErrorArgumentos{std::string(a) + " needs a value"};
      return std::string(args[++i]);
    };
    if (a == "--sombrear") {
      o.sombrear = true;
    } else if (a == "--cubo") {
      o.cubo = true;
    } else if (a == "--encuadrar") {
      o.encuadrar = true;
    } else if (a == "--visibles") {
      o.visibles = true;
    } else if (a == "--escala") {
      o.escala = valor();
    } else if (a == "--tamano") {
      o.tamano = leertamano(valor(), a);
    } else if (a == "--vector") {
      o.vector = valor();
    } else if (a == "--abrir") {
      o.abrir = valor();
    } else if (a == "--guardar") {
      o.guardar = valor();
    } else if (a == "--imagen") {
      o.imagen = valor();
    } else if (a == "--corte") {
      o.corte = valor();
    } else if (a == "--tamano-corte") {
      o.tamanocorte = leertamano(valor(), a);
    } else if (a == "--plano-corte") {
      const std::string v = valor();
      const auto partes = partir(v, ',');
      if (partes.size() != 9)
        throw ErrorArgumentos{"--plano-corte takes X1,Y1,Z1,X2,Y2,Z2,X3,Y3,Z3: " + v};
      o.planocorte = partes[0] + "," + partes[1] + "," + partes[2] + " " + partes[3] + "," +
                     partes[4] + "," + partes[5] + " " + partes[6] + "," + partes[7] + "," +
                     partes[8];
    }
  }
  return o;
}

// The command an option gives, with the option's value as the words of its script line:
// words or values that the command refuses are bad arguments.
void aplicar(Nucleo& nucleo, std::string_view opcion, const std::string& linea) {
  Resultado<std::optional<Orden>> leida = leerlinea(linea);
  if (const auto* d = std::get_if<Desenlace>(&leida))
    throw ErrorArgumentos{std::string(opcion) + ": " + d->texto};
  const Desenlace d = nucleo.despachar(*std::get<std::optional<Orden>>(leida));
  if (!d.hizo()) throw ErrorArgumentos{std::string(opcion) + ": " + d.texto};
}

// The scale, then the framing, each when asked for.
void ponerzoom(Nucleo& nucleo, const Opciones& o) {
  if (o.escala) aplicar(nucleo, "--escala", "escala " + *o.escala);
  if (o.encuadrar) nucleo.despachar(orden("encuadrar"));
}

// What a picture's name asks for; the visible lines are only drawn as vectors.
PedidoImagen pedido(const std::string& salida, const Opciones& o) {
  const PedidoImagen p = pedidode(salida, o.visibles);
  if (p.visibles && p.formato == FormatoImagen::png)
    throw ErrorArgumentos{"--visibles writes SVG and PDF pictures only: " + salida};
  return p;
}

// Names no picture can be written under are found before any work is done.
void comprobarimagenes(const std::optional<std::string>& imagen, const Opciones& o) {
  if (imagen) pedido(*imagen, o);
  if (o.corte) pedido(*o.corte, o);
}

int escribir(const std::string& salida, const std::string& bytes) {
  if (escribirimagen(salida, bytes)) return 0;
  std::fprintf(stderr, "No se puede guardar el archivo\n");
  return 1;
}

// The main view's picture, then the section view's, each when asked for.
int escribirimagenes(VentanaImagen& ventana, const Nucleo& nucleo,
                     const std::optional<std::string>& imagen, const Opciones& o) {
  if (imagen &&
      escribir(*imagen, imagendevista(nucleo.escena, ventana.imagenes(), pedido(*imagen, o))) != 0)
    return 1;
  return o.corte ? escribir(*o.corte, ventana.imagendecorte(pedido(*o.corte, o))) : 0;
}

int dibujar(const std::string& entrada, const std::string& salida, const Opciones& o) {
  comprobarimagenes(salida, o);
  VentanaImagen ventana(o.tamano);
  ventana.fijartamanocorte(o.tamanocorte);
  Nucleo nucleo(ventana);
  Nucleo::Lote lote(nucleo);
  if (!abrir(nucleo, entrada)) return 1;
  nucleo.despachar(orden("sombrear", {o.sombrear}));
  aplicar(nucleo, "--vector", "vector " + o.vector.value_or("0,0,1"));
  if (o.cubo) nucleo.despachar(orden("cubo", {true}));
  ponerzoom(nucleo, o);
  // The dialog's accept draws the section by its plane; without one, "Cortar" does.
  if (o.planocorte)
    aplicar(nucleo, "--plano-corte", "corte " + *o.planocorte);
  else if (o.corte)
    nucleo.despachar(orden("cortar"));
  lote.terminar();
  return escribirimagenes(ventana, nucleo, salida, o);
}

std::optional<std::string> leertexto(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream s;
  s << f.rdbuf();
  if (f.bad()) return std::nullopt;
  return std::move(s).str();
}

int guion(const std::string& archivo, const Opciones& o) {
  comprobarimagenes(o.imagen, o);
  if (o.guardar) destinomodelo(*o.guardar);
  const std::optional<std::string> texto = leertexto(archivo);
  if (!texto) throw ErrorArgumentos{"cannot read the script " + archivo};
  auto leido = leerguion(*texto);
  if (const FalloGuion* f = std::get_if<FalloGuion>(&leido)) {
    std::fprintf(stderr, "%s:%d: %s\n", archivo.c_str(), f->linea, f->mensaje.c_str());
    return f->codigo;
  }
  VentanaImagen ventana(o.tamano);
  ventana.fijartamanocorte(o.tamanocorte);
  Nucleo nucleo(ventana);
  Nucleo::Lote lote(nucleo);
  nucleo.despachar(orden("sombrear", {o.sombrear}));
  if (o.abrir && !abrir(nucleo, *o.abrir)) return 1;
  std::vector<std::string> avisos;
  const auto& ordenes = std::get<std::vector<LineaGuion>>(leido);
  const std::optional<FalloGuion> f = ejecutarguion(nucleo, ordenes, &avisos);
  for (const std::string& a : avisos) std::fprintf(stderr, "%s\n", a.c_str());
  if (f) {
    std::fprintf(stderr, "%s:%d: %s\n", archivo.c_str(), f->linea, f->mensaje.c_str());
    return f->codigo;
  }
  if (o.vector) aplicar(nucleo, "--vector", "vector " + *o.vector);
  ponerzoom(nucleo, o);
  if (o.guardar && guardar(nucleo, *o.guardar) != 0) return 1;
  lote.terminar();
  return escribirimagenes(ventana, nucleo, o.imagen, o);
}

int ejecutar(const std::vector<std::string_view>& args) {
  if (args.empty()) throw ErrorArgumentos{"no command given (see --help)"};
  const std::string_view mandato = args[0];
  const std::vector<std::string_view> opciones(args.begin() + std::min<size_t>(args.size(), 3),
                                               args.end());
  if (mandato == "--help" && args.size() == 1) {
    std::fputs(ayuda, stdout);
    std::fputs(textotabla().c_str(), stdout);
    std::fputs(ayudafin, stdout);
    return 0;
  }
  if (mandato == "--version" && args.size() == 1) {
    std::printf("vorlan-cli %s\n", VORLAN_VERSION);
    return 0;
  }
  if (mandato == "comandos" && args.size() == 1) {
    std::fputs(textotabla().c_str(), stdout);
    return 0;
  }
  if (mandato == "info" && args.size() == 2) return info(std::string(args[1]));
  if (mandato == "convert" && args.size() == 3)
    return convertir(std::string(args[1]), std::string(args[2]));
  if (mandato == "render" && args.size() >= 3)
    return dibujar(std::string(args[1]), std::string(args[2]),
                   leeropciones(opciones, {"--vector", "--tamano", "--sombrear", "--cubo",
                                           "--escala", "--encuadrar", "--visibles", "--corte",
                                           "--tamano-corte", "--plano-corte"}));
  if (mandato == "guion" && args.size() >= 2)
    return guion(
        std::string(args[1]),
        leeropciones({args.begin() + 2, args.end()},
                     {"--abrir", "--guardar", "--imagen", "--tamano", "--sombrear", "--vector",
                      "--escala", "--encuadrar", "--visibles", "--corte", "--tamano-corte"}));
  throw ErrorArgumentos{"bad arguments for '" + std::string(mandato) + "' (see --help)"};
}

}  // namespace
}  // namespace vorlan

int main(int argc, char* argv[]) {
  // Pictures are painted into rasters and documents: no window system and no display are
  // needed.
  try {
    return vorlan::ejecutar({argv + 1, argv + argc});
  } catch (const vorlan::ErrorArgumentos& e) {
    std::fprintf(stderr, "vorlan-cli: %s\n", e.texto.c_str());
    return 2;
  }
}
