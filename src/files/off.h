// What assimp's OFF reader will make of a file, read beforehand: whether its header is
// credible, and which of its faces name a point beyond the last.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vorlan {

struct RevisionOff {
  // The header names no more points and faces than the file can hold. Assimp sets aside
  // room for all of them before it reads one, so that a header of 300 bytes can ask for
  // terabytes.
  bool creible = true;
  // For each face that assimp keeps, in its order, whether it names a point the file does
  // not hold: assimp takes such a number as the last point, so that the face would be made
  // over points it never named. Empty when the text's header could not be made out.
  std::vector<bool> nombrafuera;
};

// Reads the header and the face lines of an OFF text line by line, as assimp's reader
// does (its keyword with the ST, C, N, 4 and n prefixes, an optional dimension, comments
// before the counts, a face line's count from 1 to 9), so that the faces line up with those
// it makes. A point number that is not a plain decimal number, or that is not below the
// number of points, names a point beyond the last.
RevisionOff revisaroff(std::string_view texto);

}  // namespace vorlan
