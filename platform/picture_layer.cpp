#include "platform/picture_layer.h"

namespace platform {

namespace {

// A surface that borrows the decoded pixels, without copying them.
SurfacePtr view(const DecodedPicture& p) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(p.rgb.data()), p.width, p.height, 24,
                                                       p.width * 3, SDL_PIXELFORMAT_RGB24));
}

}  // namespace

PictureLayer::PictureLayer(const DecodedPicture& background, const std::array<DecodedPicture, 7>& photos)
    : background_(background), photos_(photos) {}

void PictureLayer::drawBackground(SDL_Surface* target) {
  if (!backgroundSurface_ || backgroundSurface_->format->format != target->format->format) {
    SurfacePtr src = view(background_);
    if (!src) return;
    backgroundSurface_.reset(SDL_ConvertSurfaceFormat(src.get(), target->format->format, 0));
    if (!backgroundSurface_) return;
  }
  SDL_Rect dst{0, 0, background_.width, background_.height};
  SDL_BlitSurface(backgroundSurface_.get(), nullptr, target, &dst);
}

SDL_Surface* PictureLayer::stretched(int word, const PixelRect& box, Uint32 format) {
  SurfacePtr& cached = stretched_[static_cast<std::size_t>(word - 1)];
  if (cached && cached->w == box.w && cached->h == box.h && cached->format->format == format) return cached.get();
  cached.reset();
  SurfacePtr src = view(photos_[static_cast<std::size_t>(word - 1)]);
  if (!src || box.w <= 0 || box.h <= 0) return nullptr;
  // The linear stretch works on 32-bit pixels only.
  constexpr Uint32 kWork = SDL_PIXELFORMAT_XRGB8888;
  SurfacePtr wide(SDL_ConvertSurfaceFormat(src.get(), kWork, 0));
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, kWork));
  if (!wide || !out || SDL_SoftStretchLinear(wide.get(), nullptr, out.get(), nullptr) != 0) return nullptr;
  if (format != kWork) out.reset(SDL_ConvertSurfaceFormat(out.get(), format, 0));
  cached = std::move(out);
  return cached.get();
}

void PictureLayer::drawPhotograph(SDL_Surface* target, int word, const PixelRect& box) {
  SDL_Surface* s = stretched(word, box, target->format->format);
  if (!s) return;
  SDL_Rect dst{box.x, box.y, box.w, box.h};
  SDL_BlitSurface(s, nullptr, target, &dst);
}

void PictureLayer::release(int word) { stretched_[static_cast<std::size_t>(word - 1)].reset(); }

}  // namespace platform
