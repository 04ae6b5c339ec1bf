// Golden cases of the RGB-to-YUV conversions with a record: one per member, over odd,
// padded, bottom-up and flipped images with the records of the table in turn.
#include <utility>

#include "tests/convert/rgb_to_yuv_matrix_members.h"
#include "tests/golden/golden.h"

using namespace rgbyuv;

namespace {

// Pins the outputs and return codes of the record-driven RGB conversions as one hash per table
// member. During static initialisation an index sequence registers a case for each table index
// below the limit, and running that case converts four small random images that differ in size,
// padding, row order and height sign. Each round continues from the previous hash, so reordering
// the images changes the golden value.
uint64_t HashRgbMember(size_t index) {
  const RgbMember& m = RgbMatrixMembers()[index];
  struct Case {
    int w, h, sign;
    Layout layout;
  };
  const Case cases[] = {{13, 5, 1, Layout::kPadded},
                        {7, 3, -1, Layout::kBottomUp},
                        {8, 4, 1, Layout::kTight},
                        {6, 3, -1, Layout::kTight}};
  uint64_t h = 0xcbf29ce484222325ull;
  uint32_t seed = 11;
  for (const Case& c : cases) {
    qvtest::Rng rng(seed++);
    GuardedImage src(c.w * SrcBytes(m.src), c.h, c.layout == Layout::kTight ? 0 : 5,
                     c.layout == Layout::kBottomUp);
    src.Fill(rng);
    Dest d(m.out, c.w, c.h, c.layout);
    // The seed has already advanced here, so member 0 asks for records 12, 13, 14 and 15 over the
    // four images.
    const int rc =
        RunMember(m, src.data(), src.stride(), d, TableRecord(m, index + seed), c.w, c.sign * c.h);
    h = qvtest::Fnv1a(&rc, sizeof(rc), h) ^ d.Hash();
  }
  return h;
}

constexpr size_t kMaxRgbMembers = 48;

template <size_t I>
uint64_t RgbMemberCase() {
  return HashRgbMember(I);
}

template <size_t... I>
bool RegisterRgbMembers(std::index_sequence<I...>) {
  ((I < RgbMatrixMembers().size()
        ? (void)qvtest::GoldenRegistrar(RgbMatrixMembers()[I].name, RgbMemberCase<I>)
        : (void)0),
   ...);
  // Members from index 48 on get no case of their own; this extra name makes that visible among
  // the registered cases.
  if (RgbMatrixMembers().size() > kMaxRgbMembers) {
    qvtest::GoldenRegistrar("RgbToYuvMatrixMembersBeyondRegisteredRange",
                            [] { return uint64_t{0}; });
  }
  return true;
}

const bool kRegistered = RegisterRgbMembers(std::make_index_sequence<kMaxRgbMembers>());

}  // namespace
