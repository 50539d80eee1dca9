#pragma once

// One stop of the journey trail: the path across its row, the stone on the wave, and around it
// what the stop carries (a bush beside a past day, a reading with its dotted link, a caption,
// the best day's flag, the screen's extra view at the stone's spot) and, on today's row, the
// mascot with the place of its bubble, which the trail's bubble layer draws.
//
//   MVTrailRow{.node = node, .geo = geos[i], .ember = ui::View(MVEmberStill{...}),
//              .emberLine = "Day 12!", .onStop = [&] { open(node.day); },
//              .onRead = [&] { read(node.day); },
//              .outer = [&](const MVStoneSpot& spot) { return friendsOn(spot); }}
//
// The row is geo.height tall and as wide as offered; everything in it stands where the trail's
// geometry puts it, from the row's top-left corner, whatever the writing direction. The extra
// view is offered the whole row and lies under the reading stop and the stone, so that a view
// that fills the row never keeps a press from them.

#include <functional>
#include <optional>
#include <string>

#include "agent/screens/trail/trail_layout.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVTrailRow {
  MVTrailNode node;
  MVTrailRowGeo geo;
  std::optional<ui::View> ember{};         // beside today's stone only
  std::optional<std::string> emberLine{};  // what the mascot says; needs the mascot
  std::function<void()> onStop{};          // none: an inert stone
  std::function<void()> onRead{};
  std::function<ui::View(const MVStoneSpot&)> outer{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
