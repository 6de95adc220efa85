// The character classes that every text reader of the program shares.
#pragma once

#include <string_view>

namespace vorlan {

inline bool esdigito(char c) {
  return c >= '0' && c <= '9';
}

// Blanks as the C locale has them: space, tab, line feed, vertical tab, form feed, CR.
inline bool esblanco(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// The text without the blanks at its ends.
inline std::string_view recortar(std::string_view t) {
  while (!t.empty() && esblanco(t.front())) t.remove_prefix(1);
  while (!t.empty() && esblanco(t.back())) t.remove_suffix(1);
  return t;
}

// The next blank-separated word of `resto`, which loses it; empty at the end.
inline std::string_view palabra(std::string_view& resto) {
  size_t i = 0;
  while (i < resto.size() && esblanco(resto[i])) ++i;
  size_t j = i;
  while (j < resto.size() && !esblanco(resto[j])) ++j;
  const std::string_view p = resto.substr(i, j - i);
  resto.remove_prefix(j);
  return p;
}

}  // namespace vorlan
