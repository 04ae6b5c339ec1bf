/* Four-character format codes and their canonical forms. */
#ifndef QV_YUV_FOURCC_H_
#define QV_YUV_FOURCC_H_

#include "qv_yuv/basic_types.h"

QV_EXTERN_C_BEGIN

/* ==== Four-character codes ==== */

/* A code is four 8-bit characters, the first in the least significant byte. */
#define QV_FOURCC(a, b, c, d) \
  ((uint32_t)(uint8_t)(a) | ((uint32_t)(uint8_t)(b) << 8) | ((uint32_t)(uint8_t)(c) << 16) | \
   ((uint32_t)(uint8_t)(d) << 24))

/* The codes the converters test for (canonical codes) and the alternative codes of other
   systems, which CanonicalFourCC maps onto them. All values fit 31 bits. */
enum FourccCode {
  kFourccI420 = QV_FOURCC('I', '4', '2', '0'),
  kFourccYV12 = QV_FOURCC('Y', 'V', '1', '2'),
  kFourccJ420 = QV_FOURCC('J', '4', '2', '0'),
  kFourccH420 = QV_FOURCC('H', '4', '2', '0'),
  kFourccI422 = QV_FOURCC('I', '4', '2', '2'),
  kFourccYV16 = QV_FOURCC('Y', 'V', '1', '6'),
  kFourccH422 = QV_FOURCC('H', '4', '2', '2'),
  kFourccI444 = QV_FOURCC('I', '4', '4', '4'),
  kFourccYV24 = QV_FOURCC('Y', 'V', '2', '4'),
  kFourccI400 = QV_FOURCC('I', '4', '0', '0'),
  kFourccNV12 = QV_FOURCC('N', 'V', '1', '2'),
  kFourccNV21 = QV_FOURCC('N', 'V', '2', '1'),
  kFourccM420 = QV_FOURCC('M', '4', '2', '0'),
  kFourccYUY2 = QV_FOURCC('Y', 'U', 'Y', '2'),
  kFourccUYVY = QV_FOURCC('U', 'Y', 'V', 'Y'),
  kFourccARGB = QV_FOURCC('A', 'R', 'G', 'B'),
  kFourccBGRA = QV_FOURCC('B', 'G', 'R', 'A'),
  kFourccABGR = QV_FOURCC('A', 'B', 'G', 'R'),
  kFourccRGBA = QV_FOURCC('R', 'G', 'B', 'A'),
  kFourccAR30 = QV_FOURCC('A', 'R', '3', '0'),
  kFourccAB30 = QV_FOURCC('A', 'B', '3', '0'),
  kFourcc24BG = QV_FOURCC('2', '4', 'B', 'G'),
  kFourccRAW = QV_FOURCC('r', 'a', 'w', ' '),
  kFourccRGBP = QV_FOURCC('R', 'G', 'B', 'P'),
  kFourccRGBO = QV_FOURCC('R', 'G', 'B', 'O'),
  kFourccR444 = QV_FOURCC('R', '4', '4', '4'),
  kFourccMJPG = QV_FOURCC('M', 'J', 'P', 'G'),
  kFourccBGGR = QV_FOURCC('B', 'G', 'G', 'R'),
  /* alternative codes */
  kFourccIYUV = QV_FOURCC('I', 'Y', 'U', 'V'),
  kFourccYU12 = QV_FOURCC('Y', 'U', '1', '2'),
  kFourccYU16 = QV_FOURCC('Y', 'U', '1', '6'),
  kFourccYU24 = QV_FOURCC('Y', 'U', '2', '4'),
  kFourccYUYV = QV_FOURCC('Y', 'U', 'Y', 'V'),
  kFourccYUVS = QV_FOURCC('y', 'u', 'v', 's'),
  kFourccHDYC = QV_FOURCC('H', 'D', 'Y', 'C'),
  kFourcc2VUY = QV_FOURCC('2', 'v', 'u', 'y'),
  kFourccJPEG = QV_FOURCC('J', 'P', 'E', 'G'),
  kFourccDMB1 = QV_FOURCC('d', 'm', 'b', '1'),
  kFourccBA81 = QV_FOURCC('B', 'A', '8', '1'),
  kFourccRGB3 = QV_FOURCC('R', 'G', 'B', '3'),
  kFourccBGR3 = QV_FOURCC('B', 'G', 'R', '3'),
  kFourccBpp32 = QV_FOURCC(0, 0, 0, 32),
  kFourccBpp24 = QV_FOURCC(0, 0, 0, 24),
  kFourccL555 = QV_FOURCC('L', '5', '5', '5'),
  kFourccL565 = QV_FOURCC('L', '5', '6', '5'),
  kFourcc5551 = QV_FOURCC('5', '5', '5', '1')
};

/* The canonical code of an alternative code; any other value comes back unchanged. */
QV_API uint32_t CanonicalFourCC(uint32_t fourcc);

/* ---- end of four-character codes ---- */


QV_EXTERN_C_END

#endif
