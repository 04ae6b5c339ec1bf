// qvyuv demo: a moving 1920x1080 test sequence made in memory (colour bars, a zone plate,
// ramps, a moving square) run through conversion, scaling, rotation and comparison, with
// pictures, the metrics table and plots written to a folder.
#include <math.h>
#include <stdio.h>

#include <chrono>
#include <filesystem>

#include "cli/src/commands.h"
#include "cli/src/error.h"
#include "cli/src/metrics.h"
#include "cli/src/ordered_runner.h"
#include "cli/src/output_file.h"
#include "cli/src/picture.h"
#include "cli/src/progress.h"
#include "qv_yuv/convert.h"
#include "qv_yuv/rotate.h"
#include "qv_yuv/scale.h"

namespace qv::cli {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kScaledW = 1280, kScaledH = 720;
// 360 rows: the bars take the first band, the zone plate the second, and the ramps whatever
// remains.
constexpr int kBand = kHeight / 3;
constexpr int kDrift = 256;  // the zone plate drifts this many pixels before repeating
constexpr int kSquare = 160;

// The parts of the picture that do not change are drawn once; every frame is then put
// together from them with library calls (copies and filled rectangles).
class Pattern {
 public:
  // The zone plate strip is 1920 + 256 = 2176 pixels wide, so Render can show it moving by copying
  // from a shifted start instead of drawing it again.
  Pattern()
      : zone_(static_cast<size_t>(kWidth + kDrift) * 4 * kBand),
        ramps_(static_cast<size_t>(kWidth) * 4 * (kHeight - 2 * kBand)) {
    const double cx = (kWidth + kDrift) / 2.0, cy = kBand / 2.0;
    const double k = M_PI / (2.0 * kWidth);  // the rings reach the pixel rate at the edges
    for (int y = 0; y < kBand; ++y) {
      for (int x = 0; x < kWidth + kDrift; ++x) {
        const double r2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        // The cosine maps to 0.5..254.5, which rounds to 1..255 and so fits a byte. At the centre
        // r2 is 0, the cosine 1 and the value 255.
        const uint8_t v = static_cast<uint8_t>(lround(127.5 + 127.0 * cos(k * r2)));
        uint8_t* p = &zone_[(static_cast<size_t>(y) * (kWidth + kDrift) + x) * 4];
        p[0] = p[1] = p[2] = v;
        p[3] = 255;
      }
    }
    // 360 rows give four ramps of 90. The division leaves no remainder, which keeps the ramp
    // number within 0..3.
    const int rows = kHeight - 2 * kBand, quarter = rows / 4;
    for (int y = 0; y < rows; ++y) {
      const int which = y / quarter;  // grey, red, green, blue ramps
      for (int x = 0; x < kWidth; ++x) {
        // Dividing by kWidth - 1 makes the last column reach 255: x = 0 gives 0, 960 gives 127 and
        // 1919 gives 255.
        const uint8_t v = static_cast<uint8_t>(x * 255 / (kWidth - 1));
        uint8_t* p = &ramps_[(static_cast<size_t>(y) * kWidth + x) * 4];
        p[0] = which == 0 || which == 3 ? v : 0;  // B
        p[1] = which == 0 || which == 2 ? v : 0;  // G
        p[2] = which == 0 || which == 1 ? v : 0;  // R
        p[3] = 255;
      }
    }
  }

  // The picture depends on the frame number alone and the members are only read, so several
  // workers can share one Pattern and draw frames in any order. The square overlaps the bands and
  // has to be drawn last.
  void Render(long long frame, uint8_t* argb, int stride) const {
    static const uint32_t kBars[8] = {0xFFBFBFBF, 0xFFBFBF00, 0xFF00BFBF, 0xFF00BF00,
                                      0xFFBF00BF, 0xFFBF0000, 0xFF0000BF, 0xFF101010};
    for (int i = 0; i < 8; ++i) {
      // Multiplying before dividing makes each bar end where the next begins: bar 3 covers columns
      // 720 to 959.
      const int x0 = kWidth * i / 8, x1 = kWidth * (i + 1) / 8;
      ARGBRect(argb, stride, x0, 0, x1 - x0, kBand, kBars[i]);
    }
    // The shift runs from 0 to 252 in steps of 4 and repeats after 64 frames. The furthest window
    // ends at 252 + 1920 = 2172, still inside the strip of 2176.
    const int shift = static_cast<int>((frame * 4) % kDrift);
    // The source stride is that of the whole strip, though only kWidth pixels of each row are
    // copied.
    ARGBCopy(&zone_[static_cast<size_t>(shift) * 4], (kWidth + kDrift) * 4,
             argb + static_cast<size_t>(kBand) * stride, stride, kWidth, kBand);
    ARGBCopy(ramps_.data(), kWidth * 4, argb + static_cast<size_t>(2 * kBand) * stride, stride,
             kWidth, kHeight - 2 * kBand);
    // The square bounces across the whole picture.
    const long long span_x = kWidth - kSquare, span_y = kHeight - kSquare;
    // The position runs over twice the span, and the second half is folded back. At frame 100, x
    // is 2300 of 3520 and folds to 1220, while y is 1100 of 1840 and folds to 740. Both stay
    // within 0..span, so the square never leaves the picture.
    long long x = (frame * 23) % (2 * span_x), y = (frame * 11) % (2 * span_y);
    if (x > span_x) x = 2 * span_x - x;
    if (y > span_y) y = 2 * span_y - y;
    ARGBRect(argb, stride, static_cast<int>(x), static_cast<int>(y), kSquare, kSquare, 0xFFFF8000);
  }

 private:
  std::vector<uint8_t> zone_, ramps_;
};

// The six plane arguments of an I420 image.
#define I420_PLANES(img) \
  (img).plane[0], (img).stride[0], (img).plane[1], (img).stride[1], (img).plane[2], (img).stride[2]

void Check(int rc, const char* call) {
  if (rc != 0) throw Error(std::string("demo: ") + call + " failed");
}

// The read callback sets index and keep, Worker::Run fills metrics and, if keep is set, the four
// pictures, and the write callback stores them.
struct Slot {
  long long index = 0;
  FrameMetrics metrics;
  bool keep = false;  // the first frame's pictures are written
  std::vector<uint8_t> source_rgb, scaled_rgb, rotated_rgb, restored_rgb;
};

// Holds its own scratch images but only a reference to the Pattern, which must outlive it.
class Worker {
 public:
  explicit Worker(const Pattern& pattern) : pattern_(pattern) {}

  void Run(Slot& s) {
    argb_.Allocate(Work::kARGB, kWidth, kHeight);
    src_.Allocate(Work::kI420, kWidth, kHeight);
    small_.Allocate(Work::kI420, kScaledW, kScaledH);
    back_.Allocate(Work::kI420, kWidth, kHeight);
    pattern_.Render(s.index, argb_.plane[0], argb_.stride[0]);
    // convert: RGB to 4:2:0; scale down and back up; compare with the source.
    Check(ARGBToI420(argb_.plane[0], argb_.stride[0], I420_PLANES(src_), kWidth, kHeight),
          "ARGBToI420");
    Check(I420Scale(I420_PLANES(src_), kWidth, kHeight, I420_PLANES(small_), kScaledW, kScaledH,
                    kScaleFilterBilinear),
          "I420Scale");
    Check(I420Scale(I420_PLANES(small_), kScaledW, kScaledH, I420_PLANES(back_), kWidth, kHeight,
                    kScaleFilterBilinear),
          "I420Scale");
    // The reference is the I420 source, not the ARGB drawing, so the figures show the loss from
    // scaling and not that from the RGB conversion.
    s.metrics = Measure(src_, back_);
    // Every frame is measured; the RGB copies and the rotation are made only for the kept one.
    if (!s.keep) return;
    ToRgb(src_, &s.source_rgb);
    ToRgb(small_, &s.scaled_rgb);
    ToRgb(back_, &s.restored_rgb);
    // The turned image has its sides swapped, 720x1280, while I420Rotate below is given the size
    // before the turn.
    turned_.Allocate(Work::kI420, kScaledH, kScaledW);
    Check(I420Rotate(I420_PLANES(small_), I420_PLANES(turned_), kScaledW, kScaledH,
                     kRotationDegrees90),
          "I420Rotate");
    ToRgb(turned_, &s.rotated_rgb);
  }

 private:
  static void ToRgb(const Image& img, std::vector<uint8_t>* rgb) {
    // Rows are packed without padding, which matches the stride of width * 3 below; 1920x1080
    // takes 6220800 bytes.
    rgb->resize(static_cast<size_t>(img.width) * img.height * 3);
    Check(I420ToRAW(I420_PLANES(img), rgb->data(), img.width * 3, img.width, img.height),
          "I420ToRAW");
  }

  const Pattern& pattern_;
  Image argb_, src_, small_, back_, turned_;
};
#undef I420_PLANES

// The pixels must be w * h * 3 bytes in R, G, B order, as ToRgb leaves them; the RAW format set
// here describes that order.
void SavePng(const std::string& path, const std::vector<uint8_t>& rgb, int w, int h) {
  Picture p;
  p.width = w;
  p.height = h;
  p.format = &FormatByName("RAW");
  p.pixels = rgb;
  const std::string bytes = EncodePng(p, path);
  WriteWholeFile(path, bytes.data(), bytes.size());
}

}  // namespace

int RunDemo(const Args& args) {
  const std::string dir = args.demo.out;
  std::error_code ec;
  // A folder that already exists is no error. The error_code form does not throw for a file system
  // failure, so it can be reported as the tool's own Error.
  std::filesystem::create_directories(dir, ec);
  if (ec) throw Error(dir + ": cannot create the folder: " + ec.message());
  const long long frames = args.demo.frames;
  printf(
      "qvyuv demo: %lld frames of %dx%d made in memory (colour bars, a zone plate, ramps, "
      "a moving square)\n",
      frames, kWidth, kHeight);
  printf(
      "  each frame: ARGB -> I420 (ARGBToI420), scaled to %dx%d and back (I420Scale, "
      "bilinear), compared with the source (PSNR, SSIM); frame 0 also turned a quarter "
      "(I420Rotate)\n",
      kScaledW, kScaledH);

  // Built before the clock starts, so drawing the fixed parts does not count in the frame rate.
  // Being declared before the workers, it is also destroyed after them.
  const Pattern pattern;
  std::vector<Worker> workers;
  const int threads = ThreadCount(args.threads);
  workers.reserve(threads);
  for (int t = 0; t < threads; ++t) workers.emplace_back(pattern);
  std::vector<FrameMetrics> rows;
  std::vector<std::string> written;
  Progress progress("demo", frames, args.quiet);
  const auto start = std::chrono::steady_clock::now();
  RunOrdered<Slot, Worker>(
      workers,
      [&](Slot& s, long long i) {
        // There is no input to read: this callback only hands out frame numbers until the
        // requested count is reached.
        if (i >= frames) return false;
        s.index = i;
        s.keep = i == 0;
        return true;
      },
      [&](Slot& s, long long i) {
        // Metric rows are numbered from 1, while slots and file names count from 0.
        s.metrics.n = i + 1;
        rows.push_back(s.metrics);
        if (s.keep) {
          const std::pair<const char*, const std::vector<uint8_t>*> pics[] = {
              {"source_0000.png", &s.source_rgb},
              {"scaled_1280x720_0000.png", &s.scaled_rgb},
              {"rotated_90_0000.png", &s.rotated_rgb},
              {"restored_0000.png", &s.restored_rgb}};
          // The entries must stay in the order of pics, since k indexes both; the third has its
          // sides swapped for the quarter turn.
          const int sizes[4][2] = {
              {kWidth, kHeight}, {kScaledW, kScaledH}, {kScaledH, kScaledW}, {kWidth, kHeight}};
          for (int k = 0; k < 4; ++k) {
            const std::string path = dir + "/" + pics[k].first;
            SavePng(path, *pics[k].second, sizes[k][0], sizes[k][1]);
            written.push_back(path);
          }
        }
        progress.Update(i + 1);
      });
  progress.Finish(frames);
  // The time includes encoding and saving the four pictures of frame 0, which happens in the write
  // callback, but not the tables and plots below.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const MetricChoice choice{true, false};
  // The tables and plots need the metrics of the whole sequence, so they are written once
  // RunOrdered has returned.
  WriteCsv(dir + "/metrics.csv", rows, choice);
  WriteJson(dir + "/metrics.json", rows, choice, "source", "scaled down and up");
  const std::string psnr =
      PlotSvg(rows, "psnr", "PSNR per frame: 1920x1080 -> 1280x720 -> 1920x1080, bilinear");
  WriteWholeFile(dir + "/psnr.svg", psnr.data(), psnr.size());
  const std::string ssim =
      PlotSvg(rows, "ssim", "SSIM per frame: 1920x1080 -> 1280x720 -> 1920x1080, bilinear");
  WriteWholeFile(dir + "/ssim.svg", ssim.data(), ssim.size());
  // These names repeat the paths used above and have to be changed together with them.
  for (const char* f : {"metrics.csv", "metrics.json", "psnr.svg", "ssim.svg"}) {
    written.push_back(dir + "/" + f);
  }
  printf("  %lld frames in %.2f s on %d threads (%.1f fps)\n\n%s\nfiles written:\n", frames,
         seconds, threads, frames / seconds, Summary(rows, MetricChoice{}).c_str());
  for (const std::string& f : written) printf("  %s\n", f.c_str());
  printf(
      "\nopen the .svg plots in a browser; try also:\n"
      "  qvyuv info %s/source_0000.png\n"
      "  qvyuv convert %s/source_0000.png %s/frame.y4m --scale 640x360\n",
      dir.c_str(), dir.c_str(), dir.c_str());
  return 0;
}

}  // namespace qv::cli
