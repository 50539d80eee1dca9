#pragma once

// The rounded bar along the bottom of a face: an optional symbol, the widget's line, an
// optional progress bar and the flame of the stage that comes next, on the sky's chip fill.
//
//   MVWidgetBand{.line = words.line(model.line), .sky = model.sky, .progress = model.progress,
//                .next = model.next, .height = 44, .textSize = 13}

#include <optional>
#include <string>

#include "agent/core/widget_model.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVWidgetBand {
  std::string line;  // shown as it is, shrinking to 0.8 before it gives way
  MarvaneCore::SkySlot sky = MarvaneCore::SkySlot::day;
  std::optional<double> progress{};
  std::optional<MarvaneCore::EmberStage> next{};
  double height = 44;
  double textSize = 13;
  std::optional<std::string> icon{};  // a symbol's name; one that starts "moon" is gold
  std::optional<ui::Color> ink{};     // of the line; the sky's ink without one

  // White on the night sky, dark ink on the others.
  static ui::Color bandInk(MarvaneCore::SkySlot sky);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
