// The rotators: quarter and half turns, transposition and mirrors of planes, interleaved
// chroma, I420, NV12 and ARGB images, with every angle argument, flips and strides. Each
// result is checked against the per-pixel definition of its turn; refused calls write nothing.
#include <limits.h>
#include <stdint.h>

#include "fuzz/fuzz_support.h"
#include "qv_yuv/qv_yuv.h"

using namespace qvfuzz;  // NOLINT: harness-local shorthand

namespace {

enum Turn { kCopy, kCw, kHalf, kCcw, kTranspose, kMirror };

// Refused angles also give kCopy, so their calls still get a destination of the source's size;
// Valid() then decides whether pixels are compared.
Turn FromDegrees(int d) { return d == 90 ? kCw : d == 180 ? kHalf : d == 270 ? kCcw : kCopy; }
// For these turns a w x h source gives a destination h wide and w high.
bool Swaps(Turn t) { return t == kCw || t == kCcw || t == kTranspose; }

// Source (column, row) that destination (c, r) takes, for a w x h source.
void SourceOf(Turn t, int w, int h, int c, int r, int* sc, int* sr) {
  switch (t) {
    case kCopy:
      *sc = c, *sr = r;
      return;
    // With a 3 x 2 source, destination (0, 0) takes source (0, 1) and destination (1, 0) takes (0,
    // 0): the left column, read upwards, becomes the top row.
    case kCw:
      *sc = r, *sr = h - 1 - c;
      return;  // clockwise
    case kHalf:
      *sc = w - 1 - c, *sr = h - 1 - r;
      return;
    case kCcw:
      *sc = w - 1 - r, *sr = c;
      return;  // counter-clockwise
    case kTranspose:
      *sc = r, *sr = c;
      return;
    case kMirror:
      *sc = w - 1 - c, *sr = r;
      return;
  }
}

// Checks dst (pixels of bpp bytes, byte offset `lane` within a source pixel of sbpp bytes)
// against the turn of a w x h source, read upside down when flipped.
void Expect(const Plane8& src, int sbpp, int lane, const Plane8& dst, int bpp, int w, int h, Turn t,
            bool flipped) {
  // Walking the destination compares every one of its samples, so one left unwritten is found
  // unless its old value happens to match. w and h are the positive source sizes.
  const int dw = Swaps(t) ? h : w, dh = Swaps(t) ? w : h;
  for (int r = 0; r < dh; ++r) {
    for (int c = 0; c < dw; ++c) {
      int sc = 0, sr = 0;
      SourceOf(t, w, h, c, r, &sc, &sr);
      // The flip acts on the source before the turn, so it reverses the source row. For a 3 x 2
      // source turned clockwise, destination (0, 0) then takes row 0 instead of row 1.
      if (flipped) sr = h - 1 - sr;
      for (int k = 0; k < bpp; ++k) {
        // For interleaved chroma, sbpp 2, lane 1 and bpp 1 pick the second sample of pair sc, byte
        // 7 for sc = 3. ARGB passes 4, 0 and 4 to compare whole pixels.
        QV_FUZZ_CHECK(dst.row(r)[c * bpp + k] == src.row(sr)[sc * sbpp + lane + k]);
      }
    }
  }
}

int PickDegrees(Input& in) {
  // Eight of the twelve entries are valid, which keeps most calls on the path that writes pixels.
  static const int kDeg[] = {0, 90, 180, 270, 0, 90, 180, 270, -90, 45, 360, INT_MIN};
  return in.Pick(kDeg);
}

bool Valid(int d) { return d == 0 || d == 90 || d == 180 || d == 270; }

// The planes are laid out with the positive height h0; a flip exists only as the negated height
// given to RotatePlane and the flag given to Expect.
void PlaneCase(Input& in, const Pattern& pat, int w, int h0) {
  const int deg = PickDegrees(in);
  const bool flip = in.Bool();
  const Turn t = FromDegrees(deg);
  Plane8 src = MakePlane<uint8_t>(in, pat, w, h0, 1);
  Plane8 dst = MakePlane<uint8_t>(in, pat, Swaps(t) ? h0 : w, Swaps(t) ? w : h0, 2);
  // Taken after the fill and before the call, so that any byte changed by a refused call is found.
  const auto snap = dst.Snapshot();
  const int r = RotatePlane(src.data(), src.stride(), dst.data(), dst.stride(), w, flip ? -h0 : h0,
                            static_cast<RotationDegrees>(deg));
  if (!Valid(deg)) {
    QV_FUZZ_CHECK(r == -1 && dst.Same(snap));
    return;
  }
  QV_FUZZ_CHECK(r == 0);
  Expect(src, 1, 0, dst, 1, w, h0, t, flip);
}

// The unchecked fixed turns, transposition and mirror of a plane.
void FixedPlaneCase(Input& in, const Pattern& pat, int w, int h) {
  // kCopy must stay out: it would reach the default below, run MirrorPlane and be compared with an
  // unturned source.
  static const Turn kTurns[] = {kCw, kHalf, kCcw, kTranspose, kMirror};
  const Turn t = in.Pick(kTurns);
  Plane8 src = MakePlane<uint8_t>(in, pat, w, h, 3);
  Plane8 dst = MakePlane<uint8_t>(in, pat, Swaps(t) ? h : w, Swaps(t) ? w : h, 4);
  switch (t) {
    case kCw:
      RotatePlane90(src.data(), src.stride(), dst.data(), dst.stride(), w, h);
      break;
    case kHalf:
      RotatePlane180(src.data(), src.stride(), dst.data(), dst.stride(), w, h);
      break;
    case kCcw:
      RotatePlane270(src.data(), src.stride(), dst.data(), dst.stride(), w, h);
      break;
    case kTranspose:
      TransposePlane(src.data(), src.stride(), dst.data(), dst.stride(), w, h);
      break;
    default:
      MirrorPlane(src.data(), src.stride(), dst.data(), dst.stride(), w, h);
      break;
  }
  Expect(src, 1, 0, dst, 1, w, h, t, false);
}

// Interleaved chroma of w pairs turned into two planes.
void UVCase(Input& in, const Pattern& pat, int w, int h) {
  static const Turn kTurns[] = {kCw, kHalf, kCcw, kTranspose};
  const Turn t = in.Pick(kTurns);
  // A row of w pairs is 2 * w bytes; the calls below take w in pairs.
  Plane8 src = MakePlane<uint8_t>(in, pat, 2 * w, h, 5);
  const int dw = Swaps(t) ? h : w, dh = Swaps(t) ? w : h;
  Plane8 u = MakePlane<uint8_t>(in, pat, dw, dh, 6), v = MakePlane<uint8_t>(in, pat, dw, dh, 7);
  switch (t) {
    case kCw:
      RotateUV90(src.data(), src.stride(), u.data(), u.stride(), v.data(), v.stride(), w, h);
      break;
    case kHalf:
      RotateUV180(src.data(), src.stride(), u.data(), u.stride(), v.data(), v.stride(), w, h);
      break;
    case kCcw:
      RotateUV270(src.data(), src.stride(), u.data(), u.stride(), v.data(), v.stride(), w, h);
      break;
    default:
      TransposeUV(src.data(), src.stride(), u.data(), u.stride(), v.data(), v.stride(), w, h);
      break;
  }
  Expect(src, 2, 0, u, 1, w, h, t, false);
  Expect(src, 2, 1, v, 1, w, h, t, false);
}

// For NV12, u holds the interleaved pairs; v is still built, and its stride still read from the
// input, but it is not passed to the call.
void I420Case(Input& in, const Pattern& pat, int w, int h0, bool nv12) {
  const int deg = PickDegrees(in);
  const bool flip = in.Bool();
  const Turn t = FromDegrees(deg);
  // Chroma sizes round up, so a 5 x 3 image has 3 x 2 chroma and its odd last column and row are
  // still covered.
  const int cw = Half(w), ch = Half(h0);
  Plane8 y = MakePlane<uint8_t>(in, pat, w, h0, 8);
  Plane8 u = MakePlane<uint8_t>(in, pat, nv12 ? 2 * cw : cw, ch, 9);
  Plane8 v = MakePlane<uint8_t>(in, pat, cw, ch, 10);
  const bool s = Swaps(t);
  Plane8 dy = MakePlane<uint8_t>(in, pat, s ? h0 : w, s ? w : h0, 11);
  // Swapping the rounded halves equals halving the turned size: 5 x 3 becomes 3 x 5, with 2 x 3
  // chroma.
  Plane8 du = MakePlane<uint8_t>(in, pat, s ? ch : cw, s ? cw : ch, 12);
  Plane8 dv = MakePlane<uint8_t>(in, pat, s ? ch : cw, s ? cw : ch, 13);
  const auto a = dy.Snapshot(), b = du.Snapshot(), c = dv.Snapshot();
  const int h = flip ? -h0 : h0;
  const RotationDegrees mode = static_cast<RotationDegrees>(deg);
  const int r =
      nv12 ? NV12ToI420Rotate(y.data(), y.stride(), u.data(), u.stride(), dy.data(), dy.stride(),
                              du.data(), du.stride(), dv.data(), dv.stride(), w, h, mode)
           : I420Rotate(y.data(), y.stride(), u.data(), u.stride(), v.data(), v.stride(), dy.data(),
                        dy.stride(), du.data(), du.stride(), dv.data(), dv.stride(), w, h, mode);
  if (!Valid(deg)) {
    QV_FUZZ_CHECK(r == -1 && dy.Same(a) && du.Same(b) && dv.Same(c));
    return;
  }
  QV_FUZZ_CHECK(r == 0);
  Expect(y, 1, 0, dy, 1, w, h0, t, flip);
  if (nv12) {
    // Chroma is checked as an image of its own, cw x ch, under the luma's turn and flip.
    Expect(u, 2, 0, du, 1, cw, ch, t, flip);
    Expect(u, 2, 1, dv, 1, cw, ch, t, flip);
  } else {
    Expect(u, 1, 0, du, 1, cw, ch, t, flip);
    Expect(v, 1, 0, dv, 1, cw, ch, t, flip);
  }
}

void ARGBCase(Input& in, const Pattern& pat, int w, int h0) {
  const int kind = in.Range(0, 2);  // checked rotation, fixed turn, mirror
  int deg = PickDegrees(in);
  if (kind == 1) deg = 90 * in.Range(1, 3);
  // For kind 1 the short circuit also leaves the flip byte unread, so the next argument takes it.
  const bool flip = kind != 1 && in.Bool();
  const Turn t = kind == 2 ? kMirror : FromDegrees(deg);
  // Whole pixels of padding: the quarter turns read the source as 32-bit words.
  const int pad = in.Bool() ? 0 : 4 * in.Range(1, 5);
  // A stride that is a multiple of four keeps each row of the malloc block on a 4-byte boundary in
  // either direction; w = 3 with pad = 8 gives 20 or -20.
  Plane8 src(4 * w, h0, (in.Bool() ? -1 : 1) * (4 * w + pad));
  src.Fill(pat, 14);
  Plane8 dst = MakePlane<uint8_t>(in, pat, 4 * (Swaps(t) ? h0 : w), Swaps(t) ? w : h0, 15);
  const auto snap = dst.Snapshot();
  const int h = flip ? -h0 : h0;
  // The fixed turns leave this at 0, so they pass the shared check below.
  int r = 0;
  if (kind == 0) {
    r = ARGBRotate(src.data(), src.stride(), dst.data(), dst.stride(), w, h,
                   static_cast<RotationDegrees>(deg));
  } else if (kind == 2) {
    r = ARGBMirror(src.data(), src.stride(), dst.data(), dst.stride(), w, h);
  } else if (deg == 90) {
    ARGBRotate90(src.data(), src.stride(), dst.data(), dst.stride(), w, h);
  } else if (deg == 180) {
    ARGBRotate180(src.data(), src.stride(), dst.data(), dst.stride(), w, h);
  } else {
    ARGBRotate270(src.data(), src.stride(), dst.data(), dst.stride(), w, h);
  }
  // A mirror may have drawn an invalid angle too, but does not use it, so only kind 0 may be
  // refused.
  if (kind == 0 && !Valid(deg)) {
    QV_FUZZ_CHECK(r == -1 && dst.Same(snap));
    return;
  }
  QV_FUZZ_CHECK(r == 0);
  Expect(src, 4, 0, dst, 4, w, h0, t, flip);
}

void MirrorCase(Input& in, const Pattern& pat, int w, int h0) {
  const bool flip = in.Bool();
  const int h = flip ? -h0 : h0;
  if (in.Bool()) {
    Plane8 s = MakePlane<uint8_t>(in, pat, w, h0, 16), d = MakePlane<uint8_t>(in, pat, w, h0, 17);
    QV_FUZZ_CHECK(I400Mirror(s.data(), s.stride(), d.data(), d.stride(), w, h) == 0);
    Expect(s, 1, 0, d, 1, w, h0, kMirror, flip);
    return;
  }
  const int cw = Half(w), ch = Half(h0);
  Plane8 y = MakePlane<uint8_t>(in, pat, w, h0, 18), u = MakePlane<uint8_t>(in, pat, cw, ch, 19),
         v = MakePlane<uint8_t>(in, pat, cw, ch, 20);
  Plane8 dy = MakePlane<uint8_t>(in, pat, w, h0, 21), du = MakePlane<uint8_t>(in, pat, cw, ch, 22),
         dv = MakePlane<uint8_t>(in, pat, cw, ch, 23);
  QV_FUZZ_CHECK(I420Mirror(y.data(), y.stride(), u.data(), u.stride(), v.data(), v.stride(),
                           dy.data(), dy.stride(), du.data(), du.stride(), dv.data(), dv.stride(),
                           w, h) == 0);
  Expect(y, 1, 0, dy, 1, w, h0, kMirror, flip);
  // The cw chroma columns are reversed on their own: for w = 5, chroma column 0 takes column 2.
  Expect(u, 1, 0, du, 1, cw, ch, kMirror, flip);
  Expect(v, 1, 0, dv, 1, cw, ch, kMirror, flip);
}

}  // namespace

// The order of reads fixes what an input means: mode, width, height, then the arguments of the
// chosen case. Changing it makes saved inputs run other calls. An empty input reads as zeros,
// giving mode 0, a 1 x 1 plane and angle 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  // The pattern is built from the whole input, argument bytes included.
  const Pattern pat(std::vector<uint8_t>(data, data + size));
  const int mode = in.Range(0, 6);
  // Both sizes are at least 1, so no case builds an empty plane.
  const int w = in.Size(40, 700), h = in.Size(40, 300);
  switch (mode) {
    case 0:
      PlaneCase(in, pat, w, h);
      break;
    case 1:
      FixedPlaneCase(in, pat, w, h);
      break;
    case 2:
      UVCase(in, pat, w, h);
      break;
    case 3:
      I420Case(in, pat, w, h, false);
      break;
    case 4:
      I420Case(in, pat, w, h, true);
      break;
    case 5:
      ARGBCase(in, pat, w, h);
      break;
    default:
      MirrorCase(in, pat, w, h);
      break;
  }
  return 0;
}
