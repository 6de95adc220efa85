// How many threads the work shared out over the cores may use.
#pragma once

namespace vorlan {

// The threads of the task arena in use, within any limit set for the whole program: one
// when the program may use but one core.
int hilosdisponibles();

}  // namespace vorlan
