// What a container says about its frames, and the reader and writer interfaces every
// container (Y4M, raw, PNG/PPM pictures) implements.
#ifndef QV_CLI_STREAM_H_
#define QV_CLI_STREAM_H_

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "cli/src/formats.h"

namespace qv::cli {

struct Ratio {
  int num = 0, den = 0;  // 0:0 is unknown
};

struct StreamInfo {
  std::string container;  // "y4m", "raw", "png", "ppm"
  int width = 0, height = 0;
  const Format* format = nullptr;
  Ratio rate{25, 1};
  Ratio aspect{0, 0};
  char interlace = 'p';
  std::string chroma_tag;    // the Y4M C tag, "" when the container has none
  std::string y4m_comments;  // X tags of a Y4M header, passed on to a Y4M output
  long long frames = -1;     // -1 when unknown without reading everything
  uint64_t frame_bytes = 0;  // bytes of one frame in the format
};

class Reader {
 public:
  virtual ~Reader() = default;
  virtual const StreamInfo& info() const = 0;
  // Reads frame `index` (the frames are read in order) into `frame` (resized to
  // frame_bytes); false at the end of the stream; throws Error for a bad frame.
  virtual bool Read(long long index, std::vector<uint8_t>* frame) = 0;
  // Skips frames without converting them; false when the stream ends first.
  virtual bool Skip(long long index) {
    std::vector<uint8_t> scratch;
    return Read(index, &scratch);
  }
};

class Writer {
 public:
  virtual ~Writer() = default;  // without Commit(), nothing is left behind
  virtual void Write(const std::vector<uint8_t>& frame) = 0;
  virtual void Commit() = 0;  // renames the finished output into place
};

// Raw frames need --size and --format; the other containers say so themselves (and refuse
// a --size or --format that disagrees).
struct RawHints {
  int width = 0, height = 0;
  const Format* format = nullptr;
  Ratio rate{0, 0};
};

// Chooses the container by the file name: .y4m, .png, .ppm (a name with %d, %04d, ... is a
// numbered series), anything else raw; "-" is a Y4M stream on stdin or stdout.
std::unique_ptr<Reader> OpenReader(const std::string& path, const RawHints& hints);
std::unique_ptr<Writer> OpenWriter(const std::string& path, const StreamInfo& info);
std::string ContainerOf(const std::string& path);

}  // namespace qv::cli

#endif
