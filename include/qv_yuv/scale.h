/* Scaling: filter choice, 16.16 geometry, plane, ARGB and multi-plane scalers. */
#ifndef QV_YUV_SCALE_H_
#define QV_YUV_SCALE_H_

#include "qv_yuv/basic_types.h"

QV_EXTERN_C_BEGIN

/* ==== Scale geometry ==== */

/* Filtering argument of every scaler, passed as a plain int (any int value is representable). */
#ifdef __cplusplus
typedef enum ScaleFilterKind : int {
#else
typedef enum ScaleFilterKind {
#endif
  kScaleFilterPoint = 0,
  kScaleFilterLinear = 1,
  kScaleFilterBilinear = 2,
  kScaleFilterBox = 3
} ScaleFilterKind;

/* The cheapest filter that gives the same result for these sizes (signs of the source ignored). */
QV_API ScaleFilterKind ScaleFilterReduce(int src_width, int src_height, int dst_width,
                                         int dst_height, ScaleFilterKind filtering);
/* 16.16 start positions and steps for the filter; a negative src_width mirrors (x, dx). */
QV_API void ScaleSlope(int src_width, int src_height, int dst_width, int dst_height,
                       ScaleFilterKind filtering, int* x, int* y, int* dx, int* dy);
/* num / div in 16.16: ((int64)num << 16) / div, low 32 bits. */
QV_API int FixedDiv_C(int num, int div);
/* Step from the first to the last of num pixels over div: ((num << 16) - 65537) / (div - 1). */
QV_API int FixedDiv1_C(int num, int div);

/* ---- end of scale geometry ---- */


/* ==== Plane scalers ==== */

/* Scales one 8-bit plane; negative src_width mirrors, negative src_height flips the source. */
QV_API void ScalePlane(const uint8_t* src, int src_stride, int src_width, int src_height,
                       uint8_t* dst, int dst_stride, int dst_width, int dst_height,
                       ScaleFilterKind filtering);
/* Same for planes of 16-bit samples, strides in samples. */
QV_API void ScalePlane_16(const uint16_t* src, int src_stride, int src_width, int src_height,
                          uint16_t* dst, int dst_stride, int dst_width, int dst_height,
                          ScaleFilterKind filtering);
/* Interpolating scale for dst_height <= src_height (positive); negative src_width mirrors. */
QV_API void ScalePlaneBilinearDown(int src_width, int src_height, int dst_width, int dst_height,
                                   int src_stride, int dst_stride, const uint8_t* src_ptr,
                                   uint8_t* dst_ptr, ScaleFilterKind filtering);
QV_API void ScalePlaneBilinearDown_16(int src_width, int src_height, int dst_width,
                                      int dst_height, int src_stride, int dst_stride,
                                      const uint16_t* src_ptr, uint16_t* dst_ptr,
                                      ScaleFilterKind filtering);
/* Interpolating scale for dst_height > src_height; each source row is resampled once. */
QV_API void ScalePlaneBilinearUp(int src_width, int src_height, int dst_width, int dst_height,
                                 int src_stride, int dst_stride, const uint8_t* src_ptr,
                                 uint8_t* dst_ptr, ScaleFilterKind filtering);
QV_API void ScalePlaneBilinearUp_16(int src_width, int src_height, int dst_width, int dst_height,
                                    int src_stride, int dst_stride, const uint16_t* src_ptr,
                                    uint16_t* dst_ptr, ScaleFilterKind filtering);
/* Vertical-only scale of dst_width pixels of bpp bytes from column x >> 16; rows from y by dy. */
QV_API void ScalePlaneVertical(int src_height, int dst_width, int dst_height, int src_stride,
                               int dst_stride, const uint8_t* src_argb, uint8_t* dst_argb, int x,
                               int y, int dy, int bpp, ScaleFilterKind filtering);
/* Same on 16-bit samples: strides in samples, wpp samples per pixel. */
QV_API void ScalePlaneVertical_16(int src_height, int dst_width, int dst_height, int src_stride,
                                  int dst_stride, const uint16_t* src_argb, uint16_t* dst_argb,
                                  int x, int y, int dy, int wpp, ScaleFilterKind filtering);

/* ---- end of plane scalers ---- */


/* ==== ARGB scalers ==== */

/* Scales an image of 4-byte pixels; 0, or -1 for null pointers, a zero or oversized
   (|src_width| or src_height > 32768) source or a destination size of 0 or less. A negative
   src_width mirrors, a negative src_height flips the source. */
QV_API int ARGBScale(const uint8_t* src_argb, int src_stride_argb, int src_width,
                     int src_height, uint8_t* dst_argb, int dst_stride_argb, int dst_width,
                     int dst_height, ScaleFilterKind filtering);
/* Writes only the window (clip_x, clip_y, clip_width, clip_height) of the same scaled image,
   dst_argb addressing pixel (0, 0) of the full destination; -1 also for a window outside it. */
QV_API int ARGBScaleClip(const uint8_t* src_argb, int src_stride_argb, int src_width,
                         int src_height, uint8_t* dst_argb, int dst_stride_argb, int dst_width,
                         int dst_height, int clip_x, int clip_y, int clip_width,
                         int clip_height, ScaleFilterKind filtering);
/* Converts an I420 image (BT.601) to ARGB and scales it into a window of dst_argb; the two
   four-character codes are ignored. -1 for invalid arguments (source sizes must be positive
   and the ARGB image of the source must stay below 2 GiB), nothing written then. */
QV_API int YUVToARGBScaleClip(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                              int src_stride_u, const uint8_t* src_v, int src_stride_v,
                              uint32_t src_fourcc, int src_width, int src_height,
                              uint8_t* dst_argb, int dst_stride_argb, uint32_t dst_fourcc,
                              int dst_width, int dst_height, int clip_x, int clip_y,
                              int clip_width, int clip_height, ScaleFilterKind filtering);

/* ---- end of argb scalers ---- */


/* ==== Multi-plane scalers ==== */

/* Scales an I420 image plane by plane; -1 for null planes, bad sizes or |src_width| > 32768.
   A negative src_height flips the source, a negative src_width mirrors. */
QV_API int I420Scale(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                     int src_stride_u, const uint8_t* src_v, int src_stride_v, int src_width,
                     int src_height, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
                     int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int dst_width,
                     int dst_height, ScaleFilterKind filtering);
/* Same for three planes of 16-bit samples, strides in samples. */
QV_API int I420Scale_16(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                        int src_stride_u, const uint16_t* src_v, int src_stride_v, int src_width,
                        int src_height, uint16_t* dst_y, int dst_stride_y, uint16_t* dst_u,
                        int dst_stride_u, uint16_t* dst_v, int dst_stride_v, int dst_width,
                        int dst_height, ScaleFilterKind filtering);
/* I420Scale with unpaired pointers and strides; interpolate non-zero means box, 0 point. */
QV_API int Scale(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                 int src_stride_y, int src_stride_u, int src_stride_v, int src_width,
                 int src_height, uint8_t* dst_y, uint8_t* dst_u, uint8_t* dst_v, int dst_stride_y,
                 int dst_stride_u, int dst_stride_v, int dst_width, int dst_height,
                 int interpolate);

/* ---- end of multi-plane scalers ---- */


/* ==== Additions: formats ==== */

/* Scales an NV12 image: luma as I420Scale scales it, and the interleaved chroma plane as U, V
   pairs with the same filter and geometry, so that the pairs hold exactly what I420Scale
   writes into the U and V planes of the split image. 0, or -1 (nothing written) for null
   planes, a zero source size or one beyond 32768 either way, a destination size of 0 or less,
   a filter that is none of the four kinds, or scratch memory that cannot be had. A negative
   src_height flips the source, a negative src_width mirrors it. */
QV_API int NV12Scale(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                     int src_stride_uv, int src_width, int src_height, uint8_t* dst_y,
                     int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int dst_width,
                     int dst_height, ScaleFilterKind filtering);

/* ---- end of additions: formats ---- */


QV_EXTERN_C_END

#endif
