// Little-endian fields of the binary files and messages: read at a pointer or through a
// cursor, appended to a string.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorlan {

inline uint32_t enterole(const char* p) {
  uint32_t v = 0;
  for (int k = 0; k < 4; ++k) v |= uint32_t{static_cast<unsigned char>(p[k])} << (8 * k);
  return v;
}

inline float realle(const char* p) {
  return std::bit_cast<float>(enterole(p));
}

// Reads little-endian fields; callers check `quedan` before every read.
struct Cursor {
  std::string_view datos;
  size_t pos = 0;

  bool quedan(uint64_t n) const { return datos.size() - pos >= n; }
  uint32_t byte() { return static_cast<unsigned char>(datos[pos++]); }
  uint16_t u16() {
    const uint32_t bajo = byte();
    return static_cast<uint16_t>(bajo | byte() << 8);
  }
  uint32_t u32() {
    const uint32_t v = enterole(datos.data() + pos);
    pos += 4;
    return v;
  }
  float real() { return std::bit_cast<float>(u32()); }
};

inline void poner16(std::string& b, uint32_t v) {
  b += static_cast<char>(v & 0xFF);
  b += static_cast<char>(v >> 8 & 0xFF);
}

inline void poner32(std::string& b, uint32_t v) {
  poner16(b, v & 0xFFFF);
  poner16(b, v >> 16);
}

}  // namespace vorlan
