// The one rule for a face's points repeated in a row, applied by the readers and by the
// commands that make faces.
#pragma once

#include <algorithm>
#include <vector>

namespace vorlan {

// A point repeated in a row, the last point equal to the first included, stands once:
// 1 2 2 3 1 becomes 1 2 3. It applies alike to a face's vertex offsets, as the readers see
// them, and to its points, as they are typed: vertices are shared by equal coordinates, so
// both give the same face, and a face saved in one format and opened in another (or
// typed, saved and opened) is kept or dropped alike.
template <typename T>
void juntarrepetidos(std::vector<T>& puntos) {
  puntos.erase(std::unique(puntos.begin(), puntos.end()), puntos.end());
  while (puntos.size() > 1 && puntos.back() == puntos.front()) puntos.pop_back();
}

}  // namespace vorlan
