// vorlan-cli: opens, converts and pictures model files, and runs modelling scripts, from
// the command line with the same core the window program uses.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <exception>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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
    "       vorlan-cli render IN OUT.png [--vector X,Y,Z] [--tamano WxH] [--sombrear] [--cubo]\n"
    "                                    [--escala S] [--encuadrar]\n"
    "                                    [--corte OUT.png] [--tamano-corte WxH]\n"
    "                                    [--plano-corte X1,Y1,Z1,X2,Y2,Z2,X3,Y3,Z3]\n"
    "       vorlan-cli guion SCRIPT [--abrir IN] [--guardar OUT] [--imagen OUT.png]\n"
    "                               [--tamano WxH] [--sombrear] [--vector X,Y,Z]\n"
    "                               [--escala S] [--encuadrar]\n"
    "                               [--corte OUT.png] [--tamano-corte WxH]\n"
    "       vorlan-cli --help | --version\n"
    "\n"
    "Files are read and written as the program's Open and Save as do, in the format that\n"
    "the name's extension gives (any letter case): .obj is OBJ text; .stl, .ply, .off,\n"
    ".gltf, .glb, .3ds, .dae and .fbx are read through assimp, and .stl and .ply written\n"
    "(binary); every other name is the program's binary O3D format.\n"
    "info    prints the format read, the model's counts, its BSP tree and its bounding box.\n"
    "convert writes IN again as OUT.\n"
    "render  writes the main view's picture of IN as a PNG file (default view vector 0,0,1,\n"
    "        size 300x349, hidden-line faces, no view cube). Opening frames a model that\n"
    "        would show as a dot or not wholly. Once the view vector is set, --escala\n"
    "        shows a unit as S pixels (1e-06 to 1e+06) and --encuadrar then frames the\n"
    "        model as \"Encuadrar\" does. --corte writes the section view's picture as\n"
    "        well (size 327x349, at the main view's scale), cut as \"Cortar\" does once\n"
    "        the view is set, by the plane through the three view points of --plano-corte\n"
    "        (default the start-up plane, parallel to the screen through the world origin).\n"
    "guion   runs the commands of SCRIPT, one a line, on an empty model (or on IN), through\n"
    "        the window's own commands; then saves the model to OUT and writes the main\n"
    "        view's picture, after the view vector, the scale and the framing if they\n"
    "        are given, and the section view's picture as the script left it (--corte).\n"
    "        Numbers use '.'. Blank lines and lines starting with '#' are skipped.\n"
    "        Commands:\n";

constexpr const char* ayudafin =
    "\n"
    "Exit codes: 0 done, 1 a file or a command was refused (the program's message goes to\n"
    "standard error, for scripts as SCRIPT:LINE: message), 2 bad arguments or a script\n"
    "that is not well formed. A script that stops saves and writes nothing.\n";

struct ErrorArgumentos {
  std::string texto;
};

// The messages the program would show in a box go to standard error, one per line.
int fallo(const VentanaImagen& ventana) {
  for (const Mensaje& m : ventana.grabados.mensajes)
    (void)std::fprintf(stderr, "%s\n", m.texto.c_str());
  return 1;
}

void avisar(const VentanaImagen& ventana) {
  for (const Mensaje& m : ventana.grabados.avisos)
    (void)std::fprintf(stderr, "%s\n", m.texto.c_str());
}

// Faces a file left out are never silent.
void descartadas(const Nucleo& nucleo) {
  if (const uint32_t n = nucleo.escena.descartadas; n > 0)
    (void)std::fprintf(stderr, "caras descartadas %u\n", n);
}

int info(const std::string& archivo) {
  VentanaImagen ventana;
  Nucleo nucleo(ventana);
  if (!nucleo.AbrirArchivo(archivo)) return fallo(ventana);
  descartadas(nucleo);
  const Informe i = informe(nucleo.escena);
  std::printf("formato %.*s\n", int(i.formato.size()), i.formato.data());
  std::printf("puntos %u\nlineas %u\ncaras %u\nregistros %u\nnodos %u\nprofundidad %u\n", i.puntos,
              i.lineas, i.caras, i.registros, i.nodos, i.profundidad);
  const Punto3 a = i.cajamin, b = i.cajamax;
  std::printf("caja %g %g %g %g %g %g\n", a.x, a.y, a.z, b.x, b.y, b.z);
  return 0;
}

int convertir(const std::string& entrada, const std::string& salida) {
  VentanaImagen ventana;
  Nucleo nucleo(ventana);
  if (!nucleo.AbrirArchivo(entrada)) return fallo(ventana);
  descartadas(nucleo);
  if (!nucleo.GuardarArchivo(salida)) return fallo(ventana);
  avisar(ventana);
  return 0;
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

// A number for --escala; the scene says whether it lies within the scale's bounds.
double leerescala(const std::string& texto) {
  double v = 0;
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  if (r.ec != std::errc() || r.ptr != texto.data() + texto.size())
    throw ErrorArgumentos{"--escala takes a number: " + texto};
  return v;
}

struct Opciones {
  std::optional<std::array<std::string, 3>> vector;
  std::optional<double> escala;
  bool encuadrar = false;
  Tamano tamano{300, 349};
  bool sombrear = false, cubo = false;
  std::optional<std::string> abrir, guardar, imagen;
  // The section view.
  std::optional<std::string> corte;
  Tamano tamanocorte{327, 349};
  std::optional<std::array<std::string, 9>> planocorte;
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
    } else if (a == "--escala") {
      o.escala = leerescala(valor());
    } else if (a == "--tamano") {
      o.tamano = leertamano(valor(), a);
    } else if (a == "--vector") {
      const std::string v = valor();
      const auto partes = partir(v, ',');
      if (partes.size() != 3) throw ErrorArgumentos{"--vector takes X,Y,Z: " + v};
      o.vector = {partes[0], partes[1], partes[2]};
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
      o.planocorte.emplace();
      std::copy(partes.begin(), partes.end(), o.planocorte->begin());
    }
  }
  return o;
}

// A command run with an option's texts: texts that the command refuses are bad arguments.
template <typename Comando>
void conopcion(const VentanaImagen& ventana, std::string_view opcion, Comando comando) {
  const size_t antes = ventana.grabados.mensajes.size();
  try {
    comando();
  } catch (const ErrorConversion& e) {
    throw ErrorArgumentos{std::string(opcion) + ": " + e.what()};
  }
  if (ventana.grabados.mensajes.size() != antes)
    throw ErrorArgumentos{std::string(opcion) + ": " + ventana.grabados.mensajes[antes].texto};
}

// "Vector de visión" with the option's texts.
void ponervector(Nucleo& nucleo, const VentanaImagen& ventana,
                 const std::array<std::string, 3>& vector) {
  conopcion(ventana, "--vector", [&] { nucleo.BotonvisionClick(vector); });
}

// The scale, then the framing, each when asked for.
void ponerzoom(Nucleo& nucleo, const Opciones& o) {
  if (o.escala && !nucleo.fijarescala(*o.escala))
    throw ErrorArgumentos{"--escala takes a scale from 1e-06 to 1e+06"};
  if (o.encuadrar) nucleo.Encuadrar1Click();
}

int escribirpng(const Raster& imagen, const std::string& salida) {
  if (guardarpng(imagen, QString::fromStdString(salida))) return 0;
  (void)std::fprintf(stderr, "No se puede guardar el archivo\n");
  return 1;
}

// The main view's picture, then the section view's, each when asked for.
int escribirimagenes(const VentanaImagen& ventana, const std::optional<std::string>& imagen,
                     const std::optional<std::string>& corte) {
  if (imagen && escribirpng(ventana.imagenmapa(), *imagen) != 0) return 1;
  return corte ? escribirpng(ventana.imagencorte(), *corte) : 0;
}

int dibujar(const std::string& entrada, const std::string& salida, const Opciones& o) {
  VentanaImagen ventana(o.tamano);
  ventana.fijartamanocorte(o.tamanocorte);
  Nucleo nucleo(ventana);
  if (!nucleo.AbrirArchivo(entrada)) return fallo(ventana);
  nucleo.escena.sombrear = o.sombrear;
  ponervector(nucleo, ventana, o.vector.value_or(std::array<std::string, 3>{"0", "0", "1"}));
  if (o.cubo) nucleo.VistasAceptar(true);
  ponerzoom(nucleo, o);
  // The dialog's accept draws the section by its plane; without one, "Cortar" does.
  if (o.planocorte)
    conopcion(ventana, "--plano-corte", [&] { nucleo.CorteAceptar(*o.planocorte); });
  else if (o.corte)
    nucleo.BotoncortarClick();
  return escribirimagenes(ventana, salida, o.corte);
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
  const std::optional<std::string> texto = leertexto(archivo);
  if (!texto) throw ErrorArgumentos{"cannot read the script " + archivo};
  auto leido = leerguion(*texto);
  if (const FalloGuion* f = std::get_if<FalloGuion>(&leido)) {
    (void)std::fprintf(stderr, "%s:%d: %s\n", archivo.c_str(), f->linea, f->mensaje.c_str());
    return f->codigo;
  }
  VentanaImagen ventana(o.tamano);
  ventana.fijartamanocorte(o.tamanocorte);
  Nucleo nucleo(ventana);
  nucleo.escena.sombrear = o.sombrear;
  if (o.abrir && !nucleo.AbrirArchivo(*o.abrir)) return fallo(ventana);
  const auto& ordenes = std::get<std::vector<Orden>>(leido);
  if (const std::optional<FalloGuion> f = ejecutarguion(nucleo, ventana.grabados, ordenes)) {
    avisar(ventana);
    (void)std::fprintf(stderr, "%s:%d: %s\n", archivo.c_str(), f->linea, f->mensaje.c_str());
    return f->codigo;
  }
  if (o.vector) ponervector(nucleo, ventana, *o.vector);
  ponerzoom(nucleo, o);
  if (o.guardar && !nucleo.GuardarArchivo(*o.guardar)) return fallo(ventana);
  avisar(ventana);
  return escribirimagenes(ventana, o.imagen, o.corte);
}

int ejecutar(const std::vector<std::string_view>& args) {
  if (args.empty()) throw ErrorArgumentos{"no command given (see --help)"};
  const std::string_view orden = args[0];
  const std::vector<std::string_view> opciones(
      args.begin() + std::min<std::ptrdiff_t>(std::ssize(args), 3), args.end());
  if (orden == "--help" && args.size() == 1) {
    (void)std::fputs(ayuda, stdout);
    (void)std::fputs(std::string(ayudaguion()).c_str(), stdout);
    (void)std::fputs(ayudafin, stdout);
    return 0;
  }
  if (orden == "--version" && args.size() == 1) {
    std::printf("vorlan-cli %s\n", VORLAN_VERSION);
    return 0;
  }
  if (orden == "info" && args.size() == 2) return info(std::string(args[1]));
  if (orden == "convert" && args.size() == 3)
    return convertir(std::string(args[1]), std::string(args[2]));
  if (orden == "render" && args.size() >= 3)
    return dibujar(
        std::string(args[1]), std::string(args[2]),
        leeropciones(opciones, {"--vector", "--tamano", "--sombrear", "--cubo", "--escala",
                                "--encuadrar", "--corte", "--tamano-corte", "--plano-corte"}));
  if (orden == "guion" && args.size() >= 2)
    return guion(std::string(args[1]), leeropciones({args.begin() + 2, args.end()},
                                                    {"--abrir", "--guardar", "--imagen", "--tamano",
                                                     "--sombrear", "--vector", "--escala",
                                                     "--encuadrar", "--corte", "--tamano-corte"}));
  throw ErrorArgumentos{"bad arguments for '" + std::string(orden) + "' (see --help)"};
}

}  // namespace
}  // namespace vorlan

int main(int argc, char* argv[]) {
  // Pictures are painted into rasters: no window system and no display are needed.
  try {
    const int codigo = vorlan::ejecutar({argv + 1, argv + argc});
    // Output that could not be written is a failure too (a full disk, a closed pipe).
    if (std::fflush(stdout) != 0) {
      (void)std::fputs("vorlan-cli: cannot write the output\n", stderr);
      return 1;
    }
    return codigo;
  } catch (const vorlan::ErrorArgumentos& e) {
    (void)std::fprintf(stderr, "vorlan-cli: %s\n", e.texto.c_str());
    return 2;
  } catch (const std::exception& e) {
    // Out of memory, or a failure of the system: told, never a crash.
    (void)std::fprintf(stderr, "vorlan-cli: %s\n", e.what());
    return 1;
  } catch (...) {
    (void)std::fputs("vorlan-cli: unexpected failure\n", stderr);
    return 1;
  }
}
