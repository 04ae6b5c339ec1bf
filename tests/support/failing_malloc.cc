// A malloc wrapper (linked with -Wl,--wrap=malloc) that can refuse allocations.
#include "tests/support/failing_malloc.h"

#include <cstddef>

extern "C" void* __real_malloc(size_t size);

namespace {
int g_failing = 0;
int g_refused = 0;
}  // namespace

extern "C" void* __wrap_malloc(size_t size) {
  if (g_failing > 0) {
    ++g_refused;
    return nullptr;
  }
  return __real_malloc(size);
}

namespace qvtest {
FailAllocations::FailAllocations() { ++g_failing; }
FailAllocations::~FailAllocations() { --g_failing; }
int RefusedAllocations() { return g_refused; }
}  // namespace qvtest
