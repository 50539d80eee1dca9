#pragma once

// How a screen hands an entry to the partner page down the view tree: the partner summary and
// a builder of the page, carried as an environment value. A view below reads the summary to
// show its entry and builds the page when it is chosen; the action it passes is what the page
// does when it is done (close the sheet that shows it, say).
//
//   screen.environment<MVPartnerKey>(MVPartnerLink{.glance = glance, .page = partnerPage})
//   if (auto link = ctx.environment().get<MVPartnerKey>()) ... link->page(close)
//
// The builder is kept by every copy of the link: one that holds a screen's model should hold
// it weakly, or the model keeps itself alive through the tree.

#include <functional>
#include <optional>

#include "agent/core/small_records.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVPartnerLink {
  MarvaneCore::PartnerGlance glance{};
  std::function<ui::View(std::function<void()>)> page{};
};

// The link a view finds above it; none where no screen set one.
struct MVPartnerKey {
  using Value = std::optional<MVPartnerLink>;
  static Value defaultValue() { return std::nullopt; }
};

}  // namespace MarvaneUrge
