// vorlan-cli: opens, converts and pictures model files from the command line, with the
// same core the window program uses.
#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ventanaimagen.h"
#include "hidden/arbol.h"
#include "model/numeros.h"
#include "view/nucleo.h"

namespace vorlan {
namespace {

constexpr const char* ayuda =
    "Usage: vorlan-cli info FILE\n"
    "       vorlan-cli convert IN OUT\n"
    "       vorlan-cli render IN OUT.png [--vector X,Y,Z] [--tamano WxH] [--sombrear] [--cubo]\n"
    "       vorlan-cli --help | --version\n"
    "\n"
    "Files are read and written as the program's Open and Save as do: a name ending in\n"
    ".obj (any letter case) is OBJ text, every other name the binary O3D format.\n"
    "info    prints the model's counts, its BSP tree and its bounding box.\n"
    "convert writes IN again as OUT.\n"
    "render  writes the main view's picture of IN as a PNG file (default view vector 0,0,1,\n"
    "        size 300x349, hidden-line faces, no view cube).\n"
    "Exit codes: 0 done, 1 a file was refused or could not be written, 2 bad arguments.\n";

struct ErrorArgumentos {
  std::string texto;
};

// The messages the program would show in a box go to standard error, one per line.
int fallo(VentanaImagen& ventana) {
  for (const auto& m : ventana.mensajes) std::fprintf(stderr, "%s\n", m.texto.c_str());
  return 1;
}

int info(const std::string& archivo) {
  VentanaImagen ventana;
  Nucleo nucleo(ventana);
  if (!nucleo.AbrirArchivo(archivo)) return fallo(ventana);
  const Escena& e = nucleo.escena;
  const MedidasArbol medidas = medirarbol(e.arbol);
  std::printf("puntos %u\nlineas %u\ncaras %u\nregistros %u\nnodos %u\nprofundidad %u\n",
              e.modelo.puntos().cuenta() / 3, e.modelo.lineas().cuenta() / 2, e.modelo.numcaras(),
              e.modelo.totalcaras(), medidas.nodos, medidas.profundidad);
  const Punto3 a = e.cubo.cajamin, b = e.cubo.cajamax;
  std::printf("caja %g %g %g %g %g %g\n", a.x, a.y, a.z, b.x, b.y, b.z);
  return 0;
}

int convertir(const std::string& entrada, const std::string& salida) {
  VentanaImagen ventana;
  Nucleo nucleo(ventana);
  if (!nucleo.AbrirArchivo(entrada) || !nucleo.GuardarArchivo(salida)) return fallo(ventana);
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

Tamano leertamano(std::string_view texto) {
  const auto partes = partir(texto, 'x');
  Tamano t;
  auto entero = [](const std::string& s, int& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && v > 0 && v <= 16384;
  };
  if (partes.size() != 2 || !entero(partes[0], t.ancho) || !entero(partes[1], t.alto))
    throw ErrorArgumentos{"--tamano takes WIDTHxHEIGHT, each from 1 to 16384: " +
                          std::string(texto)};
  return t;
}

struct OpcionesDibujo {
  std::array<std::string, 3> vector{"0", "0", "1"};
  Tamano tamano{300, 349};
  bool sombrear = false, cubo = false;
};

OpcionesDibujo leeropciones(const std::vector<std::string_view>& args) {
  OpcionesDibujo o;
  for (size_t i = 0; i < args.size(); ++i) {
    auto valor = [&]() -> std::string_view {
      if (i + 1 >= args.size()) throw ErrorArgumentos{std::string(args[i]) + " needs a value"};
      return args[++i];
    };
    if (args[i] == "--sombrear") {
      o.sombrear = true;
    } else if (args[i] == "--cubo") {
      o.cubo = true;
    } else if (args[i] == "--tamano") {
      o.tamano = leertamano(valor());
    } else if (args[i] == "--vector") {
      const std::string_view v = valor();
      const auto partes = partir(v, ',');
      if (partes.size() != 3) throw ErrorArgumentos{"--vector takes X,Y,Z: " + std::string(v)};
      for (size_t k = 0; k < 3; ++k) o.vector[k] = partes[k];
    } else {
      throw ErrorArgumentos{"unknown option: " + std::string(args[i])};
    }
  }
  return o;
}

int dibujar(const std::string& entrada, const std::string& salida, const OpcionesDibujo& o) {
  VentanaImagen ventana(o.tamano);
  Nucleo nucleo(ventana);
  if (!nucleo.AbrirArchivo(entrada)) return fallo(ventana);
  nucleo.escena.sombrear = o.sombrear;
  try {
    nucleo.BotonvisionClick(o.vector);
  } catch (const ErrorConversion& e) {
    throw ErrorArgumentos{std::string("--vector: ") + e.what()};
  }
  if (!ventana.mensajes.empty()) throw ErrorArgumentos{"--vector: " + ventana.mensajes[0].texto};
  if (o.cubo) nucleo.VistasAceptar(true);
  if (!ventana.imagenmapa().save(QString::fromStdString(salida), "PNG")) {
    std::fprintf(stderr, "No se puede guardar el archivo\n");
    return 1;
  }
  return 0;
}

int ejecutar(const std::vector<std::string_view>& args) {
  if (args.empty()) throw ErrorArgumentos{"no command given (see --help)"};
  const std::string_view orden = args[0];
  if (orden == "--help" && args.size() == 1) {
    std::fputs(ayuda, stdout);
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
    return dibujar(std::string(args[1]), std::string(args[2]),
                   leeropciones({args.begin() + 3, args.end()}));
  throw ErrorArgumentos{"bad arguments for '" + std::string(orden) + "' (see --help)"};
}

}  // namespace
}  // namespace vorlan

int main(int argc, char* argv[]) {
  // Pictures are painted into QImages: no window system and no display are needed.
  try {
    return vorlan::ejecutar({argv + 1, argv + argc});
  } catch (const vorlan::ErrorArgumentos& e) {
    std::fprintf(stderr, "vorlan-cli: %s\n", e.texto.c_str());
    return 2;
  }
}
