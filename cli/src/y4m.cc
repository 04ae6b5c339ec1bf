// YUV4MPEG2 reader and writer.
#include "cli/src/y4m.h"

#include <stdlib.h>
#include <string.h>

#include "cli/src/error.h"
#include "cli/src/output_file.h"

namespace qv::cli {
namespace {

// Reads and writes YUV4MPEG2 from front to back: one header line, then a FRAME line and a fixed
// number of bytes per frame. The header is parsed first, because its size and chroma tag give
// frame_bytes, on which the rest depends. A stream that can seek is also measured and its frames
// counted on opening; otherwise the count stays -1 and the end is found by reading. The reader has
// no Skip() of its own, so the inherited one reads the frame and drops it. The writer puts out the
// header when constructed.
constexpr char kMagic[] = "YUV4MPEG2";
constexpr size_t kMaxLine = 4096;  // longer header or FRAME lines are refused
constexpr int kMaxSide = 32768;    // the library's scalers take sides up to this

// One row maps a C tag to a format name. Reading goes from tag to format; writing takes the first
// row with the format, so I420 becomes 420jpeg unless an input tag is kept.
struct ChromaRow {
  const char* tag;
  const char* format;
};
// Every 4:2:0 siting stores the same bytes; the tag is kept and passed on.
const ChromaRow kChroma[] = {
    {"420jpeg", "I420"}, {"420mpeg2", "I420"}, {"420paldv", "I420"}, {"420", "I420"},
    {"422", "I422"},     {"444", "I444"},      {"mono", "I400"},     {"420p10", "I010"},
};

// Accepts digits only, no sign or blank. At most 9 of them keep the value under 1000000000, so
// atoi() cannot overflow an int.
bool ParseInt(const std::string& s, int* out) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  *out = atoi(s.c_str());
  return true;
}

// On failure out may be half filled: "30:x" sets num to 30 and returns false, so callers must
// refuse the value.
bool ParseRatio(const std::string& s, Ratio* out) {
  const size_t colon = s.find(':');
  return colon != std::string::npos && ParseInt(s.substr(0, colon), &out->num) &&
         ParseInt(s.substr(colon + 1), &out->den);
}

// Returns true only when a newline was found, which is dropped. On false, a line of kMaxLine bytes
// is reported as too long and a shorter one means the stream ended; the constructor picks its
// message by this.
bool GetLine(std::istream& in, std::string* line) {
  line->clear();
  char c;
  while (in.get(c)) {
    if (c == '\n') return true;
    if (line->size() >= kMaxLine) return false;
    line->push_back(c);
  }
  return false;
}

class Y4mReader : public Reader {
 public:
  Y4mReader(std::unique_ptr<std::istream> in, const std::string& file, bool seekable)
      : in_(std::move(in)), file_(file) {
    std::string line;
    if (!GetLine(*in_, &line)) {
      throw Error(file_ +
                  ": header: " + (line.size() >= kMaxLine ? "line too long" : "no header line"));
    }
    info_ = ParseY4mHeader(line, file_);
    // Needs frame_bytes from the parsed header and a position just after the header line.
    if (seekable) info_.frames = CountFrames();
  }

  const StreamInfo& info() const override { return info_; }

  // Takes the frame where the stream stands; index only serves the messages, so calls must go in
  // order.
  bool Read(long long index, std::vector<uint8_t>* frame) override {
    if (!FrameLine(index)) return false;
    // A header may promise more than the stream holds: check before taking the memory.
    if (size_ >= 0) {
      const std::streamoff left = size_ - static_cast<std::streamoff>(in_->tellg());
      if (left >= 0 && static_cast<uint64_t>(left) < info_.frame_bytes) {
        throw FrameError(file_, index,
                         "truncated (got " + std::to_string(left) + " of " +
                             std::to_string(info_.frame_bytes) + " bytes)");
      }
    }
    frame->resize(info_.frame_bytes);
    in_->read(reinterpret_cast<char*>(frame->data()), static_cast<std::streamsize>(frame->size()));
    const uint64_t got = static_cast<uint64_t>(in_->gcount());
    // For a stream that cannot seek, this is where a short frame shows.
    if (got != info_.frame_bytes) {
      throw FrameError(file_, index,
                       "truncated (got " + std::to_string(got) + " of " +
                           std::to_string(info_.frame_bytes) + " bytes)");
    }
    return true;
  }

 private:
  // Reads the "FRAME" line before frame `index`; false at a clean end of the stream.
  bool FrameLine(long long index) {
    if (in_->peek() == std::char_traits<char>::eof()) return false;
    std::string line;
    const bool complete = GetLine(*in_, &line);
    // FRAME may be followed by a space and parameters, which are ignored; "FRAMES" is refused.
    if (line.compare(0, 5, "FRAME") != 0 || (line.size() > 5 && line[5] != ' ')) {
      throw FrameError(file_, index,
                       "expected a FRAME line (the header's size does not match "
                       "the data)");
    }
    if (!complete) throw FrameError(file_, index, "truncated FRAME line");
    return true;
  }

  // Whole frames in the stream: walks the FRAME lines by seeking over the frames, then
  // returns to the first one.
  long long CountFrames() {
    const std::streamoff start = in_->tellg();
    in_->seekg(0, std::ios::end);
    const std::streamoff size = in_->tellg();
    size_ = size;
    long long n = 0;
    std::streamoff pos = start;
    std::string line;
    while (pos < size) {
      in_->seekg(pos);
      if (!GetLine(*in_, &line) || line.compare(0, 5, "FRAME") != 0) break;
      pos = static_cast<std::streamoff>(in_->tellg()) +
            static_cast<std::streamoff>(info_.frame_bytes);
      // With 6-byte frames, a first FRAME line at 50 and a size of 80, pos goes to 62, 74 and 86.
      // The last passes the end, so n is 2, but Read() still meets that partial frame and throws.
      if (pos > size) break;
      ++n;
    }
    // GetLine() may have hit the end, and seekg() does nothing on a failed stream, so the flags
    // are cleared first.
    in_->clear();
    in_->seekg(start);
    return n;
  }

  std::unique_ptr<std::istream> in_;
  std::string file_;
  StreamInfo info_;
  std::streamoff size_ = -1;  // bytes in the stream, when it can seek
};

class Y4mWriter : public Writer {
 public:
  Y4mWriter(const std::string& path, const StreamInfo& info) : out_(path) {
    const std::string header = Y4mHeaderLine(info);
    out_.Write(header.data(), header.size());
  }
  void Write(const std::vector<uint8_t>& frame) override {
    out_.Write("FRAME\n", 6);
    out_.Write(frame.data(), frame.size());
  }
  void Commit() override { out_.Commit(); }

 private:
  OutputFile out_;
};

}  // namespace

StreamInfo ParseY4mHeader(const std::string& line, const std::string& file) {
  const std::string where = file + ": header: ";
  // sizeof counts the terminating zero, hence the - 1. The magic must end the line or be followed
  // by a space, so "YUV4MPEG2x" is refused.
  if (line.compare(0, sizeof(kMagic) - 1, kMagic) != 0 ||
      (line.size() > sizeof(kMagic) - 1 && line[sizeof(kMagic) - 1] != ' ')) {
    throw Error(where + "not a YUV4MPEG2 stream");
  }
  StreamInfo info;
  info.container = "y4m";
  // Holds when the header has no C tag.
  info.chroma_tag = "420jpeg";
  bool have_w = false, have_h = false;
  size_t pos = sizeof(kMagic) - 1;
  while (pos < line.size()) {
    if (line[pos] == ' ') {
      ++pos;
      continue;
    }
    // The last tag may have no space after it: find() then gives npos and min() cuts it to the
    // line's end. "W640" yields the tag W and the value "640".
    const size_t end = std::min(line.find(' ', pos), line.size());
    const char tag = line[pos];
    const std::string value = line.substr(pos + 1, end - pos - 1);
    pos = end;
    switch (tag) {
      case 'W':
        if (!ParseInt(value, &info.width) || info.width < 1 || info.width > kMaxSide) {
          throw Error(where + "W: bad width '" + value + "'");
        }
        have_w = true;
        break;
      case 'H':
        if (!ParseInt(value, &info.height) || info.height < 1 || info.height > kMaxSide) {
          throw Error(where + "H: bad height '" + value + "'");
        }
        have_h = true;
        break;
      case 'F':
        if (!ParseRatio(value, &info.rate) || info.rate.num <= 0 || info.rate.den <= 0) {
          throw Error(where + "F: bad frame rate '" + value + "'");
        }
        break;
      case 'A':
        // 0:0 stands for unknown and passes; 0:1 and 1:0 are refused.
        if (!ParseRatio(value, &info.aspect) ||
            ((info.aspect.num == 0) != (info.aspect.den == 0))) {
          throw Error(where + "A: bad aspect ratio '" + value + "'");
        }
        break;
      case 'I':
        if (value.size() != 1 || strchr("ptbm?", value[0]) == nullptr) {
          throw Error(where + "I: bad interlacing '" + value + "'");
        }
        info.interlace = value[0];
        break;
      case 'C':
        info.chroma_tag = value;
        break;
      case 'X':
        // Each comment keeps its leading " X", so Y4mHeaderLine() can append the whole string as
        // it is.
        info.y4m_comments += " X" + value;
        break;
      default:
        break;  // tags of later versions are ignored, as the format asks
    }
  }
  if (!have_w || !have_h) throw Error(where + (have_w ? "H" : "W") + ": missing");
  for (const ChromaRow& c : kChroma) {
    if (info.chroma_tag == c.tag) info.format = &FormatByName(c.format);
  }
  if (info.format == nullptr) {
    throw Error(where + "C: unsupported chroma form '" + info.chroma_tag + "'");
  }
  info.frame_bytes = FrameBytes(*info.format, info.width, info.height);
  if (info.frame_bytes == 0) throw Error(where + "W, H: frame too large");
  return info;
}

const char* Y4mChromaTag(const Format& f) {
  for (const ChromaRow& c : kChroma) {
    if (strcmp(c.format, f.name) == 0) return c.tag;
  }
  return "";
}

// A 640x480 I420 stream at 30:1 with the other fields at their defaults gives "YUV4MPEG2 W640 H480
// F30:1 Ip A0:0 C420jpeg" and a newline.
std::string Y4mHeaderLine(const StreamInfo& info) {
  std::string s =
      std::string(kMagic) + " W" + std::to_string(info.width) + " H" + std::to_string(info.height);
  const Ratio rate = info.rate.num > 0 && info.rate.den > 0 ? info.rate : Ratio{25, 1};
  s += " F" + std::to_string(rate.num) + ":" + std::to_string(rate.den);
  s += std::string(" I") + (info.interlace == 0 ? 'p' : info.interlace);
  s += " A" + std::to_string(info.aspect.num) + ":" + std::to_string(info.aspect.den);
  // A 4:2:0 input's siting tag is kept; otherwise the format's own tag.
  const Format& i420 = FormatByName("I420");
  const bool keep =
      info.format == &i420 && !info.chroma_tag.empty() && info.chroma_tag.compare(0, 3, "420") == 0;
  s += " C" + (keep ? info.chroma_tag : std::string(Y4mChromaTag(*info.format)));
  return s + info.y4m_comments + "\n";
}

std::unique_ptr<Reader> OpenY4mReader(std::unique_ptr<std::istream> in, const std::string& file,
                                      bool seekable) {
  return std::make_unique<Y4mReader>(std::move(in), file, seekable);
}

std::unique_ptr<Writer> OpenY4mWriter(const std::string& path, const StreamInfo& info) {
  // An empty tag means no row of kChroma has the format. It is refused before the writer is
  // constructed, so no output is started.
  if (*Y4mChromaTag(*info.format) == '\0') {
    throw Error(path + ": Y4M holds I420, I422, I444, I400 and I010 frames, not " +
                info.format->name + " (use --to)");
  }
  return std::make_unique<Y4mWriter>(path, info);
}

}  // namespace qv::cli
