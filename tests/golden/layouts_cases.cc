// Golden cases of the layout row kernels, the RGB-to-YUV conversions and the RGB repacking.
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/golden/golden.h"

using qvtest::Fnv1a;
using qvtest::GuardedImage;
using qvtest::GuardedImage16;
using qvtest::HashPlanes;
using qvtest::Rng;

namespace {

using Bytes = std::vector<uint8_t>;
using RowFn = void (*)(const uint8_t*, uint8_t*, int);
using UVRowFn = void (*)(const uint8_t*, int, uint8_t*, uint8_t*, int);
using RepackFn = int (*)(const uint8_t*, int, uint8_t*, int, int, int);
using To420Fn = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, uint8_t*, int, int, int);

Bytes Random(size_t n, uint32_t seed) {
  Rng rng(seed);
  Bytes v(n);
  for (auto& b : v) b = rng.Byte();
  return v;
}

// Runs each one-row kernel on a 13-pixel row, with guard bytes after the written bytes.
uint64_t HashRowKernels(std::initializer_list<RowFn> fns, uint32_t seed) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (RowFn fn : fns) {
    // Each kernel gets its own seed, so inserting one in the middle of a list changes the input of
    // all that follow. The 52 bytes hold 13 pixels of four bytes; kernels for narrower formats
    // read only the front.
    const Bytes src = Random(4 * 13, seed++);
    Bytes dst(4 * 13 + 8, 0xFE);
    fn(src.data(), dst.data(), 13);
    h = Fnv1a(dst.data(), dst.size(), h);
  }
  return h;
}

uint64_t HashUVKernels(std::initializer_list<UVRowFn> fns, uint32_t seed) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (UVRowFn fn : fns) {
    // The strides put the second row after the first, on top of it, and before it. Two rows of 52
    // bytes are allocated, and for -52 the pointer starts at the second row so that both reads
    // stay inside the buffer.
    for (int stride : {52, 0, -52}) {
      const Bytes src = Random(2 * 52, seed++);
      // Thirteen pixels give 7 chroma samples, rounded up; the 4 bytes after them keep 0xFE unless
      // a kernel writes too far.
      Bytes u(7 + 4, 0xFE), v(7 + 4, 0xFE);
      fn(src.data() + (stride < 0 ? 52 : 0), stride, u.data(), v.data(), 13);
      h = Fnv1a(u.data(), u.size(), h);
      h = Fnv1a(v.data(), v.size(), h);
    }
  }
  return h;
}

}  // namespace

QV_GOLDEN(Layouts_PackedRgbRows_13) {
  uint64_t h =
      HashRowKernels({RGB24ToARGBRow_C, RAWToARGBRow_C, RAWToRGB24Row_C, RGB565ToARGBRow_C,
                      ARGB1555ToARGBRow_C, ARGB4444ToARGBRow_C, AR30ToARGBRow_C, AR30ToABGRRow_C,
                      AR30ToAB30Row_C, ARGBToRGB24Row_C, ARGBToRAWRow_C, ARGBToRGB565Row_C,
                      ARGBToARGB1555Row_C, ARGBToARGB4444Row_C, ABGRToAR30Row_C, ARGBToAR30Row_C},
                     1);
  const Bytes src = Random(4 * 13, 99);
  Bytes dst(2 * 13 + 8, 0xFE);
  ARGBToRGB565DitherRow_C(src.data(), dst.data(), 0x05010406u, 13);
  h = Fnv1a(dst.data(), dst.size(), h);
  // Only the first four entries are given; the language sets the other twelve to zero.
  const uint8_t mask[16] = {2, 0, 3, 1};
  Bytes shuf(4 * 13 + 8, 0xFE);
  ARGBShuffleRow_C(src.data(), shuf.data(), mask, 13);
  return Fnv1a(shuf.data(), shuf.size(), h);
}

QV_GOLDEN(Layouts_YuvLayoutRows_13) {
  const Bytes a = Random(128, 7), b = Random(128, 8), c = Random(128, 9);
  // Each buffer is prefilled with 0xFE, and several kernels may share one at different offsets.
  // The bytes between and after their outputs keep that value, so a write past the end of a row
  // changes the hash. A new output must not overlap an existing one.
  std::vector<Bytes> out(12, Bytes(80, 0xFE));
  SplitUVRow_C(a.data(), out[0].data(), out[0].data() + 20, 13);
  MergeUVRow_C(a.data(), b.data(), out[1].data(), 13);
  UVToVURow_C(a.data(), out[2].data(), 13);
  SplitRGBRow_C(a.data(), out[3].data(), out[3].data() + 20, out[3].data() + 40, 13);
  MergeRGBRow_C(a.data(), b.data(), c.data(), out[4].data(), 13);
  // This buffer takes four kernels: 13 luma bytes each at 0 and 20, then 7-byte chroma rows at 40,
  // 50, 60 and 70.
  YUY2ToYRow_C(a.data(), out[5].data(), 13);
  UYVYToYRow_C(a.data(), out[5].data() + 20, 13);
  YUY2ToUV422Row_C(a.data(), out[5].data() + 40, out[5].data() + 50, 13);
  UYVYToUV422Row_C(a.data(), out[5].data() + 60, out[5].data() + 70, 13);
  // A stride of 28 is one exact row: 13 pixels round up to 7 groups of four bytes.
  YUY2ToUVRow_C(a.data(), 28, out[6].data(), out[6].data() + 10, 13);
  // With a negative stride the second row starts 4 bytes before the first. Starting at 64 keeps
  // both inside the 128-byte input.
  UYVYToUVRow_C(a.data() + 64, -4, out[6].data() + 20, out[6].data() + 30, 13);
  I422ToYUY2Row_C(a.data(), b.data(), c.data(), out[7].data(), 13);
  I422ToUYVYRow_C(a.data(), b.data(), c.data(), out[8].data(), 13);
  NV21ToYUV24Row_C(a.data(), b.data(), out[9].data(), 13);
  AYUVToYRow_C(a.data(), out[10].data(), 13);
  AYUVToUVRow_C(a.data(), 52, out[10].data() + 20, 13);
  // A stride of 0 makes the second row the same as the first, so the chroma comes from one row
  // alone.
  AYUVToVURow_C(a.data(), 0, out[11].data(), 13);
  uint64_t h = 0xcbf29ce484222325ull;
  for (const auto& o : out) h = Fnv1a(o.data(), o.size(), h);
  std::vector<uint16_t> s16(32), d16(40, 0xFEFE);
  Rng rng(3);
  for (auto& s : s16) s = static_cast<uint16_t>(rng.Next() >> 16);
  Bytes d8(20, 0xFE);
  // The two calls fill bytes 0 to 12 and 13 to 17 of the 20, and the last two stay 0xFE.
  Convert16To8Row_C(s16.data(), d8.data(), 16384, 13);
  Convert16To8Row_C(s16.data(), d8.data() + 13, 65536, 5);
  // The four 16-bit outputs take elements 0 to 12, 13 to 17, 18 to 22 and 24 to 37, the last being
  // 7 pairs. Elements 23, 38 and 39 are left as guards.
  Convert8To16Row_C(a.data(), d16.data(), 1024, 13);
  Convert8To16Row_C(a.data(), d16.data() + 13, 65536, 5);
  MultiplyRow_16_C(s16.data(), d16.data() + 18, 7, 5);
  MergeUVRow_16_C(s16.data(), s16.data() + 13, d16.data() + 24, 64, 7);
  h = Fnv1a(d8.data(), d8.size(), h);
  // The length is doubled because Fnv1a counts bytes and the elements are 16 bits wide.
  return Fnv1a(d16.data(), d16.size() * 2, h);
}

QV_GOLDEN(Layouts_RgbToYuvRows_13) {
  uint64_t h = HashRowKernels(
      {ARGBToYRow_C, BGRAToYRow_C, ABGRToYRow_C, RGBAToYRow_C, RGB24ToYRow_C, RAWToYRow_C,
       ARGBToYJRow_C, RGB565ToYRow_C, ARGB1555ToYRow_C, ARGB4444ToYRow_C},
      11);
  h ^= HashUVKernels(
      {ARGBToUVRow_C, BGRAToUVRow_C, ABGRToUVRow_C, RGBAToUVRow_C, RGB24ToUVRow_C, RAWToUVRow_C,
       ARGBToUVJRow_C, RGB565ToUVRow_C, ARGB1555ToUVRow_C, ARGB4444ToUVRow_C},
      21);
  const Bytes src = Random(4 * 13, 31);
  // This kernel does not halve the chroma, so each plane takes 13 bytes, with 3 more as guards.
  Bytes u(13 + 3, 0xFE), v(13 + 3, 0xFE);
  ARGBToUV444Row_C(src.data(), u.data(), v.data(), 13);
  h = Fnv1a(u.data(), u.size(), h);
  return Fnv1a(v.data(), v.size(), h);
}

QV_GOLDEN(Layouts_RgbTo420_11x7_padded_flipped) {
  struct C {
    To420Fn fn;
    // Bytes per source pixel, which sets the row width: 11 pixels take 44, 33 or 22 bytes.
    int bytes;
  };
  const C cases[] = {{ARGBToI420, 4},     {BGRAToI420, 4}, {ABGRToI420, 4},   {RGBAToI420, 4},
                     {RGB24ToI420, 3},    {RAWToI420, 3},  {RGB565ToI420, 2}, {ARGB1555ToI420, 2},
                     {ARGB4444ToI420, 2}, {ARGBToJ420, 4}};
  uint64_t h = 0;
  uint32_t seed = 40;
  for (const auto& c : cases) {
    for (int height : {7, -7}) {
      Rng rng(seed++);
      // The source is stored bottom-up exactly when the height is negative, so the two kinds of
      // reversal are tested together. The 11 x 7 image needs 6 x 4 chroma.
      GuardedImage src(c.bytes * 11, 7, 3, height < 0), y(11, 7, 1), u(6, 4, 2, true), v(6, 4);
      src.Fill(rng);
      c.fn(src.data(), src.stride(), y.data(), y.stride(), u.data(), u.stride(), v.data(),
           v.stride(), 11, height);
      h = h * 31 + HashPlanes({&y, &u, &v});
    }
  }
  return h;
}

QV_GOLDEN(Layouts_RgbToPlanarRows_9x5) {
  uint64_t h = 0;
  uint32_t seed = 60;
  for (To420Fn fn : {ARGBToI444, ARGBToI422, ARGBToJ422}) {
    for (int w : {9, 8}) {
      for (int height : {5, -5}) {
        // Only ARGBToI444 keeps the full chroma width; the others halve it, rounding up, so 9
        // gives 5 and 8 gives 4. No function here halves the rows.
        const int cw = fn == ARGBToI444 ? w : (w + 1) / 2;
        Rng rng(seed++);
        // Width 8 goes with an unpadded source, so its rows follow one another directly, while
        // width 9 has padding between them.
        GuardedImage src(4 * w, 5, w == 8 ? 0 : 4), y(w, 5), u(cw, 5), v(cw, 5, 1, true);
        src.Fill(rng);
        fn(src.data(), src.stride(), y.data(), y.stride(), u.data(), u.stride(), v.data(),
           v.stride(), w, height);
        h = h * 31 + HashPlanes({&y, &u, &v});
      }
    }
  }
  for (auto fn : {ARGBToI400, ARGBToJ400}) {
    Rng rng(seed++);
    GuardedImage src(4 * 9, 5, 2, true), y(9, 5);
    src.Fill(rng);
    fn(src.data(), src.stride(), y.data(), y.stride(), 9, -5);
    h = h * 31 + HashPlanes({&y});
  }
  return h;
}

QV_GOLDEN(Layouts_RgbToSemiPlanarAndPacked_9x5) {
  uint64_t h = 0;
  uint32_t seed = 80;
  for (auto fn : {ARGBToNV12, ARGBToNV21}) {
    for (int height : {5, -5}) {
      Rng rng(seed++);
      // The chroma plane is 10 bytes by 3 rows: 5 pairs for 9 columns, and 5 rows halved and
      // rounded up.
      GuardedImage src(4 * 9, 5, 1), y(9, 5, 2), uv(10, 3, 1, true);
      src.Fill(rng);
      fn(src.data(), src.stride(), y.data(), y.stride(), uv.data(), uv.stride(), 9, height);
      h = h * 31 + HashPlanes({&y, &uv});
    }
  }
  for (auto fn : {ARGBToYUY2, ARGBToUYVY}) {
    for (int w : {9, 8}) {
      for (int height : {5, -5}) {
        Rng rng(seed++);
        // Each group of four bytes holds two pixels, so an odd width needs a whole extra group: 9
        // pixels take 20 bytes and 8 take 16.
        GuardedImage src(4 * w, 5, w == 8 ? 0 : 3), dst(4 * ((w + 1) / 2), 5, w == 8 ? 0 : 2);
        src.Fill(rng);
        fn(src.data(), src.stride(), dst.data(), dst.stride(), w, height);
        h = h * 31 + HashPlanes({&dst});
      }
    }
  }
  return h;
}

QV_GOLDEN(Layouts_RgbRepack_7x5) {
  struct C {
    RepackFn fn;
    // Bytes per pixel on each side. They must match the formats of fn, since they alone set the
    // row sizes of both images.
    int src_bytes, dst_bytes;
  };
  const C cases[] = {
      {BGRAToARGB, 4, 4}, {ARGBToBGRA, 4, 4},   {ABGRToARGB, 4, 4},     {ARGBToABGR, 4, 4},
      {RGBAToARGB, 4, 4}, {ARGBToRGBA, 4, 4},   {RGB24ToARGB, 3, 4},    {RAWToARGB, 3, 4},
      {RAWToRGB24, 3, 3}, {RGB565ToARGB, 2, 4}, {ARGB1555ToARGB, 2, 4}, {ARGB4444ToARGB, 2, 4},
      {AR30ToARGB, 4, 4}, {AR30ToABGR, 4, 4},   {AR30ToAB30, 4, 4},     {ARGBToRGB24, 4, 3},
      {ARGBToRAW, 4, 3},  {ARGBToRGB565, 4, 2}, {ARGBToARGB1555, 4, 2}, {ARGBToARGB4444, 4, 2},
      {ABGRToAR30, 4, 4}, {ARGBToAR30, 4, 4}};
  uint64_t h = 0;
  uint32_t seed = 100;
  for (const auto& c : cases) {
    for (int height : {5, -5}) {
      Rng rng(seed++);
      // The flipped runs use an unpadded source and the others one with padding.
      GuardedImage src(c.src_bytes * 7, 5, height < 0 ? 0 : 2), dst(c.dst_bytes * 7, 5, 1);
      src.Fill(rng);
      c.fn(src.data(), src.stride(), dst.data(), dst.stride(), 7, height);
      h = h * 31 + HashPlanes({&dst});
    }
  }
  const uint8_t mask[16] = {1, 3, 0, 2};
  Rng rng(seed++);
  GuardedImage src(4 * 7, 5, 2), dst(4 * 7, 5), d565(2 * 7, 5, 3);
  src.Fill(rng);
  ARGBShuffle(src.data(), src.stride(), dst.data(), dst.stride(), mask, 7, -5);
  // A null dither table is passed, so the function has to supply its own.
  ARGBToRGB565Dither(src.data(), src.stride(), d565.data(), d565.stride(), nullptr, 7, -5);
  h = h * 31 + HashPlanes({&dst, &d565});
  GuardedImage r(7, 5), g(7, 5, 1), b(7, 5, 0, true), rgb(3 * 7, 5, 2);
  // The ARGB source is reused here as plain bytes. Its rows hold 28 bytes, and 7 three-byte pixels
  // use the first 21.
  SplitRGBPlane(src.data(), src.stride(), r.data(), r.stride(), g.data(), g.stride(), b.data(),
                b.stride(), 7, -5);
  // The planes come from the split above, so that call must run first. They are passed in the
  // order g, b, r, so the merged image is not simply the source again and a mix-up of channels
  // cannot cancel out between the two calls.
  MergeRGBPlane(g.data(), g.stride(), b.data(), b.stride(), r.data(), r.stride(), rgb.data(),
                rgb.stride(), 7, 5);
  return h * 31 + HashPlanes({&r, &g, &b, &rgb});
}
