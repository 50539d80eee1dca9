#pragma once

// The trail's values and its geometry: the screen lists the trail's entries top to bottom
// (a band per chapter change, a stop per stone), asks for the rows' geometry whenever the list
// changes, and hands each row view the geometry of its index.
//
//   const std::vector<MVTrailEntry> entries{MVTrailStop{.kind = MVTrailKind::past, .first = true},
//                                           MVTrailBand{.gap = 24},
//                                           MVTrailStop{.kind = MVTrailKind::today, .last = true}};
//   const auto geos = MVTrailLayout::rows(entries, /*headroom=*/false);
//   const MVStoneSpot spot = MVStoneSpot::of(geos[2], MVTrailKind::today, width);
//
// Every x on the trail follows one rule: a wave w (−1 … 1) lies at w × 68 + width / 2, so a
// positive wave stands right of the middle. All of it is pure: the same entries give the same
// rows.

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "agent/core/ember_stage.hpp"
#include "agent/kit/design/tokens/chapter_hue.hpp"
#include "agent/ui/geometry.hpp"

namespace MarvaneTrail {

// What a stop is; the last four are the big kinds, which stand on round tokens.
enum class MVTrailKind { past, golden, today, future, badge, chest, gate, gateDone };

// The stone's width and height: 52 × 48 for days, 64 × 60 for today, 60 × 60 for the big kinds.
ui::Size size(MVTrailKind kind);
bool isBig(MVTrailKind kind);

// A chapter's band: its row is gap + 60 tall.
struct MVTrailBand {
  double gap = 0;
  friend bool operator==(const MVTrailBand&, const MVTrailBand&) = default;
};
// A stop; the caller marks the first and the last stop of the whole trail.
struct MVTrailStop {
  MVTrailKind kind = MVTrailKind::past;
  bool first = false;
  bool last = false;
  friend bool operator==(const MVTrailStop&, const MVTrailStop&) = default;
};
using MVTrailEntry = std::variant<MVTrailBand, MVTrailStop>;

// A reading beside a stone.
struct MVTrailRead {
  std::string label;  // the side text's small first line
  std::string title;  // its second line
  bool done = false;
  std::string description;  // the reading button's spoken label
  friend bool operator==(const MVTrailRead&, const MVTrailRead&) = default;
};

// One stop's content. Words are shown as given.
struct MVTrailNode {
  int day = 0;  // the journey's day; its parity picks the bush's berry
  MVTrailKind kind = MVTrailKind::past;
  std::string number;                              // on the stone's face
  std::string description;                         // the stone's spoken label
  std::optional<MarvaneCore::EmberStage> stage{};  // a gate's flame
  std::optional<std::string> coins{};              // a badge's, chest's or gate's coin tag
  std::optional<std::string> caption{};
  std::optional<std::string> captionSub{};
  std::optional<MVTrailRead> read{};
  std::optional<std::string> todayLabel{};           // under today's number, in capitals
  std::optional<MarvaneDesign::MVChapterHue> hue{};  // a gate's ring
  bool best = false;                                 // a flag on the stone, a gold second line
  friend bool operator==(const MVTrailNode&, const MVTrailNode&) = default;
};

// One piece of the path, from wave a at y0 to wave b at y1 (y1 > y0).
struct MVTrailSegment {
  double a = 0;
  double y0 = 0;
  double b = 0;
  double y1 = 0;
  bool passed = false;    // behind the user: drawn solid, else dotted
  bool straight = false;  // a line, else an S-curve
  friend bool operator==(const MVTrailSegment&, const MVTrailSegment&) = default;
};

// One row: its height, its stone's centre line (−1 for a band), its stone's wave (0 for a
// band) and the path pieces that cross it, measured from the row's top.
struct MVTrailRowGeo {
  double height = 0;
  double center = -1;
  double wave = 0;
  std::vector<MVTrailSegment> segments{};
  friend bool operator==(const MVTrailRowGeo&, const MVTrailRowGeo&) = default;
};

// Where a stone stands in its row and how much room lies on its outer side.
struct MVStoneSpot {
  double x = 0;     // the stone's centre across the row
  double cy = 0;    // and down it
  double half = 0;  // half the stone's width
  double out = -1;  // +1 when the stone stands right of the middle, else −1
  double room = 0;  // free width between the stone and the row's edge on the outer side

  static MVStoneSpot of(const MVTrailRowGeo& geo, MVTrailKind kind, double width);

  struct Frame {
    double x = 0;
    double y = 0;
    double width = 0;
    friend bool operator==(const Frame&, const Frame&) = default;
  };
  // The row of `count` faces beside the stone: left edge, top edge and width.
  Frame friendsFrame(int count) const;
  // The top-left corner of face `index` (0 next to the stone) of 44-point faces 17 apart.
  ui::Point faceOrigin(int index, int count) const;
  ui::Point faceCenter(int index, int count) const;
  // How many of `count` faces fit in the room: the first needs 44 and a margin of 8, each
  // further one 17; at least one whenever there is one, never more than `count`.
  int fitCount(int count) const;

  friend bool operator==(const MVStoneSpot&, const MVStoneSpot&) = default;
};

namespace MVTrailLayout {

inline constexpr double rowHeight = 82;
inline constexpr double stoneCenter = 41;
inline constexpr double amplitude = 68;
inline constexpr double bandExtra = 60;
inline constexpr double firstExtra = 20;
inline constexpr double lastExtra = 12;
inline constexpr double todayTop = 26;
inline constexpr double firstTodayTop = 40;
inline constexpr double headroomExtra = 76;
inline constexpr double leadIn = 70;
inline constexpr double tail = 53;
inline constexpr double faceSize = 44;
inline constexpr double faceStep = 17;
inline constexpr double emberWidth = 96;

// The x of a wave in a row `width` wide.
inline double xOf(double wave, double width) { return wave * amplitude + width * 0.5; }

// One geometry per entry, in order. `headroom` reserves room above today's stone when today
// is the first stop. A band's gap that is not a finite number counts as 0, and no row is
// less than 0 tall.
std::vector<MVTrailRowGeo> rows(const std::vector<MVTrailEntry>& entries, bool headroom);

// The top-left corner of the 96-wide mascot box beside a stone, on its inner side.
ui::Point emberOrigin(const MVTrailRowGeo& geo, MVTrailKind kind, double width);

}  // namespace MVTrailLayout

}  // namespace MarvaneTrail
