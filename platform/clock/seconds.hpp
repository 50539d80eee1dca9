#pragma once

// Seconds as the layers pass them (a double) turned into a steady-clock duration for timers and
// socket time-outs; a negative count is none.

#include <algorithm>
#include <chrono>

namespace platform {

inline std::chrono::steady_clock::duration steadyDuration(double seconds) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(std::max(seconds, 0.0)));
}

}  // namespace platform
