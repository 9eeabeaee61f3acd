#include "platform/paint.h"

#include <algorithm>

namespace platform {

using core::Color;
using core::PixelRect;

namespace {

SDL_Rect sdl(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

Uint32 mapped(SDL_Surface* s, Color c) { return SDL_MapRGB(s->format, c.r, c.g, c.b); }

void fill(SDL_Surface* s, int x, int y, int w, int h, Color c) {
  if (w <= 0 || h <= 0) return;
  SDL_Rect r{x, y, w, h};
  SDL_FillRect(s, &r, mapped(s, c));
}

// Each layer is cut at the client area and, where asked, at its own rectangle.
class Clip {
 public:
  Clip(SDL_Surface* s, const PixelRect& r) : s_(s) {
    SDL_GetClipRect(s, &saved_);
    SDL_Rect want = sdl(r);
    SDL_Rect cut{};
    SDL_IntersectRect(&saved_, &want, &cut);
    SDL_SetClipRect(s, &cut);
  }
  ~Clip() { SDL_SetClipRect(s_, &saved_); }
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

 private:
  SDL_Surface* s_;
  SDL_Rect saved_{};
};

}  // namespace

base::Result<Painter> Painter::open(std::span<const unsigned char> font, const core::Density& density,
                                    PictureLayer& pictures) {
  SDL_RWops* rw = SDL_RWFromConstMem(font.data(), static_cast<int>(font.size()));
  const auto dpi = static_cast<unsigned>(density.dpi());
  FontPtr f(rw ? TTF_OpenFontDPIRW(rw, 1, core::kLabelEmTwips / 20, dpi, dpi) : nullptr);
  if (!f) return base::Failure{std::string("cannot load the built-in font: ") + TTF_GetError()};
  return Painter(std::move(f), pictures);
}

SDL_Surface* Painter::text(const std::string& s, Color c) {
  const Uint32 key = static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b;
  auto [it, fresh] = texts_.try_emplace({s, key});
  if (fresh) it->second.reset(TTF_RenderUTF8_Blended(font_.get(), s.c_str(), SDL_Color{c.r, c.g, c.b, 255}));
  return it->second.get();
}

void drawGlyphs(SDL_Surface* target, SDL_Surface* glyphs, const PixelRect& rect) {
  Clip clip(target, rect);
  SDL_Rect dst{rect.x, rect.y, glyphs->w, glyphs->h};
  SDL_BlitSurface(glyphs, nullptr, target, &dst);
}

void Painter::drawButton(SDL_Surface* target, const PixelRect& r, ButtonLook look) {
  constexpr Color kWhite{255, 255, 255};
  constexpr Color kLight{223, 223, 223};
  constexpr Color kShadow{128, 128, 128};
  constexpr Color kDark{0, 0, 0};
  const int x0 = r.x;
  const int y0 = r.y;
  const int x1 = r.x + r.w - 1;
  const int y1 = r.y + r.h - 1;
  fill(target, r.x, r.y, r.w, r.h, core::kTeal);
  if (look.pressed) {
    // Sunken: a dark frame with the shadow just inside it at the top and left.
    fill(target, x0, y0, r.w, 1, kDark);
    fill(target, x0, y1, r.w, 1, kDark);
    fill(target, x0, y0, 1, r.h, kDark);
    fill(target, x1, y0, 1, r.h, kDark);
    fill(target, x0 + 1, y0 + 1, r.w - 2, 1, kShadow);
    fill(target, x0 + 1, y0 + 1, 1, r.h - 2, kShadow);
  } else {
    // Raised: light from the top left, two steps of shadow at the bottom right.
    fill(target, x0, y0, r.w - 1, 1, kWhite);
    fill(target, x0, y0, 1, r.h - 1, kWhite);
    fill(target, x0 + 1, y0 + 1, r.w - 3, 1, kLight);
    fill(target, x0 + 1, y0 + 1, 1, r.h - 3, kLight);
    fill(target, x0, y1, r.w, 1, kDark);
    fill(target, x1, y0, 1, r.h, kDark);
    fill(target, x0 + 1, y1 - 1, r.w - 2, 1, kShadow);
    fill(target, x1 - 1, y0 + 1, 1, r.h - 2, kShadow);
  }
  {
    // The dotted focus rectangle, moved with the face when pressed: the
    // button never loses the focus.
    const int shift = look.pressed ? 1 : 0;
    const int fx0 = x0 + 3 + shift;
    const int fy0 = y0 + 3 + shift;
    const int fx1 = x1 - 3 + shift;
    const int fy1 = y1 - 3 + shift;
    for (int x = fx0; x <= fx1; x += 2) {
      fill(target, x, fy0, 1, 1, kDark);
      fill(target, x, fy1, 1, 1, kDark);
    }
    for (int y = fy0; y <= fy1; y += 2) {
      fill(target, fx0, y, 1, 1, kDark);
      fill(target, fx1, y, 1, 1, kDark);
    }
  }
}

void Painter::paint(SDL_Surface* target, const DrawList& list) {
  // A window manager that ignores the fixed size may make the window larger
  // than the board: the board stays at the top left, and the rest shows the
  // window's own colour.
  const PixelRect board = list.client;
  const auto window = std::find_if(list.items.begin(), list.items.end(),
                                   [](const DrawItem& i) { return i.what == DrawItem::What::WindowColor; });
  const core::Color around = window != list.items.end() ? window->color : core::kWindowBackground;
  fill(target, board.w, 0, target->w - board.w, target->h, around);
  fill(target, 0, board.h, board.w, target->h - board.h, around);
  Clip client(target, board);
  for (const DrawItem& item : list.items) {
    switch (item.what) {
      case DrawItem::What::WindowColor: {
        // Only where the sky does not reach: at 96 dpi that is nowhere, and
        // a full fill would be a wasted 2 MB write on every frame.
        const PixelRect& r = item.rect;
        const PixelRect sky = core::intersect(pictures_.backgroundRect(), r);
        fill(target, sky.x + sky.w, r.y, r.x + r.w - (sky.x + sky.w), r.h, item.color);
        fill(target, r.x, sky.y + sky.h, sky.w, r.y + r.h - (sky.y + sky.h), item.color);
        break;
      }
      case DrawItem::What::Sky: pictures_.drawBackground(target); break;
      case DrawItem::What::Photograph: pictures_.drawPhotograph(target, item.photograph, item.rect); break;
      case DrawItem::What::Label:
        if (SDL_Surface* glyphs = text(item.text, item.color)) drawGlyphs(target, glyphs, item.rect);
        break;
      case DrawItem::What::Button: drawButton(target, item.rect, item.look); break;
    }
  }
  for (std::size_t slot = 0; slot < list.spent.size(); ++slot) {
    if (list.spent[slot]) pictures_.release(slot);
  }
}

}  // namespace platform
