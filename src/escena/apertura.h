// Opening a model file apart from the scene: read into a store of its own, its tree built on
// the cores, on the window's thread or on one of its own.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "files/resultado.h"
#include "hidden/arbol.h"
#include "model/modelo.h"

namespace vorlan {

// The status bar's text while a model too complex for its tree is drawn by depth.
inline constexpr std::string_view vistaporprofundidad =
    "Vista por profundidad: el modelo es demasiado complejo para el árbol";

// The most faces of the user's for which vorlan-cli draws its pictures with the tree's
// painter, unless told which painter to use: above, building the tree would take longer
// than drawing by depth.
inline constexpr uint32_t maximocarasimagen = 200'000;

// A file read whole, with its tree when it has one: what replaces the scene's model.
struct Apertura {
  Modelo modelo;
  Arbol arbol;
  ResultadoLectura lectura;
  // Why the file cannot replace the model (the program's message); nothing when it can.
  std::optional<std::string> motivo;
  // Opened without its tree, to be drawn by depth: it has more faces than were to be built a
  // tree, or its tree would take more face records than the budget (`excedido`).
  bool sinarbol = false, excedido = false;
};

// How far an open has got, for another thread to watch and stop.
struct AvanceApertura {
  enum class Fase { leyendo, construyendo, hecha };
  std::atomic<Fase> fase{Fase::leyendo};
  std::atomic<uint32_t> caras{0};  // the faces read, which the tree is built of
  AvanceArbol arbol;

  // The share of the work done, from 0 to 1: the reading as a tenth, the tree as the rest.
  double fraccion() const;
  void cancelar() { arbol.cancelar = true; }
  bool cancelado() const { return arbol.cancelado(); }
};

// Reads the file at `nombre` into a store of its own and builds its tree against
// `presupuesto` face records, unless it has more than `maximocaras` faces of the user's. A
// tree past the budget, or a lack of memory while building it, leaves the model without a
// tree and as it was read. With `avance`, the work can be watched and stopped: a stopped
// open gives the model read, without a tree and marked `sinarbol`, for the caller to drop.
Apertura abrirmodelo(const std::string& nombre, uint32_t presupuesto, uint32_t maximocaras,
                     AvanceApertura* avance = nullptr);

// abrirmodelo run on a thread of its own, so that a window can go on showing and answering
// while a large model opens: it asks how far the open got, may stop it, and takes the
// result once it is done. Whatever the open does, the scene's model is not touched.
class AperturaEnFondo {
 public:
  // Starts opening; `previa` asks for a copy of the model as soon as it is read, to show
  // by depth while its tree is built.
  AperturaEnFondo(std::string nombre, uint32_t presupuesto, uint32_t maximocaras,
                  bool previa = false);
  // Stops the open if it is still going, and waits for its thread.
  ~AperturaEnFondo();
  AperturaEnFondo(const AperturaEnFondo&) = delete;
  AperturaEnFondo& operator=(const AperturaEnFondo&) = delete;

  const AvanceApertura& avance() const { return *avance_; }
  // Asks the open to stop as soon as it can; its result is then never given.
  void cancelar() { avance_->cancelar(); }
  bool terminada() const { return avance_->fase == AvanceApertura::Fase::hecha; }
  // Once the model is read, its copy when `previa` asked for one, handed over once.
  std::optional<Modelo> tomarprevia();
  // Once terminada, the open's result, handed over once; nothing after cancelar.
  std::optional<Apertura> tomar();

 private:
  std::unique_ptr<AvanceApertura> avance_;
  std::optional<Apertura> resultado_;
  std::optional<Modelo> previa_;
  std::atomic<bool> previalista_{false};
  std::thread hilo_;
};

}  // namespace vorlan
