// Several turns in depth composed into one projective map, recorded on one group.

#include "agent/ui/turns_in_depth.hpp"

#include <utility>

#include "agent/ui/internal/modifier_impl.hpp"

namespace ui {

ProjectiveTransform turnsInDepth(const std::vector<TurnInDepth>& turns, const Rect& frame) {
  ProjectiveTransform map;
  for (const TurnInDepth& t : turns)
    map = map.concatenating(
        rotation3D(t.radians, t.axis, t.anchor.in(frame), t.anchorZ, t.perspective, frame.size()));
  return map;
}

namespace {

class TurnsInDepthNode final : public ModifierNode {
 public:
  TurnsInDepthNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c,
                   std::vector<TurnInDepth> turns)
      : ModifierNode(id, std::move(env), std::move(c)), turns_(std::move(turns)) {}
  void draw(DrawContext& dc) const override {
    // Made in the view's own points, as a single turn is, and seen through the transform
    // the view is drawn with.
    const ProjectiveTransform turn = turnsInDepth(turns_, frame_);
    const ProjectiveTransform toScreen = ProjectiveTransform::of(dc.transform);
    const auto fromScreen = toScreen.inverted();
    if (!fromScreen || turn == ProjectiveTransform{}) {
      child().draw(dc);
      return;
    }
    BeginGroup g;
    g.projection = fromScreen->concatenating(turn).concatenating(toScreen);
    dc.add(std::move(g), this);
    child().draw(dc);
    dc.add(EndGroup{}, this);
  }
  const char* kind() const override { return "rotation3D"; }

 private:
  std::vector<TurnInDepth> turns_;
};

}  // namespace

ViewModifier turnsInDepthEffect(std::vector<TurnInDepth> turns) {
  return internal::wrappingWith<TurnsInDepthNode>(std::move(turns));
}

}  // namespace ui
