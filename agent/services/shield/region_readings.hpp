#pragma once

// What each region of a display read at its last classification, kept with the region's own
// colour print, so that a look classifies only the regions whose pixels changed: a window that
// did not change is not read again because a clock ticked elsewhere on the display. A reading is
// used again at most `mostReuses` looks in a row, so every region is read afresh within a few
// looks whatever the prints say, and readings of another model or before the prints were last
// set aside are never used. Lives on the classifier's queue.
//
// Three rules keep a look cheap without leaving anything unread for long: a region whose print
// changed in a few cells only (a clock in a corner) keeps a reading that was clearly clean; a
// region reaching beyond a window (the display's picture and its tiles) does not count the cells
// that lie inside it, which the window's own regions read (so a scrolled page is read through
// its window, not again through the display's picture); and the regions first read together start
// their count at different places, so that their fresh re-readings fall on different looks rather
// than all on the same one.
//
//   RegionReadings readings{};                        // or {{.partlyChangedCells = 0}}: exact
//   readings.beginLook(manifest.version, printEpoch, scoring);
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

  enum class Stagger : bool { none, spread };
  enum class ReadThrough : bool { none, windows };
  enum class NonVoting : bool { classify, skip };

  struct Rules {
    // Looks in a row a kept reading may stand for its region.
    int mostReuses = RegionReadings::mostReuses;
    // Cells of the 16 x 16 print that may differ from the kept one while a clearly clean
    // reading still stands (0: any change is read afresh).
    int partlyChangedCells = 4;
    // Clearly clean: every watched label scores under this share of its own threshold.
    double cleanShare = 0.5;
    // Whether a region reaching beyond a window of the look leaves the window's cells to it.
    ReadThrough readThrough = ReadThrough::windows;
    Stagger stagger = Stagger::spread;
    // A region that does not vote (the whole of a tiled rectangle, whose tiles vote for it)
    // changes no outcome: it is not classified, and an empty reading stands for it.
    NonVoting nonVoting = NonVoting::skip;
  };

  using Print = platform::desktop::ColourThumbnail;

  RegionReadings() = default;
  explicit RegionReadings(Rules rules) : rules_(rules) {}

  // The print of a region of the image; empty for a region that is not finite or lies outside.
  static Print printOf(const platform::desktop::Image& image, const ShieldRect& rect);

  // Starts a look: what was kept under another model or print epoch is forgotten. `scoring`
  // tells which kept readings are clearly clean (without it, none is).
  void beginLook(const std::string& model, std::uint64_t printEpoch,
                 std::optional<ShieldScoring> scoring = std::nullopt);
  // The kept reading of the region when it was used again fewer than mostReuses looks in a row
  // and its print (not empty) is exactly the one kept, or, for a clearly clean reading, differs
  // from it in at most partlyChangedCells cells that do not lie mostly inside one of
  // `readThrough`; the use is counted.
  std::optional<Reading> reuse(std::uint32_t display, const ShieldRegion& region,
                               const Print& print, const std::vector<ShieldRect>& readThrough = {});
  // Keeps a fresh reading of the region (an empty print keeps nothing). `alreadyUsed` starts
  // its count of uses part of the way (the stagger of first readings).
  void keep(std::uint32_t display, const ShieldRegion& region, Print print, Reading reading,
            int alreadyUsed = 0);
  // Cells of two prints of `area` in which any of the three levels differs, leaving out those
  // lying mostly (half or more) inside one of `inside`; every cell when the prints' sizes
  // differ.
  static int changedCells(const Print& a, const Print& b, const ShieldRect& area,
                          const std::vector<ShieldRect>& inside = {});

  // The readings of a display's regions, in their order: the kept ones where they stand, empty
  // ones for regions that do not vote (unless the rules classify them), the others classified
  // in one call and kept. Nothing when the classifier answers nothing.
  struct Read {
    std::vector<Reading> readings;
    long classified = 0;
    long reused = 0;
    long skipped = 0;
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
  bool clearlyClean(const Reading& reading) const;

  Rules rules_{};
  std::optional<ShieldScoring> scoring_;
  std::string model_;
  std::uint64_t epoch_ = 0;
  std::map<Key, Kept> kept_;
};

}  // namespace MacAIShield
