// Conversion plans and the per-frame converter.
#include "cli/src/convert_plan.h"

#include <string.h>

#include <utility>

#include "cli/src/error.h"
#include "qv_yuv/convert.h"
#include "qv_yuv/fourcc.h"
#include "qv_yuv/rotate.h"
#include "qv_yuv/scale.h"

namespace qv::cli {
namespace {

// Turns a non-zero library result into an exception, so FrameConverter::Run stops at the first
// step that fails. The message names the call and its code; the worker adds file and frame.
void Check(int rc, const char* call) {
  if (rc != 0) throw Error(std::string(call) + " failed (" + std::to_string(rc) + ")");
}

}  // namespace

// Sizes are derived in the order the steps run: crop window, then turned size, then output size.
// The plan keeps pointers to both formats and the matrix, so these must outlive it.
Plan MakePlan(const StreamInfo& in, const Format& out, const Steps& steps,
              const std::string& file) {
  Plan p;
  p.in = in.format;
  p.out = &out;
  p.in_w = in.width;
  p.in_h = in.height;
  // Without --crop the window is the whole frame, so Run can pass the crop values unconditionally.
  p.crop_w = in.width;
  p.crop_h = in.height;
  if (steps.crop) {
    // The sums are taken in 64 bits because two large int options could overflow. In a frame 1920
    // wide, X 1000 with width 1000 ends at 2000 and is refused.
    if (steps.crop_x < 0 || steps.crop_y < 0 || steps.crop_w <= 0 || steps.crop_h <= 0 ||
        static_cast<int64_t>(steps.crop_x) + steps.crop_w > in.width ||
        static_cast<int64_t>(steps.crop_y) + steps.crop_h > in.height) {
      throw Error(file + ": --crop: window " + std::to_string(steps.crop_x) + "," +
                  std::to_string(steps.crop_y) + "," + std::to_string(steps.crop_w) + "," +
                  std::to_string(steps.crop_h) + " is not inside the " + std::to_string(in.width) +
                  "x" + std::to_string(in.height) + " frame");
    }
    // The OR has its low bit set if either offset is odd: 3 | 4 is 7, which is refused, while 2 |
    // 4 is 6, which passes.
    if (in.format->layout == Layout::kPacked422 && ((steps.crop_x | steps.crop_y) & 1)) {
      throw Error(file + ": --crop: " + in.format->name +
                  " pixels come in pairs; X and Y must be even");
    }
    p.crop_x = steps.crop_x;
    p.crop_y = steps.crop_y;
    p.crop_w = steps.crop_w;
    p.crop_h = steps.crop_h;
  }
  p.rotate = steps.rotate;
  // Only 90 and 270 degrees exchange the sides: a 640x360 window becomes 360x640, while 180 leaves
  // it 640x360.
  const bool quarter = p.rotate == 90 || p.rotate == 270;
  p.turned_w = quarter ? p.crop_h : p.crop_w;
  p.turned_h = quarter ? p.crop_w : p.crop_h;
  // The scale target applies to the turned picture. A side of 0 keeps the turned size on that axis
  // alone, so 360x640 with width 180 and height 0 gives 180x640.
  p.out_w = steps.scale_w > 0 ? steps.scale_w : p.turned_w;
  p.out_h = steps.scale_h > 0 ? steps.scale_h : p.turned_h;
  p.filter = steps.filter;
  p.flip = steps.flip;
  p.mirror = steps.mirror;

  const bool rgb_in = in.format->family == Family::kRgb;
  const bool rgb_out = out.family == Family::kRgb;
  // RGB to RGB stays in ARGB and so keeps full colour resolution; a YUV format on either side
  // sends the frame through 4:2:0.
  p.work = rgb_in && rgb_out ? Work::kARGB : Work::kI420;
  // A matrix has an effect only where the conversion crosses between YUV and RGB, so it is refused
  // when both sides are of one family.
  if (steps.matrix != nullptr && rgb_in == rgb_out) {
    throw Error(file + ": --matrix: " + in.format->name + " to " + out.name +
                " has no step between YUV and RGB");
  }
  // Filling in the default here lets Run use p.matrix without a null test.
  p.matrix = steps.matrix != nullptr ? steps.matrix : &MatrixOf(Matrix::kBt601);
  const bool custom_matrix = p.matrix->matrix != Matrix::kBt601;
  p.passthrough = in.format == &out && !steps.crop && p.rotate == 0 && p.out_w == in.width &&
                  p.out_h == in.height && !p.flip && !p.mirror && !custom_matrix;
  p.out_bytes = FrameBytes(out, p.out_w, p.out_h);
  // FrameBytes gives 0 for a size above 32 bits: 40000x40000 at 4 bytes a pixel is 6.4 billion
  // bytes, over the limit of 4294967295.
  if (p.out_bytes == 0) throw Error(file + ": --scale: output frame too large");
  // The byte limit alone would let long thin frames through: 40000x10 in I420 is only 600000
  // bytes.
  if (p.out_w > 32768 || p.out_h > 32768) throw Error(file + ": --scale: sides up to 32768");
  return p;
}

// The current picture is kept in a_: decoding fills it, and scale and mirror each write b_ and
// then swap. The encode step can thus read a_ whichever steps ran. The input must be one whole
// frame in the plan's input format.
void FrameConverter::Run(const std::vector<uint8_t>& in, std::vector<uint8_t>* out) {
  const Plan& p = plan_;
  out->resize(p.out_bytes);
  if (p.passthrough) {
    // Format and size are the same on both sides here, so a whole input frame is exactly out_bytes
    // long; a longer one would not fit.
    memcpy(out->data(), in.data(), in.size());
    return;
  }
  const RotationDegrees rot = static_cast<RotationDegrees>(p.rotate);
  const uint8_t* sample = in.data();
  uint32_t size = static_cast<uint32_t>(in.size());
  uint32_t fourcc = p.in->fourcc;
  // I010 is the only row of the format table with code 0, so this test selects it.
  if (p.in->fourcc == 0) {
    // 10-bit 4:2:0: to 8 bits first; crop and turn then work on that I420 frame.
    deep_.Allocate(Work::kI420, p.in_w, p.in_h);
    // These are pointers to 16-bit samples, so the offsets count samples, not bytes. A 5x3 frame
    // has 15 luma samples, then 3x2 = 6 for each chroma plane. The chroma stride of deep_ has to
    // be the half width rounded up, as it also describes the input.
    const uint16_t* y = reinterpret_cast<const uint16_t*>(in.data());
    const uint16_t* u = y + static_cast<size_t>(p.in_w) * p.in_h;
    const uint16_t* v = u + static_cast<size_t>(deep_.stride[1]) * ((p.in_h + 1) / 2);
    Check(I010ToI420(y, p.in_w, u, deep_.stride[1], v, deep_.stride[1], deep_.plane[0],
                     deep_.stride[0], deep_.plane[1], deep_.stride[1], deep_.plane[2],
                     deep_.stride[2], p.in_w, p.in_h),
          "I010ToI420");
    // From here on the frame is treated like any 8-bit I420 input.
    sample = deep_.bytes.data();
    size = static_cast<uint32_t>(deep_.bytes.size());
    fourcc = kFourccI420;
  }
  const bool custom_matrix = p.matrix->matrix != Matrix::kBt601;

  // Decode the crop window, turned, into the working form.
  a_.Allocate(p.work, p.turned_w, p.turned_h);
  if (p.work == Work::kARGB) {
    Check(ConvertToARGB(sample, size, a_.plane[0], a_.stride[0], p.crop_x, p.crop_y, p.in_w, p.in_h,
                        p.crop_w, p.crop_h, rot, fourcc),
          "ConvertToARGB");
  } else if (p.in->family == Family::kRgb && custom_matrix) {
    // ConvertToI420 takes no matrix, so RGB input with a matrix other than BT.601 is decoded to
    // ARGB first and then encoded with the chosen one.
    rgb_.Allocate(Work::kARGB, p.turned_w, p.turned_h);
    Check(ConvertToARGB(sample, size, rgb_.plane[0], rgb_.stride[0], p.crop_x, p.crop_y, p.in_w,
                        p.in_h, p.crop_w, p.crop_h, rot, fourcc),
          "ConvertToARGB");
    // Of the matrices that can get here, only JPEG has its own encode function; the others use
    // their constants.
    if (p.matrix->encode != nullptr) {
      Check(p.matrix->encode(rgb_.plane[0], rgb_.stride[0], a_.plane[0], a_.stride[0], a_.plane[1],
                             a_.stride[1], a_.plane[2], a_.stride[2], p.turned_w, p.turned_h),
            "RGB to YUV");
    } else {
      Check(ARGBToI420Matrix(rgb_.plane[0], rgb_.stride[0], a_.plane[0], a_.stride[0], a_.plane[1],
                             a_.stride[1], a_.plane[2], a_.stride[2], p.matrix->from_argb,
                             p.turned_w, p.turned_h),
            "ARGBToI420Matrix");
    }
  } else {
    // Takes YUV input, and RGB input under BT.601. For YUV input a chosen matrix is applied later,
    // on the way to RGB.
    Check(ConvertToI420(sample, size, a_.plane[0], a_.stride[0], a_.plane[1], a_.stride[1],
                        a_.plane[2], a_.stride[2], p.crop_x, p.crop_y, p.in_w, p.in_h, p.crop_w,
                        p.crop_h, rot, fourcc),
          "ConvertToI420");
  }

  if (p.out_w != p.turned_w || p.out_h != p.turned_h) {
    b_.Allocate(p.work, p.out_w, p.out_h);
    const ScaleFilterKind f = static_cast<ScaleFilterKind>(p.filter);
    if (p.work == Work::kARGB) {
      Check(ARGBScale(a_.plane[0], a_.stride[0], a_.width, a_.height, b_.plane[0], b_.stride[0],
                      b_.width, b_.height, f),
            "ARGBScale");
    } else {
      Check(I420Scale(a_.plane[0], a_.stride[0], a_.plane[1], a_.stride[1], a_.plane[2],
                      a_.stride[2], a_.width, a_.height, b_.plane[0], b_.stride[0], b_.plane[1],
                      b_.stride[1], b_.plane[2], b_.stride[2], b_.width, b_.height, f),
            "I420Scale");
    }
    std::swap(a_, b_);
  }

  if (p.mirror) {
    // After a scale, b_ holds the image of the turned size, so it has to be allocated again for
    // the output size.
    b_.Allocate(p.work, p.out_w, p.out_h);
    if (p.work == Work::kARGB) {
      Check(ARGBMirror(a_.plane[0], a_.stride[0], b_.plane[0], b_.stride[0], p.out_w, p.out_h),
            "ARGBMirror");
    } else {
      Check(I420Mirror(a_.plane[0], a_.stride[0], a_.plane[1], a_.stride[1], a_.plane[2],
                       a_.stride[2], b_.plane[0], b_.stride[0], b_.plane[1], b_.stride[1],
                       b_.plane[2], b_.stride[2], p.out_w, p.out_h),
            "I420Mirror");
    }
    std::swap(a_, b_);
  }

  // Encode; a negative height flips the image on the way out.
  const int h = p.flip ? -p.out_h : p.out_h;
  // Only the from_argb calls use this stride, and the formats that have one are packed: RAW at
  // width 1920 takes 3 * 1920 = 5760 bytes a row.
  const int out_stride = p.out->layout == Layout::kPacked ? p.out->bpp * p.out_w : 0;
  if (p.work == Work::kARGB) {
    Check(p.out->from_argb(a_.plane[0], a_.stride[0], out->data(), out_stride, p.out_w, h),
          "ARGB to output");
  } else if (p.out->family == Family::kRgb && custom_matrix) {
    // Scaling is already done, so this image has the output size, unlike its use while decoding.
    rgb_.Allocate(Work::kARGB, p.out_w, p.out_h);
    Check(I420ToARGBMatrix(a_.plane[0], a_.stride[0], a_.plane[1], a_.stride[1], a_.plane[2],
                           a_.stride[2], rgb_.plane[0], rgb_.stride[0], p.matrix->to_argb, p.out_w,
                           p.out_h),
          "I420ToARGBMatrix");
    Check(p.out->from_argb(rgb_.plane[0], rgb_.stride[0], out->data(), out_stride, p.out_w, h),
          "ARGB to output");
  } else if (p.out->fourcc == 0) {
    // The half sizes round up, so a width of 5 has 3 chroma samples. The plane offsets use p.out_h
    // rather than h, which is negative for a flip and would point before the buffer.
    const int hw = (p.out_w + 1) / 2;
    uint16_t* y = reinterpret_cast<uint16_t*>(out->data());
    uint16_t* u = y + static_cast<size_t>(p.out_w) * p.out_h;
    uint16_t* v = u + static_cast<size_t>(hw) * ((p.out_h + 1) / 2);
    Check(I420ToI010(a_.plane[0], a_.stride[0], a_.plane[1], a_.stride[1], a_.plane[2],
                     a_.stride[2], y, p.out_w, u, hw, v, hw, p.out_w, h),
          "I420ToI010");
  } else {
    Check(ConvertFromI420(a_.plane[0], a_.stride[0], a_.plane[1], a_.stride[1], a_.plane[2],
                          a_.stride[2], out->data(), 0, p.out_w, h, p.out->fourcc),
          "ConvertFromI420");
  }
}

}  // namespace qv::cli
