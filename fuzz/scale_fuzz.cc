// The scalers: plane (8 and 16 bit), ARGB with and without a clip window, I420 (8 and 16
// bit) and I420 to ARGB, over sizes, mirrors (negative source width), flips (negative source
// height), every filter value and clip windows. Checks: a refused call writes nothing; a
// clip window equals the same window of the unclipped scale; a uniform source stays uniform,
// within the box rule (at most one step below the value for 8-bit samples and boxes of more
// than 257 samples, at most 257 steps for 16-bit boxes of fewer).
#include <limits.h>
#include <stdint.h>

#include "fuzz/fuzz_support.h"
#include "qv_yuv/qv_yuv.h"

using namespace qvfuzz;  // NOLINT: harness-local shorthand

namespace {

ScaleFilterKind PickFilter(Input& in) {
  static const int kOdd[] = {4, 5, -1, 255, 1 << 20, INT_MIN, INT_MAX};
  if (in.Range(0, 7) != 0) return static_cast<ScaleFilterKind>(in.Range(0, 3));
  return static_cast<ScaleFilterKind>(in.Bool() ? in.Pick(kOdd) : in.I32());
}

struct Sizes {
  int sw, sh, dw, dh;  // source signed (mirror, flip), destination positive
};

Sizes PickSizes(Input& in, int large) {
  Sizes s;
  s.sw = in.Size(40, large);
  s.sh = in.Size(40, large);
  s.dw = in.Size(40, large / 2);
  s.dh = in.Size(40, large / 2);
  if (in.Range(0, 3) == 0) s.sw = -s.sw;
  if (in.Range(0, 3) == 0) s.sh = -s.sh;
  return s;
}

template <typename T>
void PlaneCase(Input& in, const Pattern& pat, const Sizes& s, ScaleFilterKind f, bool uniform) {
  const int aw = Abs(s.sw), ah = Abs(s.sh);
  Plane<T> src(aw, ah, PickStride(in, aw));
  const T top = static_cast<T>(sizeof(T) == 1 ? 255 : 65535);
  const T value = in.Bool() ? top : static_cast<T>(in.U16());
  if (uniform) {
    src.FillValue(value);
  } else {
    src.Fill(pat, 11);
  }
  Plane<T> dst = MakePlane<T>(in, pat, s.dw, s.dh, 12);
  Plane<T> box(s.dw, s.dh, s.dw);
  box.Fill(pat, 12);  // the same start as dst, for scales that write nothing
  const auto before = src.Snapshot();
  if constexpr (sizeof(T) == 1) {
    ScalePlane(src.data(), src.stride(), s.sw, s.sh, dst.data(), dst.stride(), s.dw, s.dh, f);
  } else {
    ScalePlane_16(src.data(), src.stride(), s.sw, s.sh, dst.data(), dst.stride(), s.dw, s.dh, f);
  }
  QV_FUZZ_CHECK(src.Same(before));
  if (f < 0 || f > 3) {
    // Filter values outside the four kinds scale as the box filter does.
    if constexpr (sizeof(T) == 1) {
      ScalePlane(src.data(), src.stride(), s.sw, s.sh, box.data(), box.stride(), s.dw, s.dh,
                 kScaleFilterBox);
    } else {
      ScalePlane_16(src.data(), src.stride(), s.sw, s.sh, box.data(), box.stride(), s.dw, s.dh,
                    kScaleFilterBox);
    }
    QV_FUZZ_CHECK(box.Pixels() == dst.Pixels());
  }
  if (s.sh < 0) {
    // A flipped source is the source read bottom row first.
    Plane<T> up(s.dw, s.dh, s.dw);
    up.Fill(pat, 12);
    if constexpr (sizeof(T) == 1) {
      ScalePlane(src.row(ah - 1), -src.stride(), s.sw, ah, up.data(), up.stride(), s.dw, s.dh, f);
    } else {
      ScalePlane_16(src.row(ah - 1), -src.stride(), s.sw, ah, up.data(), up.stride(), s.dw, s.dh,
                    f);
    }
    QV_FUZZ_CHECK(up.Pixels() == dst.Pixels());
  }
  if (!uniform) return;
  const uint32_t loss = sizeof(T) == 1 ? 1 : 257;
  for (T px : dst.Pixels()) QV_FUZZ_CHECK(px <= value && px + loss >= value);
}

void ARGBCase(Input& in, const Pattern& pat, const Sizes& s, ScaleFilterKind f, bool uniform,
              bool clip) {
  const int aw = Abs(s.sw), ah = Abs(s.sh);
  Plane8 src(4 * aw, ah, PickStride(in, 4 * aw));
  uint8_t px[4];
  for (int c = 0; c < 4; ++c) px[c] = in.Byte();
  if (uniform) {
    for (int r = 0; r < ah; ++r)
      for (int x = 0; x < 4 * aw; ++x) src.row(r)[x] = px[x & 3];
  } else {
    src.Fill(pat, 21);
  }
  // The window: anywhere, often inside the destination.
  int cx = 0, cy = 0, cw = s.dw, ch = s.dh;
  if (clip) {
    if (in.Range(0, 7) == 0) {
      cx = in.I32() % 100, cy = in.I32() % 100;
      cw = in.I32() % 100, ch = in.I32() % 100;
    } else {
      cx = in.Range(0, s.dw - 1), cy = in.Range(0, s.dh - 1);
      cw = in.Range(1, s.dw - cx), ch = in.Range(1, s.dh - cy);
    }
  }
  // The destination holds exactly the rows and columns the window covers; dst_argb
  // addresses pixel (0, 0) of the full image, which may lie outside the block.
  const bool window_fits = cx >= 0 && cy >= 0 && cw > 0 && ch > 0 && int64_t{cx} + cw <= s.dw &&
                           int64_t{cy} + ch <= s.dh;
  const int bw = window_fits ? cw : 1, bh = window_fits ? ch : 1;
  Plane8 dst = MakePlane<uint8_t>(in, pat, 4 * bw, bh, 22);
  uint8_t* origin =
      dst.data() - static_cast<ptrdiff_t>(cy) * dst.stride() - 4 * static_cast<ptrdiff_t>(cx);
  if (!window_fits) origin = dst.data();
  const auto snap = dst.Snapshot();
  int r;
  if (clip) {
    r = ARGBScaleClip(src.data(), src.stride(), s.sw, s.sh, origin, dst.stride(), s.dw, s.dh, cx,
                      cy, cw, ch, f);
  } else {
    r = ARGBScale(src.data(), src.stride(), s.sw, s.sh, dst.data(), dst.stride(), s.dw, s.dh, f);
  }
  if (!window_fits || f < 0 || f > 3) QV_FUZZ_CHECK(r == -1);
  if (r != 0) {
    QV_FUZZ_CHECK(dst.Same(snap));
    return;
  }
  if (uniform) {
    const std::vector<uint8_t> out = dst.Pixels();
    for (size_t i = 0; i < out.size(); ++i) {
      const uint8_t v = px[i & 3];
      QV_FUZZ_CHECK(out[i] == out[i & 3]);
      QV_FUZZ_CHECK(out[i] <= v && out[i] >= ((v * 127) >> 7));
    }
  }
  if (clip) {
    // The window of the unclipped scale.
    Plane8 full(4 * s.dw, s.dh, 4 * s.dw);
    QV_FUZZ_CHECK(ARGBScale(src.data(), src.stride(), s.sw, s.sh, full.data(), full.stride(), s.dw,
                            s.dh, f) == 0);
    for (int y = 0; y < ch; ++y) {
      QV_FUZZ_CHECK(memcmp(full.row(cy + y) + 4 * cx, dst.row(y), 4 * static_cast<size_t>(cw)) ==
                    0);
    }
  }
}

template <typename T>
void I420Case(Input& in, const Pattern& pat, const Sizes& s, ScaleFilterKind f) {
  const int aw = Abs(s.sw), ah = Abs(s.sh);
  Plane<T> y = MakePlane<T>(in, pat, aw, ah, 31), u = MakePlane<T>(in, pat, Half(aw), Half(ah), 32),
           v = MakePlane<T>(in, pat, Half(aw), Half(ah), 33);
  Plane<T> dy = MakePlane<T>(in, pat, s.dw, s.dh, 34),
           du = MakePlane<T>(in, pat, Half(s.dw), Half(s.dh), 35),
           dv = MakePlane<T>(in, pat, Half(s.dw), Half(s.dh), 36);
  const auto a = dy.Snapshot(), b = du.Snapshot(), c = dv.Snapshot();
  int r;
  if constexpr (sizeof(T) == 1) {
    r = I420Scale(y.data(), y.stride(), u.data(), u.stride(), v.data(), v.stride(), s.sw, s.sh,
                  dy.data(), dy.stride(), du.data(), du.stride(), dv.data(), dv.stride(), s.dw,
                  s.dh, f);
  } else {
    r = I420Scale_16(y.data(), y.stride(), u.data(), u.stride(), v.data(), v.stride(), s.sw, s.sh,
                     dy.data(), dy.stride(), du.data(), du.stride(), dv.data(), dv.stride(), s.dw,
                     s.dh, f);
  }
  if (f < 0 || f > 3) QV_FUZZ_CHECK(r == -1);
  if (r != 0) QV_FUZZ_CHECK(dy.Same(a) && du.Same(b) && dv.Same(c));
}

void YuvToArgbCase(Input& in, const Pattern& pat, const Sizes& s, ScaleFilterKind f) {
  const int aw = Abs(s.sw), ah = Abs(s.sh);
  Plane8 y = MakePlane<uint8_t>(in, pat, aw, ah, 41),
         u = MakePlane<uint8_t>(in, pat, Half(aw), Half(ah), 42),
         v = MakePlane<uint8_t>(in, pat, Half(aw), Half(ah), 43);
  Plane8 d = MakePlane<uint8_t>(in, pat, 4 * s.dw, s.dh, 44);
  const auto snap = d.Snapshot();
  const int r = YUVToARGBScaleClip(y.data(), y.stride(), u.data(), u.stride(), v.data(), v.stride(),
                                   kFourccI420, s.sw, s.sh, d.data(), d.stride(), kFourccARGB, s.dw,
                                   s.dh, 0, 0, s.dw, s.dh, f);
  if (r != 0) QV_FUZZ_CHECK(d.Same(snap));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  const Pattern pat(std::vector<uint8_t>(data, data + size));
  int mode = in.Range(0, 7);
  Sizes s;
  ScaleFilterKind f;
  bool uniform;
  if (mode == 7) {
    // Arguments as given, for replaying a call exactly: the case, four sizes, the filter.
    const int which = in.Range(0, 3);
    s.sw = in.I32() % 4096, s.sh = in.I32() % 4096;
    s.dw = in.I32() % 4096, s.dh = in.I32() % 4096;
    f = static_cast<ScaleFilterKind>(in.I32());
    if (s.sw == 0 || s.sh == 0 || s.dw <= 0 || s.dh <= 0) return 0;
    // Sources up to 3840 x 2160 samples (of more than 2^20 only uniform ones, which fill
    // fast) and destinations up to 2^16 for the plane scalers; 1024 x 1024 pixels for ARGB.
    const int64_t area = int64_t{Abs(s.sw)} * Abs(s.sh), out = int64_t{s.dw} * s.dh;
    if (area > 3840 * 2160 || out > 65536) return 0;
    if (which >= 2 && (Abs(s.sw) > 1024 || Abs(s.sh) > 1024 || s.dw > 1024 || s.dh > 1024))
      return 0;
    uniform = in.Bool();
    if (area > (1 << 20) && !uniform) return 0;
    mode = which;  // the cases 0 to 3 below
  } else {
    uniform = in.Range(0, 3) == 0;
    s = PickSizes(in, mode <= 1 ? 1200 : 500);
    f = PickFilter(in);
  }
  switch (mode) {
    case 0:
      PlaneCase<uint8_t>(in, pat, s, f, uniform);
      break;
    case 1:
      PlaneCase<uint16_t>(in, pat, s, f, uniform);
      break;
    case 2:
      ARGBCase(in, pat, s, f, uniform, false);
      break;
    case 3:
      ARGBCase(in, pat, s, f, uniform, true);
      break;
    case 4:
      I420Case<uint8_t>(in, pat, s, f);
      break;
    case 5:
      I420Case<uint16_t>(in, pat, s, f);
      break;
    default:
      YuvToArgbCase(in, pat, s, f);
      break;
  }
  return 0;
}
