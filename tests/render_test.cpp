// Frames painted offscreen with SDL's software path, without any display.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "assets/assets.h"
#include "form_driver.h"
#include "ink.h"
#include "platform/paint.h"

namespace {

using core::Color;
using core::El;
using core::PixelRect;
using testing_support::Driver;

// Plain, easily told apart colours instead of the real pictures.
constexpr Color kSky{90, 160, 230};
// Seven colours, one per word slot. SetUp gives photograph i the colour kPhoto[i], and the
// photograph test looks a word's colour up through core::wordSlot.
constexpr Color kPhoto[7] = {{250, 240, 10}, {10, 240, 250}, {240, 10, 250}, {20, 200, 20},
                             {200, 120, 20}, {120, 20, 200}, {20, 120, 200}};

// Fills the buffer three bytes at a time, so it relies on bytes() holding packed RGB triples whose
// count is a multiple of three.
decode::DecodedPicture solid(int w, int h, Color c) {
  decode::DecodedPicture p(w, h, decode::Layout::RGB);
  const std::span<std::uint8_t> px = p.bytes();
  for (std::size_t i = 0; i < px.size(); i += 3) {
    px[i] = c.r;
    px[i + 1] = c.g;
    px[i + 2] = c.b;
  }
  return p;
}

// Fonts are set up once per suite, while pictures are rebuilt before every test, so a test that
// rewrites pictures_.sky leaves the others untouched.
class Render : public ::testing::Test {
 protected:
  // TTF_Init must succeed before Painter::open or TTF_OpenFontDPIRW can be used.
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }

  void SetUp() override {
    // The sky is larger than the 816 by 590 client seen at the default density.
    pictures_.sky = solid(824, 604, kSky);
    // Each photograph differs in size (100+i by 80+i) as well as in colour.
    for (int i = 0; i < 7; ++i) pictures_.photographs[static_cast<std::size_t>(i)] = solid(100 + i, 80 + i, kPhoto[i]);
  }

  // Paints the driver's form onto `s`, or a fresh surface of the client's size.
  platform::SurfacePtr paint(Driver& d, platform::SurfacePtr s = nullptr) {
    // The client size follows the density: for example 816x590 at 15 twips per pixel and 1020x737
    // at 12.
    const PixelRect client = d.form.client();
    // A surface is allocated only when the caller passes none. XRGB8888 gives four bytes per
    // pixel, which `at` depends on.
    if (!s) s.reset(SDL_CreateRGBSurfaceWithFormat(0, client.w, client.h, 32, SDL_PIXELFORMAT_XRGB8888));
    platform::PictureLayer layer(pictures_, d.form.density());
    // EXPECT rather than ASSERT: if opening fails, painting is skipped and the surface is returned
    // unpainted.
    base::Result<platform::Painter> painter = platform::Painter::open(assets::font(), d.form.density(), layer);
    EXPECT_TRUE(painter.ok());
    if (painter) painter->paint(s.get(), d.form.drawList());
    return s;
  }

  // Reads the 32-bit pixel at byte x*4 of row y*pitch and decodes it through the surface's format.
  // Nothing checks bounds, so x and y must lie inside the surface.
  static Color at(SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 v = 0;
    std::memcpy(&v, row + x * 4, 4);
    Color c;
    SDL_GetRGB(v, s->format, &c.r, &c.g, &c.b);
    return c;
  }

  // Each true predicate adds one. The rectangle must lie wholly inside the surface.
  static int count(SDL_Surface* s, const PixelRect& r, const std::function<bool(Color)>& pred) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x) n += pred(at(s, x, y));
    }
    return n;
  }

  // Handed to PictureLayer on every paint, so a change made after SetUp shows on the next paint.
  platform::BoardPictures pictures_;
};

using core::inClient;
using testing_support::isDark;

// Every pixel that is neither sky nor part of the button must fall inside some label with a
// nonzero syllable. Each such label must also hold more than 150 dark pixels.
TEST_F(Render, GlyphsStayInsideTheirLabels) {
  Driver d;
  platform::SurfacePtr s = paint(d);
  const PixelRect button = inClient(El::Command1);
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      if (at(s.get(), x, y) == kSky || button.contains(x, y)) continue;
      bool inLabel = false;
      for (const auto& item : core::kLayout) {
        inLabel = inLabel || (item.syllable > 0 && inClient(item.el).contains(x, y));
      }
      ASSERT_TRUE(inLabel) << "ink outside every label at " << x << "," << y;
    }
  }
  for (const auto& item : core::kLayout) {
    if (item.syllable == 0) continue;
    EXPECT_GT(count(s.get(), inClient(item.el), isDark), 150) << item.name;
  }
  // The empty caption draws nothing, not even a box (its last row is id52's).
  EXPECT_EQ(count(s.get(), {8, 8, 377, 56}, [](Color c) { return c != kSky; }), 0);
}

TEST_F(Render, TextTooWideIsCutAtTheRightEdgeNotWrapped) {
  TTF_Font* font = TTF_OpenFontDPIRW(SDL_RWFromConstMem(assets::font().data(), static_cast<int>(assets::font().size())),
                                     1, 36, 96, 96);
  ASSERT_NE(font, nullptr);
  platform::SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, "ПАССАТИЖИ ПАССАТИЖИ", {0, 0, 0, 255}));
  TTF_CloseFont(font);
  platform::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 400, 200, 32, SDL_PIXELFORMAT_XRGB8888));
  SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, 255, 255, 255));
  // The rectangle spans x 20..169 and y 20..76.
  const PixelRect rect{20, 20, 150, 57};
  platform::drawGlyphs(s.get(), glyphs.get(), rect);
  const auto ink = [](Color c) { return c != Color{255, 255, 255}; };
  // Columns 170..399 lie right of the rectangle's last column, 169.
  EXPECT_EQ(count(s.get(), {170, 0, 230, 200}, ink), 0) << "nothing right of the rectangle";
  // Rows 77..199 lie below the rectangle's last row, 76.
  EXPECT_EQ(count(s.get(), {0, 77, 400, 123}, ink), 0) << "no second line";
  // The rectangle's last ten columns, 160..169, must carry ink.
  EXPECT_GT(count(s.get(), {160, 20, 10, 57}, ink), 20) << "the letters run on to the edge, not shrunk";
}

// At the default density the button sits at 784,560 and measures 17 by 16. It is bevelled white at
// the top left and black at the bottom right.
TEST_F(Render, TheButtonIsTealRaisedAndCarriesAFocusMark) {
  Driver d;
  platform::SurfacePtr s = paint(d);
  const PixelRect b = inClient(El::Command1);
  EXPECT_EQ(b, (PixelRect{784, 560, 17, 16}));
  EXPECT_GT(count(s.get(), b, [](Color c) { return c == core::kTeal; }), 60);
  EXPECT_EQ(at(s.get(), b.x, b.y), (Color{255, 255, 255})) << "lit from the top left";
  EXPECT_EQ(at(s.get(), b.x + b.w - 1, b.y + b.h - 1), (Color{0, 0, 0}));
  // The dotted focus rectangle three pixels in.
  EXPECT_EQ(at(s.get(), b.x + 3, b.y + 3), (Color{0, 0, 0}));
  // One pixel to the right is teal again, which shows the focus mark is dotted.
  EXPECT_EQ(at(s.get(), b.x + 4, b.y + 3), core::kTeal);
  // Held down, the light edge goes.
  d.form.mousePress(790, 565, core::MouseButton::Primary, 0);
  s = paint(d);
  EXPECT_EQ(at(s.get(), b.x, b.y), (Color{0, 0, 0}));
}

TEST_F(Render, APhotographCoversTheSkyExceptImg6sStrip) {
  for (const core::WordEntry& row : core::kWords) {
    SCOPED_TRACE(row.wholeWord);
    Driver d;
    d.click(row.starterLabel);
    // 3000 ms is ten ticks of 300 ms, the tick on which the picture appears.
    d.advanceBy(3000);
    ASSERT_TRUE(d.visible(row.pictureBox));
    platform::SurfacePtr s = paint(d);
    const Color photo = kPhoto[core::wordSlot(row.number)];
    const PixelRect client = d.form.client();
    const int sky = count(s.get(), client, [](Color c) { return c == kSky; });
    // Img6 leaves the two columns x 814..815 uncovered. Equal counts mean sky shows nowhere else;
    // the strip holds at most 2*590 = 1180 sky pixels.
    if (row.pictureBox == El::Img6) {
      EXPECT_EQ(sky, count(s.get(), {814, 0, 2, 590}, [](Color c) { return c == kSky; }));
      EXPECT_GT(sky, 2 * 500) << "the strip shows the sky";
      EXPECT_EQ(at(s.get(), 813, 300), photo);
    } else {
      EXPECT_EQ(sky, 0);
      // 815,589 is the bottom-right pixel of the 816x590 client.
      EXPECT_EQ(at(s.get(), 815, 589), photo);
    }
    // The word stands over the photograph's corner, the button stays on top.
    EXPECT_GT(count(s.get(), {8, 8, 377, 57}, isDark), 300);
    EXPECT_GT(count(s.get(), inClient(El::Command1), [](Color c) { return c == core::kTeal; }), 60);
  }
}

TEST_F(Render, TheSkyCoversTheWindowAtEveryDensity) {
  struct Case {
    int twipsPerPixel, width, height;
  };
  // Sizes scale from 816x590 at 15 twips per pixel and are truncated: for example 590*15/12 =
  // 737.5 becomes 737, and 590*15/20 = 442.5 becomes 442.
  for (const Case c : {Case{15, 816, 590}, Case{12, 1020, 737}, Case{10, 1224, 885}, Case{20, 612, 442}}) {
    SCOPED_TRACE(c.twipsPerPixel);
    Driver d(core::Density{c.twipsPerPixel});
    platform::SurfacePtr s = paint(d);
    ASSERT_EQ(s->w, c.width);
    ASSERT_EQ(s->h, c.height);
    EXPECT_EQ(count(s.get(), d.form.client(), [](Color x) { return x == core::kWindowBackground; }), 0);
    EXPECT_EQ(at(s.get(), c.width - 1, c.height - 1), kSky);
  }
}

TEST_F(Render, At96DpiTheSkyIsDrawnPixelForPixel) {
  // A sky in which every pixel differs from its neighbours.
  for (int y = 0; y < 604; ++y) {
    for (int x = 0; x < 824; ++x) {
      // Rows are 824*3 bytes with no padding. The casts wrap each value mod 256, so neighbouring
      // pixels differ.
      const std::size_t i = static_cast<std::size_t>((y * 824 + x) * 3);
      pictures_.sky.data()[i] = static_cast<std::uint8_t>(x * 7);
      pictures_.sky.data()[i + 1] = static_cast<std::uint8_t>(y * 5);
      pictures_.sky.data()[i + 2] = static_cast<std::uint8_t>(x + y);
    }
  }
  Driver d;
  platform::SurfacePtr s = paint(d);
  // Matching values show that one sky pixel lands on one surface pixel at the default density,
  // including at the client's far corner.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{815, 589}, std::pair{400, 300}, std::pair{13, 571}}) {
    const auto [r, g, b] = pictures_.sky.rgbAt(x, y);
    EXPECT_EQ(at(s.get(), x, y), (Color{r, g, b})) << x << "," << y;
  }
}

TEST_F(Render, AtTwelveTwipsAPixelLabelsGrow) {
  Driver d(core::Density{12});
  platform::SurfacePtr s = paint(d);
  // "ШИ": cap height is about 0.72 em, 43 pixels of a 60-pixel em.
  const PixelRect shi = inClient(El::id11, d.form.density());
  int top = -1;
  int bottom = -1;
  for (int y = shi.y; y < shi.y + shi.h; ++y) {
    // Records the first and last rows of the label that hold any dark pixel. The ink height is
    // bottom - top + 1.
    if (count(s.get(), {shi.x, y, shi.w, 1}, isDark) > 0) {
      if (top < 0) top = y;
      bottom = y;
    }
  }
  EXPECT_NEAR(bottom - top + 1, 43, 2);
}

TEST_F(Render, AWindowMadeLargerKeepsTheBoardAtTheTopLeft) {
  Driver d;
  const PixelRect client = d.form.client();
  platform::SurfacePtr s(
      SDL_CreateRGBSurfaceWithFormat(0, client.w + 200, client.h + 100, 32, SDL_PIXELFORMAT_XRGB8888));
  // Pre-filling with black means the window background must be painted by the painter itself.
  SDL_FillRect(s.get(), nullptr, 0);  // what an unpainted window shows: black
  s = paint(d, std::move(s));
  const auto window = [](Color c) { return c == core::kWindowBackground; };
  // The right band covers full height, including the bottom-right corner. The next line counts
  // only the band under the client, so nothing is counted twice.
  EXPECT_EQ(count(s.get(), {client.w, 0, 200, client.h + 100}, window), 200 * (client.h + 100));
  EXPECT_EQ(count(s.get(), {0, client.h, client.w, 100}, window), client.w * 100);
  EXPECT_EQ(count(s.get(), client, window), 0);
  EXPECT_EQ(at(s.get(), 0, 0), kSky);
}

}  // namespace
