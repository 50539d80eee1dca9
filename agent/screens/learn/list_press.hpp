#pragma once

// The press style of the learning lists' rows and stones: the label dimmed to 60 % while
// pressed, easing in over 0.09 s and back over 0.13 s.
//
//   ui::Button(row, open).buttonStyle(MVListPress{})

#include "agent/ui/view.hpp"

namespace MarvaneLearn {

struct MVListPress {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneLearn
