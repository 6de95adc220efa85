// The files that assimp may open for a model: the model's own and those of its folder or
// below it, for reading.
#pragma once

#include <assimp/DefaultIOSystem.h>

#include <filesystem>
#include <string>

namespace vorlan {

// A file may name its buffers and pictures: names that lead outside its folder (absolute
// ones, a ".." or a link that climbs out, /proc), and anything that is not a regular file
// (devices, FIFOs), are refused and remembered, so that no other file the user can read
// ends up in a model; a missing file is simply not there.
class ArchivosDeCarpeta : public Assimp::DefaultIOSystem {
 public:
  // `carpeta`: the model's folder, without links (a canonical path).
  explicit ArchivosDeCarpeta(const std::filesystem::path& carpeta);
  ~ArchivosDeCarpeta() override;
  ArchivosDeCarpeta(const ArchivosDeCarpeta&) = delete;
  ArchivosDeCarpeta& operator=(const ArchivosDeCarpeta&) = delete;

  bool Exists(const char* archivo) const override;
  Assimp::IOStream* Open(const char* archivo, const char* modo) override;

  // Whether a file outside the folder was asked for.
  bool pidiofuera() const { return pidiofuera_; }

 private:
  // The descriptor of `archivo` opened for reading; -1 when it is missing, too large or
  // outside (then `fuera` is set).
  int abrir(const char* archivo, bool& fuera) const;

  std::string prefijo_;  // the folder's name and a '/'
  int carpeta_;          // the folder, opened
  bool pidiofuera_ = false;
};

}  // namespace vorlan
