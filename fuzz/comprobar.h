// What the fuzz targets check: a failed check prints where it failed and aborts, which
// libFuzzer reports with the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>

#define COMPROBAR(condicion)                                                             \
  do {                                                                                   \
    if (!(condicion)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condicion); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)
