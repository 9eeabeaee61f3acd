// Paints a frame of the game window, as its draw list describes it, onto any
// SDL surface: the window's, or an offscreen one in the tests.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "base/failure.h"
#include "core/draw_list.h"
#include "platform/picture_layer.h"

namespace platform {

using core::ButtonLook;
using core::DrawItem;
using core::DrawList;
using core::PixelRect;

// Puts rendered glyphs at the rectangle's top-left corner on one line, cut at
// the rectangle and at the target's clip rectangle: never wrapped or shrunk.
void drawGlyphs(SDL_Surface* target, SDL_Surface* glyphs, const core::PixelRect& rect);

class Painter {
 public:
  // Opens the label font at the density: 36 pt, so a 48-pixel em at 96 dpi.
  // TTF_Init must have run. `font` and `pictures` must outlive the painter.
  static base::Result<Painter> open(std::span<const unsigned char> font, const core::Density& density,
                                    PictureLayer& pictures);

  // Paints the whole client area, layer by layer as the list gives them, and
  // lets go of what the spent photographs kept.
  void paint(SDL_Surface* target, const DrawList& list);

 private:
  struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
  };
  using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

  Painter(FontPtr font, PictureLayer& pictures) : font_(std::move(font)), pictures_(pictures) {}

  SDL_Surface* text(const std::string& s, core::Color c);
  void drawButton(SDL_Surface* target, const core::PixelRect& r, ButtonLook look);

  FontPtr font_;
  PictureLayer& pictures_;
  // Rendered once per text and colour: 17 syllables in two colours and the
  // seven whole words at most. Closed before the font.
  std::map<std::pair<std::string, Uint32>, SurfacePtr> texts_;
};

}  // namespace platform
