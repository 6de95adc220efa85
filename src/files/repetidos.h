// The one rule both readers apply to a face's point list before storing it.
#pragma once

#include <cstdint>
#include <vector>

namespace vorlan {

// A point repeated in a row, the last point equal to the first included, stands once:
// 1 2 2 3 1 becomes 1 2 3. Either reader gives the same face for the same list, so a
// face written by one format and opened in the other is kept or dropped alike.
void juntarrepetidos(std::vector<uint32_t>& offsets);

}  // namespace vorlan
