// A malloc wrapper (linked with -Wl,--wrap=malloc) that can refuse allocations: all of them,
// or the n-th one from a point on.
#include "tests/support/failing_malloc.h"

#include <cstddef>

extern "C" void* __real_malloc(size_t size);

namespace {
int g_failing = 0;    // guards that fail every allocation
int g_countdown = 0;  // allocations until the one to fail (0: none pending)
int g_refused = 0;
int g_seen = 0;
}  // namespace

extern "C" void* __wrap_malloc(size_t size) {
  ++g_seen;
  if (g_countdown > 0 && --g_countdown == 0) {
    ++g_refused;
    return nullptr;
  }
  if (g_failing > 0) {
    ++g_refused;
    return nullptr;
  }
  return __real_malloc(size);
}

namespace qvtest {
FailAllocations::FailAllocations() : nth_(0) { ++g_failing; }
FailAllocations::FailAllocations(int nth) : nth_(nth) { g_countdown = nth > 0 ? nth : 0; }
FailAllocations::~FailAllocations() {
  if (nth_ == 0) {
    --g_failing;
  } else {
    g_countdown = 0;
  }
}
int RefusedAllocations() { return g_refused; }
int SeenAllocations() { return g_seen; }
}  // namespace qvtest
