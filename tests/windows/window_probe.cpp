// What the on-screen tests under Wine cannot see from X: Windows' own view of
// the game's window, and the messages that Windows itself or another program
// sends it. Finds the game's window (SDL's window class, the game's title of
// three spaces) and, by the first argument:
//
//   geometry     prints the window's DPI and the system's, the window's
//                rectangle with the frame, its client area, the work area of
//                its monitor, and the system colour of the active border
//   close        posts WM_CLOSE, as the task manager's "End task" does
//   end-session  sends WM_QUERYENDSESSION and then WM_ENDSESSION, as Windows
//                does at log-off, and prints the answer to the query
//   message      prints the texts in the game's message box (a dialog with
//                the game's title), one a line
//
// Ends with status 0 when it could do what it was asked, 2 when there is no
// such window.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>

namespace {

struct Wanted {
  const wchar_t* windowClass;
  HWND found;
};

BOOL CALLBACK findGame(HWND hwnd, LPARAM wanted) {
  auto& w = *reinterpret_cast<Wanted*>(wanted);
  wchar_t cls[64] = {};
  wchar_t title[64] = {};
  GetClassNameW(hwnd, cls, 64);
  GetWindowTextW(hwnd, title, 64);
  if (IsWindowVisible(hwnd) && std::wcscmp(cls, w.windowClass) == 0 && std::wcscmp(title, L"   ") == 0) {
    w.found = hwnd;
    return FALSE;
  }
  return TRUE;
}

// Every text in the dialog, in UTF-8.
BOOL CALLBACK printText(HWND hwnd, LPARAM) {
  wchar_t text[1024] = {};
  const int n = GetWindowTextW(hwnd, text, 1024);
  if (n > 0) {
    char utf8[4096] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, n, utf8, sizeof utf8 - 1, nullptr, nullptr);
    std::printf("%s\n", utf8);
  }
  return TRUE;
}

int geometry(HWND hwnd) {
  RECT window{};
  RECT client{};
  GetWindowRect(hwnd, &window);
  GetClientRect(hwnd, &client);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const DWORD c = GetSysColor(COLOR_ACTIVEBORDER);
  std::printf("dpi %u\n", GetDpiForWindow(hwnd));
  std::printf("system %u\n", GetDpiForSystem());
  std::printf("window %ld %ld %ld %ld\n", window.left, window.top, window.right, window.bottom);
  std::printf("client %ld %ld\n", client.right - client.left, client.bottom - client.top);
  std::printf("work %ld %ld %ld %ld\n", monitor.rcWork.left, monitor.rcWork.top, monitor.rcWork.right,
              monitor.rcWork.bottom);
  std::printf("colour %u %u %u\n", GetRValue(c), GetGValue(c), GetBValue(c));
  return 0;
}

int endSession(HWND hwnd) {
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutW(hwnd, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer)) {
    std::printf("no answer to WM_QUERYENDSESSION\n");
    return 1;
  }
  std::printf("query %d\n", answer ? 1 : 0);
  // Windows sends this too when a program said no, with FALSE; a game that
  // ends in its handler answers nothing.
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(hwnd, WM_ENDSESSION, answer ? TRUE : FALSE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &ignored);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_probe geometry|close|end-session|message\n");
    return 1;
  }
  // A dialog's window class is #32770.
  const bool message = std::strcmp(argv[1], "message") == 0;
  Wanted wanted{message ? L"#32770" : L"SDL_app", nullptr};
  EnumWindows(findGame, reinterpret_cast<LPARAM>(&wanted));
  HWND game = wanted.found;
  if (!game) {
    std::fprintf(stderr, "window_probe: no game window\n");
    return 2;
  }
  if (message) {
    EnumChildWindows(game, printText, 0);
    return 0;
  }
  if (std::strcmp(argv[1], "geometry") == 0) return geometry(game);
  if (std::strcmp(argv[1], "close") == 0) return PostMessageW(game, WM_CLOSE, 0, 0) ? 0 : 1;
  if (std::strcmp(argv[1], "end-session") == 0) return endSession(game);
  std::fprintf(stderr, "window_probe: unknown request %s\n", argv[1]);
  return 1;
}
