// What oneTBB's threads hand each other, told to ThreadSanitizer. Debian's library is built
// without it, so the hand-over of work between its threads, which happens inside the
// library, is invisible, and every parallel loop would look like races on its data. The
// tsan preset compiles the code with TBB_USE_PROFILING_TOOLS=2, so that TBB's headers tell
// the library of their synchronisation (a wait ending, a node of work joined), and links
// this into the tests, standing in front of the library's functions to turn those notices
// and the spawning of work into the sanitizer's acquire and release. A task begins with no
// notice of its own: all spawns release one token, which a thread acquires when a task
// asks the library where it runs (as a loop's parts do before they work). The library's
// own reports that remain are suppressed by tsan.supp.
#include <dlfcn.h>
#include <oneapi/tbb/detail/_task.h>
#include <oneapi/tbb/profiling.h>
#include <oneapi/tbb/task_arena.h>
#include <sanitizer/tsan_interface.h>

namespace tbb::detail {
namespace {

char spawns;

// The count of a wait: the last thread's decrement of it, which ends the wait, is made after
// its notice, so the waiter acquires the count itself too. Its place is fixed by the
// library's interface: a word of version and traits, then the count.
static_assert(sizeof(d1::wait_context) == 16);
void* cuenta(d1::wait_context& w) {
  return reinterpret_cast<char*>(&w) + sizeof(std::uint64_t);
}

// The library's own definition of a function that this file stands in front of.
template <typename F>
F biblioteca(const char* nombre) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nombre));
}

}  // namespace

namespace r1 {

void call_itt_notify(int tipo, void* p) {
  static const auto f = biblioteca<void (*)(int, void*)>("_ZN3tbb6detail2r115call_itt_notifyEiPv");
  if (tipo == d1::releasing) __tsan_release(p);
  if (tipo == d1::acquired) __tsan_acquire(p);
  f(tipo, p);
}

void spawn(d1::task& t, d1::task_group_context& c) {
  static const auto f = biblioteca<void (*)(d1::task&, d1::task_group_context&)>(
      "_ZN3tbb6detail2r15spawnERNS0_2d14taskERNS2_18task_group_contextE");
  __tsan_release(&spawns);
  f(t, c);
}

void spawn(d1::task& t, d1::task_group_context& c, d1::slot_id s) {
  static const auto f = biblioteca<void (*)(d1::task&, d1::task_group_context&, d1::slot_id)>(
      "_ZN3tbb6detail2r15spawnERNS0_2d14taskERNS2_18task_group_contextEt");
  __tsan_release(&spawns);
  f(t, c, s);
}

void execute_and_wait(d1::task& t, d1::task_group_context& c, d1::wait_context& w,
                      d1::task_group_context& cw) {
  static const auto f = biblioteca<void (*)(d1::task&, d1::task_group_context&, d1::wait_context&,
                                            d1::task_group_context&)>(
      "_ZN3tbb6detail2r116execute_and_waitERNS0_2d14taskERNS2_18task_group_contextERNS2_12wait_"
      "contextES6_");
  __tsan_release(&spawns);
  f(t, c, w, cw);
  __tsan_acquire(cuenta(w));
}

void wait(d1::wait_context& w, d1::task_group_context& c) {
  static const auto f = biblioteca<void (*)(d1::wait_context&, d1::task_group_context&)>(
      "_ZN3tbb6detail2r14waitERNS0_2d112wait_contextERNS2_18task_group_contextE");
  f(w, c);
  __tsan_acquire(cuenta(w));
}

void execute(d1::task_arena_base& a, d1::delegate_base& d) {
  static const auto f = biblioteca<void (*)(d1::task_arena_base&, d1::delegate_base&)>(
      "_ZN3tbb6detail2r17executeERNS0_2d115task_arena_baseERNS2_13delegate_baseE");
  __tsan_release(&spawns);
  f(a, d);
  __tsan_acquire(&spawns);
}

d1::slot_id execution_slot(const d1::execution_data* ed) {
  static const auto f = biblioteca<d1::slot_id (*)(const d1::execution_data*)>(
      "_ZN3tbb6detail2r114execution_slotEPKNS0_2d114execution_dataE");
  __tsan_acquire(&spawns);
  return f(ed);
}

}  // namespace r1
}  // namespace tbb::detail
