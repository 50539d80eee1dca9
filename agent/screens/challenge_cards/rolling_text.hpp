#pragma once

// A text that changes by rolling: the old text slides up and fades while the new one rises
// from below, passes its place a little and settles. The caller animates `progress`; the view
// is a pure function of its fields.
//
//   MVRollingText{.from = previousDay, .to = day, .progress = roll,
//                 .content = [](const std::string& t) { return dayRun(t); }}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVRollingText {
  std::optional<std::string> from{};  // none: nothing rolls
  std::string to{};
  double progress = 1;                                    // 0 at the roll's start, 1 at its end
  std::function<ui::View(const std::string&)> content{};  // the styled view of one text

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
