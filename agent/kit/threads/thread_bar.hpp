#pragma once

// The rounded grey bar placeholders are built of: a capsule-ended bar `height` high, of a
// fixed `width`, or covering the leading `share` of the width offered (the frame takes all of
// it). Its fill is the skeleton colour of the layout family.
//
//   MVThreadBar{.width = 132, .height = 10}
//   MVThreadBar{.share = 0.62, .height = 14}   // the leading 62 %

#include <optional>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVThreadBar {
  std::optional<double> width{};
  double share = 1;  // of the offered width, without a width; kept within 0 and 1
  double height = 10;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
