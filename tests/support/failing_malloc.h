// Control of the malloc that *_alloc_test programs are linked with.
#ifndef QV_YUV_TESTS_SUPPORT_FAILING_MALLOC_H_
#define QV_YUV_TESTS_SUPPORT_FAILING_MALLOC_H_

namespace qvtest {

// Makes every malloc fail while the guard is alive (in this thread's program).
class FailAllocations {
 public:
  FailAllocations();
  ~FailAllocations();
  FailAllocations(const FailAllocations&) = delete;
  FailAllocations& operator=(const FailAllocations&) = delete;
};

// Number of malloc calls refused so far.
int RefusedAllocations();

}  // namespace qvtest

#endif
