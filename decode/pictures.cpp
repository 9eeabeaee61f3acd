#include "decode/pictures.h"

#include <turbojpeg.h>

#include <memory>

namespace decode {

DecodeResult decodeJpeg(std::span<const unsigned char> bytes) {
  DecodeResult result;
  std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitDecompress(), tjDestroy);
  if (!tj) {
    result.error = "cannot start the JPEG decoder";
    return result;
  }
  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colorspace = 0;
  if (bytes.empty() || tjDecompressHeader3(tj.get(), bytes.data(), static_cast<unsigned long>(bytes.size()), &width,
                                           &height, &subsampling, &colorspace) != 0) {
    result.error = bytes.empty() ? "no data" : tjGetErrorStr2(tj.get());
    return result;
  }
  DecodedPicture& p = result.picture;
  p.width = width;
  p.height = height;
  p.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  if (tjDecompress2(tj.get(), bytes.data(), static_cast<unsigned long>(bytes.size()), p.rgb.data(), width, 0, height,
                    TJPF_RGB, TJFLAG_STOPONWARNING) != 0) {
    result.error = tjGetErrorStr2(tj.get());
    result.picture = {};
  }
  return result;
}

Pictures decodeAll(std::span<const StoredPicture, 8> stored) {
  Pictures out;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    DecodeResult r = decodeJpeg(stored[i].bytes);
    if (!r.ok()) {
      out.error = "cannot decode the built-in picture " + std::string(stored[i].file) + ": " + r.error;
      return out;
    }
    (i == 0 ? out.background : out.photos[i - 1]) = std::move(r.picture);
  }
  return out;
}

}  // namespace decode
