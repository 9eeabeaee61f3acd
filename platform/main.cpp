// The game's entry point. It takes no arguments and reads no file: everything
// it shows is built in.
#include "platform/start.h"

int main() { return platform::runGame({}); }
