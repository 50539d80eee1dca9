#pragma once

// The chosen widget as it sits on the mock phone: its face drawn at its natural size and
// scaled onto the stage, with four small pieces of life. It drops into place (fading in as it
// falls 16 points and settles from 7 % larger) when it arrives or changes kind; it squeezes to
// 93 % when the look changes, the face swapping at the bottom of the squeeze; it hops 12 points
// with the "success" haptic at each landing; and a green check springs onto its corner while
// it counts as placed. With reduce motion nothing moves, but the haptic still plays.
//
//   MVPlacedWidget{.kind = WidgetKind::ember, .model = model, .look = look,
//                  .scale = grid.scale, .placed = added, .opened = true, .landed = landings,
//                  .words = words}
//       .offset(grid.widget.x, grid.widget.y)

#include <string>

#include "agent/core/widget_model.hpp"
#include "agent/screens/widgets/widgets_words.hpp"
#include "agent/ui/motion.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVPlacedWidget {
  MarvaneCore::WidgetKind kind = MarvaneCore::WidgetKind::ember;
  MarvaneCore::WidgetModel model{};
  MarvaneCore::WidgetLook look = MarvaneCore::WidgetLook::scene;  // the look the caller wants
  double scale = 1;     // from the face's natural size to its size on the stage
  bool placed = false;  // the check badge shows
  bool opened = false;  // while false the widget, badge and all, is transparent
  int landed = 0;       // each change is one landing: a hop and the haptic
  MVWidgetWords words;
  std::string locale{};  // the user's locale for the clocks' digits

  // What replays the drop: the kind and whether the stage has opened.
  struct Drop {
    MarvaneCore::WidgetKind kind = MarvaneCore::WidgetKind::ember;
    bool opened = false;
    bool operator==(const Drop&) const = default;
  };

  static constexpr double kSwapDelay = 0.11;  // the squeeze's first segment
  static constexpr double kBadge = 28;

  // The tracks, with and without motion: the squeeze, the drop's fall, growth and fade, and
  // the landing hop.
  static ui::KeyframeTrack squeezeTrack(bool still);
  static ui::KeyframeTrack dropYTrack(bool still);
  static ui::KeyframeTrack dropScaleTrack(bool still);
  static ui::KeyframeTrack dropAlphaTrack(bool still);
  static ui::KeyframeTrack hopTrack(bool still);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
