// YUV-to-RGB row kernels: the fixed-point colour model applied to one row.
//
// The model, per pixel and channel: sum = luma + bias + chroma gains x samples, result
// clamp(sum >> 6) (8-bit) or clamp(sum >> 4) (10-bit), luma = (y16 * gainY) >> 16 as an
// unsigned 32-bit product. Every kernel is one instance of one template that converts a row
// in chunks of kChunk pixels in three straight passes the compiler can vectorise:
//
//   1. chroma: per chroma sample (one per pair of pixels for 4:2:2, one per pixel for 4:4:4)
//      the bias and chroma part c of each sum, split as c = (h << S) + l;
//   2. luma: per pixel the 16-bit luma term a, split the same way;
//   3. pixels: result = clamp(h_a + h_c + ((l_a + l_c) >> S)), which is exactly
//      clamp((a + c) >> S) but stays within 16-bit lanes; then the writer packs the layout.
//
// Planar, interleaved and packed sources differ only in the steps between their samples.
#include <stddef.h>
#include <string.h>

#include <algorithm>

#include "qv_yuv/row.h"
#include "src/common/memory_access.h"
#include "src/row/pixel_layouts.h"

namespace {

constexpr int kChunk = 64;

// ---- Sample depths ----------------------------------------------------------------------

// 8-bit samples: luma spread over 16 bits as y * 257.
struct Depth8 {
  using T = uint8_t;
  static uint32_t Luma16(T y) { return static_cast<uint32_t>(y) * 257u; }
  static int Chroma(T c) { return c; }
};

// 10-bit samples: luma shifted (not spread) to 16 bits, chroma cut to its top 8 bits and
// limited to 255.
struct Depth10 {
  using T = uint16_t;
  static uint32_t Luma16(T y) { return static_cast<uint32_t>(y) << 6; }
  static int Chroma(T c) { return std::min(c >> 2, 255); }
};

// ---- Stores -------------------------------------------------------------------------------

// Little-endian 16- and 32-bit stores at any alignment.
inline void St16(uint8_t* p, uint16_t v) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  memcpy(p, &v, 2);
#else
  qv::Store16(p, v);
#endif
}
inline void St32(uint8_t* p, uint32_t v) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  memcpy(p, &v, 4);
#else
  qv::Store32(p, v);
#endif
}

// ---- Destination layouts ------------------------------------------------------------------
// A writer names its result precision (kShift: the sum is shifted by 6 for 8-bit channels,
// by 4 for 10-bit ones; kTop: the clamp) and stores pixel x from its clamped channels.

// 8 bits per channel at the byte positions of a 4-byte layout, stored as two 16-bit halves.
template <class L>
struct Byte4Writer {
  static constexpr int kShift = 6, kTop = 255, kBytes = 4;
  static constexpr bool kStaged = false;
  static uint16_t At(int pos, uint16_t b, uint16_t g, uint16_t r, uint16_t a) {
    return pos == L::B ? b : pos == L::G ? g : pos == L::R ? r : a;
  }
  static void Put(uint8_t* __restrict d, ptrdiff_t x, uint16_t b, uint16_t g, uint16_t r,
                  uint16_t a) {
    St16(d + 4 * x, static_cast<uint16_t>(At(0, b, g, r, a) | (At(1, b, g, r, a) << 8)));
    St16(d + 4 * x + 2, static_cast<uint16_t>(At(2, b, g, r, a) | (At(3, b, g, r, a) << 8)));
  }
};

// 3-byte layouts, staged: pixels are first built as 32-bit words (byte 3 unused) in a chunk
// buffer, then every four of them are packed into three words of the row.
template <class L>
struct Byte3Writer {
  static constexpr int kShift = 6, kTop = 255, kBytes = 3;
  static constexpr bool kStaged = true;
  struct Stage {
    static constexpr int kShift = 6, kTop = 255;
    static void Put(uint8_t* __restrict d, ptrdiff_t x, uint16_t b, uint16_t g, uint16_t r,
                    uint16_t) {
      St32(d + 4 * x, (static_cast<uint32_t>(b) << (8 * L::B)) |
                          (static_cast<uint32_t>(g) << (8 * L::G)) |
                          (static_cast<uint32_t>(r) << (8 * L::R)));
    }
  };
  static void Flush(const uint32_t* __restrict w, uint8_t* __restrict d, int count) {
    int x = 0;
    for (; x + 4 <= count; x += 4, d += 12) {
      St32(d, w[x] | (w[x + 1] << 24));
      St32(d + 4, (w[x + 1] >> 8) | (w[x + 2] << 16));
      St32(d + 8, (w[x + 2] >> 16) | (w[x + 3] << 8));
    }
    for (; x < count; ++x, d += 3) {
      d[0] = static_cast<uint8_t>(w[x]);
      d[1] = static_cast<uint8_t>(w[x] >> 8);
      d[2] = static_cast<uint8_t>(w[x] >> 16);
    }
  }
};

// A 2-byte word layout: the 8-bit results truncated to the fields, alpha field full.
template <class L>
struct Word16Writer {
  static constexpr int kShift = 6, kTop = 255, kBytes = 2;
  static constexpr bool kStaged = false;
  static void Put(uint8_t* __restrict d, ptrdiff_t x, uint16_t b, uint16_t g, uint16_t r,
                  uint16_t) {
    St16(d + 2 * x, static_cast<uint16_t>(qv::PackWord<L>(b, g, r, 255)));
  }
};

// A 10-bit word layout: the 10-bit results at the field positions, alpha field full.
template <class L>
struct Word30Writer {
  static constexpr int kShift = 4, kTop = 1023, kBytes = 4;
  static constexpr bool kStaged = false;
  static void Put(uint8_t* __restrict d, ptrdiff_t x, uint32_t b, uint32_t g, uint32_t r,
                  uint32_t) {
    St32(d + 4 * x, (b << L::bs) | (g << L::gs) | (r << L::rs) | (3u << L::as));
  }
};

using WriteARGB = Byte4Writer<qv::LayoutARGB>;
using WriteRGBA = Byte4Writer<qv::LayoutRGBA>;
using WriteRGB24 = Byte3Writer<qv::LayoutRGB24>;  // also BGR24: the same bytes B, G, R
using WriteRGB565 = Word16Writer<qv::LayoutRGB565>;
using WriteARGB1555 = Word16Writer<qv::LayoutARGB1555>;
using WriteARGB4444 = Word16Writer<qv::LayoutARGB4444>;
using WriteAR30 = Word30Writer<qv::LayoutAR30>;

// ---- The record, split for a result shift S -----------------------------------------------

// The coefficients a kernel reads: the first copy of each gain, three biases and
// gainY = lumaGain[0] / 257. Each bias is kept as (bias >> S, bias & mask); green carries
// an extra 2 << S in its low part (and -2 in its high part) so that the low part stays
// non-negative after the two chroma products are taken off.
template <int S>
struct Split {
  static constexpr int kMask = (1 << S) - 1;
  int ub, vr, ug, vg;
  int16_t hb, hg, hr;
  uint16_t lb, lg, lr;
  uint32_t gain_y;
  explicit Split(const YuvColorConstants* c)
      : ub(c->blueRedGains[0]),
        vr(c->blueRedGains[4]),
        ug(c->greenGains[0]),
        vg(c->greenGains[4]),
        hb(static_cast<int16_t>(c->biases[0] >> S)),
        hg(static_cast<int16_t>((c->biases[1] >> S) - 2)),
        hr(static_cast<int16_t>(c->biases[2] >> S)),
        lb(static_cast<uint16_t>(c->biases[0] & kMask)),
        lg(static_cast<uint16_t>((c->biases[1] & kMask) + (2 << S))),
        lr(static_cast<uint16_t>(c->biases[2] & kMask)),
        gain_y(static_cast<uint32_t>(c->lumaGain[0] / 257)) {}
};

// The chroma parts of one chunk, one entry per pixel: high parts signed, low parts
// 0 .. 3 << S.
struct ChromaChunk {
  alignas(16) int16_t hb[kChunk], hg[kChunk], hr[kChunk];
  alignas(16) uint16_t lb[kChunk], lg[kChunk], lr[kChunk];
};

// ---- Where the samples of a row sit -------------------------------------------------------
// Luma: the sample of pixel x. Chroma: U and V of chroma sample c. Planar rows index their
// own plane; interleaved and packed rows load one little-endian word per pair or group and
// take their bytes from it, so every load is unit-stride.

inline uint32_t Ld16(const uint8_t* p) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  uint16_t w;
  memcpy(&w, p, 2);
  return w;
#else
  return qv::Load16(p);
#endif
}
inline uint32_t Ld32(const uint8_t* p) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  uint32_t w;
  memcpy(&w, p, 4);
  return w;
#else
  return qv::Load32(p);
#endif
}

template <class D>
struct LumaPlane {
  using T = typename D::T;
  static constexpr int kStep = 1;  // samples per pixel
  static uint32_t Luma16(const T* __restrict y, int x) { return D::Luma16(y[x]); }
};

// Packed 4:2:2: the luma of pixel x is byte kY of the 2-byte half-group x.
template <int kY>
struct LumaPacked {
  using T = uint8_t;
  static constexpr int kStep = 2;
  static uint32_t Luma16(const uint8_t* __restrict y, int x) {
    return Depth8::Luma16(static_cast<uint8_t>(Ld16(y + 2 * x) >> (8 * kY)));
  }
};

template <class D>
struct ChromaPlanes {
  using T = typename D::T;
  static constexpr int kStep = 1;  // samples per chroma sample
  static uint16_t U(const T* __restrict u, const T* __restrict, int c) {
    return static_cast<uint16_t>(D::Chroma(u[c]));
  }
  static uint16_t V(const T* __restrict, const T* __restrict v, int c) {
    return static_cast<uint16_t>(D::Chroma(v[c]));
  }
};

// U and V as bytes kU and kV of a group of kBytes bytes (2: interleaved pairs, 4: packed
// 4:2:2 groups), all read from the first chroma pointer.
template <int kBytes, int kU, int kV>
struct ChromaGroups {
  using T = uint8_t;
  static constexpr int kStep = kBytes;
  static uint32_t Group(const uint8_t* __restrict p, int c) {
    return kBytes == 2 ? Ld16(p + 2 * c) : Ld32(p + 4 * c);
  }
  static uint16_t U(const uint8_t* __restrict p, const uint8_t*, int c) {
    return static_cast<uint16_t>((Group(p, c) >> (8 * kU)) & 0xFF);
  }
  static uint16_t V(const uint8_t* __restrict p, const uint8_t*, int c) {
    return static_cast<uint16_t>((Group(p, c) >> (8 * kV)) & 0xFF);
  }
};

// Pass 1: chroma samples c = 0 .. count - 1; each fills kRepeat pixel entries (2 for 4:2:2,
// 1 for 4:4:4).
template <class C, int kRepeat, int S>
inline void ChromaPass(const typename C::T* __restrict u, const typename C::T* __restrict v,
                       const Split<S>& k, ChromaChunk& t, int count) {
  constexpr uint16_t kMask = Split<S>::kMask;
  const uint16_t ub = static_cast<uint16_t>(k.ub), vr = static_cast<uint16_t>(k.vr),
                 ug = static_cast<uint16_t>(k.ug), vg = static_cast<uint16_t>(k.vg);
  for (int c = 0; c < count; ++c) {
    // 8-bit samples times 8-bit gains: every product fits 16 bits.
    const uint16_t cu = C::U(u, v, c), cv = C::V(u, v, c);
    const uint16_t pb = static_cast<uint16_t>(ub * cu), pr = static_cast<uint16_t>(vr * cv);
    const uint16_t pgu = static_cast<uint16_t>(ug * cu), pgv = static_cast<uint16_t>(vg * cv);
    const int16_t hb = static_cast<int16_t>(k.hb + (pb >> S));
    const int16_t hr = static_cast<int16_t>(k.hr + (pr >> S));
    const int16_t hg = static_cast<int16_t>(k.hg - (pgu >> S) - (pgv >> S));
    const uint16_t lb = static_cast<uint16_t>(k.lb + (pb & kMask));
    const uint16_t lr = static_cast<uint16_t>(k.lr + (pr & kMask));
    const uint16_t lg = static_cast<uint16_t>(k.lg - (pgu & kMask) - (pgv & kMask));
    for (int j = 0; j < kRepeat; ++j) {
      t.hb[kRepeat * c + j] = hb;
      t.hg[kRepeat * c + j] = hg;
      t.hr[kRepeat * c + j] = hr;
      t.lb[kRepeat * c + j] = lb;
      t.lg[kRepeat * c + j] = lg;
      t.lr[kRepeat * c + j] = lr;
    }
  }
}

// Pass 2: the luma term of each pixel. For 8-bit samples and a gain below 2^16 the product
// cannot wrap and is a 16 x 16 high multiply.
template <class L>
inline void LumaPass(const typename L::T* __restrict y, uint32_t gain_y, uint16_t* __restrict luma,
                     int count) {
  if (sizeof(typename L::T) == 1 && gain_y <= 0xFFFF) {
    const uint16_t g = static_cast<uint16_t>(gain_y);
    for (int x = 0; x < count; ++x) {
      const uint16_t y16 = static_cast<uint16_t>(L::Luma16(y, x));
      luma[x] = static_cast<uint16_t>((static_cast<uint32_t>(y16) * g) >> 16);
    }
  } else {
    for (int x = 0; x < count; ++x) {
      luma[x] = static_cast<uint16_t>((L::Luma16(y, x) * gain_y) >> 16);
    }
  }
}

// Clamps in 16-bit arithmetic: every value of pass 3 fits int16.
template <int kTop>
inline uint16_t Clamp16(int16_t v) {
  return static_cast<uint16_t>(
      std::min<int16_t>(std::max<int16_t>(v, 0), static_cast<int16_t>(kTop)));
}

// One channel: clamp(h_a + h_c + ((l_a + l_c) >> S)).
template <int S, int kTop>
inline uint16_t Channel(int16_t h, uint16_t l, int16_t hc, uint16_t lc) {
  return Clamp16<kTop>(
      static_cast<int16_t>(h + hc + static_cast<int16_t>(static_cast<uint16_t>(l + lc) >> S)));
}

// Pass 3: combine and store. Alpha comes from the alpha row when there is one.
template <class W, bool kAlpha>
inline void PixelPass(const uint16_t* __restrict luma, const ChromaChunk& t,
                      const uint8_t* __restrict a, uint8_t* __restrict d, int count) {
  constexpr int S = W::kShift, kMask = (1 << S) - 1;
  for (int x = 0; x < count; ++x) {
    const int16_t h = static_cast<int16_t>(luma[x] >> S);
    const uint16_t l = static_cast<uint16_t>(luma[x] & kMask);
    const uint16_t b = Channel<S, W::kTop>(h, l, t.hb[x], t.lb[x]);
    const uint16_t g = Channel<S, W::kTop>(h, l, t.hg[x], t.lg[x]);
    const uint16_t r = Channel<S, W::kTop>(h, l, t.hr[x], t.lr[x]);
    W::Put(d, x, b, g, r, kAlpha ? a[x] : uint8_t{255});
  }
}

// A row of width pixels: luma from L, chroma from C with one chroma sample per kRepeat
// pixels (an odd 4:2:2 width ends on a chroma sample of its own), alpha at a[x] when kAlpha.
template <class W, class L, class C, int kRepeat, bool kAlpha = false>
inline void ConvertRow(const typename L::T* y, const typename C::T* u, const typename C::T* v,
                       const uint8_t* a, uint8_t* dst, const YuvColorConstants* constants,
                       int width) {
  constexpr int S = W::kShift;
  const Split<S> k(constants);
  ChromaChunk t;
  alignas(16) uint16_t luma[kChunk];
  static_assert(kChunk % 2 == 0, "chunks start on a chroma sample");
  for (int x0 = 0; x0 < width; x0 += kChunk) {
    const int n = std::min(kChunk, width - x0);
    const ptrdiff_t c0 = static_cast<ptrdiff_t>(x0 / kRepeat) * C::kStep;
    ChromaPass<C, kRepeat, S>(u + c0, v + c0, k, t, (n + kRepeat - 1) / kRepeat);
    LumaPass<L>(y + static_cast<ptrdiff_t>(x0) * L::kStep, k.gain_y, luma, n);
    uint8_t* const d = dst + static_cast<ptrdiff_t>(x0) * W::kBytes;
    if constexpr (W::kStaged) {
      alignas(16) uint32_t stage[kChunk];
      PixelPass<typename W::Stage, kAlpha>(luma, t, kAlpha ? a + x0 : nullptr,
                                           reinterpret_cast<uint8_t*>(stage), n);
      W::Flush(stage, d, n);
    } else {
      PixelPass<W, kAlpha>(luma, t, kAlpha ? a + x0 : nullptr, d, n);
    }
  }
}

// Planar 4:2:2 rows (one U and one V sample per pair).
template <class D, class W>
inline void Planar422(const typename D::T* y, const typename D::T* u, const typename D::T* v,
                      uint8_t* dst, const YuvColorConstants* constants, int width) {
  ConvertRow<W, LumaPlane<D>, ChromaPlanes<D>, 2>(y, u, v, nullptr, dst, constants, width);
}

// Interleaved chroma rows: U at byte kU and V at byte 1 - kU of each pair.
template <class W, int kU>
inline void Interleaved(const uint8_t* y, const uint8_t* chroma, uint8_t* dst,
                        const YuvColorConstants* constants, int width) {
  ConvertRow<W, LumaPlane<Depth8>, ChromaGroups<2, kU, 1 - kU>, 2>(y, chroma, chroma, nullptr, dst,
                                                                   constants, width);
}

// Packed 4:2:2 rows: luma at byte kY of each half-group, U and V at bytes kU and kV of each
// 4-byte group.
template <class W, int kY, int kU, int kV>
inline void Packed(const uint8_t* src, uint8_t* dst, const YuvColorConstants* constants,
                   int width) {
  ConvertRow<W, LumaPacked<kY>, ChromaGroups<4, kU, kV>, 2>(src, src, src, nullptr, dst, constants,
                                                            width);
}

inline int Clamp8(int sum) { return std::min(std::max(sum >> 6, 0), 255); }

}  // namespace

extern "C" {

void I444ToARGBRow_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                     uint8_t* dst_argb, const YuvColorConstants* yuvconstants, int width) {
  ConvertRow<WriteARGB, LumaPlane<Depth8>, ChromaPlanes<Depth8>, 1>(src_y, src_u, src_v, nullptr,
                                                                    dst_argb, yuvconstants, width);
}

void I422ToARGBRow_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                     uint8_t* dst_argb, const YuvColorConstants* yuvconstants, int width) {
  Planar422<Depth8, WriteARGB>(src_y, src_u, src_v, dst_argb, yuvconstants, width);
}

void I422AlphaToARGBRow_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                          const uint8_t* src_a, uint8_t* dst_argb,
                          const YuvColorConstants* yuvconstants, int width) {
  ConvertRow<WriteARGB, LumaPlane<Depth8>, ChromaPlanes<Depth8>, 2, true>(
      src_y, src_u, src_v, src_a, dst_argb, yuvconstants, width);
}

void I422ToRGBARow_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                     uint8_t* dst_rgba, const YuvColorConstants* yuvconstants, int width) {
  Planar422<Depth8, WriteRGBA>(src_y, src_u, src_v, dst_rgba, yuvconstants, width);
}

void I422ToRGB24Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                      uint8_t* dst_rgb24, const YuvColorConstants* yuvconstants, int width) {
  Planar422<Depth8, WriteRGB24>(src_y, src_u, src_v, dst_rgb24, yuvconstants, width);
}

void I422ToRGB565Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                       uint8_t* dst_rgb565, const YuvColorConstants* yuvconstants, int width) {
  Planar422<Depth8, WriteRGB565>(src_y, src_u, src_v, dst_rgb565, yuvconstants, width);
}

void I422ToARGB1555Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                         uint8_t* dst_argb1555, const YuvColorConstants* yuvconstants, int width) {
  Planar422<Depth8, WriteARGB1555>(src_y, src_u, src_v, dst_argb1555, yuvconstants, width);
}

void I422ToARGB4444Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                         uint8_t* dst_argb4444, const YuvColorConstants* yuvconstants, int width) {
  Planar422<Depth8, WriteARGB4444>(src_y, src_u, src_v, dst_argb4444, yuvconstants, width);
}

void I422ToAR30Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                     uint8_t* dst_ar30, const YuvColorConstants* yuvconstants, int width) {
  Planar422<Depth8, WriteAR30>(src_y, src_u, src_v, dst_ar30, yuvconstants, width);
}

void I210ToARGBRow_C(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                     uint8_t* dst_argb, const YuvColorConstants* yuvconstants, int width) {
  Planar422<Depth10, WriteARGB>(src_y, src_u, src_v, dst_argb, yuvconstants, width);
}

void I210ToAR30Row_C(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                     uint8_t* dst_ar30, const YuvColorConstants* yuvconstants, int width) {
  Planar422<Depth10, WriteAR30>(src_y, src_u, src_v, dst_ar30, yuvconstants, width);
}

void NV12ToARGBRow_C(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst_argb,
                     const YuvColorConstants* yuvconstants, int width) {
  Interleaved<WriteARGB, 0>(src_y, src_uv, dst_argb, yuvconstants, width);
}

void NV21ToARGBRow_C(const uint8_t* src_y, const uint8_t* src_vu, uint8_t* dst_argb,
                     const YuvColorConstants* yuvconstants, int width) {
  Interleaved<WriteARGB, 1>(src_y, src_vu, dst_argb, yuvconstants, width);
}

void NV12ToRGB24Row_C(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst_rgb24,
                      const YuvColorConstants* yuvconstants, int width) {
  Interleaved<WriteRGB24, 0>(src_y, src_uv, dst_rgb24, yuvconstants, width);
}

void NV21ToRGB24Row_C(const uint8_t* src_y, const uint8_t* src_vu, uint8_t* dst_rgb24,
                      const YuvColorConstants* yuvconstants, int width) {
  Interleaved<WriteRGB24, 1>(src_y, src_vu, dst_rgb24, yuvconstants, width);
}

void NV12ToRGB565Row_C(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst_rgb565,
                       const YuvColorConstants* yuvconstants, int width) {
  Interleaved<WriteRGB565, 0>(src_y, src_uv, dst_rgb565, yuvconstants, width);
}

// Packed groups: YUY2 is Y0 U Y1 V, UYVY is U Y0 V Y1.
void YUY2ToARGBRow_C(const uint8_t* src_yuy2, uint8_t* dst_argb,
                     const YuvColorConstants* yuvconstants, int width) {
  Packed<WriteARGB, 0, 1, 3>(src_yuy2, dst_argb, yuvconstants, width);
}

void UYVYToARGBRow_C(const uint8_t* src_uyvy, uint8_t* dst_argb,
                     const YuvColorConstants* yuvconstants, int width) {
  Packed<WriteARGB, 1, 0, 2>(src_uyvy, dst_argb, yuvconstants, width);
}

void UYVYToBGR24Row_C(const uint8_t* src_uyvy, uint8_t* dst_bgr24,
                      const YuvColorConstants* yuvconstants, int width) {
  Packed<WriteRGB24, 1, 0, 2>(src_uyvy, dst_bgr24, yuvconstants, width);
}

// Limited-range grey: the BT.601 formula with neutral chroma, constants built in.
void I400ToARGBRow_C(const uint8_t* __restrict src_y, uint8_t* __restrict dst_argb, int width) {
  for (ptrdiff_t x = 0; x < width; ++x) {
    const int y1 = static_cast<int>((static_cast<uint32_t>(src_y[x]) * 4882229u) >> 16);
    const uint8_t g = static_cast<uint8_t>(Clamp8(y1 - 1160));
    dst_argb[4 * x + 0] = g;
    dst_argb[4 * x + 1] = g;
    dst_argb[4 * x + 2] = g;
    dst_argb[4 * x + 3] = 255;
  }
}

void J400ToARGBRow_C(const uint8_t* __restrict src_y, uint8_t* __restrict dst_argb, int width) {
  for (ptrdiff_t x = 0; x < width; ++x) {
    St32(dst_argb + 4 * x, src_y[x] * 0x010101u | 0xFF000000u);
  }
}

}  // extern "C"
