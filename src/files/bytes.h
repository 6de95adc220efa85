// Little-endian numbers in the bytes of binary files.
#pragma once

#include <bit>
#include <cstdint>

namespace vorlan {

inline uint32_t enterole(const char* p) {
  uint32_t v = 0;
  for (int k = 0; k < 4; ++k) v |= uint32_t{static_cast<unsigned char>(p[k])} << (8 * k);
  return v;
}

inline float realle(const char* p) {
  return std::bit_cast<float>(enterole(p));
}

}  // namespace vorlan
