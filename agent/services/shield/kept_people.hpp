#pragma once

// The people last found on each display, kept with the display's print, so that the person
// finder (a region's cost, on the whole screen) runs only where the screen changed: a display
// read again because something on it is covered, or because its turn came, keeps the boxes found
// on a print like its own, and one whose print changed in a part of it only (a line typed, a
// chat answered) keeps the boxes away from that part and has the finder look in that part
// alone. Either way the boxes stand at most `mostReuses` looks in a row before the finder looks
// at the whole screen again. Boxes found before the prints were last set aside are never used.
// Lives on the classifier's queue.
//
//   KeptPeople people{5};
//   people.beginLook(printEpoch);
//   auto boxes = people.reuse(display, screen.print);
//   if (!boxes) {
//     if (auto part = people.changedPart(display, screen.print, imageRect)) {
//       boxes = part->standing + find(screen.image, part->area);
//       people.keepPart(display, screen.print, *boxes);
//     } else {
//       people.keep(display, screen.print, *(boxes = find(screen.image)));
//     }
//   }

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

  // Where the finder must look again on a display whose print changed in a part of it only:
  // the cells that changed at all, as a rectangle of `image` (the display's picture), grown by
  // a cell and a quarter of its size on every side and by the kept boxes it meets (so a person
  // found there can be found whole again); and the kept boxes away from it, which stand.
  // Nothing when no boxes may stand (none kept, another epoch, no print, used mostReuses looks
  // in a row) or the part would cover more than half of the picture.
  struct Part {
    ShieldRect area;
    std::vector<ShieldRect> standing;
  };
  std::optional<Part> changedPart(std::uint32_t display, const std::optional<ScreenPrint>& print,
                                  const ShieldRect& image) const;
  // Keeps the boxes of a look that found people in a changed part only: the print becomes the
  // display's, and the look counts as a use of the boxes that stood.
  void keepPart(std::uint32_t display, const ScreenPrint& print, std::vector<ShieldRect> boxes);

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
