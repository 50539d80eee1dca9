#pragma once

// The top chrome of a community page: a row with an optional back button, the switch between
// the page's sides and a trailing slot, an optional strip below the row (the pinned line on the
// chat side) and a hairline, on the chat's frosted pane. Folded (the page's MVChromeFold) the
// row is shorter and the switch takes all of it; the trailing content and the strip go, and a
// tap on the bar asks the page to open it again. A folded bar keeps the height of its open row,
// so what lies under it does not move.
//
//   MVCommunityTopBar{.sides = {"Room", "Threads"}, .selected = 1, .sidesLabel = "Community",
//                     .heading = "Threads", .folded = fold->folded(), .progress = page.progress,
//                     .onBack = back, .onSelect = pick, .onUnfold = [fold] { fold->unfold(); },
//                     .trailing = headerButtons}
//
// The heading is read, never drawn. The bar reads in the order back button, heading, switch,
// trailing content, and keeps text sizes beyond the second accessibility size at that size.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/threads/side_swipe.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVCommunityTopBar {
  std::vector<std::string> sides{};  // leading side first
  int selected = 0;
  std::string sidesLabel;
  std::string heading;
  bool folded = false;
  std::shared_ptr<MarvaneDesign::MVSideProgress> progress{};
  std::function<void()> onBack{};  // none: no back button
  std::function<void(int)> onSelect{};
  std::function<void()> onUnfold{};
  std::optional<ui::View> trailing{};
  std::optional<ui::View> below{};  // hidden while folded

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
