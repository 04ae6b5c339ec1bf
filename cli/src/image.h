// Owned working images: I420 (three tight planes) or ARGB (one tight plane).
#ifndef QV_CLI_IMAGE_H_
#define QV_CLI_IMAGE_H_

#include <stdint.h>

#include <vector>

namespace qv::cli {

enum class Work : uint8_t { kI420, kARGB };

struct Image {
  Work kind = Work::kI420;
  int width = 0, height = 0;
  uint8_t* plane[3] = {nullptr, nullptr, nullptr};
  int stride[3] = {0, 0, 0};
  std::vector<uint8_t> bytes;

  // Keeps the allocation when the size does not grow (one per worker, reused every frame).
  void Allocate(Work k, int w, int h) {
    kind = k;
    width = w;
    height = h;
    const size_t hw = (static_cast<size_t>(w) + 1) / 2, hh = (static_cast<size_t>(h) + 1) / 2;
    const size_t y = static_cast<size_t>(w) * h;
    bytes.resize(k == Work::kARGB ? 4 * y : y + 2 * hw * hh);
    plane[0] = bytes.data();
    if (k == Work::kARGB) {
      stride[0] = 4 * w;
      plane[1] = plane[2] = nullptr;
      stride[1] = stride[2] = 0;
    } else {
      stride[0] = w;
      stride[1] = stride[2] = static_cast<int>(hw);
      plane[1] = plane[0] + y;
      plane[2] = plane[1] + hw * hh;
    }
  }
};

// Points the planes of `view` into a tight I420 frame held elsewhere.
inline void ViewI420(uint8_t* data, int w, int h, Image* view) {
  const int hw = (w + 1) / 2, hh = (h + 1) / 2;
  view->kind = Work::kI420;
  view->width = w;
  view->height = h;
  view->plane[0] = data;
  view->plane[1] = data + static_cast<size_t>(w) * h;
  view->plane[2] = view->plane[1] + static_cast<size_t>(hw) * hh;
  view->stride[0] = w;
  view->stride[1] = view->stride[2] = hw;
}

}  // namespace qv::cli

#endif
