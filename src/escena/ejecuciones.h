// The functions that run the commands of the table, one a command, by family. They change
// the scene and say what the pictures need; they show nothing and paint nothing.
#pragma once

#include "escena/argumentos.h"
#include "escena/desenlace.h"

namespace vorlan {

class Nucleo;

// Lines and faces (comandos_caras.cpp).
Desenlace ejecutarlinea(Nucleo& n, const Argumentos& a);
Desenlace ejecutarcara(Nucleo& n, const Argumentos& a);

// The view (comandos_vista.cpp).
Desenlace ejecutarvector(Nucleo& n, const Argumentos& a);
Desenlace ejecutarcentro(Nucleo& n, const Argumentos& a);
Desenlace ejecutargirar(Nucleo& n, const Argumentos& a);
Desenlace ejecutarmodo(Nucleo& n, const Argumentos& a);
Desenlace ejecutarsombrear(Nucleo& n, const Argumentos& a);
Desenlace ejecutarcubo(Nucleo& n, const Argumentos& a);

// Zoom, pan and framing (comandos_navegacion.cpp).
Desenlace ejecutaracercar(Nucleo& n, const Argumentos& a);
Desenlace ejecutaralejar(Nucleo& n, const Argumentos& a);
Desenlace ejecutarrueda(Nucleo& n, const Argumentos& a);
Desenlace ejecutartamanoreal(Nucleo& n, const Argumentos& a);
Desenlace ejecutardesplazar(Nucleo& n, const Argumentos& a);
Desenlace ejecutarencuadrar(Nucleo& n, const Argumentos& a);
Desenlace ejecutarescala(Nucleo& n, const Argumentos& a);

// The drawing and cutting planes (comandos_planos.cpp).
Desenlace ejecutarplano(Nucleo& n, const Argumentos& a);
Desenlace ejecutarcorte(Nucleo& n, const Argumentos& a);
Desenlace ejecutarcortar(Nucleo& n, const Argumentos& a);
Desenlace ejecutarligar(Nucleo& n, const Argumentos& a);

// Solids (comandos_solidos.cpp).
Desenlace ejecutarextruir(Nucleo& n, const Argumentos& a);
Desenlace ejecutarcilindro(Nucleo& n, const Argumentos& a);
Desenlace ejecutarcono(Nucleo& n, const Argumentos& a);

// Measuring, and the operations on solids (comandos_operaciones.cpp).
Desenlace ejecutarmedir(Nucleo& n, const Argumentos& a);
Desenlace ejecutarunir(Nucleo& n, const Argumentos& a);
Desenlace ejecutarrestar(Nucleo& n, const Argumentos& a);
Desenlace ejecutarintersecar(Nucleo& n, const Argumentos& a);

// Files (comandos_archivos.cpp).
Desenlace ejecutarnuevo(Nucleo& n, const Argumentos& a);
Desenlace ejecutarabrir(Nucleo& n, const Argumentos& a);
Desenlace ejecutarguardar(Nucleo& n, const Argumentos& a);
Desenlace ejecutarexportar(Nucleo& n, const Argumentos& a);
Desenlace ejecutarexportararistas(Nucleo& n, const Argumentos& a);
Desenlace ejecutarguardarguion(Nucleo& n, const Argumentos& a);
Desenlace ejecutarcopiarimagen(Nucleo& n, const Argumentos& a);

// Selecting and editing (comandos_edicion.cpp).
Desenlace ejecutarelegir(Nucleo& n, const Argumentos& a);
Desenlace ejecutarrecuadro(Nucleo& n, const Argumentos& a);
Desenlace ejecutarseleccionar(Nucleo& n, const Argumentos& a);
Desenlace ejecutarborrar(Nucleo& n, const Argumentos& a);
Desenlace ejecutarmover(Nucleo& n, const Argumentos& a);
Desenlace ejecutarcopiar(Nucleo& n, const Argumentos& a);
Desenlace ejecutarrotar(Nucleo& n, const Argumentos& a);
Desenlace ejecutarreflejar(Nucleo& n, const Argumentos& a);
Desenlace ejecutarescalar(Nucleo& n, const Argumentos& a);

// Undo and redo (comandos_historia.cpp).
Desenlace ejecutardeshacer(Nucleo& n, const Argumentos& a);
Desenlace ejecutarrehacer(Nucleo& n, const Argumentos& a);

}  // namespace vorlan
