#pragma once

// One raised stepping stone of the challenge path: a face over a lip 4 points lower, the day's
// number (or the seed, the flag, today's word) on it, an optional green level rising from the
// bottom, a glow ring around it and a star or flag badge on its corner.
//
//   MVPathStone{.day = 4, .look = MVStoneLook::today, .size = {64, 60}, .todayWord = "TODAY",
//               .gap = MVColor::page}
//
// The frame is the face's size; the lip, the glow and the badge hang outside it.

#include <optional>
#include <string>

#include "agent/ui/color.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

enum class MVStoneLook {
  clean,
  seed,
  today,
  ahead,
  aheadLandmark,
  missed,
  finishHeld,
  finishAhead
};

// A look's three colours: the face, the lip below it and the ink of what the face shows.
struct MVStoneInks {
  ui::Color face;
  ui::Color lip;
  ui::Color ink;
};
MVStoneInks stoneInks(MVStoneLook look);

struct MVPathStone {
  int day = 1;
  MVStoneLook look = MVStoneLook::ahead;
  ui::Size size{52, 48};
  bool star = false;
  bool flag = false;  // a badge on today's stone; a missed stone's glyph
  std::string todayWord{};
  double fill = 0;               // the green level, 0…1 of the face from the bottom
  std::optional<double> ring{};  // the glow's strength; absent: 1 for today, else 0
  ui::Size scale{1, 1};          // about the bottom centre
  ui::Color gap{};               // the band between glow and stone

  // What the caller's numbers come to, with numbers that are not finite made neutral.
  double fillLevel() const;
  double ringStrength() const;
  double cornerRadius() const;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
