// The threads the shared work may use.
#include "model/hilos.h"

#include <tbb/global_control.h>
#include <tbb/task_arena.h>

#include <algorithm>

namespace vorlan {

int hilosdisponibles() {
  const size_t limite =
      tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism);
  return std::max(1, std::min(tbb::this_task_arena::max_concurrency(), static_cast<int>(limite)));
}

}  // namespace vorlan
