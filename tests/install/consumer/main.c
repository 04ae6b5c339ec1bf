/* A program built against an installed copy of the library. */
#include <stdio.h>

#include "qv_yuv/qv_yuv.h"

int main(void) {
  uint8_t argb[4 * 3 * 2];
  if (ARGBRect(argb, 12, 0, 0, 3, 2, 0xFF0000FFu) != 0) return 1;
  if (argb[0] != 0xFF || argb[1] != 0 || argb[2] != 0 || argb[3] != 0xFF) return 1;
  printf("consumer: ok\n");
  return 0;
}
