// Draws the decoded pictures with SDL: the sky from the top-left corner at the
// density's scale, a photograph stretched to its box.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>

#include "core/layout.h"
#include "decode/pictures.h"
#include "platform/board_pictures.h"

namespace platform {

using core::PixelRect;
using decode::DecodedPicture;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A surface that borrows the decoded pixels, without copying them.
SurfacePtr surfaceOf(const DecodedPicture& p);

class PictureLayer {
 public:
  // The pictures must outlive this. At 96 dpi the sky is drawn one picture
  // pixel on one screen pixel; at any other density it is scaled once, here,
  // with smoothing, so that it covers the window as it does at 96 dpi.
  explicit PictureLayer(const BoardPictures& pictures, const core::Density& density = {});

  // From the top-left corner, cut at the target's clip rectangle.
  void drawBackground(SDL_Surface* target);
  // Where drawBackground() covers the target.
  PixelRect backgroundRect() const { return sky_ ? PixelRect{0, 0, sky_->w, sky_->h} : PixelRect{}; }

  // The photograph of the word in `slot`, stretched to `box` in both
  // directions independently, with a smoothing filter, cut at the target's
  // clip rectangle. The stretched copy is made the first time the photograph
  // shows, never per frame.
  void drawPhotograph(SDL_Surface* target, std::size_t slot, const PixelRect& box);

  // A cleared word's photograph never shows again, so its stretched copy,
  // nearly 2 MB, can go.
  void release(std::size_t slot);

 private:
  SDL_Surface* stretched(std::size_t slot, const PixelRect& box, Uint32 format);

  const core::PerWord<DecodedPicture>& photos_;
  SurfacePtr sky_;           // at the density's scale, in the decoded or the working format
  SurfacePtr skyForTarget_;  // made once if the target's format differs from sky_'s
  core::PerWord<SurfacePtr> stretched_;
};

}  // namespace platform
