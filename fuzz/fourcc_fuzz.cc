// The converters driven by a four-character code: every code (canonical, alias and unknown),
// source sizes from tiny to the whole int range, crop windows, rotations (valid or not) and
// sample sizes around the exact frame size. Checks: a refused call writes nothing; a rotated
// conversion equals the unrotated one turned by the rotators; I420 written into one buffer by
// code stays inside the buffer its layout names.
#include <limits.h>
#include <stdint.h>

#include <limits>

#include "fuzz/fuzz_support.h"
#include "qv_yuv/qv_yuv.h"

using namespace qvfuzz;  // NOLINT: harness-local shorthand

namespace {

const uint32_t kCodes[] = {
    kFourccI420,  kFourccYV12, kFourccJ420, kFourccH420, kFourccI422, kFourccYV16, kFourccH422,
    kFourccI444,  kFourccYV24, kFourccI400, kFourccNV12, kFourccNV21, kFourccM420, kFourccYUY2,
    kFourccUYVY,  kFourccARGB, kFourccBGRA, kFourccABGR, kFourccRGBA, kFourccAR30, kFourccAB30,
    kFourcc24BG,  kFourccRAW,  kFourccRGBP, kFourccRGBO, kFourccR444, kFourccMJPG, kFourccBGGR,
    kFourccIYUV,  kFourccYU12, kFourccYU16, kFourccYU24, kFourccYUYV, kFourccYUVS, kFourccHDYC,
    kFourcc2VUY,  kFourccJPEG, kFourccDMB1, kFourccBA81, kFourccRGB3, kFourccBGR3, kFourccBpp32,
    kFourccBpp24, kFourccL555, kFourccL565, kFourcc5551};

constexpr int64_t kMaxSample = int64_t{1} << 20;

// Bytes of the whole frame a code describes (-1 for codes without a frame layout).
int64_t FrameBytes(uint32_t code, int64_t w, int64_t h) {
  if (w * h > (int64_t{1} << 40)) return INT64_MAX;  // far past any sample; no product overflows
  const int64_t aw = (w + 1) & ~int64_t{1}, hw = (w + 1) / 2, hh = (h + 1) / 2;
  switch (CanonicalFourCC(code)) {
    case kFourccI420:
    case kFourccYV12:
    case kFourccJ420:
    case kFourccH420:
      return w * h + 2 * hw * hh;
    case kFourccI422:
    case kFourccYV16:
    case kFourccH422:
      return w * h + 2 * hw * h;
    case kFourccI444:
    case kFourccYV24:
      return 3 * w * h;
    case kFourccI400:
      return w * h;
    case kFourccNV12:
    case kFourccNV21:
      return w * h + aw * hh;
    case kFourccM420:
      return (3 * hh - 1) * w + aw;
    case kFourccYUY2:
    case kFourccUYVY:
      return 2 * aw * h;
    case kFourccARGB:
    case kFourccBGRA:
    case kFourccABGR:
    case kFourccRGBA:
    case kFourccAR30:
    case kFourccAB30:
      return 4 * w * h;
    case kFourcc24BG:
    case kFourccRAW:
      return 3 * w * h;
    case kFourccRGBP:
    case kFourccRGBO:
    case kFourccR444:
      return 2 * w * h;
    default:
      return -1;
  }
}

int AnyInt(Input& in, int small) {
  switch (in.Range(0, 15)) {
    case 0:
      return in.I32();
    case 1:
      return -in.Range(0, small);
    case 2:
      return in.Range(0, 1 << 20);
    default:
      return in.Range(0, small);
  }
}

RotationDegrees PickRotation(Input& in) {
  static const int kRot[] = {0, 90, 180, 270, 0, 90, 180, 270, 45, -90, 360};
  return static_cast<RotationDegrees>(in.Pick(kRot));
}

bool Turned(RotationDegrees r) { return r == kRotationDegrees90 || r == kRotationDegrees270; }

// Codes each converter takes (the ones with a frame layout, less the 4:2:0 and 4:2:2
// matrix variants and 10-bit packed RGB for I420); any other code must give -1.
bool TakenByI420(uint32_t code) {
  const uint32_t c = CanonicalFourCC(code);
  return FrameBytes(c, 1, 1) >= 0 && c != kFourccJ420 && c != kFourccH420 && c != kFourccH422 &&
         c != kFourccAR30 && c != kFourccAB30;
}
bool TakenByARGB(uint32_t code) { return FrameBytes(code, 1, 1) >= 0; }

struct Call {
  uint32_t code;
  int src_w, src_h, crop_x, crop_y, crop_w, crop_h;
  RotationDegrees rot;
  int64_t dst_w, dst_h;  // of the (rotated) result; 0 when it cannot be held
};

void ToI420(Input& in, const Call& c, const Plane8& sample, uint32_t sample_size,
            const Pattern& pat) {
  const bool fits = c.dst_w > 0;
  const int dw = fits ? static_cast<int>(c.dst_w) : 1, dh = fits ? static_cast<int>(c.dst_h) : 1;
  Plane8 y = MakePlane<uint8_t>(in, pat, dw, dh, 1);
  Plane8 u = MakePlane<uint8_t>(in, pat, Half(dw), Half(dh), 2);
  Plane8 v = MakePlane<uint8_t>(in, pat, Half(dw), Half(dh), 3);
  const auto sy = y.Snapshot(), su = u.Snapshot(), sv = v.Snapshot();
  const int r = ConvertToI420(sample.data(), sample_size, y.data(), y.stride(), u.data(),
                              u.stride(), v.data(), v.stride(), c.crop_x, c.crop_y, c.src_w,
                              c.src_h, c.crop_w, c.crop_h, c.rot, c.code);
  if (!TakenByI420(c.code)) QV_FUZZ_CHECK(r == -1);
  if (r != 0) {
    QV_FUZZ_CHECK(y.Same(sy) && u.Same(su) && v.Same(sv));
    return;
  }
  QV_FUZZ_CHECK(fits);
  if (c.rot == kRotationDegrees0) return;
  // The same window unrotated, then turned by I420Rotate.
  const int w0 = Turned(c.rot) ? dh : dw, h0 = Turned(c.rot) ? dw : dh;
  Plane8 ty(w0, h0, w0), tu(Half(w0), Half(h0), Half(w0)), tv(Half(w0), Half(h0), Half(w0));
  QV_FUZZ_CHECK(ConvertToI420(sample.data(), sample_size, ty.data(), ty.stride(), tu.data(),
                              tu.stride(), tv.data(), tv.stride(), c.crop_x, c.crop_y, c.src_w,
                              c.src_h, c.crop_w, c.crop_h, kRotationDegrees0, c.code) == 0);
  Plane8 ry(dw, dh, dw), ru(Half(dw), Half(dh), Half(dw)), rv(Half(dw), Half(dh), Half(dw));
  QV_FUZZ_CHECK(I420Rotate(ty.data(), ty.stride(), tu.data(), tu.stride(), tv.data(), tv.stride(),
                           ry.data(), ry.stride(), ru.data(), ru.stride(), rv.data(), rv.stride(),
                           w0, h0, c.rot) == 0);
  QV_FUZZ_CHECK(ry.Pixels() == y.Pixels() && ru.Pixels() == u.Pixels() &&
                rv.Pixels() == v.Pixels());
}

void ToARGB(Input& in, const Call& c, const Plane8& sample, uint32_t sample_size,
            const Pattern& pat) {
  const bool fits = c.dst_w > 0;
  const int dw = fits ? static_cast<int>(c.dst_w) : 1, dh = fits ? static_cast<int>(c.dst_h) : 1;
  Plane8 d = MakePlane<uint8_t>(in, pat, 4 * dw, dh, 4);
  const auto sd = d.Snapshot();
  const int r = ConvertToARGB(sample.data(), sample_size, d.data(), d.stride(), c.crop_x, c.crop_y,
                              c.src_w, c.src_h, c.crop_w, c.crop_h, c.rot, c.code);
  if (!TakenByARGB(c.code)) QV_FUZZ_CHECK(r == -1);
  if (r != 0) {
    QV_FUZZ_CHECK(d.Same(sd));
    return;
  }
  QV_FUZZ_CHECK(fits);
  if (c.rot == kRotationDegrees0) return;
  const int w0 = Turned(c.rot) ? dh : dw, h0 = Turned(c.rot) ? dw : dh;
  Plane8 t(4 * w0, h0, 4 * w0), rd(4 * dw, dh, 4 * dw);
  QV_FUZZ_CHECK(ConvertToARGB(sample.data(), sample_size, t.data(), t.stride(), c.crop_x, c.crop_y,
                              c.src_w, c.src_h, c.crop_w, c.crop_h, kRotationDegrees0,
                              c.code) == 0);
  QV_FUZZ_CHECK(ARGBRotate(t.data(), t.stride(), rd.data(), rd.stride(), w0, h0, c.rot) == 0);
  QV_FUZZ_CHECK(rd.Pixels() == d.Pixels());
}

// I420 into one buffer of the layout a code names, with the default stride: the buffer is
// exactly the bytes that layout holds.
void FromI420(Input& in, const Pattern& pat) {
  const uint32_t code = in.Pick(kCodes);
  const int w = in.Size(40, 300), h0 = in.Size(20, 200);
  const int h = in.Bool() ? -h0 : h0;
  const int64_t aw = (w + 1) & ~1, hw = Half(w), hh = Half(h0);
  int64_t bytes = -1;
  switch (CanonicalFourCC(code)) {
    case kFourccI420:
    case kFourccYV12:
      bytes = int64_t{w} * h0 + 2 * hw * hh;
      break;
    case kFourccI422:
    case kFourccYV16:
      bytes = int64_t{w} * h0 + 2 * hw * h0;
      break;
    case kFourccI444:
    case kFourccYV24:
      bytes = 3 * int64_t{w} * h0;
      break;
    case kFourccNV12:
    case kFourccNV21:
      bytes = int64_t{w} * h0 + aw * hh;
      break;
    case kFourccI400:
      bytes = int64_t{w} * h0;
      break;
    case kFourccYUY2:
    case kFourccUYVY:
      bytes = 2 * aw * h0;
      break;
    case kFourccARGB:
    case kFourccBGRA:
    case kFourccABGR:
    case kFourccRGBA:
    case kFourccAR30:
      bytes = 4 * int64_t{w} * h0;
      break;
    case kFourcc24BG:
    case kFourccRAW:
      bytes = 3 * int64_t{w} * h0;
      break;
    case kFourccRGBP:
    case kFourccRGBO:
    case kFourccR444:
      bytes = 2 * int64_t{w} * h0;
      break;
    default:
      break;
  }
  Plane8 sy = MakePlane<uint8_t>(in, pat, w, h0, 5);
  Plane8 su = MakePlane<uint8_t>(in, pat, Half(w), Half(h0), 6);
  Plane8 sv = MakePlane<uint8_t>(in, pat, Half(w), Half(h0), 7);
  Plane8 d(bytes > 0 ? static_cast<int>(bytes) : 16, 1, 0);
  const auto snap = d.Snapshot();
  const int r = ConvertFromI420(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(),
                                sv.stride(), d.data(), 0, w, h, code);
  if (bytes < 0) QV_FUZZ_CHECK(r == -1);
  if (r != 0) QV_FUZZ_CHECK(d.Same(snap));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  const Pattern pat(std::vector<uint8_t>(data, data + size));
  const int mode = in.Range(0, 3);
  if (mode == 2) {
    FromI420(in, pat);
    return 0;
  }
  Call c;
  int64_t sample_size;
  bool to_argb = mode == 1;
  if (mode == 3) {
    // Arguments as given, for replaying a call exactly: which converter, the code, the six
    // sizes and positions, the rotation, then the sample's size.
    to_argb = in.Bool();
    c.code = in.U32();
    c.src_w = in.I32();
    c.src_h = in.I32();
    c.crop_x = in.I32();
    c.crop_y = in.I32();
    c.crop_w = in.I32();
    c.crop_h = in.I32();
    c.rot = static_cast<RotationDegrees>(in.I32());
    sample_size = in.U16();
  } else {
    c.code = in.Range(0, 15) == 0 ? in.U32() : in.Pick(kCodes);
    c.src_w = in.Range(0, 7) == 0 ? AnyInt(in, 70000) : in.Size(48, 1500);
    c.src_h = in.Range(0, 7) == 0 ? AnyInt(in, 70000) : in.Size(24, 400);
    if (in.Bool() && in.Bool() && c.src_h != INT_MIN) c.src_h = -c.src_h;
    const bool whole = in.Bool();
    c.crop_x = whole ? 0 : AnyInt(in, 8);
    c.crop_y = whole ? 0 : AnyInt(in, 8);
    c.crop_w = whole ? c.src_w : AnyInt(in, c.src_w > 0 && c.src_w < 2000 ? c.src_w : 64);
    c.crop_h = whole ? c.src_h : AnyInt(in, Abs(c.src_h) < 2000 ? Abs(c.src_h) : 64);
    if (c.src_h < 0 && c.crop_h > 0 && in.Bool()) c.crop_h = -c.crop_h;
    c.rot = PickRotation(in);
    // The sample: the frame's exact size give or take a few bytes, or any small size.
    const int64_t ah = c.src_h < 0 ? -int64_t{c.src_h} : c.src_h;
    const int64_t frame = c.src_w > 0 && c.src_h != 0 ? FrameBytes(c.code, c.src_w, ah) : -1;
    sample_size = in.Range(0, 4095);
    if (frame >= 0 && frame <= kMaxSample && in.Range(0, 3) != 0) {
      sample_size = frame + (in.Bool() ? 0 : in.Range(-3, 3));
      if (sample_size < 0) sample_size = 0;
    }
  }
  Plane8 sample(static_cast<int>(sample_size), sample_size > 0 ? 1 : 0, 0);
  sample.Fill(pat, 0);

  // The result's size, when a destination of it can be held (a successful call's window
  // lies inside the sample, so any larger window must be refused).
  const int64_t cw = c.crop_w, ch = c.crop_h < 0 ? -int64_t{c.crop_h} : c.crop_h;
  c.dst_w = c.dst_h = 0;
  if (cw > 0 && ch > 0 && cw * ch <= sample_size) {
    c.dst_w = Turned(c.rot) ? ch : cw;
    c.dst_h = Turned(c.rot) ? cw : ch;
  }
  if (to_argb) {
    ToARGB(in, c, sample, static_cast<uint32_t>(sample_size), pat);
  } else {
    ToI420(in, c, sample, static_cast<uint32_t>(sample_size), pat);
  }
  return 0;
}
