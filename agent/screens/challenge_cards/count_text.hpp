#pragma once

// A sentence with coloured numbers: each number text the caller lists is found in turn (after
// the one before it), painted its colour and set a size larger in the heaviest face. Its
// clauses, between " · " separators, may each take a line of their own.
//
//   MVCountText{.text = "12 in · 3 seeds today", .numbers = {{"12", leaf}, {"3", sun}},
//               .base = MVColor::text2, .size = 13, .weight = MVWeight::extraBold,
//               .line = 1.3, .stack = true, .lines = 2}

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVCountText {
  std::string text{};                                        // the whole sentence, as shown
  std::vector<std::pair<std::string, ui::Color>> numbers{};  // in the order they stand
  ui::Color base;
  double size = 13;  // points, scaled with the subheadline style
  MarvaneDesign::MVWeight weight = MarvaneDesign::MVWeight::bold;
  std::optional<double> line{};  // a line height over the size; none: the face's own
  bool stack = false;            // a line per clause
  std::optional<int> lines{};    // the most lines; none: as many as it takes

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
