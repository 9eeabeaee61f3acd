// Paints a frame of Form1 onto any SDL surface: the window's, or an
// offscreen one in the tests.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "core/form.h"
#include "platform/picture_layer.h"

namespace platform {

using core::ButtonLook;
using core::DrawItem;
using core::Form1;
using core::PixelRect;

// Puts rendered glyphs at the rectangle's top-left corner on one line, cut at
// the rectangle and at the target's clip rectangle: never wrapped or shrunk.
void drawGlyphs(SDL_Surface* target, SDL_Surface* glyphs, const core::PixelRect& rect);

class Painter {
 public:
  // Opens the label font at the form's density: 36 pt, so a 48-pixel em at
  // 96 dpi. TTF_Init must have run. `font` must outlive the painter.
  Painter(std::span<const unsigned char> font, const core::Density& density, platform::PictureLayer& pictures);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  bool ok() const { return font_ != nullptr; }

  // Paints the whole client area, layer by layer as the form lists them.
  void paint(SDL_Surface* target, const Form1& form);

 private:
  SDL_Surface* text(const std::string& s, core::Color c);
  void drawLabel(SDL_Surface* target, const Form1& form, const DrawItem& item);
  void drawButton(SDL_Surface* target, const core::PixelRect& r, ButtonLook look);

  TTF_Font* font_ = nullptr;
  platform::PictureLayer& pictures_;
  // Rendered once per text and colour: 17 syllables in two colours and the
  // seven whole words at most.
  std::map<std::pair<std::string, Uint32>, platform::SurfacePtr> texts_;
};

}  // namespace platform
