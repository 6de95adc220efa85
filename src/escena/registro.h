// The session's record: what ran since the last New or Open, as the lines of a script.
#pragma once

#include <string>
#include <vector>

namespace vorlan {

class Registro {
 public:
  // A new record starting with these lines.
  void reiniciar(std::vector<std::string> cabeza) { lineas_ = std::move(cabeza); }
  void anotar(std::string linea) { lineas_.push_back(std::move(linea)); }
  const std::vector<std::string>& lineas() const { return lineas_; }
  // The record as a script's text, one line a command.
  std::string texto() const {
    std::string t;
    for (const std::string& l : lineas_) t += l + "\n";
    return t;
  }

 private:
  std::vector<std::string> lineas_;
};

}  // namespace vorlan
