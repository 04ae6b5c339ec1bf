// The format, matrix and filter tables. A format the library learns is one more row here.
#include "cli/src/formats.h"

#include <strings.h>

#include "qv_yuv/convert.h"
#include "qv_yuv/fourcc.h"
#include "qv_yuv/row.h"
#include "qv_yuv/scale.h"

namespace qv::cli {
namespace {

constexpr Family Y = Family::kYuv, R = Family::kRgb;
using L = Layout;

// Byte order of the packed RGB codes is the order of the name read from the last byte in
// memory to the first: "ARGB" is B, G, R, A in memory.
const Format kFormats[] = {
    // name, code, family, alpha, layout, bytes per pixel, from ARGB, description
    {"I420", kFourccI420, Y, false, L::kPlanar420, 0, nullptr, "planar 4:2:0: Y, U, V"},
    {"YV12", kFourccYV12, Y, false, L::kPlanar420, 0, nullptr, "planar 4:2:0: Y, V, U"},
    {"NV12", kFourccNV12, Y, false, L::kBiplanar, 0, nullptr, "4:2:0: Y, then interleaved U V"},
    {"NV21", kFourccNV21, Y, false, L::kBiplanar, 0, nullptr, "4:2:0: Y, then interleaved V U"},
    {"I422", kFourccI422, Y, false, L::kPlanar422, 0, nullptr, "planar 4:2:2: Y, U, V"},
    {"YV16", kFourccYV16, Y, false, L::kPlanar422, 0, nullptr, "planar 4:2:2: Y, V, U"},
    {"I444", kFourccI444, Y, false, L::kPlanar444, 0, nullptr, "planar 4:4:4: Y, U, V"},
    {"YV24", kFourccYV24, Y, false, L::kPlanar444, 0, nullptr, "planar 4:4:4: Y, V, U"},
    {"I010", 0, Y, false, L::kPlanar420, 2, nullptr,
     "10-bit planar 4:2:0: 16-bit little-endian samples, values up to 1023"},
    {"I400", kFourccI400, Y, false, L::kLuma, 0, nullptr, "luma only"},
    {"YUY2", kFourccYUY2, Y, false, L::kPacked422, 0, nullptr, "packed 4:2:2: Y0 U Y1 V"},
    {"UYVY", kFourccUYVY, Y, false, L::kPacked422, 0, nullptr, "packed 4:2:2: U Y0 V Y1"},
    {"ARGB", kFourccARGB, R, true, L::kPacked, 4, ARGBCopy, "B, G, R, A in memory"},
    {"ABGR", kFourccABGR, R, true, L::kPacked, 4, ARGBToABGR, "R, G, B, A in memory"},
    {"BGRA", kFourccBGRA, R, true, L::kPacked, 4, ARGBToBGRA, "A, R, G, B in memory"},
    {"RGBA", kFourccRGBA, R, true, L::kPacked, 4, ARGBToRGBA, "A, B, G, R in memory"},
    {"AR30", kFourccAR30, R, false, L::kPacked, 4, ARGBToAR30,
     "10-bit B, G, R, 2-bit A, little-endian word"},
    {"RGB24", kFourcc24BG, R, false, L::kPacked, 3, ARGBToRGB24, "B, G, R in memory"},
    {"RAW", kFourccRAW, R, false, L::kPacked, 3, ARGBToRAW, "R, G, B in memory"},
    {"RGB565", kFourccRGBP, R, false, L::kPacked, 2, ARGBToRGB565,
     "5-6-5 bits, little-endian word"},
    {"ARGB1555", kFourccRGBO, R, false, L::kPacked, 2, ARGBToARGB1555,
     "1-5-5-5 bits, little-endian word"},
    {"ARGB4444", kFourccR444, R, false, L::kPacked, 2, ARGBToARGB4444,
     "4-4-4-4 bits, little-endian word"},
};

// BT.601, BT.709 and BT.2020 are limited range, JPEG is BT.601 full range; the "full" ones are
// full range. The "exact" ones decode with every gain rounded from its exact fraction (the
// defined BT.601 and BT.709 records round a few of them coarser); they encode as the plain ones.
// BT.601 and JPEG encode with their own conversions, which round the chroma of JPEG apart from
// the record path, so that their output stays what it always was.
const MatrixInfo kMatrices[] = {
    {"bt601", Matrix::kBt601, &kYuvI601Constants, &kRgbToYuvI601Constants, ARGBToI420},
    {"jpeg", Matrix::kJpeg, &kYuvJPEGConstants, &kRgbToYuvJPEGConstants, ARGBToJ420},
    {"bt709", Matrix::kBt709, &kYuvH709Constants, &kRgbToYuvH709Constants, nullptr},
    {"bt709full", Matrix::kBt709Full, &kYuvF709Constants, &kRgbToYuvF709Constants, nullptr},
    {"bt2020", Matrix::kBt2020, &kYuv2020Constants, &kRgbToYuv2020Constants, nullptr},
    {"bt2020full", Matrix::kBt2020Full, &kYuvV2020Constants, &kRgbToYuvV2020Constants, nullptr},
    {"bt601exact", Matrix::kBt601Exact, &kYuvI601ExactConstants, &kRgbToYuvI601Constants, nullptr},
    {"bt709exact", Matrix::kBt709Exact, &kYuvH709ExactConstants, &kRgbToYuvH709Constants, nullptr},
};

struct FilterRow {
  const char* name;
  ScaleFilterKind filter;
};
const FilterRow kFilters[] = {
    {"point", kScaleFilterPoint},
    {"linear", kScaleFilterLinear},
    {"bilinear", kScaleFilterBilinear},
    {"box", kScaleFilterBox},
};

}  // namespace

uint64_t FrameBytes(const Format& f, int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  const uint64_t w = width, h = height, hw = (w + 1) / 2, hh = (h + 1) / 2;
  uint64_t n = 0;
  switch (f.layout) {
    case Layout::kPlanar420:
      n = w * h + 2 * hw * hh;
      break;
    case Layout::kPlanar422:
      n = w * h + 2 * hw * h;
      break;
    case Layout::kPlanar444:
      n = 3 * w * h;
      break;
    case Layout::kLuma:
      n = w * h;
      break;
    case Layout::kBiplanar:
      n = w * h + 2 * hw * hh;
      break;
    case Layout::kPacked422:
      n = 4 * hw * h;
      break;
    case Layout::kPacked:
      n = f.bpp * w * h;
      break;
  }
  // Planar layouts of deeper samples store bpp bytes per sample.
  if (f.layout != Layout::kPacked && f.bpp > 1) n *= f.bpp;
  return n > 0xFFFFFFFFull ? 0 : n;
}

const Format* FindFormat(const std::string& name) {
  for (const Format& f : kFormats) {
    if (strcasecmp(f.name, name.c_str()) == 0) return &f;
  }
  // The library's alternative codes (IYUV, YUYV, ...) name a canonical one.
  if (name.size() == 4) {
    const uint32_t code = CanonicalFourCC(QV_FOURCC(name[0], name[1], name[2], name[3]));
    for (const Format& f : kFormats) {
      if (f.fourcc == code) return &f;
    }
  }
  return nullptr;
}

const Format& FormatByName(const char* name) { return *FindFormat(name); }

std::string FormatNames() {
  std::string s;
  for (const Format& f : kFormats) s += (s.empty() ? "" : ", ") + std::string(f.name);
  return s;
}

const MatrixInfo* FindMatrix(const std::string& name) {
  for (const MatrixInfo& m : kMatrices) {
    if (name == m.name) return &m;
  }
  return nullptr;
}

const MatrixInfo& MatrixOf(Matrix m) {
  for (const MatrixInfo& r : kMatrices) {
    if (r.matrix == m) return r;
  }
  return kMatrices[0];
}

std::string MatrixNames() {
  std::string s;
  for (const MatrixInfo& m : kMatrices) s += (s.empty() ? "" : ", ") + std::string(m.name);
  return s;
}

bool ParseFilter(const std::string& name, int* filter) {
  for (const FilterRow& f : kFilters) {
    if (name == f.name) return *filter = f.filter, true;
  }
  return false;
}

}  // namespace qv::cli
