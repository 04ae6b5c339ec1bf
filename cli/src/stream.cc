// Choosing the container of a file by its name.
#include "cli/src/stream.h"

#include <errno.h>
#include <string.h>

#include <fstream>
#include <iostream>

#include "cli/src/error.h"
#include "cli/src/picture.h"
#include "cli/src/raw.h"
#include "cli/src/y4m.h"

namespace qv::cli {

// Picks a container from the file name alone, not from the content, and opens the matching reader
// or writer. The text after the last dot is compared in lower case, so "CLIP.Y4M" is y4m, while
// "clip" and "clip.yuv" are raw. The raw and picture readers deal with the hints themselves; for
// Y4M, OpenReader() compares them once the header is parsed.
std::string ContainerOf(const std::string& path) {
  if (path == "-") return "y4m";  // pipes carry Y4M
  const size_t dot = path.rfind('.');
  std::string ext = dot == std::string::npos ? "" : path.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  if (ext == "y4m" || ext == "png" || ext == "ppm") return ext;
  return "raw";
}

std::unique_ptr<Reader> OpenReader(const std::string& path, const RawHints& hints) {
  const std::string container = ContainerOf(path);
  if (container == "raw") return OpenRawReader(path, hints);
  if (container != "y4m") return OpenPictureReader(path, container, hints);
  std::unique_ptr<Reader> reader;
  if (path == "-") {
    // The new istream shares std::cin's buffer without owning it. Passing false means no frames
    // are counted ahead, so info().frames stays -1.
    reader = OpenY4mReader(std::make_unique<std::istream>(std::cin.rdbuf()), "stdin", false);
  } else {
    auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*in) throw Error(path + ": cannot open: " + strerror(errno));
    reader = OpenY4mReader(std::move(in), path, true);
  }
  const StreamInfo& info = reader->info();
  // A hint width of 0 means no size was given, and nothing is compared.
  if (hints.width > 0 && (hints.width != info.width || hints.height != info.height)) {
    throw Error(path + ": --size " + std::to_string(hints.width) + "x" +
                std::to_string(hints.height) + " disagrees with the header's " +
                std::to_string(info.width) + "x" + std::to_string(info.height));
  }
  // Compares addresses, so equal formats must be the same object.
  if (hints.format != nullptr && hints.format != info.format) {
    throw Error(path + ": --format " + hints.format->name + " disagrees with the header's " +
                info.format->name);
  }
  return reader;
}

std::unique_ptr<Writer> OpenWriter(const std::string& path, const StreamInfo& info) {
  const std::string container = ContainerOf(path);
  if (container == "raw") return OpenRawWriter(path);
  if (container == "y4m") return OpenY4mWriter(path, info);
  return OpenPictureWriter(path, container, info);
}

}  // namespace qv::cli
