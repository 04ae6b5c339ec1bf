// End-to-end tests of the qvyuv program: it runs on small files made here and on committed
// fixtures, and its results are checked against the library's own functions.
#include <dirent.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "qv_yuv/compare.h"
#include "qv_yuv/convert.h"
#include "qv_yuv/fourcc.h"
#include "qv_yuv/rotate.h"
#include "qv_yuv/row.h"
#include "qv_yuv/scale.h"

namespace {

// Both paths are filled in by main before any test runs. They are pasted unquoted into shell
// commands, so neither may contain blanks or shell characters.
std::string g_tool;      // the qvyuv program
std::string g_fixtures;  // the committed fixtures

using Bytes = std::vector<uint8_t>;

// An xorshift generator: the same length and seed give the same bytes on each run, so expected
// results can be rebuilt at will. The + 1 gives seed 0 a non-zero start; from a zero state the
// shifts and XORs would yield nothing but zeros.
Bytes Pattern(size_t n, uint32_t seed) {
  Bytes b(n);
  uint32_t x = seed * 2654435761u + 1;
  for (auto& v : b) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    v = static_cast<uint8_t>(x >> 7);
  }
  return b;
}

// A file that can't be opened reads as an empty string. Two missing files would therefore compare
// equal, which is why the tests check the tool's exit status before comparing outputs.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Spill(const std::string& path, const std::string& data) {
  // The temporary stream is closed at the end of this statement, so the data is written out before
  // the tool is started. An existing file is replaced, which lets loops reuse the same names.
  std::ofstream(path, std::ios::binary) << data;
}

std::string Str(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Each chroma side is halved rounding up, so an odd last column or row still has its chroma
// sample. For 7x5 that is 35 + 2 * 4 * 3 = 59 bytes.
size_t I420Bytes(int w, int h) { return w * h + 2 * ((w + 1) / 2) * ((h + 1) / 2); }

// A fresh folder per test; the tool runs inside it.
class Tool : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal. The name is relative to the directory the tests were started in.
    char pattern[] = "qvyuv_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // After a failure the folder stays on disk with its inputs, outputs and captured streams. A
    // failed mkdtemp counts as a failure too, so the command is not run with an empty dir_.
    if (!HasFailure()) system(("rm -rf " + dir_).c_str());
  }

  // Gives the path as this process sees it. Arguments to Run use the bare name instead, because
  // the tool has already changed into the folder.
  std::string P(const std::string& name) const { return dir_ + "/" + name; }

  // Runs qvyuv with stdout and stderr in files; returns the exit status.
  int Run(const std::string& args) {
    // The redirections come after the cd, so both capture files land in the test's folder and are
    // overwritten by the next run.
    const std::string cmd = "cd " + dir_ + " && " + g_tool + " " + args + " >out.txt 2>err.txt";
    const int rc = system(cmd.c_str());
    out_ = Slurp(P("out.txt"));
    err_ = Slurp(P("err.txt"));
    // system returns a wait status, not an exit code. Anything but a normal exit of the shell
    // becomes -1, which equals neither the 0 nor the 1 that tests expect.
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }

  // Files in the folder other than the captured output.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    DIR* d = opendir(dir_.c_str());
    while (dirent* e = readdir(d)) {
      const std::string n = e->d_name;
      if (n != "." && n != ".." && n != "out.txt" && n != "err.txt") names.push_back(n);
    }
    closedir(d);
    // readdir gives names in no particular order; sorting lets callers compare the list with a
    // literal or with an earlier snapshot.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Writes the header line, then "FRAME\n" and the raw planes for each frame. The rate,
  // interlacing and aspect fields must stay as the tool writes them for raw input, since the
  // round-trip tests rebuild a Y4M file from raw frames and compare it with this one byte for
  // byte. Frame lengths are not checked against w and h.
  void WriteY4m(const std::string& name, int w, int h, const char* chroma,
                const std::vector<Bytes>& frames) {
    std::string s = "YUV4MPEG2 W" + std::to_string(w) + " H" + std::to_string(h) +
                    " F25:1 Ip A0:0 C" + chroma + "\n";
    for (const Bytes& f : frames) s += "FRAME\n" + Str(f);
    Spill(P(name), s);
  }

  std::string dir_, out_, err_;
};

// ---- Round trips ---------------------------------------------------------------------------

struct ChromaCase {
  // The tag is the colour name in the Y4M header and format is the --format name of the same
  // layout, needed because raw frames carry no description of themselves.
  const char* tag;
  const char* format;
  int w, h;
  // Size of one frame in bytes. For 422 only the chroma width is halved, so 7x3 gives 21 + 2 * 4 *
  // 3 = 45.
  size_t (*bytes)(int, int);
};

TEST_F(Tool, Y4mToRawToY4mIsByteExact) {
  const ChromaCase cases[] = {
      {"420jpeg", "I420", 7, 5, I420Bytes},
      {"420jpeg", "I420", 16, 9, I420Bytes},
      {"422", "I422", 7, 3, [](int w, int h) -> size_t { return w * h + 2 * ((w + 1) / 2) * h; }},
      {"444", "I444", 5, 4, [](int w, int h) -> size_t { return 3 * w * h; }},
      {"mono", "I400", 9, 2, [](int w, int h) -> size_t { return w * h; }},
  };
  for (const ChromaCase& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
    std::vector<Bytes> frames;
    // Different seeds make the three frames differ, so a dropped, repeated or reordered frame
    // changes the result.
    for (int i = 0; i < 3; ++i) frames.push_back(Pattern(c.bytes(c.w, c.h), i + 7));
    WriteY4m("in.y4m", c.w, c.h, c.tag, frames);
    ASSERT_EQ(Run("convert in.y4m mid.yuv"), 0) << err_;
    // The raw file must be the planes of all frames end to end, with the header and the FRAME
    // lines gone.
    EXPECT_EQ(Slurp(P("mid.yuv")), Str(frames[0]) + Str(frames[1]) + Str(frames[2]));
    const std::string size = std::to_string(c.w) + "x" + std::to_string(c.h);
    ASSERT_EQ(Run("convert mid.yuv back.y4m --size " + size + " --format " + c.format), 0) << err_;
    EXPECT_EQ(Slurp(P("back.y4m")), Slurp(P("in.y4m")));
    EXPECT_EQ(err_, "");  // stderr is not a terminal: no progress line
  }
}

TEST_F(Tool, TenBitY4mRoundTripsAndMeetsEightBitsThroughTheLibrary) {
  // hw and hh are the chroma sides rounded up: (11 + 1) / 2 = 6 and (5 + 1) / 2 = 3. A frame thus
  // has 55 + 2 * 18 = 91 samples, or 182 bytes at two bytes each.
  const int w = 11, h = 5, hw = 6, hh = 3;
  const size_t samples = I420Bytes(w, h);
  Bytes deep = Pattern(2 * samples, 9);
  // Odd offsets hold the high byte of each sample. Keeping its low two bits limits samples to
  // 0..1023, the range of 10 bits.
  for (size_t i = 1; i < deep.size(); i += 2) deep[i] &= 3;  // 10-bit little-endian samples
  WriteY4m("deep.y4m", w, h, "420p10", {deep});
  ASSERT_EQ(Run("convert deep.y4m deep.yuv"), 0) << err_;
  EXPECT_EQ(Slurp(P("deep.yuv")), Str(deep));
  ASSERT_EQ(Run("convert deep.yuv back.y4m --size 11x5 --format I010"), 0) << err_;
  EXPECT_EQ(Slurp(P("back.y4m")), Slurp(P("deep.y4m")));
  // To 8 bits with I010ToI420, and back with I420ToI010.
  ASSERT_EQ(Run("convert deep.y4m eight.yuv --to I420"), 0) << err_;
  // Reading the byte pairs as uint16_t gives the intended samples on a little-endian host. Plane
  // offsets and strides from here on count samples, not bytes: U starts at 55 and V at 55 + 18 =
  // 73.
  const uint16_t* y = reinterpret_cast<const uint16_t*>(deep.data());
  Bytes eight(samples);
  ASSERT_EQ(I010ToI420(y, w, y + w * h, hw, y + w * h + hw * hh, hw, eight.data(), w,
                       eight.data() + w * h, hw, eight.data() + w * h + hw * hh, hw, w, h),
            0);
  EXPECT_EQ(Slurp(P("eight.yuv")), Str(eight));
  ASSERT_EQ(Run("convert eight.yuv up.y4m --size 11x5 --format I420 --to I010"), 0) << err_;
  // The way up is checked against the library's own widening of the 8-bit frame, not against the
  // deep input, whose lowest bits were lost on the way down.
  std::vector<uint16_t> up(samples);
  ASSERT_EQ(
      I420ToI010(eight.data(), w, eight.data() + w * h, hw, eight.data() + w * h + hw * hh, hw,
                 up.data(), w, up.data() + w * h, hw, up.data() + w * h + hw * hh, hw, w, h),
      0);
  const std::string up_y4m = Slurp(P("up.y4m"));
  EXPECT_EQ(up_y4m.substr(0, up_y4m.find('\n')), "YUV4MPEG2 W11 H5 F25:1 Ip A0:0 C420p10");
  // Skips 7 characters: the newline that ends the header and the six of "FRAME\n". What remains
  // must be exactly the 182 bytes of the one frame.
  EXPECT_EQ(up_y4m.substr(up_y4m.find('\n') + 7),
            std::string(reinterpret_cast<const char*>(up.data()), 2 * samples));
}

TEST_F(Tool, I420ToArgbToPngReadsBackTheSameArgb) {
  const int w = 13, h = 7;
  const Bytes i420 = Pattern(I420Bytes(w, h), 3);
  Spill(P("in.yuv"), Str(i420));
  ASSERT_EQ(Run("convert in.yuv a.argb --size 13x7 --format I420 --to ARGB"), 0) << err_;
  // The tool's ARGB is the library's I420ToARGB.
  Bytes expect(4 * w * h);
  const uint8_t* u = i420.data() + w * h;
  // Chroma planes of a 13x7 frame are 7x4, so V starts 28 bytes after U, at offset 91 + 28 = 119
  // of 147.
  const uint8_t* v = u + 7 * 4;
  ASSERT_EQ(I420ToARGB(i420.data(), w, u, 7, v, 7, expect.data(), 4 * w, w, h), 0);
  // Stops the test on a mismatch, because the PNG steps below read this file and would only repeat
  // the failure.
  ASSERT_EQ(Slurp(P("a.argb")), Str(expect));
  ASSERT_EQ(Run("convert a.argb a.png --size 13x7 --format ARGB"), 0) << err_;
  ASSERT_EQ(Run("convert a.png back.argb --to ARGB"), 0) << err_;
  EXPECT_EQ(Slurp(P("back.argb")), Str(expect));
  // Without alpha the picture is RGB: back as RAW it is the library's I420ToRAW.
  ASSERT_EQ(Run("convert in.yuv rgb.png --size 13x7 --format I420"), 0) << err_;
  ASSERT_EQ(Run("convert rgb.png rgb.raw --to RAW"), 0) << err_;
  Bytes raw(3 * w * h);
  // The PNG is lossless, so the file must match a direct conversion that never passed through a
  // picture file.
  ASSERT_EQ(I420ToRAW(i420.data(), w, u, 7, v, 7, raw.data(), 3 * w, w, h), 0);
  EXPECT_EQ(Slurp(P("rgb.raw")), Str(raw));
}

TEST_F(Tool, NumberedPictureSeriesRoundTrip) {
  const int w = 6, h = 5;
  std::string frames;
  // One 6x5 frame takes 3 * 6 * 5 = 90 bytes, the unit used for the offsets below.
  for (int i = 0; i < 3; ++i) frames += Str(Pattern(3 * w * h, 60 + i));
  Spill(P("in.rgb"), frames);
  ASSERT_EQ(Run("convert in.rgb pic_%04d.png --size 6x5 --format RAW"), 0) << err_;
  // Comparing the whole listing checks that numbering starts at 0 and also that no fourth picture
  // or temporary file appears.
  EXPECT_EQ(Files(),
            (std::vector<std::string>{"in.rgb", "pic_0000.png", "pic_0001.png", "pic_0002.png"}));
  ASSERT_EQ(Run("info pic_%04d.png"), 0) << err_;
  EXPECT_NE(out_.find("frames:      3"), std::string::npos) << out_;
  ASSERT_EQ(Run("convert pic_%04d.png back.rgb --to RAW"), 0) << err_;
  EXPECT_EQ(Slurp(P("back.rgb")), frames);
  // --start counts from zero, so this picks the second picture, bytes 90 to 179 of the input.
  ASSERT_EQ(Run("convert pic_%04d.png second.ppm --start 1 --frames 1"), 0) << err_;
  // A binary PPM is a short text header followed by R, G, B bytes row by row, the same order as
  // RAW, so the frame can be compared without conversion.
  EXPECT_EQ(Slurp(P("second.ppm")), "P6\n6 5\n255\n" + frames.substr(3 * w * h, 3 * w * h));
  ASSERT_EQ(Run("convert second.ppm second.rgb --to RAW"), 0) << err_;
  EXPECT_EQ(Slurp(P("second.rgb")), frames.substr(3 * w * h, 3 * w * h));
}

TEST_F(Tool, CommittedFixturesHaveTheirKnownContents) {
  ASSERT_EQ(Run("convert " + g_fixtures + "/rgb_3x2.png px.raw --to RAW"), 0) << err_;
  // Six pixels in R, G, B order: red, green and blue in the top row, then white, mid grey and
  // black.
  const uint8_t rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 128, 128, 128, 0, 0, 0};
  EXPECT_EQ(Slurp(P("px.raw")), std::string(rgb, rgb + sizeof(rgb)));
  ASSERT_EQ(Run("convert " + g_fixtures + "/rgb_3x2.png px.ppm"), 0) << err_;
  EXPECT_EQ(Slurp(P("px.ppm")), "P6\n3 2\n255\n" + std::string(rgb, rgb + sizeof(rgb)));

  const std::string y4m = g_fixtures + "/i420_4x2_2frames.y4m";
  ASSERT_EQ(Run("info " + y4m), 0) << err_;
  for (const char* line : {"size:        4x2", "frames:      2", "30000:1001", "aspect:      1:1",
                           "interlacing: t", "C420mpeg2"}) {
    EXPECT_NE(out_.find(line), std::string::npos) << line << "\n" << out_;
  }
  ASSERT_EQ(Run("convert " + y4m + " second.yuv --start 1 --frames 1"), 0) << err_;
  // The second frame of a 4x2 I420 clip: eight luma bytes, then two of U and two of V, as the
  // chroma planes are 2x1.
  const uint8_t second[] = {100, 101, 102, 103, 104, 105, 106, 107, 0x50, 0x51, 0xD0, 0xD1};
  EXPECT_EQ(Slurp(P("second.yuv")), std::string(second, second + sizeof(second)));
  // A Y4M copy keeps the rate, aspect, interlacing, siting and comments of the header.
  ASSERT_EQ(Run("convert " + y4m + " copy.y4m"), 0) << err_;
  // 62 is the length of the expected header line with its newline. Only the header is compared
  // here, not the frames.
  EXPECT_EQ(Slurp(P("copy.y4m")).substr(0, 62),
            "YUV4MPEG2 W4 H2 F30000:1001 It A1:1 C420mpeg2 XYSCSS=420MPEG2\n");
}

// ---- Steps as library calls, and threads ----------------------------------------------------

TEST_F(Tool, ThreadsGiveTheBytesOfOneThreadAndOfTheLibraryCalls) {
  // An odd size and 11 frames: the count doesn't divide evenly by any thread number above one, and
  // 16 threads outnumber the frames.
  const int w = 37, h = 21, frames = 11;
  std::vector<Bytes> in;
  for (int i = 0; i < frames; ++i) in.push_back(Pattern(I420Bytes(w, h), 100 + i));
  WriteY4m("in.y4m", w, h, "420jpeg", in);
  const std::string steps = " --crop 3,2,30,17 --rotate 90 --scale 24x19 --filter box --mirror";
  // The single-thread result serves as the reference twice: for the other thread counts, and for
  // the library calls further down.
  ASSERT_EQ(Run("convert in.y4m one.y4m --threads 1" + steps), 0) << err_;
  for (const char* t : {"2", "4", "16"}) {
    ASSERT_EQ(Run("convert in.y4m many.y4m --threads " + std::string(t) + steps), 0) << err_;
    EXPECT_EQ(Slurp(P("many.y4m")), Slurp(P("one.y4m"))) << t << " threads";
  }
  // Each frame is ConvertToI420 (crop, turn), I420Scale and I420Mirror.
  const std::string out = Slurp(P("one.y4m"));
  const size_t header = out.find('\n') + 1;
  EXPECT_EQ(out.substr(0, header), "YUV4MPEG2 W24 H19 F25:1 Ip A0:0 C420jpeg\n");
  // Cropping to 30x17 and turning by 90 degrees swaps the sides to 17x30, with 9x15 chroma. The
  // scaled picture is 24x19 with 12x10 chroma; these give the literal strides and plane offsets
  // below.
  const int tw = 17, th = 30, ow = 24, oh = 19;
  for (int f = 0; f < frames; ++f) {
    Bytes turned(I420Bytes(tw, th)), scaled(I420Bytes(ow, oh)), mirrored(I420Bytes(ow, oh));
    uint8_t* t[3] = {turned.data(), turned.data() + tw * th, turned.data() + tw * th + 9 * 15};
    uint8_t* s[3] = {scaled.data(), scaled.data() + ow * oh, scaled.data() + ow * oh + 12 * 10};
    uint8_t* m[3] = {mirrored.data(), mirrored.data() + ow * oh,
                     mirrored.data() + ow * oh + 12 * 10};
    // The crop offset and the crop size are given as they lie in the source, before the turn,
    // while the destination strides are those of the turned picture.
    ASSERT_EQ(ConvertToI420(in[f].data(), static_cast<uint32_t>(in[f].size()), t[0], tw, t[1], 9,
                            t[2], 9, 3, 2, w, h, 30, 17, kRotationDegrees90, kFourccI420),
              0);
    ASSERT_EQ(I420Scale(t[0], tw, t[1], 9, t[2], 9, tw, th, s[0], ow, s[1], 12, s[2], 12, ow, oh,
                        kScaleFilterBox),
              0);
    ASSERT_EQ(I420Mirror(s[0], ow, s[1], 12, s[2], 12, m[0], ow, m[1], 12, m[2], 12, ow, oh), 0);
    // Every frame takes 6 bytes for its FRAME line plus 456 + 2 * 120 = 696 bytes of planes. The
    // data of frame 1 therefore starts 702 + 6 = 708 bytes after the header.
    const size_t at = header + f * (6 + mirrored.size()) + 6;
    EXPECT_EQ(out.substr(at, mirrored.size()), Str(mirrored)) << "frame " << f;
  }
}

// Raw-to-raw conversions against the library call each stands for (odd sizes throughout).
struct LibraryCase {
  const char* args;  // after "convert in.raw out.raw --size 13x7"
  // Exactly one frame of the input format, so that the raw file holds a whole number of frames and
  // the output is one frame too.
  size_t in_bytes;
  // Builds the wanted output from the same input with library calls alone. As a plain function
  // pointer it takes only lambdas without captures, which is why the sizes are namespace constants
  // and not locals of the test.
  Bytes (*expect)(const Bytes& in);
};

constexpr int kW = 13, kH = 7, kHW = 7, kHH = 4;

TEST_F(Tool, RawConversionsAreTheLibrarysCalls) {
  const LibraryCase cases[] = {
      {"--format I420 --to ARGB --matrix jpeg --flip", I420Bytes(kW, kH),
       [](const Bytes& in) {
         Bytes out(4 * kW * kH);
         const uint8_t* u = in.data() + kW * kH;
         // The negative height makes the library turn the picture upside down, so the flip is part
         // of the conversion and needs no extra pass.
         J420ToARGB(in.data(), kW, u, kHW, u + kHW * kHH, kHW, out.data(), 4 * kW, kW, -kH);
         return out;
       }},
      {"--format I420 --to RGB24 --matrix bt709", I420Bytes(kW, kH),
       [](const Bytes& in) {
         // The result is defined by two steps through an ARGB buffer; the matrix matters only in
         // the first, and the second just repacks four bytes per pixel into three.
         Bytes argb(4 * kW * kH), out(3 * kW * kH);
         const uint8_t* u = in.data() + kW * kH;
         H420ToARGB(in.data(), kW, u, kHW, u + kHW * kHH, kHW, argb.data(), 4 * kW, kW, kH);
         ARGBToRGB24(argb.data(), 4 * kW, out.data(), 3 * kW, kW, kH);
         return out;
       }},
      {"--format ABGR --to I420 --matrix jpeg", 4 * kW * kH,
       [](const Bytes& in) {
         Bytes argb(4 * kW * kH), out(I420Bytes(kW, kH));
         // The bytes are reordered to ARGB first, because the matrix step takes ARGB input.
         ABGRToARGB(in.data(), 4 * kW, argb.data(), 4 * kW, kW, kH);
         uint8_t* u = out.data() + kW * kH;
         ARGBToJ420(argb.data(), 4 * kW, out.data(), kW, u, kHW, u + kHW * kHH, kHW, kW, kH);
         return out;
       }},
      {"--format I420 --to ABGR --matrix bt2020full", I420Bytes(kW, kH),
       [](const Bytes& in) {
         Bytes argb(4 * kW * kH), out(4 * kW * kH);
         const uint8_t* u = in.data() + kW * kH;
         I420ToARGBMatrix(in.data(), kW, u, kHW, u + kHW * kHH, kHW, argb.data(), 4 * kW,
                          &kYuvV2020Constants, kW, kH);
         ARGBToABGR(argb.data(), 4 * kW, out.data(), 4 * kW, kW, kH);
         return out;
       }},
      {"--format I420 --to ARGB --matrix bt709exact --flip", I420Bytes(kW, kH),
       [](const Bytes& in) {
         Bytes out(4 * kW * kH);
         const uint8_t* u = in.data() + kW * kH;
         I420ToARGBMatrix(in.data(), kW, u, kHW, u + kHW * kHH, kHW, out.data(), 4 * kW,
                          &kYuvH709ExactConstants, kW, -kH);
         return out;
       }},
      {"--format ARGB --to I420 --matrix bt709", 4 * kW * kH,
       [](const Bytes& in) {
         Bytes out(I420Bytes(kW, kH));
         uint8_t* u = out.data() + kW * kH;
         ARGBToI420Matrix(in.data(), 4 * kW, out.data(), kW, u, kHW, u + kHW * kHH, kHW,
                          &kRgbToYuvH709Constants, kW, kH);
         return out;
       }},
      {"--format RGB24 --to I420 --matrix bt2020", 3 * kW * kH,
       [](const Bytes& in) {
         Bytes argb(4 * kW * kH), out(I420Bytes(kW, kH));
         RGB24ToARGB(in.data(), 3 * kW, argb.data(), 4 * kW, kW, kH);
         uint8_t* u = out.data() + kW * kH;
         ARGBToI420Matrix(argb.data(), 4 * kW, out.data(), kW, u, kHW, u + kHW * kHH, kHW,
                          &kRgbToYuv2020Constants, kW, kH);
         return out;
       }},
      {"--format ARGB --to I420 --matrix bt709full", 4 * kW * kH,
       [](const Bytes& in) {
         Bytes out(I420Bytes(kW, kH));
         uint8_t* u = out.data() + kW * kH;
         ARGBToI420Matrix(in.data(), 4 * kW, out.data(), kW, u, kHW, u + kHW * kHH, kHW,
                          &kRgbToYuvF709Constants, kW, kH);
         return out;
       }},
      {"--format I420 --to NV12", I420Bytes(kW, kH),
       [](const Bytes& in) {
         Bytes out(I420Bytes(kW, kH));
         const uint8_t* u = in.data() + kW * kH;
         // The interleaved chroma row holds 7 pairs, so its stride is 14 bytes although the
         // picture is only 13 pixels wide. Passing kW here would make the rows overlap.
         I420ToNV12(in.data(), kW, u, kHW, u + kHW * kHH, kHW, out.data(), kW, out.data() + kW * kH,
                    2 * kHW, kW, kH);
         return out;
       }},
      {"--format YUY2 --to I420", 4 * kHW * kH,
       [](const Bytes& in) {
         Bytes out(I420Bytes(kW, kH));
         uint8_t* u = out.data() + kW * kH;
         // YUY2 packs two pixels into four bytes, so 13 pixels round up to 7 pairs and a row takes
         // 28 bytes.
         YUY2ToI420(in.data(), 4 * kHW, out.data(), kW, u, kHW, u + kHW * kHH, kHW, kW, kH);
         return out;
       }},
      {"--format RGBA --to BGRA --mirror", 4 * kW * kH,
       [](const Bytes& in) {
         Bytes argb(4 * kW * kH), mirrored(4 * kW * kH), out(4 * kW * kH);
         RGBAToARGB(in.data(), 4 * kW, argb.data(), 4 * kW, kW, kH);
         // The mirroring is done on the ARGB form, between the two reorderings.
         ARGBMirror(argb.data(), 4 * kW, mirrored.data(), 4 * kW, kW, kH);
         ARGBToBGRA(mirrored.data(), 4 * kW, out.data(), 4 * kW, kW, kH);
         return out;
       }},
  };
  for (const LibraryCase& c : cases) {
    SCOPED_TRACE(c.args);
    const Bytes in = Pattern(c.in_bytes, 77);
    Spill(P("in.raw"), Str(in));
    ASSERT_EQ(Run(std::string("convert in.raw out.raw --size 13x7 ") + c.args), 0) << err_;
    EXPECT_EQ(Slurp(P("out.raw")), Str(c.expect(in)));
  }
}

TEST_F(Tool, Y4mThroughPipesIsTheSameAsThroughFiles) {
  const int w = 19, h = 9;
  std::vector<Bytes> frames;
  for (int i = 0; i < 4; ++i) frames.push_back(Pattern(I420Bytes(w, h), 30 + i));
  WriteY4m("in.y4m", w, h, "420jpeg", frames);
  ASSERT_EQ(Run("convert in.y4m file.y4m --scale 10x6 --rotate 180"), 0) << err_;
  // The first tool reads standard input and writes standard output, and the second copies that
  // stream to a file. The shell reports only the status of the last program in the pipe, so an
  // error further up has to show in the file comparison.
  const std::string cmd = "cd " + dir_ + " && cat in.y4m | " + g_tool +
                          " convert - - --scale 10x6 --rotate 180 | " + g_tool +
                          " convert - piped.y4m";
  ASSERT_EQ(system(cmd.c_str()), 0);
  EXPECT_EQ(Slurp(P("piped.y4m")), Slurp(P("file.y4m")));
  // A 19x9 frame takes 171 + 2 * 50 = 271 bytes. Of the 300 bytes let through, 40 are the header
  // and 6 the FRAME line, which leaves the 254 named in the message.
  const std::string cut =
      "cd " + dir_ + " && head -c 300 in.y4m | " + g_tool + " convert - out.y4m 2> err.txt";
  EXPECT_NE(system(cut.c_str()), 0);
  EXPECT_EQ(Slurp(P("err.txt")), "stdin: frame 0: truncated (got 254 of 271 bytes)\n");
  // A failed run must not leave a partial output file under the requested name.
  EXPECT_EQ(access(P("out.y4m").c_str(), F_OK), -1);
}

// ---- Errors ---------------------------------------------------------------------------------

struct ErrorCase {
  const char* args;
  const char* message;  // the whole first line of stderr begins with this
};

TEST_F(Tool, BadInputIsRefusedWithOneLineAndNoOutput) {
  const int w = 8, h = 6;
  // 48 luma and 24 chroma bytes make 72, the figure that the truncation and whole-frames messages
  // quote.
  const size_t frame = I420Bytes(w, h);
  WriteY4m("ok.y4m", w, h, "420jpeg", {Pattern(frame, 1), Pattern(frame, 2)});
  WriteY4m("one.y4m", w, h, "420jpeg", {Pattern(frame, 1)});
  WriteY4m("small.y4m", 4, 6, "420jpeg",
           {Pattern(I420Bytes(4, 6), 1), Pattern(I420Bytes(4, 6), 2)});
  // The second frame stops short; a header claiming a larger size than the data holds.
  const std::string ok = Slurp(P("ok.y4m"));
  // Keeps the header, the complete first frame and the second FRAME line, but only 30 of that
  // frame's 72 bytes. The error therefore appears after one good frame has been read.
  Spill(P("cut.y4m"), ok.substr(0, ok.find('\n') + 1 + 6 + frame + 6 + 30));
  std::string lies = ok;
  // At 9x6 a frame would take 54 + 2 * 15 = 84 bytes. Reading the first one runs 12 bytes too far,
  // past the next FRAME line, so the fault shows up at frame 1.
  lies.replace(lies.find("W8"), 2, "W9");
  Spill(P("lies.y4m"), lies);
  Spill(P("bad_w.y4m"), "YUV4MPEG2 W0 H6 C420jpeg\nFRAME\n");
  // Five bytes more than a frame, 77 in all, so the length is no multiple of 72.
  Spill(P("odd.yuv"), Str(Pattern(frame + 5, 3)));
  Spill(P("two.yuv"), Str(Pattern(2 * frame, 3)));
  Spill(P("yuy2.yuv"), Str(Pattern(4 * 4 * h, 3)));
  Spill(P("in.argb"), Str(Pattern(4 * w * h, 3)));
  // Taken after the last input is written; any later change in the listing comes from the tool.
  const std::vector<std::string> before = Files();

  const ErrorCase cases[] = {
      {"convert cut.y4m out.y4m", "cut.y4m: frame 1: truncated (got 30 of 72 bytes)"},
      {"convert lies.y4m out.y4m", "lies.y4m: frame 1: expected a FRAME line"},
      {"convert bad_w.y4m out.y4m", "bad_w.y4m: header: W: bad width '0'"},
      {"convert odd.yuv out.y4m --size 8x6 --format I420",
       "odd.yuv: length 77 is not a whole number of frames (72 bytes each for I420 8x6)"},
      {"convert two.yuv out.y4m --size 8x6 --format XYZ", "--format: unknown format 'XYZ'"},
      {"convert ok.y4m out.yuv --to NV13", "--to: unknown format 'NV13'"},
      {"convert two.yuv out.yuv --size 8x6", "two.yuv: raw frames need --format"},
      {"convert ok.y4m out.y4m --crop 2,2,8,4",
       "ok.y4m: --crop: window 2,2,8,4 is not inside the 8x6 frame"},
      {"convert yuy2.yuv out.yuv --size 8x6 --format YUY2 --crop 1,0,4,4",
       "yuy2.yuv: --crop: YUY2 pixels come in pairs; X and Y must be even"},
      {"convert ok.y4m out.y4m --rotate 45", "--rotate: expected 0, 90, 180 or 270, got 45"},
      {"convert ok.y4m out.y4m --matrix bt709",
       "ok.y4m: --matrix: I420 to I420 has no step between YUV and RGB"},
      {"convert ok.y4m out.y4m --to NV12",
       "out.y4m: Y4M holds I420, I422, I444, I400 and I010 frames, not NV12"},
      {"convert ok.y4m out.png", "out.png: holds one picture but 2 frames would be written"},
      {"convert ok.y4m out.y4m --start 2", "ok.y4m: --start 2: the input has only 2 frames"},
      {"convert missing.y4m out.y4m", "missing.y4m: cannot open"},
      {"compare ok.y4m small.y4m", "small.y4m: size 4x6 differs from ok.y4m's 8x6"},
      {"compare ok.y4m one.y4m", "one.y4m: has 1 frames but ok.y4m has 2"},
      {"compare ok.y4m two.yuv --size 8x6 --format I420 --metric psnr2",
       "--metric: expected psnr, ssim, sse or hamming"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(Run(c.args), 1);
    // Only the beginning is compared, so the tool may add detail after it. An error text shorter
    // than the message fails as well.
    EXPECT_EQ(err_.compare(0, strlen(c.message), c.message), 0) << err_;
    EXPECT_EQ(std::count(err_.begin(), err_.end(), '\n'), 1) << err_;
    EXPECT_EQ(Files(), before);  // no output, no temporary file left behind
  }
  // Option syntax errors come from the parser, also with a non-zero status.
  EXPECT_NE(Run("convert ok.y4m out.y4m --bogus"), 0);
  EXPECT_EQ(Files(), before);
  // --frames stops a comparison before the frames only one side has.
  EXPECT_EQ(Run("compare ok.y4m one.y4m --frames 1"), 0) << err_;
}

// ---- Metrics ---------------------------------------------------------------------------------

std::vector<std::string> SplitCsv(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream s(line);
  for (std::string cell; std::getline(s, cell, ',');) cells.push_back(cell);
  return cells;
}

TEST_F(Tool, CsvAndJsonMetricsAreTheLibrarysFunctions) {
  const int w = 35, h = 19, frames = 4;
  const size_t bytes = I420Bytes(w, h);
  std::vector<Bytes> a, b;
  std::string raw_b;
  for (int i = 0; i < frames; ++i) {
    a.push_back(Pattern(bytes, 20 + i));
    b.push_back(a.back());
    // Differences that grow with the frame number; the last frame is identical.
    const Bytes noise = Pattern(bytes, 40 + i);
    // Changes every third byte, in bits chosen by 7 << i: by at most 7 in frame 0, 14 in frame 1
    // and 28 in frame 2. The condition on i leaves frame 3 equal to its source.
    for (size_t k = 0; k < bytes && i < frames - 1; k += 3) b[i][k] ^= noise[k] & (7 << i);
    raw_b += Str(b[i]);
  }
  WriteY4m("a.y4m", w, h, "420jpeg", a);
  Spill(P("b.yuv"), raw_b);
  ASSERT_EQ(Run("compare a.y4m b.yuv --size 35x19 --format I420 --csv m.csv --json m.json "
                "--metric sse --metric hamming"),
            0)
      << err_;
  EXPECT_NE(out_.find("psnr_y"), std::string::npos) << out_;

  std::stringstream csv(Slurp(P("m.csv")));
  std::string line;
  std::getline(csv, line);
  const std::vector<std::string> names = SplitCsv(line);
  const nlohmann::json json = nlohmann::json::parse(Slurp(P("m.json")));
  ASSERT_EQ(json["frames"].size(), static_cast<size_t>(frames));
  const int hw = (w + 1) / 2, hh = (h + 1) / 2;
  for (int f = 0; f < frames; ++f) {
    const uint8_t* pa[3] = {a[f].data(), a[f].data() + w * h, a[f].data() + w * h + hw * hh};
    const uint8_t* pb[3] = {b[f].data(), b[f].data() + w * h, b[f].data() + w * h + hw * hh};
    const int pw[3] = {w, hw, hw}, ph[3] = {h, hh, hh};
    std::map<std::string, double> expect;
    // The frame column counts from 1, while the JSON array is indexed from 0.
    expect["n"] = f + 1;
    uint64_t total = 0;
    const char* planes = "yuv";
    for (int p = 0; p < 3; ++p) {
      const std::string s(1, planes[p]);
      const uint64_t sse = ComputeSumSquareErrorPlane(pa[p], pw[p], pb[p], pw[p], pw[p], ph[p]);
      total += sse;
      expect["sse_" + s] = static_cast<double>(sse);
      // Divides by the samples of this plane alone: 665 for Y, 180 for U or V.
      expect["mse_" + s] = static_cast<double>(sse) / (pw[p] * ph[p]);
      expect["psnr_" + s] = CalcFramePsnr(pa[p], pw[p], pb[p], pw[p], pw[p], ph[p]);
      // The SSIM columns are named by the bare capital letters Y, U and V.
      expect[std::string(1, static_cast<char>(toupper(planes[p])))] =
          CalcFrameSsim(pa[p], pw[p], pb[p], pw[p], pw[p], ph[p]);
      expect["hamming_" + s] =
          static_cast<double>(ComputeHammingDistance(pa[p], pb[p], pw[p] * ph[p]));
    }
    // Pools the squared errors of all planes over all 1025 samples, so luma weighs more than in a
    // mean of the three plane values.
    expect["mse_avg"] = static_cast<double>(total) / bytes;
    expect["psnr_avg"] =
        I420Psnr(pa[0], w, pa[1], hw, pa[2], hw, pb[0], w, pb[1], hw, pb[2], hw, w, h);
    expect["ssim_pooled"] =
        I420Ssim(pa[0], w, pa[1], hw, pa[2], hw, pb[0], w, pb[1], hw, pb[2], hw, w, h);
    ASSERT_TRUE(std::getline(csv, line));
    const std::vector<std::string> cells = SplitCsv(line);
    ASSERT_EQ(cells.size(), names.size());
    // The map holds 19 entries: the frame number, five values for each of three planes and three
    // pooled ones. With the name check below, a missing or unknown column fails.
    ASSERT_EQ(names.size(), expect.size());
    for (size_t c = 0; c < names.size(); ++c) {
      SCOPED_TRACE("frame " + std::to_string(f) + " " + names[c]);
      // Must come before the lookups: operator[] would add an unknown name with value 0 and hide
      // the mistake.
      ASSERT_EQ(expect.count(names[c]), 1u);
      // Exact equality of doubles is intended, so the tool has to print enough digits for a value
      // to survive the trip through text.
      EXPECT_EQ(strtod(cells[c].c_str(), nullptr), expect[names[c]]);
      EXPECT_EQ(json["frames"][f][names[c]].get<double>(), expect[names[c]]);
    }
  }
  EXPECT_EQ(json["frames"][frames - 1]["psnr_y"].get<double>(), 128.0);  // identical frame
}

TEST_F(Tool, PlotIsWellFormedSvgWithOnePolylinePerPlane) {
  const int w = 24, h = 16;
  std::vector<Bytes> a, b;
  for (int i = 0; i < 5; ++i)
    a.push_back(Pattern(I420Bytes(w, h), i)), b.push_back(Pattern(I420Bytes(w, h), i + 50));
  WriteY4m("a.y4m", w, h, "420jpeg", a);
  WriteY4m("b&<c>.y4m", w, h, "420jpeg", b);  // the title must escape the file name
  for (const char* metric : {"psnr", "ssim"}) {
    SCOPED_TRACE(metric);
    ASSERT_EQ(Run(std::string("compare a.y4m 'b&<c>.y4m' --plot p.svg --plot-metric ") + metric), 0)
        << err_;
    // Runs from the tests' starting directory, hence the full paths. The first call checks that
    // the file parses; the second counts elements by local name, which finds them without
    // registering the SVG namespace.
    const std::string check = "xmllint --noout " + P("p.svg") +
                              " && xmllint --xpath "
                              "\"count(//*[local-name()='polyline'])\" " +
                              P("p.svg") + " > " + P("n.txt");
    ASSERT_EQ(system(check.c_str()), 0);
    // An empty or unreadable count becomes 0 and fails here.
    EXPECT_EQ(atoi(Slurp(P("n.txt")).c_str()), 3);
    const std::string svg = Slurp(P("p.svg"));
    for (const char* plane : {"data-plane=\"Y\"", "data-plane=\"U\"", "data-plane=\"V\""}) {
      EXPECT_NE(svg.find(plane), std::string::npos);
    }
    EXPECT_NE(svg.find(std::string(metric) == "psnr" ? "PSNR (dB)" : ">SSIM<"), std::string::npos);
  }
}

// ---- Progress --------------------------------------------------------------------------------

TEST_F(Tool, ProgressLineOnlyOnATerminal) {
  const int w = 16, h = 8;
  std::vector<Bytes> frames;
  for (int i = 0; i < 3; ++i) frames.push_back(Pattern(I420Bytes(w, h), i));
  WriteY4m("in.y4m", w, h, "420jpeg", frames);
  ASSERT_EQ(Run("convert in.y4m out.yuv"), 0);
  EXPECT_EQ(err_, "");
  EXPECT_EQ(out_, "");
  // script(1) gives the program a terminal and copies what it shows into a file.
  auto on_terminal = [&](const std::string& args) {
    const std::string cmd = "cd " + dir_ + " && script -qec '" + g_tool + " " + args +
                            "' /dev/null > tty.txt 2>&1 < /dev/null";
    EXPECT_EQ(system(cmd.c_str()), 0);
    return Slurp(P("tty.txt"));
  };
  const std::string shown = on_terminal("convert in.y4m out2.yuv --threads 1");
  EXPECT_NE(shown.find("convert: frame 3 of 3"), std::string::npos) << shown;
  EXPECT_NE(shown.find("fps, elapsed "), std::string::npos) << shown;
  EXPECT_EQ(on_terminal("-q convert in.y4m out3.yuv").find("frame"), std::string::npos);
  // Showing progress must not alter the converted bytes.
  EXPECT_EQ(Slurp(P("out2.yuv")), Slurp(P("out.yuv")));
}

TEST_F(Tool, InfoOfRawFramesWorksFromSizeAndFormat) {
  // NV12 takes as many bytes as I420, here 45 + 2 * 15 = 75 per frame; the 225 bytes must be
  // reported as three frames.
  Spill(P("in.nv12"), Str(Pattern(3 * I420Bytes(9, 5), 1)));
  ASSERT_EQ(Run("info in.nv12 --size 9x5 --format NV12"), 0) << err_;
  for (const char* line : {"container:   raw", "size:        9x5", "format:      NV12",
                           "frames:      3", "frame bytes: 75"}) {
    EXPECT_NE(out_.find(line), std::string::npos) << line << "\n" << out_;
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // GoogleTest has already removed its own flags from argv, so exactly the two paths should be
  // left.
  if (argc != 3) {
    fprintf(stderr, "usage: %s QVYUV FIXTURE_DIR\n", argv[0]);
    return 2;
  }
  // The tool runs inside each test's folder, so both are made absolute.
  char tool[PATH_MAX], fixtures[PATH_MAX];
  // realpath also fails if a path doesn't exist, so a mistyped argument ends here and not as a
  // failure in each test.
  if (realpath(argv[1], tool) == nullptr || realpath(argv[2], fixtures) == nullptr) {
    fprintf(stderr, "%s or %s not found\n", argv[1], argv[2]);
    return 2;
  }
  g_tool = tool;
  g_fixtures = fixtures;
  return RUN_ALL_TESTS();
}
