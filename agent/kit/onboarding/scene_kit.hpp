#pragma once

// Scenes are drawn at a fixed design size and fitted into the room a screen gives them.
//
//   MVFitBox(320, 222, [&] { return scene; })      // scaled to the width offered, in proportion
//   MVLookSlot{look, cue, ember}                     // where a scene puts its mascot
//   ui::LayoutView(MVSaidOverLayout{.kipFromBottom = 180, .designWidth = 390, .grow = 1.3},
//                  {narration})
//
// A fit box writes mvFitScale (the product of every enclosing box's scale) and mvSceneGrow 1
// for its content (tokens/environment_values.hpp).

#include <functional>

#include "agent/kit/stories/story_looks.hpp"
#include "agent/ui/layout.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVFitBox {
  double width = 0;
  double height = 0;
  ui::View content;

  MVFitBox(double width, double height, const std::function<ui::View()>& content)
      : width(width), height(height), content(content()) {}
  ui::View body(ui::Context& ctx) const;
};

// The mascot's place in a scene: its content is the builder applied to the look. Slots are
// equal when their looks and cues are, whatever their builders.
struct MVLookSlot {
  stories::MVEmberLook look;
  int cue = 0;
  std::function<ui::View(const stories::MVEmberLook&)> content;

  ui::View body(ui::Context&) const { return content ? content(look) : ui::EmptyView(); }
  friend bool operator==(const MVLookSlot& a, const MVLookSlot& b) {
    return a.look == b.look && a.cue == b.cue;
  }
};

// Places narrated text above the mascot of a scene that may have grown: centred in the whole
// scene when it fits above the mascot, else pushed up to meet the room's bottom, never above
// the top; 4 points below the top when `atTop`.
struct MVSaidOverLayout final : ui::Layout {
  double kipFromBottom = 0;
  double designWidth = 0;
  double grow = 1;
  bool atTop = false;

  MVSaidOverLayout(double kipFromBottom, double designWidth, double grow, bool atTop)
      : kipFromBottom(kipFromBottom), designWidth(designWidth), grow(grow), atTop(atTop) {}
  ui::Size sizeThatFits(ui::ProposedSize proposal, const ui::LayoutSubviews&) const override;
  void placeSubviews(ui::Rect bounds, ui::ProposedSize proposal,
                     const ui::LayoutSubviews& subviews) const override;
  // The growth of the scene's content in bounds of that width.
  double scale(double boundsWidth) const;
};

}  // namespace MarvaneDesign
