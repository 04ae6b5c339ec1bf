// The formats the tool reads and writes, the colour matrices and the filters: one table each.
#ifndef QV_CLI_FORMATS_H_
#define QV_CLI_FORMATS_H_

#include <stdint.h>

#include <string>
#include <vector>

#include "qv_yuv/basic_types.h"

namespace qv::cli {

enum class Family : uint8_t {
  kYuv,  // planar, biplanar or packed YUV: worked on as I420
  kRgb,  // packed RGB: worked on as ARGB when the other side is RGB too
};

enum class Layout : uint8_t {
  kPlanar420,  // Y, then two planes of ((w + 1) / 2) x ((h + 1) / 2)
  kPlanar422,  // Y, then two planes of ((w + 1) / 2) x h
  kPlanar444,  // three planes of w x h
  kLuma,       // Y only
  kBiplanar,   // Y, then ((h + 1) / 2) rows of interleaved chroma, (w + 1) & ~1 bytes each
  kPacked422,  // rows of (w + 1) / 2 four-byte pixel pairs
  kPacked,     // rows of w pixels of bpp bytes
};

// ARGB image to a packed RGB layout, and ARGB to I420.
using ArgbPack = int (*)(const uint8_t*, int, uint8_t*, int, int, int);
using ArgbToI420Fn = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, uint8_t*, int, int,
                             int);

struct Format {
  const char* name;  // as given to --format and --to
  uint32_t fourcc;   // the library's code (0: none; the tool converts it to I420 itself)
  Family family;
  bool alpha;          // carries an alpha channel worth keeping (PNG output is then RGBA)
  Layout layout;       // how a frame is stored, for its size
  uint8_t bpp;         // packed layouts: bytes per pixel; planar: bytes per sample (0 for 1)
  ArgbPack from_argb;  // RGB layouts: the library's ARGB-to-this conversion
  const char* what;    // one line for the help text
};

// Bytes of one tightly stored frame; 0 when it would not fit a 32-bit size.
uint64_t FrameBytes(const Format& f, int width, int height);

// nullptr for an unknown name (case-insensitive; the library's alternative codes are accepted).
const Format* FindFormat(const std::string& name);
const Format& FormatByName(const char* name);  // for names known to be in the table
std::string FormatNames();                     // "I420, YV12, ..." for messages

// Colour matrices for YUV <-> RGB steps.
// Both directions go through the library's ...Matrix conversions with these records.
enum class Matrix : uint8_t {
  kBt601,
  kJpeg,
  kBt709,
  kBt709Full,
  kBt2020,
  kBt2020Full,
  kBt601Exact,
  kBt709Exact,
};
struct MatrixInfo {
  const char* name;
  Matrix matrix;
  const YuvColorConstants* to_argb;    // YUV to ARGB with this matrix
  const RgbToYuvConstants* from_argb;  // ARGB to YUV with it
  ArgbToI420Fn encode;  // the library's own ARGB-to-I420 for this matrix, used before the record
};
const MatrixInfo* FindMatrix(const std::string& name);
const MatrixInfo& MatrixOf(Matrix m);
std::string MatrixNames();

bool ParseFilter(const std::string& name, int* filter);  // the library's ScaleFilterKind

}  // namespace qv::cli

#endif
