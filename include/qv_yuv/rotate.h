/* Rotation and mirroring of planes, interleaved chroma, I420, NV12 and ARGB images. */
#ifndef QV_YUV_ROTATE_H_
#define QV_YUV_ROTATE_H_

#include "qv_yuv/basic_types.h"

QV_EXTERN_C_BEGIN

/* ==== Rotation angles ==== */

/* The rotation argument: clockwise quarter turns in degrees, passed as a plain int (any int
   value is representable); any value but these four is rejected. */
#ifdef __cplusplus
typedef enum RotationDegrees : int {
#else
typedef enum RotationDegrees {
#endif
  kRotationDegrees0 = 0,     /* a copy */
  kRotationDegrees90 = 90,   /* quarter turn clockwise */
  kRotationDegrees180 = 180, /* half turn */
  kRotationDegrees270 = 270  /* quarter turn counter-clockwise */
} RotationDegrees;

/* ---- end of rotation angles ---- */


/* ==== Transpose, plane rotation and mirroring ==== */

/* Transposition: source (column i, row j) to destination (column j, row i); the destination
   is height wide and width high. Strips of 8 rows, then the remainder. No checks. */
QV_API void TransposePlane(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                           int width, int height);
/* Transposition of an interleaved UV plane (width in pairs) into separate U and V planes. */
QV_API void TransposeUV(const uint8_t* src, int src_stride, uint8_t* dst_u, int dst_stride_u,
                        uint8_t* dst_v, int dst_stride_v, int width, int height);
/* Quarter turns (90 clockwise, 270 counter-clockwise) and the half turn of a plane. The half
   turn takes one scratch row and also works in place. No checks. */
QV_API void RotatePlane90(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                          int width, int height);
QV_API void RotatePlane270(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                           int width, int height);
QV_API void RotatePlane180(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                           int width, int height);
/* The same turns of an interleaved UV plane (width in pairs), split into U and V on the way. */
QV_API void RotateUV90(const uint8_t* src, int src_stride, uint8_t* dst_u, int dst_stride_u,
                       uint8_t* dst_v, int dst_stride_v, int width, int height);
QV_API void RotateUV270(const uint8_t* src, int src_stride, uint8_t* dst_u, int dst_stride_u,
                        uint8_t* dst_v, int dst_stride_v, int width, int height);
QV_API void RotateUV180(const uint8_t* src, int src_stride, uint8_t* dst_u, int dst_stride_u,
                        uint8_t* dst_v, int dst_stride_v, int width, int height);
/* Horizontal mirror of a plane; a negative height flips the source. No checks. */
QV_API void MirrorPlane(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                        int width, int height);
/* Horizontal mirrors of whole images: 0, or -1 on invalid arguments; a negative height flips
   the source. */
QV_API int I400Mirror(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y, int dst_stride_y,
                      int width, int height);
QV_API int I420Mirror(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height);
QV_API int ARGBMirror(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);

/* ---- end of transpose, plane rotation and mirroring ---- */


/* ==== Multi-plane and ARGB rotation ==== */

/* Rotation by an angle (0 copies): 0, or -1 on invalid arguments or an angle that is none of
   0, 90, 180, 270, before anything is written. A negative height flips the source first;
   for 90 and 270 the destination is height wide and width high. */
QV_API int RotatePlane(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                       int width, int height, RotationDegrees mode);
QV_API int I420Rotate(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height, RotationDegrees mode);

QV_API int NV12ToI420Rotate(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                            int src_stride_uv, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
                            int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                            int height, RotationDegrees mode);
QV_API int ARGBRotate(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height, RotationDegrees mode);
/* Fixed-angle ARGB turns, no checks; the quarter turns need a source stride that is a
   multiple of 4 bytes; the half turn takes one scratch row and also works in place. */
QV_API void ARGBRotate90(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                         int dst_stride_argb, int width, int height);
QV_API void ARGBRotate180(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                          int dst_stride_argb, int width, int height);
QV_API void ARGBRotate270(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                          int dst_stride_argb, int width, int height);

/* ---- end of multi-plane and argb rotation ---- */


/* ==== Additions: formats ==== */

/* NV12 (UV pairs) or NV21 (VU pairs) turned into NV12 in one pass over each plane, the
   chroma plane moved as whole pairs (an NV21 source has the bytes of each pair exchanged on
   the way): the same bytes as NV12ToI420Rotate (with U and V exchanged for NV21) followed by
   I420ToNV12. Source and destination must not overlap. 0, or -1 on invalid arguments or an angle that is none of 0,
   90, 180, 270, before anything is written. A negative height flips the source first; for 90
   and 270 the destination is height wide and width high. */
QV_API int NV12Rotate(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                      int src_stride_uv, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv,
                      int dst_stride_uv, int width, int height, RotationDegrees mode);
QV_API int NV21ToNV12Rotate(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                            int src_stride_vu, uint8_t* dst_y, int dst_stride_y,
                            uint8_t* dst_uv, int dst_stride_uv, int width, int height,
                            RotationDegrees mode);

/* ---- end of additions: formats ---- */


QV_EXTERN_C_END

#endif
