// Measures the game from outside, the way a player meets it, next to peers
// where there is one: start-up against feh, decoding against djpeg, memory,
// CPU at rest and while blinking, and the blink period read off the screen.
// Prints one table; asserts nothing.
#include <X11/keysym.h>
#include <sys/wait.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "assets/assets.h"
#include "decode/pictures.h"
#include "ink.h"
#include "platform/board_pictures.h"
#include "x_session.h"

namespace {

using core::Color;
using core::El;
using onscreen::Clock;
using onscreen::eventually;
using onscreen::Game;
using onscreen::Screen;
using onscreen::Xvfb;
using namespace std::chrono_literals;

constexpr int kRuns = 25;
// The game's window is centred on the 1024 x 768 screen.
constexpr int kOx = (1024 - 816) / 2;
constexpr int kOy = (768 - 590) / 2;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

bool near(Color a, Color b, int tol) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// CPU time of every thread of a process, in nanoseconds.
double cpuNs(pid_t pid) {
  double total = 0;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
    std::ifstream in(task.path() / "schedstat");
    double run = 0;
    if (in >> run) total += run;
  }
  return total;
}

struct Bench {
  Xvfb x;
  Screen screen{x.display()};
  std::string assetsDir;

  Color at(int px, int py) { return screen.pixel(kOx + px, kOy + py); }

  // Starts the game and waits for its first complete frame: the button is
  // painted last, so its teal face means the frame is whole.
  std::unique_ptr<Game> start(double* firstFrameMs = nullptr, const std::string& exe = onscreen::kGameExe) {
    const auto t0 = Clock::now();
    auto g = std::make_unique<Game>(x.display(), std::vector<std::string>{}, exe);
    if (!eventually([&] { return at(792, 568) == core::kTeal; }, 10s)) {
      std::fprintf(stderr, "the game's first frame did not come: %s\n", g->errors().c_str());
      std::exit(1);
    }
    if (firstFrameMs) *firstFrameMs = ms(Clock::now() - t0);
    return g;
  }

  void stop(std::unique_ptr<Game>& g) {
    const Window w = screen.waitForWindow(g->pid(), 2s);
    if (w) screen.key(w, XK_Return);
    // Never wait for ever: Enter, then SIGTERM, then SIGKILL.
    if (!g->waitExit(2s) && !g->stopBySignal(SIGTERM, 2s)) {
      std::fprintf(stderr, "the game ended neither by Enter nor by SIGTERM: killed\n");
    }
    g.reset();
    std::this_thread::sleep_for(100ms);  // let the server take the window away
  }

  void click(El e) {
    const auto r = core::inClient(e);
    screen.click(kOx + r.x + r.w / 2, kOy + r.y + r.h / 2);
    screen.move(kOx + 300, kOy + 520);
  }

  // feh showing the sky: its first frame, from fork to two far-apart pixels
  // of the picture on the screen.
  double fehOnce() {
    static const base::Result<decode::DecodedPicture> sky = decode::decodeJpeg(assets::sky().bytes);
    const decode::DecodedPicture& p = *sky;
    auto expect = [&](int px, int py) {
      const auto [r, g, b] = p.rgbAt(px, py);
      return Color{r, g, b};
    };
    const auto t0 = Clock::now();
    Game g(x.display(), {"--geometry", "816x590+104+89", "--borderless", assetsDir + "/Form1.jpg"}, "feh");
    const bool shown = eventually(
        [&] { return near(at(400, 300), expect(400, 300), 8) && near(at(790, 560), expect(790, 560), 8); }, 10s);
    const double t = ms(Clock::now() - t0);
    g.stopBySignal(SIGTERM, 2s);
    std::this_thread::sleep_for(100ms);
    return shown ? t : -1;
  }

  double gameOnce(const std::string& exe) {
    double t = 0;
    auto g = start(&t, exe);
    stop(g);
    return t;
  }

  struct Variant {
    const char* what;
    std::string exe;  // empty: feh
    std::vector<double> runs;
  };

  // First frames of feh, the game and the game without each start-up
  // change, interleaved run by run in a rotating order, so that whatever else
  // the machine does falls on all of them alike.
  std::vector<Variant> firstFrames() {
    std::vector<Variant> v = {
        {"feh", "", {}},
        {"slogi", onscreen::kGameExe, {}},
        {"without skipping the Compose table", SLOGI_WITHOUT_COMPOSE, {}},
        {"without keeping libdbus from launching a bus", SLOGI_WITHOUT_BUS, {}},
        {"without making the window at its final size", SLOGI_WITHOUT_FINAL_SIZE, {}},
        {"without decoding the sky for the window", SLOGI_WITHOUT_WINDOW_FORMAT, {}},
        {"without the cursor after the first frame", SLOGI_WITHOUT_LATE_CURSOR, {}},
        {"with none of the five (the start before them)", SLOGI_WITHOUT_ALL, {}},
    };
    for (int run = 0; run < kRuns; ++run) {
      for (std::size_t k = 0; k < v.size(); ++k) {
        Variant& one = v[(k + static_cast<std::size_t>(run)) % v.size()];
        one.runs.push_back(one.exe.empty() ? fehOnce() : gameOnce(one.exe));
      }
    }
    return v;
  }

  // Decoding the eight built-in pictures as the game does at start-up: the
  // sky in the window's layout, the photographs as RGB, with one decoder.
  double decodeOurs() {
    std::vector<double> runs;
    for (int i = 0; i < 30; ++i) {
      const auto t0 = Clock::now();
      if (!platform::decodeBoardPictures(decode::Layout::BGRX).ok()) return -1;
      runs.push_back(ms(Clock::now() - t0));
    }
    return median(runs);
  }

  // djpeg on the same eight files, one process each, less what starting a
  // djpeg process costs (measured on an 8 x 8 picture).
  std::pair<double, double> decodeDjpeg() {
    const char* names[] = {"Form1", "Img1", "Img2", "Img3", "Img4", "Img5", "Img6", "Img7"};
    auto run = [&](const std::string& file) {
      const pid_t pid = fork();
      if (pid == 0) {
        execlp("djpeg", "djpeg", "-outfile", "/dev/null", file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
      }
      int st = 0;
      waitpid(pid, &st, 0);
      return WIFEXITED(st) && WEXITSTATUS(st) == 0;
    };
    // An 8 x 8 picture costs djpeg next to nothing but starting up.
    char tiny[] = "/tmp/slogi-bench-XXXXXX";
    const int fd = mkstemp(tiny);
    {
      tjhandle tj = tjInitCompress();
      unsigned char pixels[8 * 8 * 3] = {};
      unsigned char* jpeg = nullptr;
      unsigned long size = 0;
      const bool ok = tjCompress2(tj, pixels, 8, 0, 8, TJPF_RGB, &jpeg, &size, TJSAMP_420, 90, 0) == 0 &&
                      write(fd, jpeg, size) == static_cast<ssize_t>(size);
      tjFree(jpeg);
      tjDestroy(tj);
      close(fd);
      if (!ok) return {-1, -1};
    }
    std::vector<double> all;
    std::vector<double> floor;
    for (int i = 0; i < 30; ++i) {
      auto t0 = Clock::now();
      for (const char* n : names) {
        if (!run(assetsDir + "/" + n + ".jpg")) return {-1, -1};
      }
      all.push_back(ms(Clock::now() - t0));
      t0 = Clock::now();
      for (int k = 0; k < 8; ++k) run(tiny);
      floor.push_back(ms(Clock::now() - t0));
    }
    std::remove(tiny);
    return {median(all), median(floor)};
  }

  struct Resources {
    double peakMb, idleCpuMs, blinkCpuMs;
  };
  Resources resources() {
    auto g = start();
    const pid_t pid = g->pid();
    std::this_thread::sleep_for(500ms);
    double c0 = cpuNs(pid);
    std::this_thread::sleep_for(10s);
    const double idle = (cpuNs(pid) - c0) / 1e6;
    // Two words blinking: a click on either starter every second keeps the
    // shared count from ever reaching the reveal.
    click(El::id11);
    click(El::id21);
    c0 = cpuNs(pid);
    for (int i = 0; i < 10; ++i) {
      std::this_thread::sleep_for(1s);
      click(i % 2 ? El::id21 : El::id11);
    }
    const double blink = (cpuNs(pid) - c0) / 1e6;
    // Every photograph once, for the peak.
    for (El starter : {El::id11, El::id21, El::id31, El::id41, El::id51, El::id61, El::id71}) {
      click(starter);
      std::this_thread::sleep_for(3300ms);
      screen.click(kOx + 400, kOy + 300);
      screen.move(kOx + 300, kOy + 520);
      std::this_thread::sleep_for(600ms);  // past the double-click time
    }
    const double peak = static_cast<double>(g->statusKb("VmHWM")) / 1024.0;
    stop(g);
    return {peak, idle, blink};
  }

  struct Blink {
    std::vector<double> changes;  // ms after the click's release
  };
  Blink blink() {
    auto g = start();
    const core::PixelRect shi = core::inClient(El::id11);
    const auto [px, py] = screen.strokeIn({kOx + shi.x, kOy + shi.y, shi.w, shi.h});
    Blink b;
    if (px < 0) {
      stop(g);
      return b;
    }
    screen.move(kOx + shi.x + shi.w / 2, kOy + shi.y + shi.h / 2);
    screen.press();
    screen.release();
    const auto t0 = Clock::now();
    auto state = [&] {
      const Color c = screen.pixel(px, py);
      if (testing_support::isRed(c)) return 'r';
      if (testing_support::isDark(c)) return 'k';
      return 'p';  // the photograph
    };
    char last = state();
    while (Clock::now() - t0 < 4s) {
      const char s = state();
      if (s != last) {
        b.changes.push_back(ms(Clock::now() - t0));
        last = s;
        if (s == 'p') break;
      }
      std::this_thread::sleep_for(1ms);
    }
    stop(g);
    return b;
  }
};

}  // namespace

int main(int argc, char** argv) {
  Bench b;
  b.assetsDir = argc > 1 ? argv[1] : "assets";
  std::printf("measuring (Xvfb %s, %d runs where a median is taken)...\n", b.x.display().c_str(), kRuns);
  std::fflush(stdout);
  const auto variants = b.firstFrames();
  const double feh = median(variants[0].runs);
  const double ours = median(variants[1].runs);
  const double decode = b.decodeOurs();
  const auto [djpeg, djpegStart] = b.decodeDjpeg();
  const auto res = b.resources();
  const auto blink = b.blink();

  std::printf("\n| measure | slogi | peer | ratio | goal |\n|---|---|---|---|---|\n");
  std::printf("| exec to first complete frame (median) | %.1f ms | feh %.1f ms | %.2f | <= 1.9 x feh (aim 1.6) |\n",
              ours, feh, ours / feh);
  const double djpegDecode = djpeg - djpegStart;
  std::printf(
      "| decoding the 8 pictures (median) | %.1f ms | djpeg %.1f ms (%.1f ms, less %.1f ms of process "
      "start-up) | %.2f | <= 1.2 x djpeg |\n",
      decode, djpegDecode, djpeg, djpegStart, decode / djpegDecode);
  std::printf("| peak resident memory (every photograph shown once) | %.1f MB | | | < 40 MB |\n", res.peakMb);
  std::printf("| CPU over 10 s idle | %.2f ms | | | 0 ms |\n", res.idleCpuMs);
  std::printf("| CPU over 10 s, two words blinking | %.1f ms (%.2f %%) | | | < 1 %% |\n", res.blinkCpuMs,
              res.blinkCpuMs / 100.0);
  std::printf("\nStart-up changes, each turned off on its own (first frame, median of %d interleaved runs):\n\n",
              kRuns);
  std::printf("| variant | first frame | x feh | cost of turning it off |\n|---|---|---|---|\n");
  for (std::size_t i = 1; i < variants.size(); ++i) {
    const double m = median(variants[i].runs);
    std::printf("| %s | %.1f ms | %.2f | %+.1f ms |\n", variants[i].what, m, m / feh, m - ours);
  }
  std::printf("\n");
  if (blink.changes.size() >= 2) {
    std::vector<double> periods;
    for (std::size_t i = 1; i < blink.changes.size(); ++i) periods.push_back(blink.changes[i] - blink.changes[i - 1]);
    const auto [lo, hi] = std::minmax_element(periods.begin(), periods.end());
    std::printf("| first colour change after the click | %.1f ms | | | 300 ms |\n", blink.changes.front());
    std::printf("| blink period, min to max over %zu | %.1f to %.1f ms | | | 300 +- 5 ms |\n", periods.size(), *lo,
                *hi);
    std::printf("| reveal after the click | %.1f ms | | | 3000 +- 20 ms |\n", blink.changes.back());
  } else {
    std::printf("| blink | not seen | | | |\n");
  }
  return 0;
}
