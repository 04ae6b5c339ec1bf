/* A tour of the library on a small test frame made in memory: fills, rectangles, copies,
   flips. Prints what each step did. */
#include <stdio.h>
#include <string.h>

#include "qv_yuv/qv_yuv.h"

enum { kW = 8, kH = 6 };

static void print_plane(const char* title, const uint8_t* p, int stride, int w, int h) {
  printf("%s\n", title);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) printf(" %3u", p[y * stride + x]);
    printf("\n");
  }
}

int main(void) {
  uint8_t y[kW * kH], u[(kW / 2) * (kH / 2)], v[(kW / 2) * (kH / 2)];
  uint8_t y2[kW * kH], u2[sizeof u], v2[sizeof v];

  /* A grey frame with a bright rectangle. */
  SetPlane(y, kW, kW, kH, 16);
  SetPlane(u, kW / 2, kW / 2, kH / 2, 128);
  SetPlane(v, kW / 2, kW / 2, kH / 2, 128);
  I420Rect(y, kW, u, kW / 2, v, kW / 2, 2, 1, 4, 2, 235, 90, 240);
  print_plane("I420 frame, Y plane after I420Rect (x 2, y 1, 4 x 2):", y, kW, kW, kH);

  /* A vertically flipped copy: a negative height flips the source. */
  I420Copy(y, kW, u, kW / 2, v, kW / 2, y2, kW, u2, kW / 2, v2, kW / 2, kW, -kH);
  print_plane("I420Copy with height -6 (upside down):", y2, kW, kW, kH);

  /* An ARGB rectangle. */
  uint8_t argb[4 * 4 * 2];
  memset(argb, 0, sizeof argb);
  ARGBRect(argb, 16, 1, 0, 2, 2, 0xFF2080C0u);
  printf("ARGBRect pixel (1, 0) bytes B G R A: %u %u %u %u\n", argb[4], argb[5], argb[6],
         argb[7]);
  return 0;
}
