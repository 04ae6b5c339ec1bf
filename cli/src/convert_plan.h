// The steps of a conversion, checked once against the input, and the per-frame converter
// that runs them as library calls: decode (with crop and rotation), scale, mirror, encode
// (with the flip and the colour matrix).
#ifndef QV_CLI_CONVERT_PLAN_H_
#define QV_CLI_CONVERT_PLAN_H_

#include <stdint.h>

#include <string>
#include <vector>

#include "cli/src/formats.h"
#include "cli/src/image.h"
#include "cli/src/stream.h"

namespace qv::cli {

struct Steps {
  const Format* to = nullptr;  // nullptr: the output container's default
  int scale_w = 0, scale_h = 0;
  int filter = 2;  // bilinear
  bool crop = false;
  int crop_x = 0, crop_y = 0, crop_w = 0, crop_h = 0;
  int rotate = 0;
  bool flip = false, mirror = false;
  const MatrixInfo* matrix = nullptr;  // nullptr: BT.601
};

struct Plan {
  const Format* in = nullptr;
  const Format* out = nullptr;
  int in_w = 0, in_h = 0;
  int crop_x = 0, crop_y = 0, crop_w = 0, crop_h = 0;
  int rotate = 0;
  int turned_w = 0, turned_h = 0;  // after crop and rotation
  int out_w = 0, out_h = 0;
  int filter = 2;
  bool flip = false, mirror = false;
  const MatrixInfo* matrix = nullptr;
  Work work = Work::kI420;
  bool passthrough = false;  // nothing to do but copy the frame's bytes
  uint64_t out_bytes = 0;
};

// Throws Error (naming `file` and the option) for steps the input cannot honour.
Plan MakePlan(const StreamInfo& in, const Format& out, const Steps& steps, const std::string& file);

// One per worker thread; its images are reused from frame to frame.
class FrameConverter {
 public:
  explicit FrameConverter(const Plan& plan) : plan_(plan) {}
  // Throws Error (without file or frame, which the caller adds) when a library call fails.
  void Run(const std::vector<uint8_t>& in, std::vector<uint8_t>* out);

 private:
  const Plan& plan_;
  Image a_, b_, rgb_, deep_;
};

}  // namespace qv::cli

#endif
