// The one table of commands.
#include "escena/comandos.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "escena/ejecuciones.h"

namespace vorlan {

namespace {

// The helpers from here to archivo() name only what a parameter needs and leave the other fields
// of Parametro at their defaults. They are constexpr so that the lists below can be constants. The
// default name suits a position; protar passes "AX,AY,AZ" because its second triple is a
// direction.
constexpr Parametro punto(std::string_view nombre = "X,Y,Z") {
  return {Tipo::punto, nombre};
}
constexpr Parametro real(std::string_view nombre) {
  return {Tipo::real, nombre};
}
constexpr Parametro entero(std::string_view nombre, bool opcional = false) {
  // The false and the 0 only hold the places of the two fields in front of the optional flag,
  // since values are given by position.
  return {Tipo::entero, nombre, false, 0, opcional};
}
constexpr Parametro siono() {
  return {Tipo::siono, "si|no"};
}
constexpr Parametro archivo() {
  return {Tipo::archivo, "ARCHIVO"};
}

// The lists have static storage because Comando keeps a span over its list and does not own it: a
// temporary written in the table would leave that span dangling. The place of a parameter is also
// the index its ejecutar function reads it by, so moving one means changing that function, and
// several lists serve more than one command.
constexpr std::array<Parametro, 0> nada{};
constexpr std::array pdospuntos{punto(), punto()};
constexpr std::array ptrespuntos{punto(), punto(), punto()};
constexpr std::array ppunto{punto()};
// One entry stands for the whole run of points, which ejecutarcara reads with puntos(0). An empty
// run is accepted there and only ends face entry.
constexpr std::array pcara{Parametro{Tipo::puntocara, "X,Y,Z", true}};
// The optional pair comes last, so that DX and DY keep indexes 0 and 1 with or without it.
constexpr std::array pgirar{entero("DX"), entero("DY"), entero("X", true), entero("Y", true)};
constexpr std::array pmodo{entero("N")};
constexpr std::array psiono{siono()};
// X and Y count from the middle of the view, so they can be negative. On a screen view 800 wide
// with a pixel ratio of 1, ejecutarrueda turns X = -400 into -400 + 400 + 0.5 = 0.5, the middle of
// the first pixel.
constexpr std::array prueda{entero("N"), entero("X"), entero("Y")};
constexpr std::array pdesplazar{entero("DX"), entero("DY")};
// Not to be confused with pescalar: S is the scale of the view, read with doble(0) and held to its
// bounds by ejecutarescala, while the F of pescalar resizes the selection.
constexpr std::array pescala{Parametro{Tipo::escala, "S"}};
// H goes first because the run of points has no fixed length and has to end the list.
constexpr std::array pextruir{real("H"), Parametro{Tipo::punto, "X,Y,Z", true, 3}};
constexpr std::array psolido{punto(), real("R"), real("H")};
constexpr std::array parchivo{archivo()};

constexpr std::string_view masp[] = {"mas"};
// The edit commands look only at whether an argument exists at this index, not at its text, so the
// word must stay last: index 2 in pelegir, index 4 in precuadro.
constexpr Parametro pmas{Tipo::palabra, "mas", false, 0, true, masp};
constexpr std::array pelegir{entero("X"), entero("Y"), pmas};
constexpr std::array precuadro{entero("X1"), entero("Y1"), entero("X2"), entero("Y2"), pmas};
constexpr std::string_view partes[] = {"todo", "nada", "caras", "lineas"};
constexpr std::array pseleccionar{
    Parametro{Tipo::palabra, "todo|nada|caras|lineas", false, 0, false, partes},
    Parametro{Tipo::numero, "N", true}};
constexpr std::array protar{punto(), punto("AX,AY,AZ"), real("GRADOS")};
constexpr std::array pescalar{punto(), real("F")};
constexpr std::array pdossolidos{entero("N"), entero("M")};

// For cara, which resets the view matrix as well as adding a face: bits 1 and 2 give 3.
constexpr uint8_t modeloyvista = tocamodelo | tocavista;

// Fields go by position. Left out, the last three mean one script line, nothing needed beforehand
// and one undo step, so nuevo, abrir, deshacer and rehacer spell out all three just to reach the
// final false. Rows print in this order, and lookup stops at the first match, so a second row of
// the same name would never be found. Names also appear as text in calls such as orden("abrir",
// ...), where the compiler will not notice a renamed row.
const std::array tabla{
    Comando{"linea", "«Linea»: la línea entre los dos puntos", pdospuntos, tocamodelo,
            ejecutarlinea},
    Comando{"cara",
            "«Cara»: la cara de esos puntos en orden, escrita en la orientación inicial de la "
            "vista",
            pcara, modeloyvista, ejecutarcara},
    Comando{"vector", "«Vector de visión»: la vista desde ese vector", ppunto, tocavista,
            ejecutarvector},
    Comando{"centro", "«Centro»: la traslación de la vista", ppunto, tocavista, ejecutarcentro},
    Comando{"girar",
            "un paso de arrastre de DX, DY píxeles en el modo de rotación, hasta el píxel X, Y "
            "contado desde el centro de la vista (sin X Y, desde el centro)",
            pgirar, tocavista, ejecutargirar},
    Comando{"modo",
            "la herramienta N de la barra: 0 rotar libremente, 1 rotación plana, 2 dibujar "
            "línea, 3 extruir, 4 seleccionar, 5 medir",
            pmodo, tocanada, ejecutarmodo},
    Comando{"sombrear", "«Sombrear» pulsado o no", psiono, tocavista, ejecutarsombrear},
    Comando{"cubo", "«Vistas»: el cubo de vistas mostrado o no", psiono, tocavista, ejecutarcubo},
    Comando{"acercar", "«Acercar»: un paso de 1.25 sobre el centro de la vista", nada, tocavista,
            ejecutaracercar},
    Comando{"alejar", "«Alejar»: un paso de 1.25 sobre el centro de la vista", nada, tocavista,
            ejecutaralejar},
    Comando{"rueda",
            "N muescas de la rueda sobre el píxel X, Y contado desde el centro de la vista", prueda,
            tocavista, ejecutarrueda},
    Comando{"tamano-real", "«Tamaño real»: un píxel por unidad, la vista de partida", nada,
            tocavista, ejecutartamanoreal},
    Comando{"desplazar", "la imagen movida DX, DY píxeles", pdesplazar, tocavista,
            ejecutardesplazar},
    Comando{"encuadrar", "«Encuadrar»: el modelo centrado y llenando la vista", nada, tocavista,
            ejecutarencuadrar},
    Comando{"escala", "S píxeles por unidad, sobre el centro de la vista", pescala, tocavista,
            ejecutarescala},
    Comando{"plano",
            "«Cambiar plano»: el plano de dibujo por su origen, un punto del eje X y uno del Y",
            ptrespuntos, tocaplanos, ejecutarplano},
    Comando{"corte",
            "«Establecer plano de corte»: el plano por tres puntos en coordenadas de la vista, "
            "y la sección",
            ptrespuntos, tocacorte, ejecutarcorte},
    Comando{"cortar", "«Cortar»: la sección por el plano de corte", nada, tocacorte,
            ejecutarcortar},
    Comando{"ligar", "«Ligar al dibujo» marcado o no", psiono, tocacorte, ejecutarligar},
    Comando{"extruir",
            "«Extruir»: el polígono de esos puntos, llevados al plano de dibujo, extruido H a "
            "lo largo de su normal",
            pextruir, tocamodelo, ejecutarextruir},
    Comando{"cilindro", "«Cilindro»: centro de la base, radio y altura", psolido, tocamodelo,
            ejecutarcilindro},
    Comando{"cono", "«Cono»: centro de la base, radio y altura", psolido, tocamodelo, ejecutarcono},
    Comando{"nuevo", "«Nuevo»: el modelo vacío", nada, tocamodelo | tocaarchivos, ejecutarnuevo,
            Registra::empieza, Necesita::nada, false},
    Comando{"abrir", "«Abrir»: el modelo del archivo", parchivo, tocamodelo | tocaarchivos,
            ejecutarabrir, Registra::empieza, Necesita::nada, false},
    Comando{"guardar", "«Guardar como»: el modelo en el archivo", parchivo, tocaarchivos,
            ejecutarguardar, Registra::guardado},
    Comando{"exportar",
            "«Exportar imagen…»: la imagen de la vista en el archivo, PNG, SVG o PDF según su "
            "extensión",
            parchivo, tocaarchivos, ejecutarexportar, Registra::no, Necesita::imagen},
    Comando{"exportar-aristas",
            "«Exportar imagen…» como «SVG, solo aristas visibles»: las aristas que la imagen "
            "sin sombrear muestra, en SVG o PDF según su extensión",
            parchivo, tocaarchivos, ejecutarexportararistas, Registra::no, Necesita::imagen},
    Comando{"guardar-guion",
            "«Guardar guion…»: lo hecho desde el último «Nuevo» o «Abrir», como guion", parchivo,
            tocaarchivos, ejecutarguardarguion, Registra::no},
    Comando{"copiar-imagen", "«Copiar imagen»: la imagen de la vista al portapapeles", nada,
            tocanada, ejecutarcopiarimagen, Registra::no, Necesita::imagen},
    Comando{"elegir",
            "un clic de «Seleccionar» en el píxel X, Y de la vista: la cara que se ve allí, o "
            "la línea a menos de 5 píxeles; con mas, añadida o quitada",
            pelegir, tocaseleccion, ejecutarelegir, Registra::linea, Necesita::imagen},
    Comando{"recuadro",
            "un arrastre de «Seleccionar» de X1, Y1 a X2, Y2: las caras y líneas enteras dentro; "
            "con mas, añadidas o quitadas",
            precuadro, tocaseleccion, ejecutarrecuadro, Registra::linea, Necesita::imagen},
    Comando{"seleccionar",
            "«Seleccionar todo», «Seleccionar nada», o las caras (o líneas) de esos números, "
            "desde 1 en el orden en que se guardan",
            pseleccionar, tocaseleccion, ejecutarseleccionar},
    Comando{"borrar", "«Borrar»: lo seleccionado", nada, tocamodelo, ejecutarborrar},
    Comando{"mover", "«Mover…»: lo seleccionado, por ese vector", ppunto, tocamodelo,
            ejecutarmover},
    Comando{"copiar", "«Copiar…»: lo seleccionado, por ese vector; la copia queda seleccionada",
            ppunto, tocamodelo, ejecutarcopiar},
    Comando{"rotar",
            "«Rotar…»: lo seleccionado alrededor del eje por el punto con esa dirección, GRADOS "
            "en sentido antihorario visto desde la punta de la dirección",
            protar, tocamodelo, ejecutarrotar},
    Comando{"reflejar", "«Reflejar…»: lo seleccionado, en el plano por los tres puntos",
            ptrespuntos, tocamodelo, ejecutarreflejar},
    Comando{"escalar",
            "«Escalar…»: lo seleccionado, desde el punto por el factor F (negativo, reflejado)",
            pescalar, tocamodelo, ejecutarescalar},
    Comando{"medir",
            "«Medir»: la distancia entre los dos puntos y sus partes en X, Y, Z, escrita en la "
            "barra de estado (y, en un guion, en la salida)",
            pdospuntos, tocanada, ejecutarmedir},
    Comando{"unir",
            "«Unir»: la unión del sólido de la cara N y el de la cara M (desde 1 en el orden en "
            "que se guardan), en lugar de ambos",
            pdossolidos, tocamodelo, ejecutarunir},
    Comando{"restar", "«Restar»: el sólido de la cara N menos el de la cara M, en lugar de ambos",
            pdossolidos, tocamodelo, ejecutarrestar},
    Comando{"intersecar",
            "«Intersecar»: la parte común del sólido de la cara N y el de la cara M, en lugar "
            "de ambos",
            pdossolidos, tocamodelo, ejecutarintersecar},
    Comando{"deshacer", "«Deshacer»: el último cambio del modelo deshecho", nada, tocamodelo,
            ejecutardeshacer, Registra::linea, Necesita::nada, false},
    Comando{"rehacer", "«Rehacer»: el último cambio deshecho, hecho de nuevo", nada, tocamodelo,
            ejecutarrehacer, Registra::linea, Necesita::nada, false},
};

}  // namespace

// The span, like the pointers buscarcomando gives, looks into the static table, so an Orden can
// keep one without owning it.
std::span<const Comando> comandos() {
  return tabla;
}

// The comparison is exact, capitals included.
const Comando* buscarcomando(std::string_view nombre) {
  for (const Comando& c : tabla)
    if (c.nombre == nombre) return &c;
  return nullptr;
}

// The arguments are moved in without being checked against the command's parameters; their types
// and order are up to the caller.
Orden orden(std::string_view nombre, Argumentos argumentos) {
  const Comando* c = buscarcomando(nombre);
  // A build with NDEBUG drops this check and would carry a null command onward, so a name that may
  // be unknown has to go through buscarcomando first.
  assert(c && "a command of the table");
  return {c, std::move(argumentos)};
}

// The order must have a command, as its name and parameters are read through the pointer. Picks
// depend on this text too: seleccionhecha records a click as two "seleccionar" lines built here.
std::string lineaorden(const Orden& o) {
  const std::string argumentos = escribirargumentos(o.comando->parametros, o.argumentos);
  // The space is added only when arguments follow, so "nuevo" gets no trailing blank.
  return std::string(o.comando->nombre) + (argumentos.empty() ? "" : " " + argumentos);
}

std::string textotabla() {
  std::string t;
  for (const Comando& c : tabla) {
    std::string linea(c.nombre);
    if (!c.parametros.empty()) linea += " " + uso(c.parametros);
    // Descriptions start at column 30, or two spaces after a longer usage: 8 characters are padded
    // to 30, while 35 become 37. The explicit size_t is needed because std::max cannot deduce one
    // type from a size_t and an int.
    linea.resize(std::max<size_t>(linea.size() + 2, 30), ' ');
    // The label follows the padding because resize counts bytes: its accents and quotation marks
    // take several each and would upset the column.
    t += linea + std::string(c.etiqueta) + "\n";
  }
  return t;
}

}  // namespace vorlan
