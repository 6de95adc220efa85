// Reading another program's file with assimp into the message of meshes: the work of the
// reading child.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vorlan {

// The file at `ruta`, of the format `formato` (one of extensionesassimp), read by the
// assimp importer its extension picks, polygons kept as they are, with no other file than
// those beneath its folder (ArchivosDeCarpeta). The message holds the points of every mesh
// as often as nodes name it, placed by the transforms of the nodes from the root down, and
// its polygons over them (a mirror's faces turned back out); points and lines of a mesh
// give no faces. A face that names a point its mesh does not have, or, in OFF, that the
// reader would take as the last point, names `puntoinexistente`.
std::string leermallas(const std::filesystem::path& ruta, std::string_view formato);

}  // namespace vorlan
