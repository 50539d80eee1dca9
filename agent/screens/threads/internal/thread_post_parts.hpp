#pragma once

// Pieces the post and the reply rows both draw: the pills in a flow, and a time as the
// byline's details.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/controls/flow.hpp"
#include "agent/kit/threads/thread_pills.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads::internal {

inline constexpr double kThreadPillGap = 6;

// One pill per item in a flow, keyed by place: an item may repeat.
inline ui::View threadPillFlow(const std::vector<MarvaneDesign::MVThreadPill::Item>& items) {
  std::vector<ui::View> pills;
  pills.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i)
    pills.push_back(ui::View(MarvaneDesign::MVThreadPill{items[i]}).id(i));
  return ui::LayoutView(MarvaneDesign::MVThreadFlow(kThreadPillGap, kThreadPillGap),
                        std::move(pills));
}

inline std::vector<std::string> timeDetails(const std::optional<std::string>& time) {
  if (!time) return {};
  return {*time};
}

}  // namespace MarvaneThreads::internal
