// The real executable in a real X server, driven with XTest input.
// gtest first: Xlib's macros (None, Bool, Status) would break its templates.
#include <gtest/gtest.h>
// clang-format off
#include <X11/Xutil.h>
#include <X11/keysym.h>
// clang-format on
#include <SDL.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>

#include "assets/assets.h"
#include "core/words.h"
#include "ink.h"
#include "platform/picture_layer.h"
#include "x_session.h"

namespace {

using core::Color;
using core::El;
using core::inClient;
using core::PixelRect;
using onscreen::eventually;
using onscreen::Session;
using testing_support::isDark;
using testing_support::isRed;
using namespace std::chrono_literals;

int countIf(const std::vector<Color>& px, bool (*pred)(Color)) {
  return static_cast<int>(std::count_if(px.begin(), px.end(), pred));
}

bool endedWithZero(Session& s) {
  const auto st = s.game().waitExit(3s);
  return st && WIFEXITED(*st) && WEXITSTATUS(*st) == 0;
}

TEST(OnScreen, WindowHasItsSizeTitleAndFixedSize) {
  Session s;
  XWindowAttributes wa;
  ASSERT_TRUE(XGetWindowAttributes(s.screen().dpy(), s.window(), &wa));
  EXPECT_EQ(wa.width, 816);
  EXPECT_EQ(wa.height, 590);
  EXPECT_EQ(s.screen().title(s.window()), "   ");
  XSizeHints hints{};
  long supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints(s.screen().dpy(), s.window(), &hints, &supplied));
  ASSERT_TRUE(hints.flags & PMinSize);
  ASSERT_TRUE(hints.flags & PMaxSize);
  EXPECT_EQ(hints.min_width, 816);
  EXPECT_EQ(hints.max_width, 816);
  EXPECT_EQ(hints.min_height, 590);
  EXPECT_EQ(hints.max_height, 590);
  EXPECT_EQ(s.screen().iconSize(s.window()), (std::pair<long, long>{32, 32}));
  // Centred on the 1024 x 768 screen.
  EXPECT_EQ(s.originX(), (1024 - 816) / 2);
  EXPECT_EQ(s.originY(), (768 - 590) / 2);
}

TEST(OnScreen, SeventeenSyllablesAreDrawnWhereTheTablePutsThem) {
  // Whatever the command line says.
  Session s({}, {"--help", "-geometry", "100x100", "Img1.jpg"});
  for (const auto& item : core::kLayout) {
    if (item.syllable == 0) continue;
    const auto px = s.grab(inClient(item.el));
    EXPECT_GT(countIf(px, isDark), 150) << item.name;
    EXPECT_EQ(countIf(px, isRed), 0) << item.name;
  }
  // Nothing in the caption's rectangle but the sky (its last row is id52's).
  const auto caption = s.grab({8, 8, 377, 56});
  EXPECT_EQ(countIf(caption, isDark), 0);
}

TEST(OnScreen, EveryWayOfEndingEndsAtOnceWithStatusZero) {
  struct Way {
    const char* what;
    void (*act)(Session&);
  };
  const Way ways[] = {
      {"Enter", [](Session& s) { s.screen().key(s.window(), XK_Return); }},
      {"keypad Enter", [](Session& s) { s.screen().key(s.window(), XK_KP_Enter); }},
      {"Space", [](Session& s) { s.screen().key(s.window(), XK_space); }},
      {"a click on the button", [](Session& s) { s.click(792, 568); }},
      {"closing through the window system", [](Session& s) { s.screen().requestClose(s.window()); }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    Session s;
    w.act(s);
    EXPECT_TRUE(endedWithZero(s)) << s.game().errors();
    EXPECT_EQ(s.game().errors(), "") << "nothing to say on a normal end";
  }
}

TEST(OnScreen, OtherKeysAndAPressDraggedOffTheButtonDoNotEnd) {
  Session s;
  s.screen().key(s.window(), XK_Tab);
  s.screen().key(s.window(), XK_Escape);
  s.moveTo(792, 568);
  s.screen().press();
  // Drawn pressed while held: the top-left edge is no longer lit.
  EXPECT_TRUE(eventually([&] { return s.grab({784, 560, 1, 1})[0] == Color{0, 0, 0}; }, 2s));
  s.moveTo(700, 500);
  s.screen().release();
  std::this_thread::sleep_for(600ms);
  EXPECT_TRUE(s.game().alive());
  EXPECT_EQ(s.grab({784, 560, 1, 1})[0], (Color{255, 255, 255}));
  s.screen().key(s.window(), XK_Return);
  EXPECT_TRUE(endedWithZero(s));
}

// The window is 816 x 590 pixels at 96 dpi; this point is on the screen,
// right of the window, where only the X server's hold on a pressed button
// brings the pointer's moves and the release to the game.
constexpr int kOffX = 850, kOffY = 300;

TEST(OnScreen, APressHeldOnTheButtonFollowsThePointerOffTheWindowAndBack) {
  Session s;
  ASSERT_LT(s.originX() + kOffX, 1024) << "the point must be on the screen";
  const auto pressedLook = [&] { return s.grab({784, 560, 1, 1})[0] == Color{0, 0, 0}; };
  const auto raisedLook = [&] { return s.grab({784, 560, 1, 1})[0] == Color{255, 255, 255}; };
  s.moveTo(792, 568);
  s.screen().press();
  ASSERT_TRUE(eventually(pressedLook, 2s));
  s.moveTo(kOffX, kOffY);
  EXPECT_TRUE(eventually(raisedLook, 2s)) << "raised while the pointer is off it";
  s.moveTo(792, 568);
  EXPECT_TRUE(eventually(pressedLook, 2s)) << "pressed again when it comes back";
  s.moveTo(kOffX, kOffY);
  s.screen().release();
  std::this_thread::sleep_for(600ms);
  EXPECT_TRUE(s.game().alive()) << "a release off the window is no click";
  EXPECT_TRUE(raisedLook());
  // Out and back in before the release: a click after all.
  s.moveTo(792, 568);
  s.screen().press();
  s.moveTo(kOffX, kOffY);
  EXPECT_TRUE(eventually(raisedLook, 2s));
  s.moveTo(792, 568);
  EXPECT_TRUE(eventually(pressedLook, 2s));
  s.screen().release();
  EXPECT_TRUE(endedWithZero(s));
}

TEST(OnScreen, APressOnASyllableReleasedOffTheWindowIsNoClick) {
  Session s;
  const auto [px, py] = s.strokeOf(El::id11);
  ASSERT_GE(px, 0);
  s.moveTo(px, py);
  s.screen().press();
  s.moveTo(kOffX, kOffY);
  s.screen().release();
  std::this_thread::sleep_for(800ms);
  EXPECT_FALSE(isRed(s.grab({px, py, 1, 1})[0]));
}

TEST(OnScreen, AClickOnASyllableWithoutAHandlerChangesNothing) {
  Session s;
  const PixelRect all{0, 0, 816, 590};
  const auto before = s.grab(all);
  s.clickEl(El::id12);
  std::this_thread::sleep_for(800ms);
  s.moveTo(2, 2);
  EXPECT_TRUE(s.grab(all) == before);
}

TEST(OnScreen, FindingAndClearingTheAwl) {
  Session s;
  const auto t0 = onscreen::Clock::now();
  s.clickEl(El::id11);
  s.moveTo(300, 500);  // keep the pointer off the labels
  const auto redNow = [&] {
    return countIf(s.grab(inClient(El::id11)), isRed) > 150 && countIf(s.grab(inClient(El::id12)), isRed) > 150;
  };
  const auto blackNow = [&] {
    return countIf(s.grab(inClient(El::id11)), isDark) > 150 && countIf(s.grab(inClient(El::id11)), isRed) == 0;
  };
  ASSERT_TRUE(eventually(redNow, 1500ms)) << "red about 300 ms after the click";
  ASSERT_TRUE(eventually(blackNow, 1500ms)) << "then black";
  ASSERT_TRUE(eventually(redNow, 1500ms)) << "then red again";
  // The reveal: the tree caption shows the word over a photograph, and the
  // syllables' places no longer show them.
  const auto revealed = [&] {
    return countIf(s.grab(inClient(El::id11)), isRed) == 0 && countIf(s.grab({8, 8, 377, 57}), isDark) > 300;
  };
  ASSERT_TRUE(eventually(revealed, 4s));
  const auto elapsed = onscreen::Clock::now() - t0;
  EXPECT_GT(elapsed, 2500ms);
  EXPECT_LT(elapsed, 4500ms);
  const auto photo = s.grab(inClient(El::id11));

  s.click(400, 300);
  s.moveTo(2, 2);
  // Word 1 is gone: where its syllables were, only the sky; others are back.
  ASSERT_TRUE(eventually([&] { return countIf(s.grab({8, 8, 377, 57}), isDark) == 0; }, 2s));
  EXPECT_TRUE(eventually([&] { return countIf(s.grab(inClient(El::id21)), isDark) > 150; }, 2s));
  EXPECT_EQ(countIf(s.grab(inClient(El::id11)), isDark), 0);
  EXPECT_EQ(countIf(s.grab(inClient(El::id12)), isDark), 0);
  EXPECT_EQ(countIf(s.grab(inClient(El::id12)), isRed), 0);
  EXPECT_NE(s.grab(inClient(El::id11)), photo);
  EXPECT_TRUE(s.game().alive());
}

TEST(OnScreen, TheLayoutFollowsTheDesktopsDensityAndFitsTheScreen) {
  // A desktop states its density in the resource database (Xft.dpi). The
  // screen here is 1024 x 768, with no window manager.
  struct Case {
    const char* dpi;
    int twipsPerPixel;  // what the window is laid out at
    int width, height;
  };
  const Case cases[] = {
      {"72", 20, 612, 442},
      {"96", 15, 816, 590},
      {"120", 12, 1020, 737},
      {"144", 12, 1020, 737},  // 1224 x 885 would not fit: the largest density that does
  };
  onscreen::Screen root(Session::sharedDisplay());
  struct Reset {
    onscreen::Screen& r;
    ~Reset() { r.setResources(""); }
  } reset{root};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    root.setResources(std::string("Xcursor.size:\t24\nXft.dpi:\t") + c.dpi + "\n");
    const core::Density d{c.twipsPerPixel};
    Session s(d);
    XWindowAttributes wa;
    ASSERT_TRUE(XGetWindowAttributes(s.screen().dpy(), s.window(), &wa));
    EXPECT_EQ(wa.width, c.width);
    EXPECT_EQ(wa.height, c.height);
    EXPECT_GE(s.originX(), 0);
    EXPECT_GE(s.originY(), 0);
    EXPECT_LE(s.originX() + wa.width, 1024);
    EXPECT_LE(s.originY() + wa.height, 768);
    // The sky covers the whole window: its own colour shows nowhere.
    const auto all = s.grab({0, 0, c.width, c.height});
    EXPECT_EQ(std::count(all.begin(), all.end(), core::kWindowBackground), 0);
    // Syllables where the layout puts them at this density, and they work.
    const PixelRect shi = inClient(El::id11, d);
    EXPECT_GT(countIf(s.grab(shi), isDark), 100);
    s.clickEl(El::id11);
    s.moveTo(c.width / 2, c.height - 2);
    EXPECT_TRUE(eventually([&] { return countIf(s.grab(shi), isRed) > 100; }, 2s));
    // The exit button is on the screen and ends the game.
    s.clickEl(El::Command1);
    EXPECT_TRUE(endedWithZero(s)) << s.game().errors();
  }
}

TEST(OnScreen, AWindowMadeLargerShowsTheBoardAtTheTopLeftAndTheWindowsColourAround) {
  // What a window manager that ignores the fixed size does, e.g. on maximise.
  Session s;
  XResizeWindow(s.screen().dpy(), s.window(), 900, 660);
  XSync(s.screen().dpy(), False);
  const auto around = [&] {
    const auto right = s.grab({816, 0, 84, 660});
    const auto below = s.grab({0, 590, 816, 70});
    return std::count(right.begin(), right.end(), core::kWindowBackground) == 84 * 660 &&
           std::count(below.begin(), below.end(), core::kWindowBackground) == 816 * 70;
  };
  EXPECT_TRUE(eventually(around, 3s));
  EXPECT_GT(countIf(s.grab(inClient(El::id11)), isDark), 150);
  // Nothing out there reacts.
  s.click(880, 650);
  s.click(400, 640);
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(s.game().alive());
  EXPECT_TRUE(around());
}

TEST(OnScreen, ARevealShowsThePhotographStretchedWithTheWordAndTheButton) {
  // What the screen should show: the built-in photograph of "ПАССАТИЖИ",
  // stretched to Img6's box as the game stretches it.
  const auto pictures = platform::decodeBoardPictures(decode::Layout::RGB);
  ASSERT_TRUE(pictures.ok()) << pictures.failure().what;
  platform::PictureLayer layer(*pictures);
  platform::SurfacePtr expected(SDL_CreateRGBSurfaceWithFormat(0, 816, 590, 32, SDL_PIXELFORMAT_XRGB8888));
  const core::Density d;
  layer.drawPhotograph(expected.get(), core::wordSlot(6), d.pixels(core::layoutOf(El::Img6).rect));
  auto want = [&](int x, int y) {
    Uint32 v = static_cast<const Uint32*>(expected->pixels)[y * expected->pitch / 4 + x];
    Color c;
    SDL_GetRGB(v, expected->format, &c.r, &c.g, &c.b);
    return c;
  };

  Session s;
  s.clickEl(El::id61);
  s.moveTo(700, 30);
  const std::pair<int, int> points[] = {{400, 300}, {100, 500}, {700, 100}, {813, 589}, {500, 80}, {20, 300}};
  const auto showing = [&] {
    for (const auto& [x, y] : points) {
      if (s.grab({x, y, 1, 1})[0] != want(x, y)) return false;
    }
    return true;
  };
  ASSERT_TRUE(eventually(showing, 5s));
  // The word in the corner, over the photograph.
  EXPECT_GT(countIf(s.grab({8, 8, 377, 57}), isDark), 400);
  // The button on top.
  EXPECT_EQ(s.grab({792, 568, 1, 1})[0], core::kTeal);
  // The strip at the right edge still shows the sky, not the photograph.
  const auto [r, g, b] = pictures->sky.rgbAt(815, 300);
  EXPECT_EQ(s.grab({815, 300, 1, 1})[0], (Color{r, g, b}));
}

TEST(OnScreen, APressLandsWhereItIsMadeAfterAGrabbedPointerMove) {
  // Another client (a window manager dragging a window, a menu) holds the
  // pointer while it moves: the game sees no motion, only the press after.
  Session s;
  s.moveTo(20, 450);
  std::this_thread::sleep_for(200ms);
  onscreen::Screen other(Session::sharedDisplay());
  ASSERT_EQ(XGrabPointer(other.dpy(), DefaultRootWindow(other.dpy()), False, ButtonPressMask | PointerMotionMask,
                         GrabModeAsync, GrabModeAsync, 0, 0, CurrentTime),
            GrabSuccess);
  XSync(other.dpy(), False);
  const PixelRect lob = inClient(El::id21);
  s.moveTo(lob.x + lob.w / 2, lob.y + lob.h / 2);
  XUngrabPointer(other.dpy(), CurrentTime);
  XSync(other.dpy(), False);
  std::this_thread::sleep_for(100ms);
  s.screen().press();
  s.screen().release();
  EXPECT_TRUE(eventually([&] { return countIf(s.grab(lob), isRed) > 150; }, 2s)) << "ЛОБ starts blinking";
}

TEST(OnScreen, WithoutADisplayItSaysSoAndFails) {
  onscreen::Game game("");
  const auto st = game.waitExit(10s);
  ASSERT_TRUE(st) << "it must not wait for a display that never comes";
  EXPECT_TRUE(WIFEXITED(*st));
  EXPECT_NE(WEXITSTATUS(*st), 0);
  const std::string err = game.errors();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("display"), std::string::npos) << err;
}

}  // namespace
