#pragma once

// What each region of a display read at its last classification, kept with the region's own
// colour print, so that a look classifies only the regions whose pixels changed: a window that
// did not change is not read again because a clock ticked elsewhere on the display. A reading is
// used again at most `mostReuses` looks in a row, so every region is read afresh within a few
// looks whatever the prints say, and readings of another model or before the prints were last
// set aside are never used. Lives on the classifier's queue.
//
//   readings.beginLook(manifest.version, printEpoch);
//   const auto read = readings.read(image, display, regions, classify);   // per display
//   readings.endLook({display});

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "agent/services/shield/shield_scoring.hpp"
#include "agent/services/shield/shield_target.hpp"
#include "platform/desktop/capture.hpp"
#include "platform/desktop/capture_thumbnail.hpp"

namespace MacAIShield {

class RegionReadings {
 public:
  static constexpr int printSide = 16;
  static constexpr int mostReuses = 5;

  using Print = platform::desktop::ColourThumbnail;

  // The print of a region of the image; empty for a region that is not finite or lies outside.
  static Print printOf(const platform::desktop::Image& image, const ShieldRect& rect);

  // Starts a look: what was kept under another model or print epoch is forgotten.
  void beginLook(const std::string& model, std::uint64_t printEpoch);
  // The kept reading of the region when its print is exactly the one kept (and not empty) and it
  // was used again fewer than mostReuses looks in a row; the use is counted.
  std::optional<Reading> reuse(std::uint32_t display, const ShieldRegion& region,
                               const Print& print);
  // Keeps a fresh reading of the region (an empty print keeps nothing).
  void keep(std::uint32_t display, const ShieldRegion& region, Print print, Reading reading);

  // The readings of a display's regions, in their order: the kept ones where they stand, the
  // others classified in one call and kept. Nothing when the classifier answers nothing.
  struct Read {
    std::vector<Reading> readings;
    long classified = 0;
    long reused = 0;
  };
  using Classify =
      std::function<std::optional<std::vector<Reading>>(const std::vector<ShieldRect>& rects)>;
  std::optional<Read> read(const platform::desktop::Image& image, std::uint32_t display,
                           const std::vector<ShieldRegion>& regions, const Classify& classify);
  // Forgets the regions of the displays this look read that it did not ask about; a display
  // passed over as unchanged keeps its regions.
  void endLook(const std::set<std::uint32_t>& displaysRead);

  std::size_t size() const { return kept_.size(); }

 private:
  using Key = std::tuple<std::uint32_t, int, int, std::uint32_t, double, double, double, double>;
  struct Kept {
    Print print;
    Reading reading;
    int reuses = 0;
    bool asked = false;
  };
  static std::optional<Key> keyOf(std::uint32_t display, const ShieldRegion& region);

  std::string model_;
  std::uint64_t epoch_ = 0;
  std::map<Key, Kept> kept_;
};

}  // namespace MacAIShield
