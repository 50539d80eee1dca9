#pragma once

// The challenges tab's chrome: its title bar, the list row with a leading and a trailing slot,
// the small upper-case section header, the rounded icon tile that leads a row, and the press
// style of tappable rows and links.
//
//   ui::Button(MVChallengeListRow{.title = name, .sub = "Day 4 of 30",
//                                 .lead = MVChallengeLeadTile::golden(MVChallengeIcon::flag),
//                                 .trail = MVChevron()},
//              open)
//       .buttonStyle(MVChallengeRowPress{})
//   MVChallengeSectionHeader{.title = "Yours", .link = "See all", .onLink = seeAll}
//
// Every word is shown as the caller gives it; the slots are the caller's views, built once.

#include <functional>
#include <optional>
#include <string>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// The title in the display face of the app's language, shrinking to 0.7 before it is cut,
// and the caller's buttons at the trailing end.
struct MVChallengeTabBar {
  std::string title{};
  ui::View actions{};

  ui::View body(ui::Context& ctx) const;
};

// A lead, one or two lines of text that wrap, and a trail, at least 44 high.
struct MVChallengeListRow {
  std::string title{};
  std::optional<std::string> sub{};  // no second line when absent
  ui::View lead{};
  ui::View trail{};

  ui::View body(ui::Context& ctx) const;
};

// The overline title and, when both the words and the action are given, a link at the end.
struct MVChallengeSectionHeader {
  std::string title{};
  std::optional<std::string> link{};
  std::function<void()> onLink{};

  ui::View body(ui::Context& ctx) const;
};

// An icon on a 44-point rounded tile; hidden from accessibility.
struct MVChallengeLeadTile {
  MVChallengeIcon icon = MVChallengeIcon::plus;
  ui::Color fill{};
  ui::Color ink{};
  double glyph = 22;    // the icon's drawn size
  double stroke = 2.8;  // its line width, grid units

  static MVChallengeLeadTile plus();
  static MVChallengeLeadTile golden(MVChallengeIcon icon);
  static MVChallengeLeadTile medal();
  static MVChallengeLeadTile trophy();

  ui::View body(ui::Context& ctx) const;
};

// No look of its own: the whole frame takes the press, and a press (not a release) gives the
// selection tick.
struct MVChallengeRowPress {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneDesign
