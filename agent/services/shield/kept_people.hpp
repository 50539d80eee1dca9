#pragma once

// The people last found on each display, kept with the display's print, so that the person
// finder (a fifth of a region's cost, on the whole screen) runs only when the screen changed:
// a display read again because something on it is covered, or because its turn came, keeps the
// boxes found on a print like its own, at most `mostReuses` looks in a row. Boxes found before
// the prints were last set aside are never used. Lives on the classifier's queue.
//
//   KeptPeople people{5};
//   people.beginLook(printEpoch);
//   auto boxes = people.reuse(display, screen.print);
//   if (!boxes) people.keep(display, screen.print, *(boxes = find(screen.image)));

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "agent/services/shield/screen_print.hpp"
#include "agent/services/shield/shield_geometry.hpp"

namespace MacAIShield {

class KeptPeople {
 public:
  // At most `mostReuses` looks in a row (0: the finder runs at every read).
  explicit KeptPeople(int mostReuses) : mostReuses_(mostReuses) {}

  // What was kept under another print epoch is forgotten.
  void beginLook(std::uint64_t printEpoch);
  // The kept boxes when the display's print matches the one they were found on (both present)
  // and they were used again fewer than mostReuses looks in a row; the use is counted.
  std::optional<std::vector<ShieldRect>> reuse(std::uint32_t display,
                                               const std::optional<ScreenPrint>& print);
  // Keeps freshly found boxes (a display without a print keeps nothing).
  void keep(std::uint32_t display, const std::optional<ScreenPrint>& print,
            std::vector<ShieldRect> boxes);

 private:
  struct Kept {
    ScreenPrint print;
    std::vector<ShieldRect> boxes;
    int reuses = 0;
  };
  int mostReuses_;
  std::uint64_t epoch_ = 0;
  std::map<std::uint32_t, Kept> kept_;
};

}  // namespace MacAIShield
