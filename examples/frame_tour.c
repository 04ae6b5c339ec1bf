/* A tour of the library on a small test frame made in memory: an I420 frame with a colour
   bar pattern goes to ARGB, is scaled, blurred, converted back to I420 and compared with the
   original. Prints what each step did. */
#include <stdio.h>
#include <string.h>

#include "qv_yuv/qv_yuv.h"

enum { kW = 32, kH = 16, kCW = kW / 2, kCH = kH / 2 };

/* Eight vertical bars: BT.601 limited-range values of white, yellow, cyan, green, magenta,
   red, blue and black. */
static const uint8_t kBarY[8] = {235, 210, 170, 145, 106, 81, 41, 16};
static const uint8_t kBarU[8] = {128, 16, 166, 54, 202, 90, 240, 128};
static const uint8_t kBarV[8] = {128, 146, 16, 34, 222, 240, 110, 128};

static uint8_t y[kW * kH], u[kCW * kCH], v[kCW * kCH];
static uint8_t argb[kW * kH * 4], small[(kW / 2) * (kH / 2) * 4], blurred[kW * kH * 4];
static uint8_t y2[kW * kH], u2[kCW * kCH], v2[kCW * kCH];
static int32_t cumsum[kW * kH * 4];
static uint8_t frame[kW * kH * 3 / 2], turned[kW * kH * 4];

int main(void) {
  for (int bar = 0; bar < 8; ++bar) {
    const int bw = kW / 8;
    I420Rect(y, kW, u, kCW, v, kCW, bar * bw, 0, bw, kH, kBarY[bar], kBarU[bar], kBarV[bar]);
  }
  printf("made a %d x %d I420 frame of eight colour bars\n", kW, kH);

  I420ToARGB(y, kW, u, kCW, v, kCW, argb, kW * 4, kW, kH);
  printf("I420ToARGB: bar pixels (B G R A):");
  for (int bar = 0; bar < 8; ++bar) {
    const uint8_t* p = argb + 4 * (bar * (kW / 8));
    printf(" (%u %u %u %u)", p[0], p[1], p[2], p[3]);
  }
  printf("\n");

  ARGBScale(argb, kW * 4, kW, kH, small, (kW / 2) * 4, kW / 2, kH / 2, kScaleFilterBox);
  printf("ARGBScale to %d x %d (box): first pixel B G R = %u %u %u\n", kW / 2, kH / 2, small[0],
         small[1], small[2]);

  ARGBBlur(argb, kW * 4, blurred, kW * 4, cumsum, kW * 4, kW, kH, 2);
  const uint8_t* edge = blurred + 4 * (kW / 8);
  printf("ARGBBlur radius 2: pixel at the first bar edge B G R = %u %u %u\n", edge[0], edge[1],
         edge[2]);

  ARGBToI420(argb, kW * 4, y2, kW, u2, kCW, v2, kCW, kW, kH);
  const double psnr = I420Psnr(y, kW, u, kCW, v, kCW, y2, kW, u2, kCW, v2, kCW, kW, kH);
  printf("ARGBToI420 round trip: PSNR %.2f dB against the original frame\n", psnr);
  printf("ARGBDetect on the ARGB frame: 0x%08x; HashDjb2 of it: 0x%08x\n",
         ARGBDetect(argb, kW * 4, kW, kH), HashDjb2(argb, sizeof argb, 5381));
  /* The same frame as one buffer named by an alternative four-character code, turned. */
  memcpy(frame, y, sizeof y);
  memcpy(frame + sizeof y, u, sizeof u);
  memcpy(frame + sizeof y + sizeof u, v, sizeof v);
  const int rc = ConvertToARGB(frame, sizeof frame, turned, kH * 4, 0, 0, kW, kH, kW, kH,
                               kRotationDegrees90, kFourccIYUV);
  const uint8_t* top = turned;
  const uint8_t* bottom = turned + (kW - 1) * kH * 4;
  printf("ConvertToARGB of the \"IYUV\" buffer, turned 90 degrees into %d x %d: returned %d; "
         "top-left B G R = %u %u %u (white bar), bottom-left = %u %u %u (black bar)\n",
         kH, kW, rc, top[0], top[1], top[2], bottom[0], bottom[1], bottom[2]);
  printf("ValidateJpeg on the frame bytes: %d (not a JPEG)\n", ValidateJpeg(argb, sizeof argb));
  return 0;
}
