// Still pictures: PNG (8-bit RGB or RGBA) and PPM (binary, 8-bit), one file per frame. A
// name holding a printf-style number (%d, %04d) is a numbered series.
#ifndef QV_CLI_PICTURE_H_
#define QV_CLI_PICTURE_H_

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "cli/src/stream.h"

namespace qv::cli {

struct Picture {
  int width = 0, height = 0;
  const Format* format = nullptr;  // RAW (R, G, B) or ABGR (R, G, B, A)
  std::vector<uint8_t> pixels;
};

// Decoders and encoders of one picture in memory; `name` is used in messages.
Picture DecodePng(const std::string& bytes, const std::string& name);
std::string EncodePng(const Picture& picture, const std::string& name);
Picture DecodePpm(const std::string& bytes, const std::string& name);
std::string EncodePpm(const Picture& picture);

bool IsNumberedName(const std::string& path);
std::unique_ptr<Reader> OpenPictureReader(const std::string& path, const std::string& container,
                                          const RawHints& hints);
std::unique_ptr<Writer> OpenPictureWriter(const std::string& path, const std::string& container,
                                          const StreamInfo& info);

}  // namespace qv::cli

#endif
