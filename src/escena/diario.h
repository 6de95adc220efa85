// A running window's journal: its session's record on disk, line by line, so that a crash
// loses none of the work; and the journals that windows no longer running left behind.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan {

// Where journals are kept: $XDG_STATE_HOME/vorlan, or ~/.local/state/vorlan.
std::filesystem::path carpetadiarios();

// An open journal file, locked while this object lives so that no other window takes it
// for one left behind. Writes that fail (a full disk) are let go: the window goes on.
class Diario {
 public:
  // A new journal of this process in `carpeta` (made, private to the user, when missing).
  // Nothing when it cannot be made: the window then runs without one.
  static std::unique_ptr<Diario> crear(const std::filesystem::path& carpeta);
  // A journal left behind, taken over while this object lives. Nothing when its window
  // still runs or it cannot be opened.
  static std::unique_ptr<Diario> tomar(const std::filesystem::path& ruta);
  // Closes it; the file stays, as after a crash, unless borrar ran.
  ~Diario();
  Diario(const Diario&) = delete;
  Diario& operator=(const Diario&) = delete;

  // The file holds these lines and nothing else.
  void reiniciar(const std::vector<std::string>& lineas);
  // One more line, handed to the system at once: a crash of the program keeps it.
  void anotar(std::string_view linea);
  // A clean exit: the journal goes.
  void borrar();
  // The journal's text as it is on disk.
  std::string texto() const;
  const std::filesystem::path& ruta() const { return ruta_; }

 private:
  Diario(int fd, std::filesystem::path ruta) : fd_(fd), ruta_(std::move(ruta)) {}
  void escribir(std::string_view datos);

  int fd_;
  std::filesystem::path ruta_;
};

// The journals in `carpeta` that no running window holds, newest first.
std::vector<std::filesystem::path> diariosabandonados(const std::filesystem::path& carpeta);

}  // namespace vorlan
