#pragma once

// A compact desktop stepper for a whole number within a closed range: a minus key, the number
// and a plus key, each step by one, the number read as the upper bound and "+" at the top when
// asked. It never changes the number itself: every step is reported through `onChange`.
//
//   MVWideCountStepper{.value = friends, .range = {1, 10}, .plusAtMax = true,
//                      .fewerLabel = "Fewer", .moreLabel = "More",
//                      .onChange = [&](int n) { friends = n; }}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideCountStepper {
  // Both bounds allowed; an upper bound below the lower reads as the lower alone.
  struct Range {
    int lower = 0;
    int upper = 0;
  };

  int value = 0;
  Range range{};
  bool plusAtMax = false;  // at or above the top, show "upper+"
  std::string fewerLabel{};
  std::string moreLabel{};
  std::function<void(int)> onChange{};

  // The bounds as the stepper reads them, and the results of its two steps, compared before
  // anything is added so that no step overflows at the integer limits.
  Range bounds() const;
  int fewer() const;
  int more() const;
  std::string shown() const;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
