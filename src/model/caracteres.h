// The character classes that every text reader of the program shares.
#pragma once

namespace vorlan {

inline bool esdigito(char c) {
  return c >= '0' && c <= '9';
}

// Blanks as the C locale has them: space, tab, line feed, vertical tab, form feed, CR.
inline bool esblanco(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace vorlan
