// Writes through a null pointer: scripts/test-windows runs it under Wine to
// see that a crash ends the program at once and is reported as a crash.
#include <cstdio>

int main() {
  std::puts("about to crash");
  std::fflush(stdout);
  volatile int* nowhere = nullptr;
  *nowhere = 1;
  return 0;
}
