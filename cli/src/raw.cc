// Raw frame files.
#include "cli/src/raw.h"

#include <errno.h>
#include <string.h>

#include <fstream>

#include "cli/src/error.h"
#include "cli/src/output_file.h"

namespace qv::cli {
namespace {

// Treats a file as frames of one fixed size laid end to end, with nothing in it to say what they
// are. Size and format come from the hints, and the frame count from the file's length on opening.
// Read() and Skip() both move the one stream position and use index only for the end check and
// messages, so frames must be asked for in order from 0. The writer adds no header and passes each
// frame's bytes to its OutputFile.
class RawReader : public Reader {
 public:
  RawReader(const std::string& path, const RawHints& hints)
      : in_(path, std::ios::binary), file_(path) {
    if (!in_) throw Error(path + ": cannot open: " + strerror(errno));
    if (hints.width <= 0 || hints.height <= 0) {
      throw Error(path + ": raw frames need --size WxH");
    }
    if (hints.format == nullptr) throw Error(path + ": raw frames need --format");
    info_.container = "raw";
    info_.width = hints.width;
    info_.height = hints.height;
    info_.format = hints.format;
    if (hints.rate.num > 0) info_.rate = hints.rate;
    info_.frame_bytes = FrameBytes(*hints.format, hints.width, hints.height);
    // A result of 0 marks a frame that is too large; it must be refused before the modulo and
    // division below.
    if (info_.frame_bytes == 0) throw Error(path + ": --size: frame too large");
    in_.seekg(0, std::ios::end);
    const uint64_t size = static_cast<uint64_t>(in_.tellg());
    in_.seekg(0);
    // With 12-byte frames, 36 bytes give 3 frames and 40 bytes are refused. An empty file passes
    // with 0 frames.
    if (size % info_.frame_bytes != 0) {
      throw Error(path + ": length " + std::to_string(size) + " is not a whole number of frames (" +
                  std::to_string(info_.frame_bytes) + " bytes each for " + hints.format->name +
                  " " + std::to_string(hints.width) + "x" + std::to_string(hints.height) + ")");
    }
    info_.frames = static_cast<long long>(size / info_.frame_bytes);
  }

  const StreamInfo& info() const override { return info_; }

  bool Read(long long index, std::vector<uint8_t>* frame) override {
    if (index >= info_.frames) return false;
    frame->resize(info_.frame_bytes);
    in_.read(reinterpret_cast<char*>(frame->data()), static_cast<std::streamsize>(frame->size()));
    if (static_cast<uint64_t>(in_.gcount()) != info_.frame_bytes) {
      throw FrameError(file_, index, "read failed");
    }
    return true;
  }

  bool Skip(long long index) override {
    if (index >= info_.frames) return false;
    // Seeks from the current position, so that the next Read() starts at the following frame.
    in_.seekg(static_cast<std::streamoff>(info_.frame_bytes), std::ios::cur);
    return true;
  }

 private:
  std::ifstream in_;
  std::string file_;
  StreamInfo info_;
};

class RawWriter : public Writer {
 public:
  explicit RawWriter(const std::string& path) : out_(path) {}
  void Write(const std::vector<uint8_t>& frame) override { out_.Write(frame.data(), frame.size()); }
  void Commit() override { out_.Commit(); }

 private:
  OutputFile out_;
};

}  // namespace

std::unique_ptr<Reader> OpenRawReader(const std::string& path, const RawHints& hints) {
  return std::make_unique<RawReader>(path, hints);
}

std::unique_ptr<Writer> OpenRawWriter(const std::string& path) {
  return std::make_unique<RawWriter>(path);
}

}  // namespace qv::cli
