// Helpers shared by the rotation files.
#ifndef QV_YUV_SRC_ROTATE_ROTATE_INTERNAL_H_
#define QV_YUV_SRC_ROTATE_ROTATE_INTERNAL_H_

#include <stddef.h>
#include <stdint.h>

namespace qv {

// Half turn of an image of 4-byte pixels; works in place (same plane, same stride) and
// allocates nothing.
void ARGBHalfTurn(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                  int height);

// Transposition of 4-byte pixels: destination row i receives the `height` pixels of source
// column i, top to bottom. Strides are in bytes and may be negative; no alignment needed.
void TransposePixels32(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst, ptrdiff_t dst_stride,
                       int width, int height);

// ==== Additions: formats ====

// Transposition of 2-byte chroma pairs, as TransposePixels32 moves 4-byte pixels; swap
// exchanges the bytes of every pair (VU pairs written as UV).
void TransposePairs(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst, ptrdiff_t dst_stride,
                    int width, int height, bool swap);
// Transposition of 2-byte pairs split into two planes: destination row i of dst_first
// receives the first bytes of the pairs of source column i, top to bottom, dst_second the
// second bytes.
void TransposeSplitPairs(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst_first,
                         ptrdiff_t first_stride, uint8_t* dst_second, ptrdiff_t second_stride,
                         int width, int height);
// Row reversal of width 2-byte pairs, with the bytes of each pair exchanged when swap is set.
void MirrorPairsRow(const uint8_t* src, uint8_t* dst, int width, bool swap);

// ---- end of additions: formats ----

}  // namespace qv

#endif  // QV_YUV_SRC_ROTATE_ROTATE_INTERNAL_H_
