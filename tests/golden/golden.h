// Golden hashes: every pixel-writing export runs on a few deterministic inputs and the hash
// of everything it writes is checked against one committed table, the same on every target.
//
// A family adds its cases in tests/golden/<family>_cases.cc:
//
//   QV_GOLDEN(I420ToARGB_13x5_padded) {
//     ... build inputs with qvtest::Rng, call the function ...
//     return qvtest::HashPlanes({&dst});   // or any 64-bit hash of all bytes written
//   }
//
// Run the golden test with QV_GOLDEN_PRINT=1 to print the table rows of every case; adopt a
// row into golden_hashes.txt only after the function's own tests pass.
#ifndef QV_YUV_TESTS_GOLDEN_GOLDEN_H_
#define QV_YUV_TESTS_GOLDEN_GOLDEN_H_

#include <cstdint>
#include <initializer_list>

#include "tests/support/test_util.h"

namespace qvtest {

using GoldenFn = uint64_t (*)();

struct GoldenRegistrar {
  GoldenRegistrar(const char* name, GoldenFn fn);
};

// Hash of the whole buffers of the given planes, guard bands included, so a stray write
// changes the hash too.
template <typename T>
uint64_t HashPlanes(std::initializer_list<const GuardedPlane<T>*> planes) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (const GuardedPlane<T>* p : planes) h = Fnv1a(p->buffer_data(), p->buffer_bytes(), h);
  return h;
}

}  // namespace qvtest

#define QV_GOLDEN(name)                                                         \
  static uint64_t qv_golden_##name();                                           \
  static const qvtest::GoldenRegistrar qv_golden_reg_##name(#name, qv_golden_##name); \
  static uint64_t qv_golden_##name()

#endif
