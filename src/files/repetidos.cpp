// Collapsing points repeated in a row in a face read from a file.
#include "files/repetidos.h"

#include <algorithm>

namespace vorlan {

void juntarrepetidos(std::vector<uint32_t>& offsets) {
  offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
  while (offsets.size() > 1 && offsets.back() == offsets.front()) offsets.pop_back();
}

}  // namespace vorlan
