#pragma once

// A stepper row with minus and plus keys around a value. Bounds and steps are the screen's;
// the row knows only whether each key may be used, and a resting row offers neither.
//
//   MVStepperRow{.title = "Minutes a day", .value = "30", .canLess = minutes > 5,
//                .canMore = minutes < 120, .rests = resting, .lessLabel = "Fewer",
//                .moreLabel = "More", .onLess = less, .onMore = more}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVStepperRow {
  std::string title;
  std::string value;
  bool canLess = false;  // whether the minus key may be used
  bool canMore = false;  // whether the plus key may be used
  bool rests = false;    // a resting row offers neither key
  std::string lessLabel;
  std::string moreLabel;
  std::function<void()> onLess;
  std::function<void()> onMore;

  ui::View body(ui::Context& ctx) const;

  // Whether each key is offered, after rest.
  bool offersLess() const { return canLess && !rests; }
  bool offersMore() const { return canMore && !rests; }
};

}  // namespace MarvaneSettings
