#pragma once

// A slider over a range of numbers, bound to a value its caller owns:
//
//   ui::Slider(volume.binding(), {.minimum = 0, .maximum = 100, .step = 5, .label = "Volume"})
//
// The knob sits along the track at the value's place; a press or a drag on the track puts
// the value under the pointer. With focus, the right and up arrows raise it by a step (a
// tenth of the range without one), the left and down arrows lower it, Home and End go to
// the ends. Values are kept inside the range and on its steps. The track left of the knob
// takes the tint. Assistive technologies read an adjustable element named by the label,
// its value in percent of the range.

#include <optional>
#include <string>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace ui {

struct SliderOptions {
  double minimum = 0;
  double maximum = 1;
  std::optional<double> step{};
  std::string label{};
};

View Slider(Binding<double> value, SliderOptions options = {});

// `value` inside the options' range and on their steps (counted from the minimum); a
// range that is empty or not finite keeps the minimum.
double sliderValue(double value, const SliderOptions& options);

}  // namespace ui
