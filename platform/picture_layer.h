// Draws the decoded pictures with SDL: the sky at its natural size, a
// photograph stretched to its box.
#pragma once

#include <SDL.h>

#include <array>
#include <memory>

#include "core/layout.h"
#include "decode/pictures.h"

namespace platform {

using core::PixelRect;
using decode::DecodedPicture;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class PictureLayer {
 public:
  // `photos` is indexed by word number - 1. The pictures must outlive this.
  PictureLayer(const DecodedPicture& background, const std::array<DecodedPicture, 7>& photos);

  // One picture pixel on one screen pixel from the top-left corner, cut at
  // the target's clip rectangle.
  void drawBackground(SDL_Surface* target);
  // Where drawBackground() covers the target.
  PixelRect backgroundRect() const { return {0, 0, background_.width, background_.height}; }

  // Stretched to `box` in both directions independently, with a smoothing
  // filter, cut at the target's clip rectangle. The stretched copy is made the
  // first time a word's photograph shows, never per frame.
  void drawPhotograph(SDL_Surface* target, int word, const PixelRect& box);

  // A cleared word's photograph never shows again, so its stretched copy,
  // nearly 2 MB, can go.
  void release(int word);

 private:
  SDL_Surface* stretched(int word, const PixelRect& box, Uint32 format);

  const DecodedPicture& background_;
  const std::array<DecodedPicture, 7>& photos_;
  SurfacePtr backgroundSurface_;  // in the target's format
  std::array<SurfacePtr, 7> stretched_;
};

}  // namespace platform
