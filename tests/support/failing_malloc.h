// Control of the malloc that *_alloc_test programs are linked with.
#ifndef QV_YUV_TESTS_SUPPORT_FAILING_MALLOC_H_
#define QV_YUV_TESTS_SUPPORT_FAILING_MALLOC_H_

namespace qvtest {

// While the guard is alive (in this thread's program): with no argument every malloc fails;
// with nth >= 1 only the nth malloc from the guard's creation fails, so a function that
// takes several blocks can be failed at each of them in turn.
class FailAllocations {
 public:
  FailAllocations();
  explicit FailAllocations(int nth);
  ~FailAllocations();
  FailAllocations(const FailAllocations&) = delete;
  FailAllocations& operator=(const FailAllocations&) = delete;

 private:
  int nth_;
};

// Number of malloc calls refused so far.
int RefusedAllocations();
// Number of malloc calls seen so far (refused or not).
int SeenAllocations();

}  // namespace qvtest

#endif
