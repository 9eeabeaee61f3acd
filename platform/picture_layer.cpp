/*
 * Wraps decoded pictures in SDL surfaces that borrow their pixels, and draws them. The sky is
 * scaled once, at construction, only when the density differs from the reference one. A second
 * copy in the target's format is made on first draw if the formats differ. Each photograph slot
 * caches one stretched copy, kept until the box size or target format changes or release() drops
 * it.
 */
#include "platform/picture_layer.h"

namespace platform {

namespace {

// The linear stretch works on 32-bit pixels only; decoded for the window, the
// pictures are in this format already.
constexpr Uint32 kWork = SDL_PIXELFORMAT_XRGB8888;

// `s` in the working format: itself, or a converted copy held in `keep`.
SDL_Surface* inWorkFormat(SDL_Surface* s, SurfacePtr& keep) {
  // Already XRGB8888: returned as is, with nothing copied. Otherwise `keep` owns the converted
  // copy, and a failed conversion gives null.
  if (s->format->format == kWork) return s;
  keep.reset(SDL_ConvertSurfaceFormat(s, kWork, 0));
  return keep.get();
}

// `src` stretched to w x h with smoothing, in the working format.
SurfacePtr stretch(SDL_Surface* src, int w, int h) {
  SurfacePtr converted;
  SDL_Surface* wide = inWorkFormat(src, converted);
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kWork));
  // A failed conversion, allocation or stretch gives null. Any converted copy is freed on return
  // either way.
  if (!wide || !out || SDL_SoftStretchLinear(wide, nullptr, out.get(), nullptr) != 0) return nullptr;
  return out;
}

}  // namespace

SurfacePtr surfaceOf(const DecodedPicture& p) {
  // RGB layout is read as 3 bytes per pixel; any other layout is read as 32-bit XRGB8888, with the
  // picture's own pitch.
  const bool rgb = p.layout() == decode::Layout::RGB;
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(p.data()), p.width(), p.height(),
                                                       rgb ? 24 : 32, p.pitch(),
                                                       rgb ? Uint32{SDL_PIXELFORMAT_RGB24} : kWork));
}

PictureLayer::PictureLayer(const BoardPictures& pictures, const core::Density& density)
    : photos_(pictures.photographs) {
  const DecodedPicture& sky = pictures.sky;
  sky_ = surfaceOf(sky);
  if (!sky_ || density.twipsPerPixel == core::kReferenceTwipsPerPixel) return;
  sky_ = stretch(sky_.get(), density.scaled(sky.width()), density.scaled(sky.height()));
}

void PictureLayer::drawBackground(SDL_Surface* target) {
  SDL_Surface* sky = sky_.get();
  if (sky && sky->format->format != target->format->format) {
    // The copy is remade only when the target's format changes, so later frames reuse it.
    if (!skyForTarget_ || skyForTarget_->format->format != target->format->format) {
      skyForTarget_.reset(SDL_ConvertSurfaceFormat(sky, target->format->format, 0));
    }
    sky = skyForTarget_.get();
  }
  if (!sky) return;
  SDL_Rect dst{0, 0, sky->w, sky->h};
  SDL_BlitSurface(sky, nullptr, target, &dst);
}

SDL_Surface* PictureLayer::stretched(std::size_t slot, const PixelRect& box, Uint32 format) {
  SurfacePtr& cached = stretched_[slot];
  // A hit needs the same size and format: a box that grows by one pixel forces a fresh stretch
  // from the decoded pixels.
  if (cached && cached->w == box.w && cached->h == box.h && cached->format->format == format) return cached.get();
  cached.reset();
  SurfacePtr src = surfaceOf(photos_[slot]);
  // An empty box leaves the cache empty and draws nothing, so the next call tries again.
  if (!src || box.w <= 0 || box.h <= 0) return nullptr;
  SurfacePtr out = stretch(src.get(), box.w, box.h);
  // Converted once to the target's format, so each frame's blit needs no conversion.
  if (out && format != kWork) out.reset(SDL_ConvertSurfaceFormat(out.get(), format, 0));
  cached = std::move(out);
  return cached.get();
}

void PictureLayer::drawPhotograph(SDL_Surface* target, std::size_t slot, const PixelRect& box) {
  SDL_Surface* s = stretched(slot, box, target->format->format);
  if (!s) return;
  SDL_Rect dst{box.x, box.y, box.w, box.h};
  SDL_BlitSurface(s, nullptr, target, &dst);
}

void PictureLayer::release(std::size_t slot) { stretched_[slot].reset(); }

}  // namespace platform
