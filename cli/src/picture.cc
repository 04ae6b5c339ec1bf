// PNG (through libspng) and PPM pictures, single or numbered.
#include "cli/src/picture.h"

#include <spng.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "cli/src/error.h"
#include "cli/src/output_file.h"

namespace qv::cli {
namespace {

// Turns PNG and PPM files into frames and frames into such files, one picture per file. The reader
// decodes picture 0 at once to fix size and format, counts the series, then decodes pictures on
// demand by index and holds them to those first values. The writer encodes each frame into an
// output file of its own and keeps these files until Commit() renames them. The codecs work on
// bytes in memory, and IsNumberedName() decides for both classes whether a path is a pattern.
constexpr int kMaxSide = 32768;

// The pattern itself is the snprintf format, so callers pass only names that IsNumberedName()
// accepts: one decimal conversion, matched by the one int. "out_%04d.png" with 7 gives
// "out_0007.png".
std::string Numbered(const std::string& pattern, long long n) {
  char buf[4096];
  snprintf(buf, sizeof(buf), pattern.c_str(), static_cast<int>(n));
  return buf;
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// Owns one libspng context and frees it on every exit, including the throws in DecodePng() and
// EncodePng().
class SpngContext {
 public:
  explicit SpngContext(int flags) : ctx_(spng_ctx_new(flags)) {
    if (ctx_ == nullptr) throw Error("out of memory");
  }
  ~SpngContext() { spng_ctx_free(ctx_); }
  spng_ctx* get() const { return ctx_; }

 private:
  spng_ctx* ctx_;
};

class PictureReader : public Reader {
 public:
  PictureReader(const std::string& path, const std::string& container, const RawHints& hints)
      : path_(path), container_(container), numbered_(IsNumberedName(path)) {
    // A series starts at 0 or at 1, whichever file exists.
    if (numbered_) first_ = Exists(Numbered(path, 0)) ? 0 : 1;
    // first_ must be settled before this, as Name() adds it to the index. The picture is decoded
    // in full just to learn the stream's size and format; Read(0) decodes it again.
    const Picture p = Load(0);
    info_.container = container;
    info_.width = p.width;
    info_.height = p.height;
    info_.format = p.format;
    info_.frame_bytes = p.pixels.size();
    if (hints.rate.num > 0) info_.rate = hints.rate;
    if ((hints.width > 0 && (hints.width != p.width || hints.height != p.height))) {
      throw Error(Name(0) + ": --size " + std::to_string(hints.width) + "x" +
                  std::to_string(hints.height) + " disagrees with the picture's " +
                  std::to_string(p.width) + "x" + std::to_string(p.height));
    }
    if (hints.format != nullptr && hints.format != p.format) {
      throw Error(Name(0) + ": --format " + hints.format->name + " disagrees with the picture's " +
                  p.format->name);
    }
    // Picture 0 has been loaded, so counting starts at 1 and stops at the first gap: files 0, 1, 2
    // and 4 give 3 frames.
    long long n = 1;
    if (numbered_) {
      while (Exists(Name(n))) ++n;
    }
    info_.frames = n;
  }

  const StreamInfo& info() const override { return info_; }

  bool Read(long long index, std::vector<uint8_t>* frame) override {
    if (index >= info_.frames) return false;
    // Decoding goes by index alone, so no position is kept between calls, and Skip() needs nothing
    // but the range check.
    Picture p = Load(index);
    if (p.width != info_.width || p.height != info_.height || p.format != info_.format) {
      throw FrameError(Name(index), index, "picture differs in size or format from the first");
    }
    // Hands the pixels over without a copy; the caller's old buffer goes away with p.
    frame->swap(p.pixels);
    return true;
  }

  bool Skip(long long index) override { return index < info_.frames; }

 private:
  std::string Name(long long index) const {
    return numbered_ ? Numbered(path_, first_ + index) : path_;
  }

  Picture Load(long long index) const {
    const std::string name = Name(index);
    const std::string bytes = ReadWholeFile(name);
    return container_ == "png" ? DecodePng(bytes, name) : DecodePpm(bytes, name);
  }

  std::string path_, container_;
  bool numbered_;
  long long first_ = 0;
  StreamInfo info_;
};

class PictureWriter : public Writer {
 public:
  PictureWriter(const std::string& path, const std::string& container, const StreamInfo& info)
      : path_(path), container_(container), numbered_(IsNumberedName(path)), info_(info) {
    // Formats are told apart by address, so info.format must point to the object that
    // FormatByName() returns. ABGR is accepted for PNG but not for PPM, which has no alpha sample.
    const Format& rgb = FormatByName("RAW");
    const Format& rgba = FormatByName("ABGR");
    if (info.format != &rgb && (info.format != &rgba || container == "ppm")) {
      throw Error(path + ": pictures are written from " +
                  std::string(container == "ppm" ? "RAW" : "RAW or ABGR") + " frames");
    }
  }

  void Write(const std::vector<uint8_t>& frame) override {
    if (!numbered_ && !files_.empty()) {
      throw Error(path_ + ": holds one picture; name a numbered series (such as out_%04d." +
                  container_ + ") to write more");
    }
    Picture p;
    p.width = info_.width;
    p.height = info_.height;
    p.format = info_.format;
    p.pixels = frame;
    // The count of files so far is the next number, so an output series starts at 0 and the third
    // frame gets number 2.
    const std::string name =
        numbered_ ? Numbered(path_, static_cast<long long>(files_.size())) : path_;
    const std::string bytes = container_ == "png" ? EncodePng(p, name) : EncodePpm(p);
    files_.push_back(std::make_unique<OutputFile>(name));
    files_.back()->Write(bytes.data(), bytes.size());
    files_.back()->Close();
  }

  void Commit() override {
    for (auto& f : files_) f->Commit();
  }

 private:
  std::string path_, container_;
  bool numbered_;
  StreamInfo info_;
  // One entry per written frame. Dropping the writer before Commit() drops them all, and with them
  // their temporary files.
  std::vector<std::unique_ptr<OutputFile>> files_;
};

}  // namespace

// For "out_%04d.png", p is 4 and i stops at 7 on the 'd', so i - p is 3 and the name passes. The
// limit of 4 allows up to three width digits; "%1234d" and "a%d_%d" count as ordinary names.
bool IsNumberedName(const std::string& path) {
  const size_t p = path.find('%');
  if (p == std::string::npos) return false;
  size_t i = p + 1;
  while (i < path.size() && path[i] >= '0' && path[i] <= '9') ++i;
  // Exactly one conversion, a decimal one, and no other '%'.
  return i < path.size() && path[i] == 'd' && i - p <= 4 && path.find('%', i) == std::string::npos;
}

Picture DecodePng(const std::string& bytes, const std::string& name) {
  SpngContext ctx(0);
  spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size());
  // Refuse pictures whose pixels would not fit the library's sizes before decoding.
  spng_set_image_limits(ctx.get(), kMaxSide, kMaxSide);
  // Both limits are 64 MiB: one for a single chunk, one for the chunk data kept in memory. They
  // are set before spng_get_ihdr(), the first call here that parses the buffer.
  spng_set_chunk_limits(ctx.get(), 1 << 26, 1 << 26);
  spng_ihdr ihdr;
  int rc = spng_get_ihdr(ctx.get(), &ihdr);
  if (rc != 0) throw Error(name + ": PNG: " + spng_strerror(rc));
  if (ihdr.bit_depth != 8 || (ihdr.color_type != SPNG_COLOR_TYPE_TRUECOLOR &&
                              ihdr.color_type != SPNG_COLOR_TYPE_TRUECOLOR_ALPHA)) {
    throw Error(name + ": PNG: only 8-bit RGB and RGBA pictures are read (bit depth " +
                std::to_string(ihdr.bit_depth) + ", colour type " +
                std::to_string(ihdr.color_type) + ")");
  }
  const bool alpha = ihdr.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  const int fmt = alpha ? SPNG_FMT_RGBA8 : SPNG_FMT_RGB8;
  size_t size = 0;
  rc = spng_decoded_image_size(ctx.get(), fmt, &size);
  if (rc != 0) throw Error(name + ": PNG: " + spng_strerror(rc));
  Picture p;
  p.width = static_cast<int>(ihdr.width);
  p.height = static_cast<int>(ihdr.height);
  // ABGR stores R, G, B, A in memory, the order SPNG_FMT_RGBA8 delivers, so the pixels need no
  // reordering.
  p.format = &FormatByName(alpha ? "ABGR" : "RAW");
  p.pixels.resize(size);
  rc = spng_decode_image(ctx.get(), p.pixels.data(), size, fmt, 0);
  if (rc != 0) throw Error(name + ": PNG: " + spng_strerror(rc));
  return p;
}

std::string EncodePng(const Picture& picture, const std::string& name) {
  SpngContext ctx(SPNG_CTX_ENCODER);
  spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
  // Zeroed fields select the standard compression and filter methods and no interlacing.
  spng_ihdr ihdr = {};
  ihdr.width = static_cast<uint32_t>(picture.width);
  ihdr.height = static_cast<uint32_t>(picture.height);
  ihdr.bit_depth = 8;
  ihdr.color_type =
      picture.format->alpha ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
  spng_set_ihdr(ctx.get(), &ihdr);
  int rc = spng_encode_image(ctx.get(), picture.pixels.data(), picture.pixels.size(), SPNG_FMT_PNG,
                             SPNG_ENCODE_FINALIZE);
  if (rc != 0) throw Error(name + ": PNG: " + spng_strerror(rc));
  size_t len = 0;
  // With SPNG_ENCODE_TO_BUFFER the caller owns the returned buffer and must release it with
  // free(), so it is copied into a string first.
  void* buf = spng_get_png_buffer(ctx.get(), &len, &rc);
  if (buf == nullptr) throw Error(name + ": PNG: " + spng_strerror(rc));
  std::string out(static_cast<const char*>(buf), len);
  free(buf);
  return out;
}

Picture DecodePpm(const std::string& bytes, const std::string& name) {
  // "P6", width, height, maximum value, each after white space (comments from '#' to the
  // end of the line), then one white-space byte and the samples.
  size_t pos = 0;
  auto skip_space = [&] {
    while (pos < bytes.size()) {
      if (bytes[pos] == '#') {
        while (pos < bytes.size() && bytes[pos] != '\n') ++pos;
      } else if (isspace(static_cast<unsigned char>(bytes[pos]))) {
        ++pos;
      } else {
        break;
      }
    }
  };
  // Skips white space and comments, then takes at most 9 digits, so v stays below 1000000000. It
  // advances the shared pos, so the calls must follow the order of the fields.
  auto number = [&](const char* field) {
    skip_space();
    long long v = 0;
    size_t digits = 0;
    while (pos < bytes.size() && isdigit(static_cast<unsigned char>(bytes[pos])) && digits < 9) {
      v = v * 10 + (bytes[pos++] - '0');
      ++digits;
    }
    if (digits == 0) throw Error(name + ": PPM: " + field + ": not a number");
    return v;
  };
  if (bytes.compare(0, 2, "P6") != 0) throw Error(name + ": PPM: not a binary PPM (P6)");
  pos = 2;
  const long long w = number("width"), h = number("height"), maxval = number("maximum value");
  if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
    throw Error(name + ": PPM: size " + std::to_string(w) + "x" + std::to_string(h) +
                " out of range");
  }
  if (maxval != 255) throw Error(name + ": PPM: only 8-bit samples (maximum value 255) are read");
  if (pos >= bytes.size() || !isspace(static_cast<unsigned char>(bytes[pos]))) {
    throw Error(name + ": PPM: no white space before the samples");
  }
  // Just one byte is skipped: a first sample of 10 or 32 looks like white space and must not be
  // swallowed.
  ++pos;
  // The largest size, 32768x32768, needs 3221225472 bytes, which does not fit an int, hence the
  // 64-bit arithmetic.
  const uint64_t need = static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * 3;
  if (bytes.size() - pos < need) {
    throw Error(name + ": PPM: truncated (got " + std::to_string(bytes.size() - pos) + " of " +
                std::to_string(need) + " bytes)");
  }
  Picture p;
  p.width = static_cast<int>(w);
  p.height = static_cast<int>(h);
  p.format = &FormatByName("RAW");
  p.pixels.assign(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                  bytes.begin() + static_cast<std::ptrdiff_t>(pos + need));
  return p;
}

// Expects RAW pixels, which PictureWriter's constructor ensures for PPM. A 2x1 picture gives an
// 11-byte header and 6 sample bytes.
std::string EncodePpm(const Picture& picture) {
  std::string out =
      "P6\n" + std::to_string(picture.width) + " " + std::to_string(picture.height) + "\n255\n";
  out.append(reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size());
  return out;
}

std::unique_ptr<Reader> OpenPictureReader(const std::string& path, const std::string& container,
                                          const RawHints& hints) {
  return std::make_unique<PictureReader>(path, container, hints);
}

std::unique_ptr<Writer> OpenPictureWriter(const std::string& path, const std::string& container,
                                          const StreamInfo& info) {
  return std::make_unique<PictureWriter>(path, container, info);
}

}  // namespace qv::cli
