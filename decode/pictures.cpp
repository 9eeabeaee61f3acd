#include "decode/pictures.h"

#include <turbojpeg.h>

namespace decode {

namespace {

using Handle = std::unique_ptr<void, int (*)(tjhandle)>;

Handle decoder() { return Handle(tjInitDecompress(), tjDestroy); }

DecodeResult decodeWith(tjhandle tj, std::span<const unsigned char> bytes, Layout layout) {
  DecodeResult result;
  if (!tj) {
    result.error = "cannot start the JPEG decoder";
    return result;
  }
  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colorspace = 0;
  if (bytes.empty() || tjDecompressHeader3(tj, bytes.data(), static_cast<unsigned long>(bytes.size()), &width, &height,
                                           &subsampling, &colorspace) != 0) {
    result.error = bytes.empty() ? "no data" : tjGetErrorStr2(tj);
    return result;
  }
  DecodedPicture& p = result.picture;
  p.width = width;
  p.height = height;
  p.layout = layout;
  p.pixels.resize(static_cast<std::size_t>(p.pitch()) * static_cast<std::size_t>(height));
  const int format = layout == Layout::RGB ? TJPF_RGB : TJPF_BGRX;
  if (tjDecompress2(tj, bytes.data(), static_cast<unsigned long>(bytes.size()), p.data(), width, p.pitch(), height,
                    format, TJFLAG_STOPONWARNING) != 0) {
    result.error = tjGetErrorStr2(tj);
    result.picture = {};
  }
  return result;
}

}  // namespace

std::array<std::uint8_t, 3> DecodedPicture::rgbAt(int x, int y) const {
  const std::uint8_t* p = data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch()) +
                          static_cast<std::size_t>(x * bytesPerPixel(layout));
  if (layout == Layout::RGB) return {p[0], p[1], p[2]};
  return {p[2], p[1], p[0]};
}

DecodeResult decodeJpeg(std::span<const unsigned char> bytes, Layout layout) {
  const Handle tj = decoder();
  return decodeWith(tj.get(), bytes, layout);
}

Pictures decodeAll(std::span<const StoredPicture, 8> stored, Layout background, Layout photos) {
  Pictures out;
  const Handle tj = decoder();
  for (std::size_t i = 0; i < stored.size(); ++i) {
    DecodeResult r = decodeWith(tj.get(), stored[i].bytes, i == 0 ? background : photos);
    if (!r.ok()) {
      out.error = "cannot decode the built-in picture " + std::string(stored[i].file) + ": " + r.error;
      return out;
    }
    (i == 0 ? out.background : out.photos[i - 1]) = std::move(r.picture);
  }
  return out;
}

}  // namespace decode
