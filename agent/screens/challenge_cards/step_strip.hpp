#pragma once

// A stepper on one rounded panel: a minus key and a plus key (each stepping on its press and
// repeating while held) around a value view the caller gives.
//
//   MVStepStrip{.fewer = {"Fewer", canLess, less}, .more = {"More", canMore, more},
//               .value = MVStepStripText{.text = "3 seeds a week", .number = "3"}}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVStepStrip {
  struct Key {
    std::string label;
    bool enabled = true;
    std::function<void()> action;
  };
  Key fewer{};
  Key more{};
  ui::View value = ui::EmptyView();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
