// YUV-to-RGB row kernels: worked values of the colour model, and every kernel against a
// slow per-pixel model computed from the record's bytes, on awkward widths with guards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "qv_yuv/row.h"
#include "src/row/colour_rows.h"
#include "src/row/yuv_formats_row.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::Rng;

namespace {

// ---- The model, read from the record bytes ------------------------------------------------

struct Sums {
  // Channel sums before the final shift. They keep 6 fraction bits relative to 8-bit output and 4
  // relative to 10-bit output, so both depths are cut from the same number.
  int b, g, r;
};

// Joined byte by byte, low byte first; the cast to int16_t restores the sign of negative biases.
int16_t Le16(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }
// The top byte is widened to unsigned before the shift, so a set top bit is not shifted into the
// sign of an int.
int32_t Le32(const uint8_t* p) {
  return static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) |
                              (static_cast<uint32_t>(p[3]) << 24));
}

// y16: y * 257 (8-bit input) or y << 6 (10-bit input); u, v: 8-bit chroma.
Sums ModelSums(uint32_t y16, int u, int v, const YuvColorConstants* rec) {
  // Fields are read by byte offset: blue and red gains from 0 and 4, green gains from 16 and 20,
  // biases from 32, luma gain from 48. Moving a field in the record therefore breaks these tests
  // even if the kernels are changed to match.
  const uint8_t* b = reinterpret_cast<const uint8_t*>(rec);
  // The record stores the luma gain times 257. The division drops a remainder, and a negative gain
  // becomes a large unsigned number.
  const uint32_t gain_y = static_cast<uint32_t>(Le32(b + 48) / 257);
  // The product is meant to wrap at 32 bits; the upper half is the luma term, 0 to 65535. For y
  // 255 and gain 32768 it is 65535 * 32768 >> 16 = 32767, with no wrap.
  const int y1 = static_cast<int>(static_cast<uint32_t>(y16 * gain_y) >> 16);
  // u and v enter as 0..255 without taking off 128, so the biases must carry that offset. Blue and
  // red add their chroma product, green subtracts both of its products.
  return {y1 + Le16(b + 32) + b[0] * u, y1 + Le16(b + 34) - (b[16] * u + b[20] * v),
          y1 + Le16(b + 36) + b[4] * v};
}

// The shift comes before the clamp and rounds down, so a sum of -1 becomes -1 and then 0. Sums
// above the range end at 255.
int C8(int s) { return std::clamp(s >> 6, 0, 255); }
// Shifts by 4 to keep two more bits than C8. A sum of 8370 gives 523 here and 130 there.
int C10(int s) { return std::clamp(s >> 4, 0, 1023); }

// Destination layouts. kAlphaARGB has the byte order of kARGB but takes its alpha from the source
// row rather than a constant 255.
enum class Out { kARGB, kAlphaARGB, kRGBA, kRGB24, kRGB565, kARGB1555, kARGB4444, kAR30 };
// The default covers the 4-byte layouts, so a new layout of another size needs its own case, or
// the expected buffer gets the wrong pixel step.
int BytesOf(Out o) {
  switch (o) {
    case Out::kRGB24:
      return 3;
    case Out::kRGB565:
    case Out::kARGB1555:
    case Out::kARGB4444:
      return 2;
    default:
      return 4;
  }
}

// Writes one expected pixel. The 16-bit layouts build w and break to the shared store at the end,
// while the others write their bytes and return. The parameter a matters to kAlphaARGB alone.
void ModelPut(Out o, const Sums& s, uint8_t a, uint8_t* d) {
  const int B = C8(s.b), G = C8(s.g), R = C8(s.r);
  uint32_t w = 0;
  switch (o) {
    case Out::kARGB:
      d[0] = B;
      d[1] = G;
      d[2] = R;
      d[3] = 255;
      return;
    case Out::kAlphaARGB:
      d[0] = B;
      d[1] = G;
      d[2] = R;
      d[3] = a;
      return;
    case Out::kRGBA:
      // Alpha is the lowest byte here, which moves B, G and R up by one compared with kARGB.
      d[0] = 255;
      d[1] = B;
      d[2] = G;
      d[3] = R;
      return;
    case Out::kRGB24:
      d[0] = B;
      d[1] = G;
      d[2] = R;
      return;
    case Out::kRGB565:
      // Low bits are cut, not rounded. For 130 in all channels the fields are 16, 32 and 16,
      // giving the word 0x8410.
      w = (B >> 3) | ((G >> 2) << 5) | ((R >> 3) << 11);
      break;
    case Out::kARGB1555:
      // 0x8000 sets the one alpha bit, so the pixel is opaque. The 4444 layout does the same with
      // its four alpha bits, 0xF000.
      w = (B >> 3) | ((G >> 3) << 5) | ((R >> 3) << 10) | 0x8000;
      break;
    case Out::kARGB4444:
      w = (B >> 4) | ((G >> 4) << 4) | ((R >> 4) << 8) | 0xF000;
      break;
    case Out::kAR30:
      // Starts from the sums, not from B, G and R, because those have already lost the two lowest
      // bits that a 10-bit channel needs. The top two bits are full alpha.
      w = C10(s.b) | (C10(s.g) << 10) | (C10(s.r) << 20) | (3u << 30);
      // Stored byte by byte so that the expected order is little-endian on any host; the same
      // holds for the two-byte store below.
      for (int i = 0; i < 4; ++i) d[i] = static_cast<uint8_t>(w >> (8 * i));
      return;
  }
  d[0] = static_cast<uint8_t>(w);
  d[1] = static_cast<uint8_t>(w >> 8);
}

// One row's samples: full-width Y, A and 4:4:4 chroma; 4:2:2 sources use chroma [x >> 1].
struct Inputs {
  std::vector<uint8_t> y, u, v, a, uv, vu, uv444, vu444, yuy2, uyvy;
  std::vector<uint16_t> y16, u16, v16;
  // Derives the interleaved and packed rows from the same y, u and v samples, so the model can
  // read the planar vectors whatever layout the kernel reads. Half-width rows use the first (width
  // + 1) / 2 entries of u and v.
  Inputs(int width, Rng& rng) {
    const int cw = (width + 1) / 2;
    for (int x = 0; x < width; ++x) {
      y.push_back(rng.Byte());
      u.push_back(rng.Byte());
      v.push_back(rng.Byte());
      a.push_back(rng.Byte());
      // Held below 1024 because the model shifts it left by 6 and the result must fit 16 bits:
      // 1023 << 6 = 65472.
      y16.push_back(static_cast<uint16_t>(rng.Next() % 1024));
      // Chroma samples from 1024 upward count as 255.
      u16.push_back(static_cast<uint16_t>(rng.Next() % 1100));
      v16.push_back(static_cast<uint16_t>(rng.Next() % 1100));
      // One chroma pair per pixel, for the 4:4:4 kernels; uv and vu below hold one pair per two
      // pixels.
      uv444.insert(uv444.end(), {u[x], v[x]});
      vu444.insert(vu444.end(), {v[x], u[x]});
    }
    for (int k = 0; k < cw; ++k) {
      uv.insert(uv.end(), {u[k], v[k]});
      vu.insert(vu.end(), {v[k], u[k]});
      // At an odd width the last group has no second luma, and reading y there would run past its
      // end. A random filler takes its place and must not affect the output, since the model never
      // sees it.
      const uint8_t y1 = 2 * k + 1 < width ? y[2 * k + 1] : rng.Byte();
      yuy2.insert(yuy2.end(), {y[2 * k], u[k], y1, v[k]});
      uyvy.insert(uyvy.end(), {u[k], y[2 * k], v[k], y1});
    }
  }
};

// Tells the model how to find the samples: k444 uses chroma at x, k422 and k210 at x >> 1, and
// k210 takes the 16-bit vectors. Interleaved and packed 4:2:2 kernels count as k422 too.
enum class Src { k444, k422, k210 };

// Ties a kernel to its model. src and out must describe what the lambda in run really calls, as
// nothing else checks that they agree.
struct KernelCase {
  const char* name;
  Src src;
  Out out;
  // Hides the differing signatures: each lambda picks the rows its kernel needs and passes on the
  // destination, record and width.
  std::function<void(const Inputs&, uint8_t*, const YuvColorConstants*, int)> run;
};

// The table is built on the first call and kept until the program ends, so the returned reference
// stays valid.
const std::vector<KernelCase>& Kernels() {
  static const std::vector<KernelCase> k = {
      {"I444ToARGB", Src::k444, Out::kARGB,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         I444ToARGBRow_C(i.y.data(), i.u.data(), i.v.data(), d, c, w);
       }},
      {"I422ToARGB", Src::k422, Out::kARGB,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         I422ToARGBRow_C(i.y.data(), i.u.data(), i.v.data(), d, c, w);
       }},
      {"I422AlphaToARGB", Src::k422, Out::kAlphaARGB,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         // This kernel has an extra full-width alpha row, the same one the model passes to
         // ModelPut.
         I422AlphaToARGBRow_C(i.y.data(), i.u.data(), i.v.data(), i.a.data(), d, c, w);
       }},
      {"I422ToRGBA", Src::k422, Out::kRGBA,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         I422ToRGBARow_C(i.y.data(), i.u.data(), i.v.data(), d, c, w);
       }},
      {"I422ToRGB24", Src::k422, Out::kRGB24,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         I422ToRGB24Row_C(i.y.data(), i.u.data(), i.v.data(), d, c, w);
       }},
      {"I422ToRGB565", Src::k422, Out::kRGB565,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         I422ToRGB565Row_C(i.y.data(), i.u.data(), i.v.data(), d, c, w);
       }},
      {"I422ToARGB1555", Src::k422, Out::kARGB1555,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         I422ToARGB1555Row_C(i.y.data(), i.u.data(), i.v.data(), d, c, w);
       }},
      {"I422ToARGB4444", Src::k422, Out::kARGB4444,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         I422ToARGB4444Row_C(i.y.data(), i.u.data(), i.v.data(), d, c, w);
       }},
      {"I422ToAR30", Src::k422, Out::kAR30,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         I422ToAR30Row_C(i.y.data(), i.u.data(), i.v.data(), d, c, w);
       }},
      {"I210ToARGB", Src::k210, Out::kARGB,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         // The 10-bit kernels read the uint16_t rows, where chroma may go past 1023 and has to be
         // capped.
         I210ToARGBRow_C(i.y16.data(), i.u16.data(), i.v16.data(), d, c, w);
       }},
      {"I210ToAR30", Src::k210, Out::kAR30,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         I210ToAR30Row_C(i.y16.data(), i.u16.data(), i.v16.data(), d, c, w);
       }},
      {"NV12ToARGB", Src::k422, Out::kARGB,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         NV12ToARGBRow_C(i.y.data(), i.uv.data(), d, c, w);
       }},
      {"NV21ToARGB", Src::k422, Out::kARGB,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         // The NV21 kernels get the V-first row. Against the shared planar model, a kernel that
         // mixes up the pair order shows as exchanged chroma.
         NV21ToARGBRow_C(i.y.data(), i.vu.data(), d, c, w);
       }},
      {"NV12ToRGB24", Src::k422, Out::kRGB24,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         NV12ToRGB24Row_C(i.y.data(), i.uv.data(), d, c, w);
       }},
      {"NV21ToRGB24", Src::k422, Out::kRGB24,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         NV21ToRGB24Row_C(i.y.data(), i.vu.data(), d, c, w);
       }},
      {"NV12ToRGB565", Src::k422, Out::kRGB565,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         NV12ToRGB565Row_C(i.y.data(), i.uv.data(), d, c, w);
       }},
      {"YUY2ToARGB", Src::k422, Out::kARGB,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         YUY2ToARGBRow_C(i.yuy2.data(), d, c, w);
       }},
      {"UYVYToARGB", Src::k422, Out::kARGB,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         UYVYToARGBRow_C(i.uyvy.data(), d, c, w);
       }},
      {"UYVYToBGR24", Src::k422, Out::kRGB24,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         // Expected as kRGB24, because that layout is already B, G, R in memory. UYVYToRGB24Row
         // further down has the same expected bytes.
         UYVYToBGR24Row_C(i.uyvy.data(), d, c, w);
       }},
      // Internal rows of the Matrix conversions and of the camera formats.
      {"I444ToRGBA", Src::k444, Out::kRGBA,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         qv::I444ToRGBARow(i.y.data(), i.u.data(), i.v.data(), d, c, w);
       }},
      {"I444ToRGB24", Src::k444, Out::kRGB24,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         qv::I444ToRGB24Row(i.y.data(), i.u.data(), i.v.data(), d, c, w);
       }},
      {"NV24ToARGB", Src::k444, Out::kARGB,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         // Needs uv444, with a pair for every pixel; the half-width uv row would be too short.
         qv::row::NV24ToARGBRow(i.y.data(), i.uv444.data(), d, c, w);
       }},
      {"NV42ToARGB", Src::k444, Out::kARGB,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         qv::row::NV42ToARGBRow(i.y.data(), i.vu444.data(), d, c, w);
       }},
      {"NV12ToRGBA", Src::k422, Out::kRGBA,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         qv::NV12ToRGBARow(i.y.data(), i.uv.data(), d, c, w);
       }},
      {"YUY2ToRGBA", Src::k422, Out::kRGBA,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         qv::YUY2ToRGBARow(i.yuy2.data(), d, c, w);
       }},
      {"YUY2ToRGB24", Src::k422, Out::kRGB24,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         qv::YUY2ToRGB24Row(i.yuy2.data(), d, c, w);
       }},
      {"UYVYToRGBA", Src::k422, Out::kRGBA,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         qv::UYVYToRGBARow(i.uyvy.data(), d, c, w);
       }},
      {"I444ToAR30", Src::k444, Out::kAR30,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         qv::I444ToAR30Row(i.y.data(), i.u.data(), i.v.data(), d, c, w);
       }},
      {"I444ToRGB565", Src::k444, Out::kRGB565,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         qv::I444ToRGB565Row(i.y.data(), i.u.data(), i.v.data(), d, c, w);
       }},
      {"NV12ToAR30", Src::k422, Out::kAR30,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         qv::NV12ToAR30Row(i.y.data(), i.uv.data(), d, c, w);
       }},
      {"NV21ToRGB565", Src::k422, Out::kRGB565,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         qv::NV21ToRGB565Row(i.y.data(), i.vu.data(), d, c, w);
       }},
      {"YUY2ToAR30", Src::k422, Out::kAR30,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         qv::YUY2ToAR30Row(i.yuy2.data(), d, c, w);
       }},
      {"UYVYToRGB565", Src::k422, Out::kRGB565,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         qv::UYVYToRGB565Row(i.uyvy.data(), d, c, w);
       }},
      {"UYVYToRGB24", Src::k422, Out::kRGB24,
       [](const Inputs& i, uint8_t* d, const YuvColorConstants* c, int w) {
         qv::UYVYToRGB24Row(i.uyvy.data(), d, c, w);
       }},
  };
  return k;
}

// A record with one gain for both blue-red and both green places.
YuvColorConstants MakeRecord(int ub, int vr, int ug, int vg, int bias_b, int bias_g, int bias_r,
                             int gain_y) {
  // Starts from zero so that fields not set below, such as the remaining biases, have a known
  // value.
  YuvColorConstants c{};
  // Gains fill four places each. The model looks at the first place alone, so the copies must be
  // equal for a kernel that reads another one to agree with it.
  for (int i = 0; i < 4; ++i) {
    c.blueRedGains[i] = static_cast<uint8_t>(ub);
    c.blueRedGains[4 + i] = static_cast<uint8_t>(vr);
    c.greenGains[i] = static_cast<uint8_t>(ug);
    c.greenGains[4 + i] = static_cast<uint8_t>(vg);
  }
  // The arguments are ints and are narrowed here, so callers have to keep them within int16_t, as
  // 32767 - 255 * 255 = -32258 is.
  c.biases[0] = static_cast<int16_t>(bias_b);
  c.biases[1] = static_cast<int16_t>(bias_g);
  c.biases[2] = static_cast<int16_t>(bias_r);
  // Stored times 257, which ModelSums divides out again.
  c.lumaGain[0] = gain_y * 257;
  return c;
}

// A record of random gains and biases, to show the kernels read every field they use.
YuvColorConstants RandomRecord(Rng& rng) {
  const uint8_t ub = rng.Byte(), vr = rng.Byte(), ug = rng.Byte(), vg = rng.Byte();
  int biases[3];
  // The cast keeps the low 16 bits, so biases cover the whole signed range.
  for (int& b : biases) b = static_cast<int16_t>(rng.Next());
  YuvColorConstants c = MakeRecord(ub, vr, ug, vg, biases[0], biases[1], biases[2], 0);
  // Replaces the 0 passed above. Gains run from 0 to 39999, on both sides of 32768, and the extra
  // 100 is less than 257, so a kernel must divide and drop the remainder as the model does.
  c.lumaGain[0] = static_cast<int32_t>(rng.Next() % 40000) * 257 + 100;
  return c;
}

// Every kernel on every record against the pixel model, at awkward widths and at whole and
// partial chunks of every vector width.
void ExpectKernelsFollowTheModel(const std::vector<const YuvColorConstants*>& records, Rng& rng) {
  std::vector<int> widths = qvtest::AwkwardWidths();
  // Whole and partial chunks of every vector width (4:4:4 chunks hold as many pixels as
  // 4:2:x ones: 16, 32 or 64), one pixel short of a chunk and one past.
  widths.insert(widths.end(), {0, 31, 32, 63, 64, 65, 127, 128, 129, 130, 200});
  for (const KernelCase& k : Kernels()) {
    for (const YuvColorConstants* rec : records) {
      for (int w : widths) {
        // Fresh samples for each kernel, record and width; the vectors hold just what the width
        // needs.
        const Inputs in(w, rng);
        const int bpp = BytesOf(k.out);
        std::vector<uint8_t> want(static_cast<size_t>(w) * bpp);
        for (int x = 0; x < w; ++x) {
          // Pixels 2k and 2k + 1 share chroma sample k, except in 4:4:4 sources.
          const int c = k.src == Src::k444 ? x : x >> 1;
          Sums s;
          if (k.src == Src::k210) {
            // Luma goes up to 16 bits by << 6, while chroma drops to 8 bits and is capped: 1099 >>
            // 2 = 274 counts as 255.
            s = ModelSums(static_cast<uint32_t>(in.y16[x]) << 6, std::min(in.u16[c] >> 2, 255),
                          std::min(in.v16[c] >> 2, 255), rec);
          } else {
            // Multiplying by 257 maps 0..255 onto 0..65535, the luma scale that ModelSums expects.
            s = ModelSums(in.y[x] * 257u, in.u[c], in.v[c], rec);
          }
          ModelPut(k.out, s, in.a[x], &want[static_cast<size_t>(x) * bpp]);
        }
        // Width 0 still gets one byte, so there is something to inspect for a stray write.
        GuardedImage dst(std::max(w * bpp, 1), 1);
        k.run(in, dst.data(), rec, w);
        // A failed ASSERT leaves just this helper, not the test that called it, so the tests call
        // it as their last step.
        ASSERT_TRUE(dst.guards_intact()) << k.name << " width " << w;
        // For width 0 the expected vector is empty and there is nothing to compare; the byte in
        // dst must then still hold its guard value.
        if (w > 0) {
          ASSERT_EQ(0, std::memcmp(want.data(), dst.data(), want.size()))
              << k.name << " width " << w;
        } else {
          ASSERT_EQ(qvtest::kGuardByte, dst.data()[0]) << k.name;  // width 0 writes nothing
        }
      }
    }
  }
}

TEST(YuvToRgbRows, EveryKernelFollowsThePixelModel) {
  Rng rng(7);
  const YuvColorConstants custom = RandomRecord(rng);
  // Luma gains of 2^16 and more (and negative ones) make the 32-bit product wrap.
  YuvColorConstants big = RandomRecord(rng), negative = RandomRecord(rng);
  // Divided by 257 this is a gain of 8355967, far beyond 2^16, so the product wraps for most luma
  // values.
  big.lumaGain[0] = 0x7FFFFFFF;
  // A gain of -5000 is used as 2^32 - 5000. For y 255 the wrapped product gives a luma term of
  // 60536, not a negative one, and the kernels must match that.
  negative.lumaGain[0] = -5000 * 257;
  ExpectKernelsFollowTheModel({&kYuvI601Constants, &kYuvJPEGConstants, &kYuvH709Constants,
                               &kYvuI601Constants, &kYvuJPEGConstants, &kYvuH709Constants,
                               &custom, &big, &negative},
                              rng);
}

// The 8-bit 4:2:x rows into 4-byte layouts take a 16-bit vector form when gainY is at most
// 32768 and every chroma part (bias plus chroma products) lies in -32767 .. 32767; records on
// each edge of that range and one step past it must give the model's bytes either way.
TEST(YuvToRgbRows, RecordsAtTheEdgesOfTheVectorRange) {
  Rng rng(23);
  // The biases of the first record cancel neutral chroma: -17544 + 128 * 128, -14216 + 102 * 128
  // and 8696 - 77 * 128 all come to -1160, so u = v = 128 gives grey. The other records move one
  // or more parts to an edge; a bias of 32767 - 255 * 255 = -32258 reaches 32767 at a chroma of
  // 255.
  const std::vector<YuvColorConstants> edges = {
      // gainY: the largest taken, one past it (a luma term of 32767, then 32768)
      MakeRecord(128, 102, 25, 52, -17544, 8696, -14216, 32768),
      MakeRecord(128, 102, 25, 52, -17544, 8696, -14216, 32769),
      // blue and red parts reaching 32767 from the largest gain, then 32768
      MakeRecord(255, 255, 25, 52, 32767 - 255 * 255, 8696, 32767 - 255 * 255, 32768),
      MakeRecord(255, 255, 25, 52, 32768 - 255 * 255, 8696, 32768 - 255 * 255, 32768),
      // blue and red biases of -32767, then -32768, with the largest luma term
      MakeRecord(1, 3, 25, 52, -32767, 8696, -32767, 32768),
      MakeRecord(1, 3, 25, 52, -32768, 8696, -32768, 32768),
      // green parts down to -32767, then -32768; green bias 32767 (the top it can have)
      MakeRecord(128, 102, 100, 100, -17544, 255 * 200 - 32767, -14216, 32768),
      MakeRecord(128, 102, 100, 100, -17544, 255 * 200 - 32768, -14216, 32768),
      MakeRecord(128, 102, 60, 68, -17544, 32767, -14216, 32768),
      // the largest gains: every part far outside, and a zero luma gain
      MakeRecord(255, 255, 255, 255, -32768, 32767, -32768, 0),
  };
  std::vector<const YuvColorConstants*> records;
  // The pointers refer to elements of edges, so that vector must outlive the call and not be
  // resized.
  for (const YuvColorConstants& e : edges) records.push_back(&e);
  for (const YuvColorConstants* r :
       {&kYuvI601ExactConstants, &kYuvH709ExactConstants, &kYuvF709Constants, &kYuv2020Constants,
        &kYuvV2020Constants, &kYvuV2020Constants}) {
    records.push_back(r);
  }
  ExpectKernelsFollowTheModel(records, rng);
}

// Worked values of the colour model, one pixel each: (y, u, v) -> B, G, R.
struct PixelCase {
  // what labels failures. The six ints are the input y, u, v and then the expected channels in
  // memory order, blue first.
  const char* what;
  const YuvColorConstants* rec;
  int y, u, v, b, g, r;
};

// The expected values are written out rather than computed by ModelSums, so an error shared by the
// model and the kernels would still show here.
TEST(YuvToRgbRows, WorkedPixels) {
  const PixelCase cases[] = {
      {"601 black", &kYuvI601Constants, 16, 128, 128, 0, 0, 0},
      {"601 mid", &kYuvI601Constants, 128, 128, 128, 130, 130, 130},
      {"601 white", &kYuvI601Constants, 235, 128, 128, 255, 255, 255},
      {"601 red", &kYuvI601Constants, 81, 90, 240, 0, 0, 254},
      {"JPEG black", &kYuvJPEGConstants, 0, 128, 128, 0, 0, 0},
      {"JPEG mid", &kYuvJPEGConstants, 128, 128, 128, 128, 128, 128},
      {"JPEG white", &kYuvJPEGConstants, 255, 128, 128, 255, 255, 255},
      {"709 red", &kYuvH709Constants, 81, 90, 240, 0, 24, 255},
  };
  for (const PixelCase& c : cases) {
    // Single samples are enough because the 4:4:4 kernel at width 1 reads one of each.
    const uint8_t y = c.y, u = c.u, v = c.v;
    uint8_t px[4];
    I444ToARGBRow_C(&y, &u, &v, px, c.rec, 1);
    EXPECT_EQ(c.b, px[0]) << c.what;
    EXPECT_EQ(c.g, px[1]) << c.what;
    EXPECT_EQ(c.r, px[2]) << c.what;
    EXPECT_EQ(255, px[3]) << c.what;
  }
}

// Reads a pixel as a little-endian word, so the field checks do not depend on the host.
uint32_t Word(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
}

// 10-bit output and 10-bit input: (y, u, v) -> one value in every channel.
TEST(YuvToRgbRows, TenBitWorkedValues) {
  // The two flags choose the kernel. 8-bit input is run through I422ToAR30Row_C alone, so a case
  // with ten_bit_in false must have ten_bit_out true.
  struct Case {
    bool ten_bit_in, ten_bit_out;
    int y, u, v, want;
  };
  // Matching levels differ slightly between depths, since 8-bit luma is multiplied by 257 and
  // 10-bit luma shifted by 6: 128 becomes 32896 and gives 523, while 512 becomes 32768 and gives
  // 521. Chroma 512 >> 2 is the neutral 128.
  const Case cases[] = {
      {false, true, 128, 128, 128, 523},  {false, true, 235, 128, 128, 1021},
      {false, true, 255, 128, 128, 1023}, {true, false, 940, 512, 512, 254},
      {true, false, 1023, 512, 512, 255}, {true, true, 512, 512, 512, 521},
  };
  for (const Case& c : cases) {
    uint8_t px[4];
    if (c.ten_bit_in) {
      const uint16_t y = c.y, u = c.u, v = c.v;
      (c.ten_bit_out ? I210ToAR30Row_C : I210ToARGBRow_C)(&y, &u, &v, px, &kYuvI601Constants, 1);
    } else {
      const uint8_t y = c.y, u = c.u, v = c.v;
      I422ToAR30Row_C(&y, &u, &v, px, &kYuvI601Constants, 1);
    }
    if (c.ten_bit_out) {
      const uint32_t w = Word(px);
      // The two alpha bits must be full. Neutral chroma makes the channels equal, so the same want
      // is checked in all three 10-bit fields.
      EXPECT_EQ(3u, w >> 30) << c.y;
      EXPECT_EQ(uint32_t(c.want), w & 1023) << c.y;
      EXPECT_EQ(uint32_t(c.want), (w >> 10) & 1023) << c.y;
      EXPECT_EQ(uint32_t(c.want), (w >> 20) & 1023) << c.y;
    } else {
      EXPECT_EQ(c.want, px[0]);
      EXPECT_EQ(c.want, px[1]);
      EXPECT_EQ(c.want, px[2]);
    }
  }
  // A chroma sample of 1023 counts as 255, and so does anything above.
  const uint16_t y = 600, u1 = 1023, u2 = 2000, v = 300;
  uint8_t a[4], b[4];
  I210ToARGBRow_C(&y, &u1, &v, a, &kYuvI601Constants, 1);
  I210ToARGBRow_C(&y, &u2, &v, b, &kYuvI601Constants, 1);
  EXPECT_EQ(0, std::memcmp(a, b, 4));
}

TEST(YuvToRgbRows, GreyRows) {
  const uint8_t y[] = {16, 17, 128, 235, 255, 0, 77};
  // Expected greys of I400ToARGBRow_C, which stretches luma 16..235 to the full range: 16 gives 0
  // and 128 gives 130, while 0 and 255 lie outside and are clamped. J400ToARGBRow_C copies luma
  // unchanged.
  const uint8_t limited[] = {0, 1, 130, 255, 255, 0, 71};
  uint8_t grey[7 * 4], copy[7 * 4];
  I400ToARGBRow_C(y, grey, 7);
  J400ToARGBRow_C(y, copy, 7);
  for (int x = 0; x < 7; ++x) {
    const uint8_t want_i[4] = {limited[x], limited[x], limited[x], 255};
    const uint8_t want_j[4] = {y[x], y[x], y[x], 255};
    EXPECT_EQ(0, std::memcmp(want_i, grey + 4 * x, 4)) << int(y[x]);
    EXPECT_EQ(0, std::memcmp(want_j, copy + 4 * x, 4)) << int(y[x]);
    // The grey formula is the BT.601 pixel with neutral chroma.
    const uint8_t u = 128;
    // The same address serves as u and v, since both are the neutral 128.
    uint8_t px[4];
    I444ToARGBRow_C(&y[x], &u, &u, px, &kYuvI601Constants, 1);
    EXPECT_EQ(0, std::memcmp(px, grey + 4 * x, 4)) << int(y[x]);
  }
}

// The odd last pixel of a packed row comes from the final group: bytes 0, 1, 3 (YUY2).
TEST(YuvToRgbRows, PackedOddWidthReadsWholeGroups) {
  // Two whole groups of four bytes, though the width is 3. 0xEE is the luma of the absent fourth
  // pixel and must not influence the result.
  const uint8_t yuy2[8] = {50, 60, 70, 80, 90, 100, 0xEE, 110};
  uint8_t got[12], want[4];
  YUY2ToARGBRow_C(yuy2, got, &kYuvI601Constants, 3);
  // The third pixel opens the second group: luma at byte 4, U at byte 5 and V at byte 7, past the
  // unused luma.
  const uint8_t y = 90, u = 100, v = 110;
  I444ToARGBRow_C(&y, &u, &v, want, &kYuvI601Constants, 1);
  // Two 4-byte pixels come first, so the third one starts at byte 8.
  EXPECT_EQ(0, std::memcmp(want, got + 8, 4));
}

}  // namespace
