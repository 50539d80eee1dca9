#pragma once

// A widget's progress bar: a grey track and a green fill from the leading edge, which shows
// at least a 7-point dot of colour as soon as there is any progress. Silent: the face speaks.
//
//   MVWidgetProgress(model.progress).frame(std::nullopt, 8)

#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVWidgetProgress {
  // Held to 0...1 as stored; NaN is 0.
  explicit MVWidgetProgress(double value);

  double value() const { return value_; }
  // The fill's width on a track of `width` points.
  double fillWidth(double width) const;

  ui::View body(ui::Context& ctx) const;

 private:
  double value_ = 0;
};

}  // namespace MarvaneWidgets
