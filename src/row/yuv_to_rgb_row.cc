// YUV-to-RGB row kernels: the fixed-point colour model applied to one row.
//
// The model, per pixel and channel: sum = luma + bias + chroma gains x samples, result
// clamp(sum >> 6) (8-bit) or clamp(sum >> 4) (10-bit), luma = (y16 * gainY) >> 16 as an
// unsigned 32-bit product. Every kernel is one instance of one template that converts a row
// in chunks of kChunkChroma chroma samples in three straight passes the compiler vectorises
// in 16-bit lanes:
//
//   1. chroma: per chroma sample (one per pair of pixels for 4:2:2, one per pixel for 4:4:4)
//      the bias and chroma part c of each sum, split as c = (h << S) + l with l >= 0;
//   2. luma: per pixel the 16-bit luma term a;
//   3. pixels: per pair (4:2:2) or pixel (4:4:4), result = clamp(h + ((a + l) >> S)), where
//      (a + l) >> S is taken through a rounding average, (a + l' + 1) >> 1 with
//      l' = l + 2^S - 1 (and h one less), which never leaves 16 bits; then the writer packs
//      the layout.
//
// Planar, interleaved and packed sources differ only in the steps between their samples.
//
// The rows of 8-bit samples (4:2:x and 4:4:4 planes, interleaved chroma, packed 4:2:2) into
// the 4-byte, 3-byte, 2-byte and 10-bit word layouts take a vector form instead, written with
// the compilers' vector extensions, for every record whose sums fit 16-bit signed lanes (see
// "The vector form" below): a whole chunk in one pass with every clamp a max or a min, one
// chunk engine for every shape with a store per layout, and the general form for the rest of
// a row and for the other records.
#include <stddef.h>
#include <string.h>

#include <algorithm>
#include <type_traits>
#include <utility>

#include "qv_yuv/row.h"
#include "src/common/memory_access.h"
#include "src/row/colour_rows.h"
#include "src/row/pixel_layouts.h"
#include "src/row/yuv_formats_row.h"
#include "src/row/yuv_to_rgb_pair.h"

namespace {

// Chroma samples per chunk, and the most pixels a chunk holds (32 of 4:2:2, 16 of 4:4:4):
// at this size the unrolled passes of a chunk keep their values in the sixteen NEON q
// registers; at twice the size they spill to the stack.
constexpr int kChunkChroma = 16;
constexpr int kChunk = 2 * kChunkChroma;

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
inline void St16(uint8_t* p, uint16_t v) { qv::StoreHalfLE(p, v); }
inline void St32(uint8_t* p, uint32_t v) { qv::StoreWordLE(p, v); }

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
    const int quads = count >> 2;
    for (int q = 0; q < quads; ++q) {
      const uint32_t* p = w + 4 * q;
      uint8_t* o = d + 12 * q;
      St32(o, p[0] | (p[1] << 24));
      St32(o + 4, (p[1] >> 8) | (p[2] << 16));
      St32(o + 8, (p[2] >> 16) | (p[3] << 8));
    }
    for (int x = 4 * quads; x < count; ++x) {
      d[3 * x] = static_cast<uint8_t>(w[x]);
      d[3 * x + 1] = static_cast<uint8_t>(w[x] >> 8);
      d[3 * x + 2] = static_cast<uint8_t>(w[x] >> 16);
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
// gainY = lumaGain[0] / 257, held as its two 16-bit halves for 8-bit luma.
//
// Each chroma part c = (h << S) + l is stored as (h - 1, l + 2^S - 1) for the rounding
// average of pass 3. Blue and red keep their whole chroma product in l (at most
// 2 * (2^S - 1) + 255 * 255 < 2^16) and only the bias in h, a constant. Green keeps the V
// product's high part in h and lifts l by kLift (the U product and the V product's low part
// are taken off it, so it stays within 0 .. 2^16 - 1).
template <int S>
struct Split {
  static constexpr int kMask = (1 << S) - 1;
  static constexpr int kLift = (255 * 255 + kMask) & ~kMask;
  uint16_t ub, vr, ug, vg;
  int16_t hb, hg, hr;
  uint16_t lb, lg, lr;
  uint32_t gain_y;
  uint16_t gain_lo, gain_hi;
  explicit Split(const YuvColorConstants* c)
      : ub(c->blueRedGains[0]),
        vr(c->blueRedGains[4]),
        ug(c->greenGains[0]),
        vg(c->greenGains[4]),
        hb(static_cast<int16_t>((c->biases[0] >> S) - 1)),
        hg(static_cast<int16_t>((c->biases[1] >> S) - (kLift >> S) - 1)),
        hr(static_cast<int16_t>((c->biases[2] >> S) - 1)),
        lb(static_cast<uint16_t>((c->biases[0] & kMask) + kMask)),
        lg(static_cast<uint16_t>((c->biases[1] & kMask) + kLift + kMask)),
        lr(static_cast<uint16_t>((c->biases[2] & kMask) + kMask)),
        gain_y(static_cast<uint32_t>(c->lumaGain[0] / 257)),
        gain_lo(static_cast<uint16_t>(gain_y)),
        gain_hi(static_cast<uint16_t>(gain_y >> 16)) {}
};

// The chroma parts of one chunk, one entry per chroma sample (blue's and red's high parts
// are the record's).
struct ChromaChunk {
  alignas(16) int16_t hg[kChunkChroma];
  alignas(16) uint16_t lb[kChunkChroma], lg[kChunkChroma], lr[kChunkChroma];
};

// ---- Where the samples of a row sit -------------------------------------------------------
// Luma: the sample of pixel x. Chroma: U and V of chroma sample c. Planar rows index their
// own plane; interleaved and packed rows load one little-endian word per pair or group and
// take their bytes from it, so every load is unit-stride.

inline uint32_t Ld16(const uint8_t* p) { return qv::LoadHalfLE(p); }
inline uint32_t Ld32(const uint8_t* p) { return qv::LoadWordLE(p); }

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

// Pass 1: chroma samples c = 0 .. count - 1.
template <class C, int S>
inline void ChromaPass(const typename C::T* __restrict u, const typename C::T* __restrict v,
                       const Split<S>& k, ChromaChunk& t, int count) {
  constexpr uint16_t kMask = Split<S>::kMask;
  // The samples are first widened into 16-bit rows of their own: read straight from the
  // source, the compiler splits the chunk into half-width vectors and stores the parts in
  // halves that pass 3 then loads whole, which stalls the loads on every chunk.
  alignas(32) uint16_t su[kChunkChroma], sv[kChunkChroma];
  for (int c = 0; c < count; ++c) {
    su[c] = C::U(u, v, c);
    sv[c] = C::V(u, v, c);
  }
  for (int c = 0; c < count; ++c) {
    // 8-bit samples times 8-bit gains: every product fits 16 bits.
    const uint16_t cu = su[c], cv = sv[c];
    const uint16_t pgu = static_cast<uint16_t>(k.ug * cu), pgv = static_cast<uint16_t>(k.vg * cv);
    t.lb[c] = static_cast<uint16_t>(k.lb + k.ub * cu);
    t.lr[c] = static_cast<uint16_t>(k.lr + k.vr * cv);
    t.hg[c] = static_cast<int16_t>(k.hg - (pgv >> S));
    t.lg[c] = static_cast<uint16_t>(k.lg - pgu - (pgv & kMask));
  }
}

// Pass 2: the luma term of each pixel. For 8-bit samples the 32-bit product's bits 16..31
// are the high half of y16 x gain_lo plus the low half of y16 x gain_hi: 16-bit multiplies
// only, whatever the gain.
template <class L, int S>
inline void LumaPass(const typename L::T* __restrict y, const Split<S>& k,
                     uint16_t* __restrict luma, int count) {
  if constexpr (sizeof(typename L::T) == 1) {
    const uint16_t lo = k.gain_lo, hi = k.gain_hi;
    for (int x = 0; x < count; ++x) {
      const uint16_t y16 = static_cast<uint16_t>(L::Luma16(y, x));
      const uint16_t high = static_cast<uint16_t>((static_cast<uint32_t>(y16) * lo) >> 16);
      luma[x] = static_cast<uint16_t>(high + static_cast<uint16_t>(y16 * hi));
    }
  } else {
    for (int x = 0; x < count; ++x) {
      luma[x] = static_cast<uint16_t>((L::Luma16(y, x) * k.gain_y) >> 16);
    }
  }
}

// One channel: clamp(h + ((a + l) >> S)) from the stored (h - 1, l + 2^S - 1). Every value
// fits int16.
template <int S, int kTop>
inline uint16_t Channel(uint16_t a, uint16_t l, int16_t h) {
  const uint16_t avg = static_cast<uint16_t>((static_cast<uint32_t>(a) + l + 1) >> 1);
  int16_t v = static_cast<int16_t>(static_cast<int16_t>(avg >> (S - 1)) + h);
  // Plain selects on the int16 value: both vectorisers turn them into max and min
  // (std::min and std::max on int16 become compare-and-select on NEON).
  v = v < 0 ? int16_t{0} : v;
  v = v > kTop ? static_cast<int16_t>(kTop) : v;
  return static_cast<uint16_t>(v);
}

template <class W, int S>
inline void OnePixel(uint16_t a, int16_t hb, int16_t hr, const ChromaChunk& t, int c,
                     uint8_t alpha, uint8_t* __restrict d, ptrdiff_t x) {
  const uint16_t b = Channel<S, W::kTop>(a, t.lb[c], hb);
  const uint16_t g = Channel<S, W::kTop>(a, t.lg[c], t.hg[c]);
  const uint16_t r = Channel<S, W::kTop>(a, t.lr[c], hr);
  W::Put(d, x, b, g, r, alpha);
}

// Pass 3: combine and store, kRepeat pixels per chroma entry (an odd 4:2:2 count ends on a
// pixel of its own). Alpha comes from the alpha row when there is one.
template <class W, int kRepeat, bool kAlpha, int S>
inline void PixelPass(const uint16_t* __restrict luma, const Split<S>& k, const ChromaChunk& t,
                      const uint8_t* __restrict a, uint8_t* __restrict d, int count) {
  // Local copies: the byte stores could otherwise alias the record's fields, which costs
  // a run-time overlap test.
  const int16_t hb = k.hb, hr = k.hr;
  const int groups = count / kRepeat;
  for (int c = 0; c < groups; ++c) {
    for (int j = 0; j < kRepeat; ++j) {
      const int x = kRepeat * c + j;
      OnePixel<W, S>(luma[x], hb, hr, t, c, kAlpha ? a[x] : uint8_t{255}, d, x);
    }
  }
  for (int x = groups * kRepeat; x < count; ++x) {
    OnePixel<W, S>(luma[x], hb, hr, t, x / kRepeat, kAlpha ? a[x] : uint8_t{255}, d, x);
  }
}

// Luma and pixel passes of one chunk of n pixels of one row (kN when the count is fixed,
// for whole chunks), on chroma parts already formed.
template <class W, class L, int kRepeat, bool kAlpha, int S, int kN>
inline void ChunkRow(const typename L::T* y, const uint8_t* a, uint8_t* d, const Split<S>& k,
                     const ChromaChunk& t, int count) {
  const int n = kN ? kN : count;
  alignas(16) uint16_t luma[kChunk];
  // A tail's count is not known here: cleared, its luma row reads as initialised to the
  // compiler's checks (once per row, so the cost does not show).
  if constexpr (kN == 0) memset(luma, 0, sizeof(luma));
  LumaPass<L, S>(y, k, luma, n);
  if constexpr (W::kStaged) {
    alignas(16) uint32_t stage[kChunk];
    PixelPass<typename W::Stage, kRepeat, kAlpha, S>(luma, k, t, a,
                                                     reinterpret_cast<uint8_t*>(stage), n);
    W::Flush(stage, d, n);
  } else {
    PixelPass<W, kRepeat, kAlpha, S>(luma, k, t, a, d, n);
  }
}

// One chunk of kRows rows that share their chroma samples (two for the rows of a 4:2:0
// pair): the chroma pass once, then luma and pixels row by row.
template <class W, class L, class C, int kRepeat, bool kAlpha, int S, int kN, int kRows>
inline void ConvertChunk(const typename L::T* const (&y)[kRows], const typename C::T* u,
                         const typename C::T* v, const uint8_t* a, uint8_t* const (&d)[kRows],
                         const Split<S>& k, int count) {
  const int n = kN ? kN : count;
  ChromaChunk t;
  ChromaPass<C, S>(u, v, k, t, (n + kRepeat - 1) / kRepeat);
  for (int r = 0; r < kRows; ++r) ChunkRow<W, L, kRepeat, kAlpha, S, kN>(y[r], a, d[r], k, t, n);
}

// Kept out of line: inlined where the record is split, the compiler folds the 16-bit gain
// halves back into the 32-bit gain and loses the 16 x 16 high multiply of pass 2.
#if defined(__GNUC__)
#define QV_OUT_OF_LINE __attribute__((noinline))
#else
#define QV_OUT_OF_LINE
#endif

// The whole chunks of kRows rows with the same chroma, then their tails: luma from L,
// chroma from C with one chroma sample per kRepeat pixels (an odd 4:2:2 width ends on a
// chroma sample of its own), alpha at a[x] when kAlpha (one row only).
template <class W, class L, class C, int kRepeat, bool kAlpha, int S, int kRows>
QV_OUT_OF_LINE void ConvertChunks(const typename L::T* const (&y)[kRows], const typename C::T* u,
                                  const typename C::T* v, const uint8_t* a,
                                  uint8_t* const (&dst)[kRows], const Split<S>& record,
                                  int width) {
  static_assert(!kAlpha || kRows == 1, "the alpha row belongs to one output row");
  constexpr int kPixels = kChunkChroma * kRepeat;  // whole chunks start on a chroma sample
  // A local copy: the byte stores of the destination could otherwise alias the record,
  // and every chunk would load its coefficients again.
  const Split<S> k = record;
  int x0 = 0;
  auto chunk = [&](auto fixed, int n) {
    const ptrdiff_t c0 = static_cast<ptrdiff_t>(x0 / kRepeat) * C::kStep;
    const typename L::T* ys[kRows];
    uint8_t* ds[kRows];
    for (int r = 0; r < kRows; ++r) {
      ys[r] = y[r] + static_cast<ptrdiff_t>(x0) * L::kStep;
      ds[r] = dst[r] + static_cast<ptrdiff_t>(x0) * W::kBytes;
    }
    ConvertChunk<W, L, C, kRepeat, kAlpha, S, decltype(fixed)::value, kRows>(
        ys, u + c0, v + c0, kAlpha ? a + x0 : nullptr, ds, k, n);
  };
  for (; x0 + kPixels <= width; x0 += kPixels) {
    chunk(std::integral_constant<int, kPixels>(), kPixels);
  }
  if (x0 < width) chunk(std::integral_constant<int, 0>(), width - x0);
}

// ---- The vector form: rows of 8-bit samples into the byte and word layouts ------------------
// Every result depends on its sum V = a + c (luma term a, chroma part c with the bias) only
// through clamp(V >> 6), which is decided inside the window V = 0 .. 16383. With lo = -c and
// hi = min(lo, 16384) + 16383 per chroma sample,
//   result = (min(max(a, lo), hi) - lo) >> 6,
// since for c >= -16384 the middle term is a clamped to lo .. lo + 16383, so the difference is
// V clamped to 0 .. 16383; and for c < -16384, hi = 32767 never binds and V is below 16383
// anyway. The 10-bit layouts take clamp(V >> 4), decided inside the same window, as the same
// difference shifted by 4. All of it is 16-bit signed lanes when a, lo and hi fit them: a
// record is taken in this form only when gainY is at most 32768 (then a = y16 x gainY >> 16
// <= 32767) and every chroma part c it can give lies in -32767 .. 32767. Every defined record,
// and those of YuvColorConstantsFromMatrix for the usual matrices, qualify; others take the
// general form. Max, min, difference and shift per channel, each one vector instruction in
// every vector set, clamps included; the chroma terms are formed once per chroma sample (once
// for both rows of a 4:2:0 pair) and spread to pixel pairs by one shuffle per vector (4:2:x)
// or taken as they are (4:4:4).
#if defined(__AVX512BW__)
#define QV_YUV_VECTOR_BYTES 64
#elif defined(__AVX2__)
#define QV_YUV_VECTOR_BYTES 32
#elif defined(__SSE2__) || defined(__ARM_NEON)
#define QV_YUV_VECTOR_BYTES 16
#endif

#if defined(QV_YUV_VECTOR_BYTES)

namespace vec {

// The steps of a chunk are inlined into its loop: left to itself GCC keeps the half-chunk
// step out of line, and every call then passes its bounds through memory.
#define QV_VEC_INLINE inline __attribute__((always_inline))

constexpr int kBytes = QV_YUV_VECTOR_BYTES;
constexpr int kLanes = kBytes / 2;  // 16-bit lanes: pixels per vector
typedef int16_t S16 __attribute__((vector_size(kBytes)));
typedef uint16_t U16 __attribute__((vector_size(kBytes)));
typedef uint8_t U8 __attribute__((vector_size(kBytes / 2)));

template <class V>
inline V Load(const void* p) {
  V v;
  memcpy(&v, p, sizeof(v));
  return v;
}
template <class V>
inline void Store(void* p, V v) {
  memcpy(p, &v, sizeof(v));
}
inline S16 Max(S16 a, S16 b) { return a > b ? a : b; }
inline S16 Min(S16 a, S16 b) { return a < b ? a : b; }

// Lane i of the result is lane kFirst + i / 2 of x: half the lanes, each twice.
template <int kFirst, size_t... I>
inline S16 Spread(S16 x, std::index_sequence<I...>) {
  return __builtin_shufflevector(x, x, (kFirst + static_cast<int>(I) / 2)...);
}
template <int kFirst>
inline S16 Spread(S16 x) {
  return Spread<kFirst>(x, std::make_index_sequence<kLanes>());
}
// Lanes kFirst .. of a and b alternately.
template <int kFirst, size_t... I>
inline U16 Zip(U16 a, U16 b, std::index_sequence<I...>) {
  return __builtin_shufflevector(
      a, b, ((I % 2 ? kLanes : 0) + kFirst + static_cast<int>(I) / 2)...);
}
template <int kFirst>
inline U16 Zip(U16 a, U16 b) {
  return Zip<kFirst>(a, b, std::make_index_sequence<kLanes>());
}

// The record in the vector form.
struct Bounds {
  uint16_t nb, nr, bg;  // -biasB, -biasR, biasG, as 16-bit patterns
  uint16_t ub, vr, ug, vg;
  uint16_t gain_y;
  explicit Bounds(const YuvColorConstants* c)
      : nb(static_cast<uint16_t>(-c->biases[0])),
        nr(static_cast<uint16_t>(-c->biases[2])),
        bg(static_cast<uint16_t>(c->biases[1])),
        ub(c->blueRedGains[0]),
        vr(c->blueRedGains[4]),
        ug(c->greenGains[0]),
        vg(c->greenGains[4]),
        gain_y(static_cast<uint16_t>(static_cast<uint32_t>(c->lumaGain[0] / 257))) {}
  static bool Fits(const YuvColorConstants* c) {
    const int b = c->biases[0], g = c->biases[1], r = c->biases[2];
    auto within = [](int lo, int hi) { return lo >= -32767 && hi <= 32767; };
    return static_cast<uint32_t>(c->lumaGain[0] / 257) <= 32768u &&
           within(b, b + 255 * c->blueRedGains[0]) && within(r, r + 255 * c->blueRedGains[4]) &&
           within(g - 255 * (c->greenGains[0] + c->greenGains[4]), g);
  }
};

// U and V of chroma samples c0 .. c0 + kLanes - 1 as 16-bit lanes.
template <class C>
struct Samples;
template <>
struct Samples<ChromaPlanes<Depth8>> {
  static void Get(const uint8_t* u, const uint8_t* v, ptrdiff_t c0, U16& su, U16& sv) {
    su = __builtin_convertvector(Load<U8>(u + c0), U16);
    sv = __builtin_convertvector(Load<U8>(v + c0), U16);
  }
};
template <int kU, int kV>
struct Samples<ChromaGroups<2, kU, kV>> {
  static void Get(const uint8_t* uv, const uint8_t*, ptrdiff_t c0, U16& su, U16& sv) {
    const U16 w = Load<U16>(uv + 2 * c0);
    su = kU == 0 ? (w & 0xFF) : (w >> 8);
    sv = kV == 0 ? (w & 0xFF) : (w >> 8);
  }
};

// Packed 4:2:2 groups (4 bytes, U and V at bytes kU and kV): the 16-bit halves of kLanes
// groups, then every second one from half kU / 2 or kV / 2, and its byte.
template <int kU, int kV>
struct Samples<ChromaGroups<4, kU, kV>> {
  template <int kHalf, size_t... I>
  static U16 Halves(U16 a, U16 b, std::index_sequence<I...>) {
    return __builtin_shufflevector(a, b, (2 * static_cast<int>(I) + kHalf)...);
  }
  template <int kByte>
  static U16 Byte(U16 w0, U16 w1) {
    const U16 h = Halves<kByte / 2>(w0, w1, std::make_index_sequence<kLanes>());
    return kByte % 2 ? h >> 8 : h & 0xFF;
  }
  static void Get(const uint8_t* p, const uint8_t*, ptrdiff_t c0, U16& su, U16& sv) {
    const U16 w0 = Load<U16>(p + 4 * c0), w1 = Load<U16>(p + 4 * c0 + kBytes);
    su = Byte<kU>(w0, w1);
    sv = Byte<kV>(w0, w1);
  }
};

// The luma terms y16 x gainY >> 16 of 2 kLanes pixels, as two vectors. The x86 vectorisers
// make the loop one 16-bit high multiply per vector (which the vector extensions cannot name);
// NEON has no such multiply and its vectoriser leaves the loop scalar here, so there the
// products are formed as widening multiplies into 32-bit lanes.
QV_VEC_INLINE void LumaTerms(const uint8_t* __restrict y, uint16_t gain, S16& a0, S16& a1) {
#if defined(__ARM_NEON)
  typedef uint32_t U32 __attribute__((vector_size(2 * kBytes)));
  const U32 gain32 = __builtin_convertvector(U16{} + gain, U32);  // widened: one vmull
  auto terms = [gain32](const uint8_t* p) {
    const U16 y16 = __builtin_convertvector(Load<U8>(p), U16) * 257;
    const U32 prod = __builtin_convertvector(y16, U32) * gain32;
    return reinterpret_cast<S16>(__builtin_convertvector(prod >> 16, U16));
  };
  a0 = terms(y);
  a1 = terms(y + kLanes);
#else
  alignas(kBytes) uint16_t luma[2 * kLanes];
  for (int x = 0; x < 2 * kLanes; ++x) {
    const uint16_t y16 = static_cast<uint16_t>(y[x] * 257);
    luma[x] = static_cast<uint16_t>((static_cast<uint32_t>(y16) * gain) >> 16);
  }
  a0 = Load<S16>(luma);
  a1 = Load<S16>(luma + kLanes);
#endif
}

// The luma terms of pixels x0 .. x0 + 2 kLanes - 1 of a row: from a luma plane, or from
// byte kY of each 16-bit half of a packed row, first gathered into a row of bytes.
template <class L>
struct LumaOf;
template <>
struct LumaOf<LumaPlane<Depth8>> {
  static QV_VEC_INLINE void Terms(const uint8_t* y, int x0, uint16_t gain, S16& a0, S16& a1) {
    LumaTerms(y + x0, gain, a0, a1);
  }
};
template <int kY>
struct LumaOf<LumaPacked<kY>> {
  static QV_VEC_INLINE void Terms(const uint8_t* y, int x0, uint16_t gain, S16& a0, S16& a1) {
    alignas(kBytes) uint8_t bytes[2 * kLanes];
    for (int h = 0; h < 2; ++h) {
      const U16 w = Load<U16>(y + 2 * static_cast<ptrdiff_t>(x0) + h * kBytes);
      Store(bytes + h * kLanes, __builtin_convertvector(kY ? w >> 8 : w & 0xFF, U8));
    }
    LumaTerms(bytes, gain, a0, a1);
  }
};

// The bounds of one channel for kLanes pixels.
struct Span {
  S16 lo, hi;
};

// One channel of kLanes pixels in 16-bit lanes: 0 .. 255 for a shift of 6, 0 .. 1023 for 4
// (the window 0 .. 16383 decides both).
template <int S>
QV_VEC_INLINE U16 Level(S16 a, const Span& s) {
  return reinterpret_cast<U16>(Min(Max(a, s.lo), s.hi) - s.lo) >> S;
}

// The stores of kLanes pixels from their levels b, g, r, one per destination layout that has
// one (kHas).
//
// On NEON three shapes keep the general form, which runs fewer instructions per pixel there:
// 4:4:4 rows, whose chroma terms for every pixel outgrow the sixteen q registers with the
// constants of a chunk (8.6 against 8.1 for I444 into ARGB), the 2-byte word layouts (7.5
// against 6.7 for I422 into RGB565) and rows with an alpha row (8.5 against 8.4).
#if defined(__ARM_NEON)
constexpr bool kVector444 = false, kVectorWord16 = false, kVectorAlpha = false;
#else
constexpr bool kVector444 = true, kVectorWord16 = true, kVectorAlpha = true;
#endif

template <class W>
struct Out {
  static constexpr bool kHas = false, kAlpha = false;
};

// 4-byte layouts: the channels paired into 16-bit lanes, the pairs zipped into pixels.
template <class L>
struct Out<Byte4Writer<L>> {
  static constexpr bool kHas = true, kAlpha = kVectorAlpha;
  static constexpr int kBytes = 4, kShift = 6;
  static QV_VEC_INLINE void Put(U16 b, U16 g, U16 r, U16 a, uint8_t* d) {
    auto at = [&](int pos) { return pos == L::B ? b : pos == L::G ? g : pos == L::R ? r : a; };
    const U16 w0 = at(0) | (at(1) << 8), w1 = at(2) | (at(3) << 8);
    vec::Store(d, Zip<0>(w0, w1));
    vec::Store(d + vec::kBytes, Zip<kLanes / 2>(w0, w1));
  }
};

// 3-byte layouts: the pixels built as 32-bit words (byte 3 clear), every four of them packed
// into three words as the general form's staged writer does (word 4q + j, j < 3, is
// w[4q + j] >> 8j | w[4q + j + 1] << (24 - 8j)), then the packed words gathered: word j of
// the row is lane j + j / 3. Shifts, masks and 32-bit shuffles only, which every vector set
// has (a byte shuffle would be scalar code on SSE2).
typedef uint32_t U32 __attribute__((vector_size(kBytes)));
typedef uint32_t H32 __attribute__((vector_size(kBytes / 2)));
constexpr int kWords = kLanes / 2;  // 32-bit lanes

template <size_t... I>
inline U32 NextWord(U32 w, std::index_sequence<I...>) {
  return __builtin_shufflevector(w, w, (I + 1 < kWords ? static_cast<int>(I) + 1 : 0)...);
}
template <int kJ, size_t... I>
constexpr U32 LanesOf(std::index_sequence<I...>) {
  return U32{(I % 4 == kJ ? ~0u : 0u)...};
}
template <class V, int kFirst, size_t... I>
inline V Gather(U32 a, U32 b, std::index_sequence<I...>) {
  return __builtin_shufflevector(
      a, b, (kFirst + static_cast<int>(I) + (kFirst + static_cast<int>(I)) / 3)...);
}

QV_VEC_INLINE U32 PackQuads(U32 w) {
  const U32 n = NextWord(w, std::make_index_sequence<kWords>());
  const auto lanes = std::make_index_sequence<kWords>();
  return ((w | (n << 24)) & LanesOf<0>(lanes)) | (((w >> 8) | (n << 16)) & LanesOf<1>(lanes)) |
         (((w >> 16) | (n << 8)) & LanesOf<2>(lanes));
}

template <class L>
struct Out<Byte3Writer<L>> {
  static constexpr bool kHas = true, kAlpha = false;
  static constexpr int kBytes = 3, kShift = 6;
#if defined(__ARM_NEON)
  // NEON: the channels narrowed to bytes and interleaved by byte shuffles, which are table
  // lookups there (byte i of the row is byte i / 3 of channel row i % 3).
  typedef uint8_t B16 __attribute__((vector_size(2 * kLanes)));
  template <int kFirst, size_t... I>
  static B16 Interleave(B16 bg, B16 rr, std::index_sequence<I...>) {
    return __builtin_shufflevector(bg, rr, Pick(kFirst + static_cast<int>(I))...);
  }
  template <int kFirst, size_t... I>
  static U8 InterleaveHalf(B16 bg, B16 rr, std::index_sequence<I...>) {
    return __builtin_shufflevector(bg, rr, Pick(kFirst + static_cast<int>(I))...);
  }
  // Byte i of the row from (b, g) | (r, r): channel row i % 3 at position L::B, L::G, L::R.
  static constexpr int Pick(int i) {
    const int pos = i % 3, x = i / 3;
    return pos == L::B ? x : pos == L::G ? kLanes + x : 2 * kLanes + x;
  }
  static QV_VEC_INLINE void Put(U16 b, U16 g, U16 r, U16, uint8_t* d) {
    static_assert(kLanes == 8, "NEON vectors of eight 16-bit lanes");
    const U8 b8 = __builtin_convertvector(b, U8), g8 = __builtin_convertvector(g, U8),
             r8 = __builtin_convertvector(r, U8);
    const B16 bg =
        __builtin_shufflevector(b8, g8, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const B16 rr =
        __builtin_shufflevector(r8, r8, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    vec::Store(d, Interleave<0>(bg, rr, std::make_index_sequence<2 * kLanes>()));
    vec::Store(d + 2 * kLanes,
               InterleaveHalf<2 * kLanes>(bg, rr, std::make_index_sequence<kLanes>()));
  }
#else
  static QV_VEC_INLINE void Put(U16 b, U16 g, U16 r, U16, uint8_t* d) {
    auto at = [&](int pos) { return pos == L::B ? b : pos == L::G ? g : r; };
    const U16 w0 = at(0) | (at(1) << 8), w1 = at(2);
    const U32 p0 = PackQuads(reinterpret_cast<U32>(Zip<0>(w0, w1)));
    const U32 p1 = PackQuads(reinterpret_cast<U32>(Zip<kLanes / 2>(w0, w1)));
    vec::Store(d, Gather<U32, 0>(p0, p1, std::make_index_sequence<kWords>()));
    vec::Store(d + vec::kBytes,
               Gather<H32, kWords>(p0, p1, std::make_index_sequence<kWords / 2>()));
  }
#endif
};

// 2-byte word layouts: the 8-bit levels truncated to their fields, the alpha field full.
template <class L>
struct Out<Word16Writer<L>> {
  static constexpr bool kHas = kVectorWord16, kAlpha = false;
  static constexpr int kBytes = 2, kShift = 6;
  static QV_VEC_INLINE void Put(U16 b, U16 g, U16 r, U16, uint8_t* d) {
    constexpr uint16_t kAlpha = static_cast<uint16_t>(qv::PackWord<L>(0, 0, 0, 255));
    vec::Store(d, ((b >> (8 - L::bn)) << L::bs) | ((g >> (8 - L::gn)) << L::gs) |
                      ((r >> (8 - L::rn)) << L::rs) | kAlpha);
  }
};

// 10-bit word layouts: the 10-bit levels split into the low and high halves of each word,
// then the halves zipped into words.
template <class L>
struct Out<Word30Writer<L>> {
  static constexpr bool kHas = true, kAlpha = false;
  static constexpr int kBytes = 4, kShift = 4;
  static QV_VEC_INLINE void Put(U16 b, U16 g, U16 r, U16, uint8_t* d) {
    // A 10-bit level at bit s of the word: its part in the low half, then in the high half.
    auto low = [](U16 x, int s) { return s < 16 ? x << s : U16{}; };
    auto high = [](U16 x, int s) {
      return s >= 16 ? x << (s - 16) : s == 0 ? U16{} : x >> (16 - s);
    };
    const U16 lo = low(b, L::bs) | low(g, L::gs) | low(r, L::rs);
    const U16 hi = high(b, L::bs) | high(g, L::gs) | high(r, L::rs) |
                   static_cast<uint16_t>(3u << (L::as - 16));
    vec::Store(d, Zip<0>(lo, hi));
    vec::Store(d + vec::kBytes, Zip<kLanes / 2>(lo, hi));
  }
};

// The bounds of kLanes pixels from the chroma parts -c of chroma samples kFirst ..: for 4:2:x
// each spread over its two pixels, for 4:4:4 (kFirst 0) one per pixel.
template <int kRepeat, int kFirst>
QV_VEC_INLINE Span SpanOf(U16 lo16) {
  const S16 lo =
      kRepeat == 2 ? Spread<kFirst>(reinterpret_cast<S16>(lo16)) : reinterpret_cast<S16>(lo16);
  return {lo, Min(lo, S16{} + 16384) + 16383};
}

// The chroma parts -c of kLanes chroma samples.
struct Parts {
  U16 lb, lg, lr;
};
template <class C>
QV_VEC_INLINE Parts PartsAt(const uint8_t* u, const uint8_t* v, ptrdiff_t c0, const Bounds& k) {
  U16 su, sv;
  Samples<C>::Get(u, v, c0, su, sv);
  return {k.nb - su * k.ub, su * k.ug + sv * k.vg - k.bg, k.nr - sv * k.vr};
}

// kLanes pixels of kRows rows at x, from their luma terms a[row] and chroma samples kFirst ..
// of p; alpha from the alpha row when kAlpha (one row), else full.
template <class O, int kRepeat, int kFirst, int kRows, bool kAlpha>
QV_VEC_INLINE void Half(const Parts& p, const S16 (&a)[kRows], const uint8_t* alpha,
                        uint8_t* const (&dst)[kRows], int x) {
  const Span b = SpanOf<kRepeat, kFirst>(p.lb), g = SpanOf<kRepeat, kFirst>(p.lg),
             r = SpanOf<kRepeat, kFirst>(p.lr);
  const U16 level_a = kAlpha ? __builtin_convertvector(Load<U8>(alpha + x), U16) : U16{} + 255;
  for (int row = 0; row < kRows; ++row) {
    O::Put(Level<O::kShift>(a[row], b), Level<O::kShift>(a[row], g), Level<O::kShift>(a[row], r),
           level_a, dst[row] + O::kBytes * static_cast<ptrdiff_t>(x));
  }
}

// Whole chunks of 2 kLanes pixels (kLanes chroma samples of 4:2:x, 2 kLanes of 4:4:4) of kRows
// rows sharing their chroma, stored by O; returns the pixels done, the rest of the row is left
// to the general form.
template <class O, class L, class C, int kRepeat, bool kAlpha, int kRows>
QV_OUT_OF_LINE int Chunks(const uint8_t* const (&y)[kRows], const uint8_t* u, const uint8_t* v,
                          const uint8_t* alpha, uint8_t* const (&dst)[kRows], const Bounds& record,
                          int width) {
  static_assert(kRepeat == 1 || kRepeat == 2, "4:4:4 or 4:2:x");
  static_assert(!kAlpha || (kRows == 1 && O::kAlpha),
                "an alpha row for one row of a layout with alpha");
  constexpr int kPixels = 2 * kLanes;
  const Bounds k = record;
  int x0 = 0;
  for (; x0 + kPixels <= width; x0 += kPixels) {
    const ptrdiff_t c0 = x0 / kRepeat;
    const Parts p0 = PartsAt<C>(u, v, c0, k);
    const Parts p1 = kRepeat == 2 ? p0 : PartsAt<C>(u, v, c0 + kLanes, k);
    S16 a0[kRows], a1[kRows];
    for (int row = 0; row < kRows; ++row) LumaOf<L>::Terms(y[row], x0, k.gain_y, a0[row], a1[row]);
    // The first kLanes pixels of every row, then the second: six bounds live at a time, which
    // NEON's sixteen registers hold.
    Half<O, kRepeat, 0, kRows, kAlpha>(p0, a0, alpha, dst, x0);
    Half<O, kRepeat, kRepeat == 2 ? kLanes / 2 : 0, kRows, kAlpha>(p1, a1, alpha, dst, x0 + kLanes);
  }
  return x0;
}

#undef QV_VEC_INLINE

}  // namespace vec

// Which rows take the vector form where the record allows: 4:2:x and 4:4:4 rows of 8-bit
// samples (luma and chroma planes, interleaved chroma pairs, or packed 4:2:2 groups) into the
// 4-byte, 3-byte, 2-byte and 10-bit word layouts (those with a store), with an alpha row for
// the 4-byte ones.
template <class L, class C>
struct VectorPacked {
  static constexpr bool kHas = false;
};
template <int kY, int kU, int kV>
struct VectorPacked<LumaPacked<kY>, ChromaGroups<4, kU, kV>> {
  static constexpr bool kHas = true;
};
template <class W, class L, class C, int kRepeat, bool kAlpha>
struct VectorForm {
  static constexpr bool kHas =
      vec::Out<W>::kHas && (!kAlpha || vec::Out<W>::kAlpha) &&
      ((std::is_same<L, LumaPlane<Depth8>>::value && (kRepeat == 2 || vec::kVector444) &&
        (std::is_same<C, ChromaPlanes<Depth8>>::value ||
         std::is_same<C, ChromaGroups<2, 0, 1>>::value ||
         std::is_same<C, ChromaGroups<2, 1, 0>>::value)) ||
       (kRepeat == 2 && VectorPacked<L, C>::kHas));
};

#else

template <class W, class L, class C, int kRepeat, bool kAlpha>
struct VectorForm {
  static constexpr bool kHas = false;
};

#endif  // QV_YUV_VECTOR_BYTES

template <class W, class L, class C, int kRepeat, bool kAlpha = false>
inline void ConvertRow(const typename L::T* y, const typename C::T* u, const typename C::T* v,
                       const uint8_t* a, uint8_t* dst, const YuvColorConstants* constants,
                       int width) {
#if defined(QV_YUV_VECTOR_BYTES)
  if constexpr (VectorForm<W, L, C, kRepeat, kAlpha>::kHas) {
    if (vec::Bounds::Fits(constants)) {
      const uint8_t* const vy[1] = {y};
      uint8_t* const vd[1] = {dst};
      const int done = vec::Chunks<vec::Out<W>, L, C, kRepeat, kAlpha, 1>(
          vy, u, v, a, vd, vec::Bounds(constants), width);
      y += done * L::kStep;
      if (kAlpha) a += done;
      u += done / kRepeat * C::kStep;
      v += done / kRepeat * C::kStep;
      dst += W::kBytes * static_cast<ptrdiff_t>(done);
      width -= done;
      if (width == 0) return;
    }
  }
#endif
  const Split<W::kShift> k(constants);
  const typename L::T* const ys[1] = {y};
  uint8_t* const ds[1] = {dst};
  ConvertChunks<W, L, C, kRepeat, kAlpha, W::kShift, 1>(ys, u, v, a, ds, k, width);
}

// Two rows of a 4:2:0 pair, sharing one chroma row.
template <class W, class L, class C>
inline void ConvertRowPair(const typename L::T* y0, const typename L::T* y1,
                           const typename C::T* u, const typename C::T* v, uint8_t* dst0,
                           uint8_t* dst1, const YuvColorConstants* constants, int width) {
#if defined(QV_YUV_VECTOR_BYTES)
  if constexpr (VectorForm<W, L, C, 2, false>::kHas) {
    if (vec::Bounds::Fits(constants)) {
      const uint8_t* const vy[2] = {y0, y1};
      uint8_t* const vd[2] = {dst0, dst1};
      const int done = vec::Chunks<vec::Out<W>, L, C, 2, false, 2>(vy, u, v, nullptr, vd,
                                                                   vec::Bounds(constants), width);
      y0 += done;
      y1 += done;
      u += done / 2 * C::kStep;
      v += done / 2 * C::kStep;
      dst0 += W::kBytes * static_cast<ptrdiff_t>(done);
      dst1 += W::kBytes * static_cast<ptrdiff_t>(done);
      width -= done;
      if (width == 0) return;
    }
  }
#endif
  const Split<W::kShift> k(constants);
  const typename L::T* const ys[2] = {y0, y1};
  uint8_t* const ds[2] = {dst0, dst1};
  ConvertChunks<W, L, C, 2, false, W::kShift, 2>(ys, u, v, nullptr, ds, k, width);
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

// ---- Further instances of the row template, for the Matrix conversions ------------------

namespace qv {

// Planar 4:4:4, interleaved 4:2:0 (U at byte kU of each pair) and 10-bit planar 4:2:2 rows
// into the other layouts, with the arguments of the row.h kernels.
#define QV_PLANAR444_ROW(name, W)                                                           \
  void name(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v, uint8_t* dst, \
            const YuvColorConstants* yuvconstants, int width) {                             \
    ConvertRow<W, LumaPlane<Depth8>, ChromaPlanes<Depth8>, 1>(src_y, src_u, src_v, nullptr, \
                                                              dst, yuvconstants, width);    \
  }
#define QV_INTERLEAVED_ROW(name, W, kU)                               \
  void name(const uint8_t* src_y, const uint8_t* src_c, uint8_t* dst, \
            const YuvColorConstants* yuvconstants, int width) {       \
    Interleaved<W, kU>(src_y, src_c, dst, yuvconstants, width);       \
  }
#define QV_PLANAR10_ROW(name, W)                                                               \
  void name(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v, uint8_t* dst, \
            const YuvColorConstants* yuvconstants, int width) {                                \
    Planar422<Depth10, W>(src_y, src_u, src_v, dst, yuvconstants, width);                      \
  }
QV_PLANAR444_ROW(I444ToRGBARow, WriteRGBA)
QV_PLANAR444_ROW(I444ToRGB24Row, WriteRGB24)
QV_PLANAR444_ROW(I444ToAR30Row, WriteAR30)
QV_PLANAR444_ROW(I444ToRGB565Row, WriteRGB565)
QV_INTERLEAVED_ROW(NV12ToRGBARow, WriteRGBA, 0)
QV_INTERLEAVED_ROW(NV21ToRGBARow, WriteRGBA, 1)
QV_INTERLEAVED_ROW(NV12ToAR30Row, WriteAR30, 0)
QV_INTERLEAVED_ROW(NV21ToAR30Row, WriteAR30, 1)
QV_INTERLEAVED_ROW(NV21ToRGB565Row, WriteRGB565, 1)
QV_PLANAR10_ROW(I210ToRGBARow, WriteRGBA)
QV_PLANAR10_ROW(I210ToRGB24Row, WriteRGB24)
QV_PLANAR10_ROW(I210ToRGB565Row, WriteRGB565)
#undef QV_PLANAR444_ROW
#undef QV_INTERLEAVED_ROW
#undef QV_PLANAR10_ROW

// Packed 4:2:2 into every layout: YUY2 is Y0 U Y1 V, UYVY is U Y0 V Y1; the Exchanged rows
// read U and V in each other's places.
#define QV_PACKED_ROW(name, W, y, u, v)                                              \
  void name(const uint8_t* src, uint8_t* dst, const YuvColorConstants* yuvconstants, \
            int width) {                                                             \
    Packed<W, y, u, v>(src, dst, yuvconstants, width);                               \
  }
QV_PACKED_ROW(YUY2ToARGBRowExchanged, WriteARGB, 0, 3, 1)
QV_PACKED_ROW(YUY2ToRGBARow, WriteRGBA, 0, 1, 3)
QV_PACKED_ROW(YUY2ToRGBARowExchanged, WriteRGBA, 0, 3, 1)
QV_PACKED_ROW(YUY2ToRGB24Row, WriteRGB24, 0, 1, 3)
QV_PACKED_ROW(YUY2ToRGB24RowExchanged, WriteRGB24, 0, 3, 1)
QV_PACKED_ROW(YUY2ToAR30Row, WriteAR30, 0, 1, 3)
QV_PACKED_ROW(YUY2ToAR30RowExchanged, WriteAR30, 0, 3, 1)
QV_PACKED_ROW(YUY2ToRGB565Row, WriteRGB565, 0, 1, 3)
QV_PACKED_ROW(UYVYToARGBRowExchanged, WriteARGB, 1, 2, 0)
QV_PACKED_ROW(UYVYToRGBARow, WriteRGBA, 1, 0, 2)
QV_PACKED_ROW(UYVYToRGBARowExchanged, WriteRGBA, 1, 2, 0)
QV_PACKED_ROW(UYVYToRGB24Row, WriteRGB24, 1, 0, 2)
QV_PACKED_ROW(UYVYToRGB24RowExchanged, WriteRGB24, 1, 2, 0)
QV_PACKED_ROW(UYVYToAR30Row, WriteAR30, 1, 0, 2)
QV_PACKED_ROW(UYVYToAR30RowExchanged, WriteAR30, 1, 2, 0)
QV_PACKED_ROW(UYVYToRGB565Row, WriteRGB565, 1, 0, 2)
#undef QV_PACKED_ROW

}  // namespace qv

// ---- Two-row kernels of the 4:2:0 walks -----------------------------------------------------

namespace qv {
namespace {

// The destination writer and chroma source of each row kernel that has a two-row twin.
template <auto kRow>
struct RowShape;
#define QV_SHAPE(row, writer, chroma)  \
  template <>                          \
  struct RowShape<row> {               \
    using W = writer;                  \
    using C = chroma;                  \
  };
using Planes8 = ChromaPlanes<Depth8>;
using PairsUV = ChromaGroups<2, 0, 1>;
using PairsVU = ChromaGroups<2, 1, 0>;
QV_SHAPE(I422ToARGBRow_C, WriteARGB, Planes8)
QV_SHAPE(I422ToRGBARow_C, WriteRGBA, Planes8)
QV_SHAPE(I422ToRGB24Row_C, WriteRGB24, Planes8)
QV_SHAPE(I422ToRGB565Row_C, WriteRGB565, Planes8)
QV_SHAPE(I422ToARGB1555Row_C, WriteARGB1555, Planes8)
QV_SHAPE(I422ToARGB4444Row_C, WriteARGB4444, Planes8)
QV_SHAPE(I422ToAR30Row_C, WriteAR30, Planes8)
QV_SHAPE(NV12ToARGBRow_C, WriteARGB, PairsUV)
QV_SHAPE(NV21ToARGBRow_C, WriteARGB, PairsVU)
QV_SHAPE(NV12ToRGB24Row_C, WriteRGB24, PairsUV)
QV_SHAPE(NV21ToRGB24Row_C, WriteRGB24, PairsVU)
QV_SHAPE(NV12ToRGB565Row_C, WriteRGB565, PairsUV)
#undef QV_SHAPE

}  // namespace

#define QV_PLANAR_PAIR(row, pair)                                                             \
  void pair(const uint8_t* y0, const uint8_t* y1, const uint8_t* u, const uint8_t* v,         \
            uint8_t* dst0, uint8_t* dst1, const YuvColorConstants* constants, int width) {    \
    ConvertRowPair<RowShape<row>::W, LumaPlane<Depth8>, RowShape<row>::C>(y0, y1, u, v, dst0, \
                                                                          dst1, constants,    \
                                                                          width);             \
  }
#define QV_BIPLANAR_PAIR(row, pair)                                                           \
  void pair(const uint8_t* y0, const uint8_t* y1, const uint8_t* chroma, uint8_t* dst0,       \
            uint8_t* dst1, const YuvColorConstants* constants, int width) {                   \
    ConvertRowPair<RowShape<row>::W, LumaPlane<Depth8>, RowShape<row>::C>(                    \
        y0, y1, chroma, chroma, dst0, dst1, constants, width);                                \
  }
QV_YUV_PLANAR_PAIRS(QV_PLANAR_PAIR)
QV_YUV_BIPLANAR_PAIRS(QV_BIPLANAR_PAIR)
#undef QV_PLANAR_PAIR
#undef QV_BIPLANAR_PAIR

}  // namespace qv

// ==== Additions: formats ===================================================================
// Kernels of the camera and decoder formats, each one more instance of the template above:
// 12-bit and 16-bit word samples, interleaved 16-bit chroma pairs, interleaved 4:4:4 chroma.
// They are internal (declared in src/row/yuv_formats_row.h): the image functions are the
// exported interface.

namespace {

// 12-bit samples: luma shifted to 16 bits, chroma cut to its top 8 bits and limited to 255
// (the 10-bit rule two bits further down).
struct Depth12 {
  using T = uint16_t;
  static uint32_t Luma16(T y) { return static_cast<uint32_t>(y) << 4; }
  static int Chroma(T c) { return std::min(c >> 4, 255); }
};

// Samples in the high bits of 16-bit words (P010, P016): luma is the word itself, chroma its
// top 8 bits. A 10-bit word with its low 6 bits clear converts exactly as the same sample
// of a 10-bit plane (Depth10), whose luma is the sample shifted up by 6.
struct DepthWord {
  using T = uint16_t;
  static uint32_t Luma16(T y) { return y; }
  static int Chroma(T c) { return c >> 8; }
};

// Interleaved chroma pairs of 16-bit words: U at word kU and V at word 1 - kU of pair c.
template <class D, int kU>
struct ChromaPairs16 {
  using T = uint16_t;
  static constexpr int kStep = 2;
  static uint16_t U(const uint16_t* __restrict p, const uint16_t*, int c) {
    return static_cast<uint16_t>(D::Chroma(p[2 * c + kU]));
  }
  static uint16_t V(const uint16_t* __restrict p, const uint16_t*, int c) {
    return static_cast<uint16_t>(D::Chroma(p[2 * c + 1 - kU]));
  }
};

}  // namespace

namespace qv {
namespace row {

void I410ToARGBRow(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                   uint8_t* dst_argb, const YuvColorConstants* yuvconstants, int width) {
  ConvertRow<WriteARGB, LumaPlane<Depth10>, ChromaPlanes<Depth10>, 1>(
      src_y, src_u, src_v, nullptr, dst_argb, yuvconstants, width);
}

void I410ToAR30Row(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                   uint8_t* dst_ar30, const YuvColorConstants* yuvconstants, int width) {
  ConvertRow<WriteAR30, LumaPlane<Depth10>, ChromaPlanes<Depth10>, 1>(
      src_y, src_u, src_v, nullptr, dst_ar30, yuvconstants, width);
}

void I212ToARGBRow(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                   uint8_t* dst_argb, const YuvColorConstants* yuvconstants, int width) {
  Planar422<Depth12, WriteARGB>(src_y, src_u, src_v, dst_argb, yuvconstants, width);
}

void I212ToAR30Row(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                   uint8_t* dst_ar30, const YuvColorConstants* yuvconstants, int width) {
  Planar422<Depth12, WriteAR30>(src_y, src_u, src_v, dst_ar30, yuvconstants, width);
}

void P210ToARGBRow(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst_argb,
                   const YuvColorConstants* yuvconstants, int width) {
  ConvertRow<WriteARGB, LumaPlane<DepthWord>, ChromaPairs16<DepthWord, 0>, 2>(
      src_y, src_uv, src_uv, nullptr, dst_argb, yuvconstants, width);
}

void P210ToAR30Row(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst_ar30,
                   const YuvColorConstants* yuvconstants, int width) {
  ConvertRow<WriteAR30, LumaPlane<DepthWord>, ChromaPairs16<DepthWord, 0>, 2>(
      src_y, src_uv, src_uv, nullptr, dst_ar30, yuvconstants, width);
}

// Interleaved 4:4:4 chroma: one UV (NV24) or VU (NV42) pair per pixel.
void NV24ToARGBRow(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst_argb,
                   const YuvColorConstants* yuvconstants, int width) {
  ConvertRow<WriteARGB, LumaPlane<Depth8>, ChromaGroups<2, 0, 1>, 1>(src_y, src_uv, src_uv, nullptr,
                                                                     dst_argb, yuvconstants, width);
}

void NV42ToARGBRow(const uint8_t* src_y, const uint8_t* src_vu, uint8_t* dst_argb,
                   const YuvColorConstants* yuvconstants, int width) {
  ConvertRow<WriteARGB, LumaPlane<Depth8>, ChromaGroups<2, 1, 0>, 1>(src_y, src_vu, src_vu, nullptr,
                                                                     dst_argb, yuvconstants, width);
}

}  // namespace row
}  // namespace qv

// ---- end of additions: formats ----
