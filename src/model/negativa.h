// A command's refusal in the program's own words: the message and the caption of its box.
#pragma once

#include <string_view>

namespace vorlan {

struct Negativa {
  std::string_view mensaje, titulo;
  friend bool operator==(const Negativa&, const Negativa&) = default;
};

}  // namespace vorlan
