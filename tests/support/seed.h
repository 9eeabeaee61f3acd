// The seed of a random run: fresh each time, or the one in SLOGI_MONKEY_SEED
// to replay a run that failed (every failure message prints its seed).
#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace testing_support {

inline std::uint64_t monkeySeed() {
  const char* replay = std::getenv("SLOGI_MONKEY_SEED");
  return replay ? std::stoull(replay) : std::random_device{}();
}

}  // namespace testing_support
