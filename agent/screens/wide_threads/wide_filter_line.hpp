#pragma once

// The desktop forum's filter line: a row of chips (the caller's choices, then after a thin
// divider its links, then a round plus button) that scrolls sideways when it is wider than its
// room, and at the line's trailing end the caller's view (the threads pop-up, say). Choices
// show picked while the caller says they are selected, any number at once; links never do.
// Drawn still (mvDrawsStill), the row is cut at its room's edge instead of scrolling.
//
//   MVWideFilterLine{.choices = {{"all", "All", true, showAll}, {"mine", "Mine", false, mine}},
//                    .links = {{"saved", MVThreadIcon::bell, "Saved", "Saved threads", saved}},
//                    .more = MVWideFilterMore{"More filters", addFilter},
//                    .trailing = ui::View(popUp)}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

namespace MVWideFilterMetrics {
inline constexpr double height = 34;
inline constexpr double gap = 4;
}  // namespace MVWideFilterMetrics

struct MVWideFilterChoice {
  std::string id;
  std::string title;
  bool selected = false;
  std::function<void()> action{};
};

struct MVWideFilterLink {
  std::string id;
  MarvaneDesign::MVThreadIcon icon = MarvaneDesign::MVThreadIcon::chevronForward;
  std::string title;
  std::string label;  // what assistive technologies read in place of the title
  std::function<void()> action{};
};

struct MVWideFilterMore {
  std::string label;  // its tooltip and its name
  std::function<void()> action{};
};

struct MVWideFilterLine {
  std::vector<MVWideFilterChoice> choices{};
  std::vector<MVWideFilterLink> links{};
  std::optional<MVWideFilterMore> more{};
  ui::View trailing{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
