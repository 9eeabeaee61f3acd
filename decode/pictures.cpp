/*
 * Decodes JPEG data with TurboJPEG into DecodedPicture buffers: decodeWith reads the frame header
 * for the size, allocates the picture, then decompresses straight into its pixels at the picture's
 * pitch. decodeJpeg makes a handle for one picture; decodeAll reuses one handle for every source
 * and stops at the first failure, naming that source.
 */
#include "decode/pictures.h"

#include <turbojpeg.h>

#include <string>

namespace decode {

namespace {

using Handle = std::unique_ptr<void, int (*)(tjhandle)>;

// The handle is destroyed with tjDestroy when it goes out of scope; a null handle from
// tjInitDecompress is turned into a failure in decodeWith.
Handle decoder() { return Handle(tjInitDecompress(), tjDestroy); }

base::Result<DecodedPicture> decodeWith(tjhandle tj, std::span<const unsigned char> bytes, Layout layout) {
  if (!tj) return base::Failure{"cannot start the JPEG decoder"};
  if (bytes.empty()) return base::Failure{"no data"};
  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colorspace = 0;
  const auto size = static_cast<unsigned long>(bytes.size());
  if (tjDecompressHeader3(tj, bytes.data(), size, &width, &height, &subsampling, &colorspace) != 0) {
    return base::Failure{tjGetErrorStr2(tj)};
  }
  DecodedPicture p(width, height, layout);
  const int format = layout == Layout::RGB ? TJPF_RGB : TJPF_BGRX;
  // TJFLAG_STOPONWARNING turns a warning, such as one about corrupt or truncated data, into a
  // failure, so a partly written picture is never returned.
  if (tjDecompress2(tj, bytes.data(), size, p.data(), width, p.pitch(), height, format, TJFLAG_STOPONWARNING) != 0) {
    return base::Failure{tjGetErrorStr2(tj)};
  }
  return p;
}

}  // namespace

DecodedPicture::DecodedPicture(int width, int height, Layout layout)
    : width_(width),
      height_(height),
      layout_(layout),
      pixels_(std::make_unique_for_overwrite<std::uint8_t[]>(size())) {}

std::array<std::uint8_t, 3> DecodedPicture::rgbAt(int x, int y) const {
  const std::uint8_t* p = data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch()) +
                          static_cast<std::size_t>(x * bytesPerPixel(layout_));
  if (layout_ == Layout::RGB) return {p[0], p[1], p[2]};
  // BGRX stores blue first, so the first and third bytes are swapped back.
  return {p[2], p[1], p[0]};
}

base::Result<DecodedPicture> decodeJpeg(std::span<const unsigned char> bytes, Layout layout) {
  const Handle tj = decoder();
  return decodeWith(tj.get(), bytes, layout);
}

base::Result<std::vector<DecodedPicture>> decodeAll(std::span<const Source> sources) {
  std::vector<DecodedPicture> out;
  out.reserve(sources.size());
  const Handle tj = decoder();
  for (const Source& s : sources) {
    base::Result<DecodedPicture> r = decodeWith(tj.get(), s.bytes, s.layout);
    if (!r) return r.failure().within("cannot decode the built-in picture " + std::string(s.name));
    out.push_back(*std::move(r));
  }
  return out;
}

}  // namespace decode
