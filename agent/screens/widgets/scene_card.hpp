#pragma once

// The landscape behind a scene face: the sky of the time of day, its sun or moon, the hills and
// what has grown with the streak, in the proportions the face asks for at the card's size.
// Hidden from accessibility: the face speaks.
//
//   MVSceneCard{.sky = model.sky, .grown = model.stage, .spec = MVSceneSpec::ember}

#include <functional>
#include <optional>

#include "agent/core/widget_model.hpp"
#include "agent/screens/widgets/sky_art.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVSceneCard {
  MarvaneCore::SkySlot sky = MarvaneCore::SkySlot::day;
  std::optional<MarvaneCore::EmberStage> grown;  // none: the bare landscape
  std::function<MVSceneSpec(ui::Size)> spec = MVSceneSpec::ember;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
