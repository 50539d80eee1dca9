#pragma once

// Small lines of the challenge page, most with an icon: a note beside a paragraph, the list
// of a challenge's rules, the green confirmation, the coral failure and the centred foot line.
//
//   MVChallengeNote{.icon = MVChallengeIcon::clock, .text = note, .glyph = 16, .gap = 8,
//                   .line = 1.35}
//   MVChallengeRules{.rules = {{MVChallengeIcon::check, "One check-in a day"}}}
//   MVChallengeFootLine{.icon = MVChallengeIcon::warning, .text = line, .warning = true}
//
// Words are shown as the caller gives them; glyphs follow the layout direction.

#include <string>
#include <utility>
#include <vector>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVChallengeNote {
  MVChallengeIcon icon = MVChallengeIcon::check;
  std::string text{};
  double glyph = 16;
  double gap = 8;
  double line = 1.35;  // the text's line as a factor of its size

  ui::View body(ui::Context& ctx) const;
};

// One row per rule, told apart by position, so two equal rules are two rows.
struct MVChallengeRules {
  std::vector<std::pair<MVChallengeIcon, std::string>> rules{};

  ui::View body(ui::Context& ctx) const;
};

struct MVChallengeFound {
  std::string text{};

  ui::View body(ui::Context& ctx) const;
};

struct MVChallengeFailedLine {
  std::string text{};
  bool centered = false;  // else at the leading edge

  ui::View body(ui::Context& ctx) const;
};

struct MVChallengeFootLine {
  MVChallengeIcon icon = MVChallengeIcon::warning;
  std::string text{};
  bool warning = false;  // coral and extra bold, else the quiet third text colour

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
