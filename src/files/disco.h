// Whole-file reads, and saves that never leave a half-written file in place of the old one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vorlan {

// The file's bytes, or nothing when it cannot be opened or read (a folder, say).
std::optional<std::string> leertodo(const std::filesystem::path& ruta);

// Writes `datos` to a new file beside `ruta` and renames it over `ruta` once every byte
// is on disk; on any failure the new file is removed and `ruta` is left as it was. A
// link is followed, so the file it names is replaced and the link stays.
bool escribirseguro(const std::filesystem::path& ruta, std::string_view datos);

}  // namespace vorlan
