// Allocations counted through a replaced global operator new, for the tests and benchmarks
// that measure memory. Add memoria.cpp to the sources of an executable to use them.
#pragma once

namespace vorlan::memoria {

long asignaciones();  // calls of operator new so far
long enuso();         // bytes held now
long pico();          // the most bytes held at once since the last empezarpico()
void empezarpico();   // the peak starts again from what is held now

}  // namespace vorlan::memoria
