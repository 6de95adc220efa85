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

#include "escena/exportar.h"
#include "escena/guion.h"
#include "escena/informe.h"
#include "escena/nucleo.h"
#include "qt/lienzoqimage.h"
#include "qt/ventanaimagen.h"

namespace vorlan {
namespace {

// Runs one command per process and turns its result into the exit code. ejecutar picks the command
// by its name and argument count; info, convertir, dibujar and guion then each make a
// VentanaImagen and a Nucleo that works on it, and send their work to the core as orders. Bad
// arguments are thrown as ErrorArgumentos from wherever they are found and become code 2 in main,
// while a refused file prints its message and returns 1. Where pictures are asked for, their names
// are checked before a model is opened.
constexpr const char* ayuda =
    "Uso: vorlan-cli info ARCHIVO\n"
    "     vorlan-cli convert ENTRADA SALIDA\n"
    "     vorlan-cli render ENTRADA SALIDA [--vector X,Y,Z] [--tamano ANCHOxALTO]\n"
    "                [--sombrear] [--cubo] [--escala S] [--encuadrar] [--visibles]\n"
    "                [--arbol | --profundidad]\n"
    "                [--corte CORTE] [--tamano-corte ANCHOxALTO]\n"
    "                [--plano-corte X1,Y1,Z1,X2,Y2,Z2,X3,Y3,Z3]\n"
    "     vorlan-cli guion GUION [--abrir ENTRADA] [--guardar SALIDA] [--imagen IMAGEN]\n"
    "                [--tamano ANCHOxALTO] [--sombrear] [--vector X,Y,Z] [--escala S]\n"
    "                [--encuadrar] [--visibles] [--arbol | --profundidad] [--corte CORTE]\n"
    "                [--tamano-corte ANCHOxALTO]\n"
    "     vorlan-cli comandos\n"
    "     vorlan-cli --help | --version\n"
    "\n"
    "Los archivos se leen y se escriben como lo hacen «Abrir» y «Guardar como» del programa,\n"
    "en el formato que da la extensión del nombre (en mayúsculas o minúsculas): .obj es\n"
    "texto OBJ; .stl, .ply, .off, .gltf, .glb, .3ds, .dae y .fbx se leen con assimp, y .stl\n"
    "y .ply se escriben (binarios); cualquier otro nombre es el formato binario O3D.\n"
    "Las imágenes se escriben en SVG para .svg, PDF para .pdf y PNG para cualquier otro\n"
    "nombre; con --visibles, las imágenes SVG y PDF son solo las partes visibles de las\n"
    "aristas y las líneas de la imagen sin sombrear, líneas sin relleno.\n"
    "info     escribe el formato leído, las cuentas del modelo, su árbol BSP, su caja, el\n"
    "         número de sólidos, su volumen (o las aristas que los dejan abiertos) y el área\n"
    "         de las caras.\n"
    "convert  escribe ENTRADA de nuevo como SALIDA, un modelo: el nombre de una imagen\n"
    "         (.png, .svg, .pdf) se rechaza.\n"
    "render   escribe la imagen de la vista principal de ENTRADA (vector de visión 0,0,1,\n"
    "         tamaño 300x349, caras sin sombrear, sin cubo de vistas).\n"
    "         Al abrir se encuadra un modelo que se vería como un punto o no entero. Puesto\n"
    "         el vector de visión, --escala muestra una unidad como S píxeles (de 1e-06 a\n"
    "         1e+06) y --encuadrar encuadra luego el modelo como «Encuadrar». --corte\n"
    "         escribe también la imagen de la vista de la sección (327x349, a la escala de\n"
    "         la vista principal), cortada como «Cortar» una vez puesta la vista, por el\n"
    "         plano de los tres puntos de la vista de --plano-corte (sin él, el plano del\n"
    "         arranque, paralelo a la pantalla por el origen).\n"
    "         Los modelos de hasta 200000 caras se dibujan por su árbol BSP, los mayores (y\n"
    "         los demasiado complejos para él) por profundidad; --arbol y --profundidad\n"
    "         eligen.\n"
    "guion    ejecuta las órdenes de GUION, una por línea, sobre un modelo vacío (o sobre\n"
    "         ENTRADA) con las órdenes de la propia ventana; luego guarda el modelo en\n"
    "         SALIDA (no el nombre de una imagen) y escribe la imagen de la vista principal,\n"
    "         tras el vector de visión, la escala y el encuadre si se dan, y la de la sección\n"
    "         como la dejó el guion (--corte). Los números llevan «.». Se saltan las líneas\n"
    "         vacías y las que empiezan por «#».\n"
    "comandos escribe la tabla de órdenes: cada acción de la ventana, como la toma un guion,\n"
    "         una por línea con sus argumentos y lo que hace:\n";

// Kept apart from ayuda because --help prints the table of commands between the two.
constexpr const char* ayudafin =
    "\n"
    "Códigos de salida: 0 hecho; 1 un archivo o una orden rechazados (el mensaje del\n"
    "programa va a la salida de errores, para los guiones como GUION:LÍNEA: mensaje); 2\n"
    "argumentos incorrectos o un guion mal formado. Un guion que se detiene no guarda ni\n"
    "escribe nada.\n";

// Not derived from std::exception, so main needs a catch of its own for it and can give it another
// exit code.
struct ErrorArgumentos {
  std::string texto;
};

// Prints what a command came to: its message on standard error unless it was done.
void contar(const Desenlace& d) {
  // An outcome other than hecho is printed even when hizo() is true, which is how guardar can warn
  // and still return 0.
  if (d.tipo != Desenlace::Tipo::hecho) (void)std::fprintf(stderr, "%s\n", d.texto.c_str());
}

// Faces a file left out are never silent, nor is a model drawn by depth.
void descartadas(const Nucleo& nucleo, const Desenlace& d) {
  if (const uint32_t n = nucleo.escena.descartadas; n > 0)
    (void)std::fprintf(stderr, "caras descartadas %u\n", n);
  // An estado without a value compares unequal, so it is dereferenced only when it holds the text.
  if (d.estado == vistaporprofundidad) (void)std::fprintf(stderr, "%s\n", d.estado->c_str());
}

// Opens the file as "Abrir" does: false, after its message, when it is refused.
bool abrir(Nucleo& nucleo, const std::string& archivo) {
  // The order is the one a script line would give, so files are refused here by the same rules as
  // in a script.
  const Desenlace d = nucleo.despachar(orden("abrir", {archivo}));
  if (!d.hizo()) {
    contar(d);
    return false;
  }
  descartadas(nucleo, d);
  return true;
}

// Saves as "Guardar como" does: the exit code, after the message or the warning.
int guardar(Nucleo& nucleo, const std::string& archivo) {
  const Desenlace d = nucleo.despachar(orden("guardar", {archivo}));
  contar(d);
  return d.hizo() ? 0 : 1;
}

// Prints one name and its values per line. The model goes through the same abrir as in the other
// commands, so discarded faces are reported on standard error and do not mix with these lines.
int info(const std::string& archivo) {
  VentanaImagen ventana;
  Nucleo nucleo(ventana);
  if (!abrir(nucleo, archivo)) return 1;
  const Informe i = informe(nucleo.escena);
  // The precision limits how much is printed, so formato needs no closing null.
  std::printf("formato %.*s\n", int(i.formato.size()), i.formato.data());
  std::printf("puntos %u\nlineas %u\ncaras %u\nregistros %u\nnodos %u\nprofundidad %u\n", i.puntos,
              i.lineas, i.caras, i.registros, i.nodos, i.profundidad);
  const Punto3 a = i.cajamin, b = i.cajamax;
  // %g keeps six significant digits; the volume and the area below keep nine.
  std::printf("caja %g %g %g %g %g %g\n", a.x, a.y, a.z, b.x, b.y, b.z);
  const Medidas& m = i.medidas;
  std::printf("solidos %u\n", m.solidos);
  // A solid's volume is optional: without it the line is "abierto" with the count in abiertas, so
  // a reader of the output must expect either name.
  if (m.volumen)
    std::printf("volumen %.9g\n", *m.volumen);
  else
    std::printf("abierto %u\n", m.abiertas);
  std::printf("area %.9g\n", m.area);
  return 0;
}

// A model is never written under a picture's name, where it would be taken for one.
void destinomodelo(const std::string& salida) {
  // Thrown and not returned, so convert casa.obj casa.svg ends with code 2.
  if (formatoimagen(salida))
    throw ErrorArgumentos{"un modelo no se escribe con el nombre de una imagen: " + salida +
                          " (las imágenes las escribe render)"};
}

int convertir(const std::string& entrada, const std::string& salida) {
  // Checked first, so a bad output name is reported without reading the input.
  destinomodelo(salida);
  VentanaImagen ventana;
  Nucleo nucleo(ventana);
  // What is saved needs no tree: the pieces it would cut are never written.
  nucleo.maximocarasarbol = 0;
  if (!abrir(nucleo, entrada)) return 1;
  return guardar(nucleo, salida);
}

// Splits at each separator and keeps empty parts: "1,,2" gives "1", "" and "2", and an empty text
// gives one empty part. Callers can therefore check the form by counting the parts.
std::vector<std::string> partir(std::string_view texto, char separador) {
  std::vector<std::string> partes;
  for (size_t inicio = 0;;) {
    const size_t fin = texto.find(separador, inicio);
    // When no separator is left, fin is npos and the length is far too large; substr cuts it at
    // the end of the text.
    partes.emplace_back(texto.substr(inicio, fin - inicio));
    if (fin == std::string_view::npos) return partes;
    // After a closing separator inicio equals the text's size, which find and substr both accept:
    // the last part is then empty.
    inicio = fin + 1;
  }
}

// Reads "640x480" as ancho 640 and alto 480. The separator is a small x: "640X480" is a single
// part and is refused, as is "640x480x2" with three.
Tamano leertamano(std::string_view texto, std::string_view opcion) {
  const auto partes = partir(texto, 'x');
  Tamano t;
  auto entero = [](const std::string& s, int& v) {
    // from_chars stops at the first character that is not a digit, so r.ptr must reach the end to
    // refuse "12a". A number too large for int is caught by r.ec, and "-5" parses but fails the
    // range.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && v > 0 && v <= 16384;
  };
  // The count is tested first, which keeps partes[0] and partes[1] within the vector.
  if (partes.size() != 2 || !entero(partes[0], t.ancho) || !entero(partes[1], t.alto))
    throw ErrorArgumentos{std::string(opcion) +
                          " lleva ANCHOxALTO, cada uno de 1 a 16384: " + std::string(texto)};
  return t;
}

// The options of render and guion together; the list given to leeropciones decides which of them a
// command takes. An optional without a value means the option was not given.
struct Opciones {
  // Left empty, render uses 0,0,1 while guion keeps the view its script left.
  std::optional<std::string> vector;
  // Kept as text because aplicar makes it part of a script line, whose own rules check the number.
  std::optional<std::string> escala;
  bool encuadrar = false;
  Tamano tamano{300, 349};
  bool sombrear = false, cubo = false, visibles = false;
  // The pictures' painter: by the count of faces, or the one asked for.
  enum class Pintura { segun, arbol, profundidad } pintura = Pintura::segun;
  // Read by guion alone: render takes its input and output by position.
  std::optional<std::string> abrir, guardar, imagen;
  // The section view.
  std::optional<std::string> corte;
  // The same size as imagen2_ has in the window's own view of the section.
  Tamano tamanocorte{327, 349};
  std::optional<std::string> planocorte;
};

// The options that `permitidas` names, in any order.
Opciones leeropciones(const std::vector<std::string_view>& args,
                      std::initializer_list<std::string_view> permitidas) {
  Opciones o;
  // valor moves i too, so an option's value is not read again as an option.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    // This test comes before the chain below, so an option that another command takes is refused
    // here: render does not accept --guardar.
    if (std::find(permitidas.begin(), permitidas.end(), a) == permitidas.end())
      throw ErrorArgumentos{"opción desconocida: " + std::string(a)};
    // Takes the next argument whatever it looks like: in "--corte --cubo" the picture's name is
    // "--cubo". a was copied before i moves, so messages still name the option.
    auto valor = [&]() -> std::string {
      if (i + 1 >= args.size()) throw ErrorArgumentos{std::string(a) + " necesita un valor"};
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
    } else if (a == "--arbol" || a == "--profundidad") {
      // segun doubles as "none chosen yet", so a painter can be chosen only once.
      if (o.pintura != Opciones::Pintura::segun)
        throw ErrorArgumentos{"--arbol y --profundidad no van juntas"};
      o.pintura = a == "--arbol" ? Opciones::Pintura::arbol : Opciones::Pintura::profundidad;
    } else if (a == "--escala") {
      o.escala = valor();
    } else if (a == "--tamano") {
      // The string from valor is a temporary that lives until this statement ends; leertamano
      // returns numbers and keeps no view of it.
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
      // Only the count is checked here; whether the parts are numbers is left to the "corte"
      // command.
      if (partes.size() != 9)
        throw ErrorArgumentos{"--plano-corte lleva X1,Y1,Z1,X2,Y2,Z2,X3,Y3,Z3: " + v};
      // The command wants three points separated by spaces: "0,0,0,1,0,0,0,1,0" becomes "0,0,0
      // 1,0,0 0,1,0".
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
  // Two steps can refuse the line, the reading and the order itself. Both end as ErrorArgumentos
  // with the option's name in front, so the user sees which option to correct.
  Resultado<std::optional<Orden>> leida = leerlinea(linea);
  if (const auto* d = std::get_if<Desenlace>(&leida))
    throw ErrorArgumentos{std::string(opcion) + ": " + d->texto};
  // The optional is dereferenced untested, so linea has to hold a command; the callers put its
  // word in front, such as "escala ".
  const Desenlace d = nucleo.despachar(*std::get<std::optional<Orden>>(leida));
  if (!d.hizo()) throw ErrorArgumentos{std::string(opcion) + ": " + d.texto};
}

// The most faces of a model opened that gets a tree, for the painter the options ask for.
uint32_t carasarbol(const Opciones& o) {
  switch (o.pintura) {
    case Opciones::Pintura::arbol:
      // No 32-bit count of faces is above this, so the limit excludes nothing.
      return UINT32_MAX;
    case Opciones::Pintura::profundidad:
      // One face is already above the limit, so a model that has faces goes to the painter by
      // depth.
      return 0;
    case Opciones::Pintura::segun:
      break;
  }
  return maximocarasimagen;
}

// The scale, then the framing, each when asked for.
void ponerzoom(Nucleo& nucleo, const Opciones& o) {
  if (o.escala) aplicar(nucleo, "--escala", "escala " + *o.escala);
  // Sent directly and not through aplicar, since it carries no value of the user's that could be a
  // bad argument.
  if (o.encuadrar) nucleo.despachar(orden("encuadrar"));
}

// What a picture's name asks for; the visible lines are only drawn as vectors.
PedidoImagen pedido(const std::string& salida, const Opciones& o) {
  // With --visibles, casa.svg passes and casa.png throws.
  const PedidoImagen p = pedidode(salida, o.visibles);
  if (p.visibles && p.formato == FormatoImagen::png)
    throw ErrorArgumentos{"--visibles solo escribe imágenes SVG y PDF: " + salida};
  return p;
}

// Names no picture can be written under are found before any work is done.
void comprobarimagenes(const std::optional<std::string>& imagen, const Opciones& o) {
  // The results are dropped: the calls are made for what they throw, and the names are turned into
  // requests again when writing.
  if (imagen) pedido(*imagen, o);
  if (o.corte) pedido(*o.corte, o);
}

int escribir(const std::string& salida, const std::string& bytes) {
  // The caller's exit code is settled here: 0 when the bytes were written, otherwise 1 after a
  // message.
  if (escribirimagen(salida, bytes)) return 0;
  (void)std::fprintf(stderr, "No se puede guardar el archivo\n");
  return 1;
}

// The main view's picture, then the section view's, each when asked for.
int escribirimagenes(VentanaImagen& ventana, const Nucleo& nucleo,
                     const std::optional<std::string>& imagen, const Opciones& o) {
  // If the main picture cannot be written the section is not tried, and the main one stays on disk
  // when only the section fails.
  if (imagen &&
      escribir(*imagen, imagendevista(nucleo.escena, ventana.imagenes(), pedido(*imagen, o))) != 0)
    return 1;
  return o.corte ? escribir(*o.corte, ventana.imagendecorte(pedido(*o.corte, o))) : 0;
}

// The order of the steps matters: the view vector is set before the scale and the framing, and the
// section is cut last, once the view is in place. The pictures are taken only after the batch has
// ended.
int dibujar(const std::string& entrada, const std::string& salida, const Opciones& o) {
  comprobarimagenes(salida, o);
  VentanaImagen ventana(o.tamano);
  // Set before there is a core, so the section's size is in force for whatever it draws.
  ventana.fijartamanocorte(o.tamanocorte);
  Nucleo nucleo(ventana);
  // The batch covers the opening and all the orders of the view. An early return leaves it to its
  // destructor.
  Nucleo::Lote lote(nucleo);
  // The limit applies to a model as it is opened, so it has to be set before abrir.
  nucleo.maximocarasarbol = carasarbol(o);
  if (!abrir(nucleo, entrada)) return 1;
  // Sent with false too, so the shading does not depend on the core's initial state.
  nucleo.despachar(orden("sombrear", {o.sombrear}));
  // A vector the command refuses, unlike a refused file, counts as a bad argument and gives code
  // 2.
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

// No value means that the file could not be read; an empty file gives an empty string.
std::optional<std::string> leertexto(const std::string& ruta) {
  // Binary mode keeps the bytes as they are, without conversion of line ends.
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream s;
  // With an empty file nothing is inserted and s is marked as failed, not f, so the test below
  // still passes.
  s << f.rdbuf();
  if (f.bad()) return std::nullopt;
  return std::move(s).str();
}

int guion(const std::string& archivo, const Opciones& o) {
  // Both kinds of output name are checked before the script is read, so a long script does not run
  // only to be refused at the end.
  comprobarimagenes(o.imagen, o);
  if (o.guardar) destinomodelo(*o.guardar);
  const std::optional<std::string> texto = leertexto(archivo);
  if (!texto) throw ErrorArgumentos{"no se puede leer el guion " + archivo};
  // The whole script is read before any order runs: a malformed last line stops it with nothing
  // done.
  auto leido = leerguion(*texto);
  if (const FalloGuion* f = std::get_if<FalloGuion>(&leido)) {
    (void)std::fprintf(stderr, "%s:%d: %s\n", archivo.c_str(), f->linea, f->mensaje.c_str());
    return f->codigo;
  }
  VentanaImagen ventana(o.tamano);
  ventana.fijartamanocorte(o.tamanocorte);
  Nucleo nucleo(ventana);
  Nucleo::Lote lote(nucleo);
  // Only the starting state: the script's own orders come later and may change it.
  nucleo.despachar(orden("sombrear", {o.sombrear}));
  nucleo.maximocarasarbol = carasarbol(o);
  // abrir has already printed the reason, so only the code is left to return.
  if (o.abrir && !abrir(nucleo, *o.abrir)) return 1;
  EcosGuion ecos;
  const auto& ordenes = std::get<std::vector<LineaGuion>>(leido);
  const std::optional<FalloGuion> f = ejecutarguion(nucleo, ordenes, &ecos);
  // Echoes are printed before the failure is looked at, so those gathered up to the failing line
  // are shown too.
  for (const std::string& a : ecos.avisos) (void)std::fprintf(stderr, "%s\n", a.c_str());
  for (const std::string& s : ecos.salidas) (void)std::printf("%s\n", s.c_str());
  if (f) {
    (void)std::fprintf(stderr, "%s:%d: %s\n", archivo.c_str(), f->linea, f->mensaje.c_str());
    // Returning here skips both guardar and the pictures, so a script that stops leaves no output
    // file.
    return f->codigo;
  }
  // Faces the script made went into the tree; a picture of more than the painter takes is
  // drawn by depth.
  if (nucleo.escena.modelo.numcaras() > carasarbol(o)) nucleo.escena.pintor = Pintor::profundidad;
  // Applied only when given, after the script, so that it overrides the view the script left.
  if (o.vector) aplicar(nucleo, "--vector", "vector " + *o.vector);
  ponerzoom(nucleo, o);
  // The model is saved before the pictures; if that fails, none is written.
  if (o.guardar && guardar(nucleo, *o.guardar) != 0) return 1;
  lote.terminar();
  return escribirimagenes(ventana, nucleo, o.imagen, o);
}

int ejecutar(const std::vector<std::string_view>& args) {
  // args[0] below needs at least one argument.
  if (args.empty()) throw ErrorArgumentos{"falta la orden (vorlan-cli --help da el uso)"};
  const std::string_view mandato = args[0];
  // Options start at the fourth word, after the command and its two files. min keeps the iterator
  // in range: with two arguments it gives args.end() and an empty list.
  const std::vector<std::string_view> opciones(
      args.begin() + std::min<std::ptrdiff_t>(std::ssize(args), 3), args.end());
  // The exact count makes "--help algo" fall through to the error at the end.
  if (mandato == "--help" && args.size() == 1) {
    (void)std::fputs(ayuda, stdout);
    (void)std::fputs(textotabla().c_str(), stdout);
    (void)std::fputs(ayudafin, stdout);
    return 0;
  }
  if (mandato == "--version" && args.size() == 1) {
    (void)std::printf("vorlan-cli %s\n", VORLAN_VERSION);
    return 0;
  }
  if (mandato == "comandos" && args.size() == 1) {
    (void)std::fputs(textotabla().c_str(), stdout);
    return 0;
  }
  // The counts are part of the choice, so "info" with no file also reaches the final error, which
  // names the command.
  if (mandato == "info" && args.size() == 2) return info(std::string(args[1]));
  if (mandato == "convert" && args.size() == 3)
    return convertir(std::string(args[1]), std::string(args[2]));
  if (mandato == "render" && args.size() >= 3)
    return dibujar(
        std::string(args[1]), std::string(args[2]),
        leeropciones(opciones, {"--vector", "--tamano", "--sombrear", "--cubo", "--escala",
                                "--encuadrar", "--visibles", "--corte", "--tamano-corte",
                                "--plano-corte", "--arbol", "--profundidad"}));
  // Its options start one word earlier than render's, since guion takes a single file by position.
  // The test of the size keeps begin() + 2 within the vector.
  if (mandato == "guion" && args.size() >= 2)
    return guion(std::string(args[1]),
                 leeropciones({args.begin() + 2, args.end()},
                              {"--abrir", "--guardar", "--imagen", "--tamano", "--sombrear",
                               "--vector", "--escala", "--encuadrar", "--visibles", "--corte",
                               "--tamano-corte", "--arbol", "--profundidad"}));
  throw ErrorArgumentos{"argumentos incorrectos para «" + std::string(mandato) +
                        "» (vorlan-cli --help da el uso)"};
}

}  // namespace
}  // namespace vorlan

int main(int argc, char* argv[]) {
  // Pictures are painted into rasters and documents: no window system and no display are
  // needed.
  try {
    // The string views point into argv, which lasts for the whole run, so nothing is copied here.
    const int codigo = vorlan::ejecutar({argv + 1, argv + argc});
    // Output that could not be written is a failure too (a full disk, a closed pipe).
    if (std::fflush(stdout) != 0) {
      (void)std::fputs("vorlan-cli: no se puede escribir la salida\n", stderr);
      // This replaces the command's own code, even when that was 0.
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
    (void)std::fputs("vorlan-cli: fallo inesperado\n", stderr);
    return 1;
  }
}
