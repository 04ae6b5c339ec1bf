// Column samplers (point, doubling, linear interpolation), the 16-bit 2x upsampler and the
// two row interpolators, plus the bounded sampling the plane scalers use.
#include <string.h>

#include "qv_yuv/row.h"
#include "src/scale/scale_internal.h"

namespace qv {
namespace {

template <typename T>
void ColsUp2T(T* __restrict dst, const T* __restrict src, int dst_width) {
  const int pairs = dst_width >> 1;
  for (int i = 0; i < pairs; ++i) {
    dst[2 * i] = src[i];
    dst[2 * i + 1] = src[i];
  }
  if (dst_width & 1) dst[dst_width - 1] = src[pairs];
}

}  // namespace

template <typename T>
uint64_t FilterTapBytes(int dst_width) {
  const uint64_t n = dst_width > 0 ? static_cast<uint64_t>(dst_width) : 0;
  // Runs of kMinTapRun columns or more, two bounds each.
  const uint64_t runs = n / kMinTapRun + 1;
  return Round64(n * sizeof(int32_t)) +
         TapFrac<T>::kPieces * Round64(n * sizeof(typename TapFrac<T>::Type)) +
         Round64(runs * 2 * sizeof(int32_t));
}

namespace {

// Whether columns [j0, j1) hold index[j + p] = index[j] + q.
bool Follows(const int32_t* index, int j0, int j1, int p, int q) {
  for (int j = j0; j + p < j1; ++j) {
    if (index[j + p] - index[j] != q) return false;
  }
  return true;
}

// The period and advance of the row's indices, read from its middle (where the edges do
// not clamp), and its runs of at least kMinTapRun columns that follow them. Only shapes with
// a loop of their own count.
template <typename T>
void FindRuns(FilterTaps<T>* taps, int n) {
  const int32_t* index = taps->index;
  const int mid = n / 2 - kMinTapRun / 2;
  if (mid < 0 || mid + kMinTapRun > n) return;
  for (int p = 1; p <= 4; ++p) {
    const int q = index[mid + p] - index[mid];
    if (!PeriodicShape(p, q) || !Follows(index, mid, mid + kMinTapRun, p, q)) continue;
    taps->period = p;
    taps->advance = q;
    // A run [begin, end) holds the pattern for every j with j + p < end.
    int begin = 0;
    for (int j = 0; j + p <= n; ++j) {
      if (j >= begin && (j + p == n || index[j + p] - index[j] != q)) {
        const int end = j + p;  // index[j + p] breaks the run (or the row ends)
        if (end - begin >= kMinTapRun) {
          taps->runs[2 * taps->run_count] = begin;
          taps->runs[2 * taps->run_count + 1] = end;
          ++taps->run_count;
          begin = end;  // runs do not overlap
        } else {
          begin = j + 1;
        }
      }
    }
    return;
  }
}

}  // namespace

template <typename T>
FilterTaps<T> BuildFilterTaps(void* scratch, int src_width, int dst_width, int x, int dx) {
  using F = typename TapFrac<T>::Type;
  const int w = src_width < 0 ? -src_width : src_width;
  const uint64_t n = dst_width > 0 ? static_cast<uint64_t>(dst_width) : 0;
  FilterTaps<T> taps;
  uint8_t* base = static_cast<uint8_t*>(scratch);
  taps.index = reinterpret_cast<int32_t*>(base);
  base += Round64(n * sizeof(int32_t));
  for (int k = 0; k < TapFrac<T>::kPieces; ++k) {
    taps.frac[k] = reinterpret_cast<F*>(base);
    base += Round64(n * sizeof(F));
  }
  taps.runs = reinterpret_cast<int32_t*>(base);
  taps.run_count = 0;
  taps.period = 0;
  taps.advance = 0;
  taps.src_width = w;
  if (w < 2) return taps;  // every column is the one sample; no taps needed
  const int64_t hi = static_cast<int64_t>(w - 1) * 65536;  // the last sample's position
  for (int j = 0; j < dst_width; ++j) {
    const int64_t p = x + static_cast<int64_t>(j) * dx;
    if (p < 0) {
      taps.index[j] = 0;
      TapFrac<T>::Set(taps.frac, j, 0);
    } else if (p >= hi) {
      taps.index[j] = w - 2;
      TapFrac<T>::Set(taps.frac, j, TapFrac<T>::kRight);
    } else {
      taps.index[j] = static_cast<int32_t>(p >> 16);
      TapFrac<T>::Set(taps.frac, j, static_cast<uint32_t>(p & 0xFFFF));
    }
  }
  if (kPeriodicTaps && sizeof(T) == 1) FindRuns(&taps, static_cast<int>(n));
  return taps;
}

template uint64_t FilterTapBytes<uint8_t>(int);
template uint64_t FilterTapBytes<uint16_t>(int);
template FilterTaps<uint8_t> BuildFilterTaps<uint8_t>(void*, int, int, int, int);
template FilterTaps<uint16_t> BuildFilterTaps<uint16_t>(void*, int, int, int, int);

template <typename T>
void PointColsSized(T* dst, const T* src, int src_width, int dst_width, int x, int dx) {
  const int w = src_width < 0 ? -src_width : src_width;
  if (w >= kWideSource) {
    PointColsT<T, Pos64>(dst, src, dst_width, x, dx);
  } else {
    PointColsT<T, Pos32>(dst, src, dst_width, x, dx);
  }
}

template void PointColsSized<uint8_t>(uint8_t*, const uint8_t*, int, int, int, int);
template void PointColsSized<uint16_t>(uint16_t*, const uint16_t*, int, int, int, int);

}  // namespace qv

using qv::Pos32;
using qv::Pos64;

extern "C" {

void ScaleCols_C(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width, int x, int dx) {
  qv::PointColsT<uint8_t, Pos32>(dst_ptr, src_ptr, dst_width, x, dx);
}
void ScaleCols_16_C(uint16_t* dst_ptr, const uint16_t* src_ptr, int dst_width, int x, int dx) {
  qv::PointColsT<uint16_t, Pos32>(dst_ptr, src_ptr, dst_width, x, dx);
}
void ScaleColsUp2_C(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width, int, int) {
  qv::ColsUp2T(dst_ptr, src_ptr, dst_width);
}
void ScaleColsUp2_16_C(uint16_t* dst_ptr, const uint16_t* src_ptr, int dst_width, int, int) {
  qv::ColsUp2T(dst_ptr, src_ptr, dst_width);
}
void ScaleFilterCols_C(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width, int x, int dx) {
  qv::FilterColsT<uint8_t, Pos32>(dst_ptr, src_ptr, dst_width, x, dx);
}
void ScaleFilterCols64_C(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width, int x, int dx) {
  qv::FilterColsT<uint8_t, Pos64>(dst_ptr, src_ptr, dst_width, x, dx);
}
void ScaleFilterCols_16_C(uint16_t* dst_ptr, const uint16_t* src_ptr, int dst_width, int x,
                          int dx) {
  qv::FilterColsT<uint16_t, Pos32>(dst_ptr, src_ptr, dst_width, x, dx);
}
void ScaleFilterCols64_16_C(uint16_t* dst_ptr, const uint16_t* src_ptr, int dst_width, int x,
                            int dx) {
  qv::FilterColsT<uint16_t, Pos64>(dst_ptr, src_ptr, dst_width, x, dx);
}

void ScaleRowUp2_16_C(const uint16_t* src_ptr, int src_stride, uint16_t* dst, int dst_width) {
  const uint16_t* s = src_ptr;
  const uint16_t* t = src_ptr + src_stride;
  int k = 0;
  for (; 2 * k + 1 < dst_width; ++k) {
    const uint32_t p0 = s[k], p1 = s[k + 1], p2 = t[k], p3 = t[k + 1];
    dst[2 * k] = static_cast<uint16_t>((9 * p0 + 3 * p1 + 3 * p2 + p3 + 8) >> 4);
    dst[2 * k + 1] = static_cast<uint16_t>((3 * p0 + 9 * p1 + p2 + 3 * p3 + 8) >> 4);
  }
  if (dst_width & 1) {
    k = dst_width >> 1;
    const uint32_t p0 = s[k], p1 = s[k + 1], p2 = t[k], p3 = t[k + 1];
    dst[dst_width - 1] = static_cast<uint16_t>((9 * p0 + 3 * p1 + 3 * p2 + p3 + 8) >> 4);
  }
}

void InterpolateRow_C(uint8_t* __restrict dst_ptr, const uint8_t* __restrict src_ptr,
                      int src_stride, int width, int source_y_fraction) {
  const int f = source_y_fraction;
  if (width <= 0) return;  // nothing to blend (and nothing for the block copy)
  if (f == 0) {
    memcpy(dst_ptr, src_ptr, static_cast<size_t>(width));
    return;  // The second row is not touched.
  }
  const uint8_t* __restrict t = src_ptr + src_stride;
  if (f == 128) {
    for (int i = 0; i < width; ++i) {
      dst_ptr[i] = static_cast<uint8_t>((src_ptr[i] + t[i] + 1) >> 1);
    }
    return;
  }
  // Both weights fit a byte (1..255) and the weighted sum with its rounding term stays below
  // 65536, so byte-by-byte products into 16-bit sums hold it (one widening multiply each).
  const uint8_t f1 = static_cast<uint8_t>(f), f0 = static_cast<uint8_t>(256 - f);
  for (int i = 0; i < width; ++i) {
    const uint16_t sum = static_cast<uint16_t>(static_cast<uint16_t>(src_ptr[i] * f0) +
                                               static_cast<uint16_t>(t[i] * f1) + 128);
    dst_ptr[i] = static_cast<uint8_t>(sum >> 8);
  }
}

void InterpolateRow_16_C(uint16_t* __restrict dst_ptr, const uint16_t* __restrict src_ptr,
                         int src_stride, int width, int source_y_fraction) {
  const int f = source_y_fraction;
  if (width <= 0) return;
  if (f == 0) {
    memcpy(dst_ptr, src_ptr, static_cast<size_t>(width) * 2);
    return;
  }
  const uint16_t* __restrict t = src_ptr + src_stride;
  if (f == 128) {
    for (int i = 0; i < width; ++i) {
      dst_ptr[i] = static_cast<uint16_t>((src_ptr[i] + t[i] + 1) >> 1);
    }
    return;
  }
  // Truncating blend: no rounding term for 16-bit samples.
  const uint32_t f1 = static_cast<uint32_t>(f), f0 = 256u - f1;
  for (int i = 0; i < width; ++i) {
    dst_ptr[i] = static_cast<uint16_t>((src_ptr[i] * f0 + t[i] * f1) >> 8);
  }
}

}  // extern "C"
