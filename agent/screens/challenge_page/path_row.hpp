#pragma once

// One day of the challenge path, 82 points high: the halves of the curved lines that meet at
// the day's stone, the stone, an optional two-line side label towards the middle and,
// optionally, the mascot beside the stone. Rows of consecutive days stand directly below each
// other, and each draws only what falls inside its own band, so their lines join into one
// path.
//
//   MVPathRow{.day = 3, .look = MVStoneLook::clean, .width = 390, .label = "Day 3",
//             .description = "Day 3, clean", .lineIn = MVPathLineLook::passed,
//             .lineOut = MVPathLineLook::ahead}
//
// Movement on the path (a line being drawn in, a stone filling, a label fading in) is the
// caller changing the numbers and building the row again.

#include <optional>
#include <string>

#include "agent/kit/challenge/path_geometry.hpp"
#include "agent/screens/challenge_page/path_line.hpp"
#include "agent/screens/challenge_page/path_stone.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVPathRow {
  int day = 1;
  MVStoneLook look = MVStoneLook::ahead;
  MarvaneDesign::MVStoneRole role = MarvaneDesign::MVStoneRole::day;
  bool star = false;
  double width = 390;  // the page's column
  std::string todayWord{};
  std::optional<std::string> label{};  // none: no side label
  std::optional<std::string> labelSub{};
  bool labelDone = false;     // the first label line in the leaf ink
  std::string description{};  // the stone's spoken words
  std::optional<MVPathLineLook> lineIn{};
  std::optional<MVPathLineLook> lineOut{};
  double drawIn = 0;  // how far the passed overlay has run along the incoming line, 0…1
  double drawOut = 0;
  double fill = 0;
  ui::Size scale{1, 1};
  std::optional<double> ring{};
  double labelAlpha = 1;
  std::optional<ui::View> ember{};  // the mascot beside the stone

  // Where the side label goes: its side (−1 left, +1 right), its leading x and its width;
  // none when there is less than 84 points of room for it.
  struct LabelPlace {
    int side = 1;
    double x = 0;
    double width = 0;
  };
  std::optional<LabelPlace> labelPlace() const;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
