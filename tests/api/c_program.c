/* A C99 program built against the umbrella header: fills and copies a small plane. */
#include <stdio.h>
#include <string.h>

#include "qv_yuv/qv_yuv.h"

int main(void) {
  uint8_t src[6 * 4];
  uint8_t dst[6 * 4];
  memset(dst, 0, sizeof dst);
  SetPlane(src, 6, 6, 4, 0x1234u);
  if (I400Copy(src, 6, dst, 6, 6, 4) != 0) return 1;
  for (size_t i = 0; i < sizeof dst; ++i) {
    if (dst[i] != 0x34) return 1;
  }
  if (ARGBCopy(src, 24, dst, 24, 0, 1) != -1) return 1;
  printf("C program: fill and copy through the public header work\n");
  return 0;
}
