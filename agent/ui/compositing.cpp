// Modifiers that composite a view as one layer (compositing.hpp).

#include "agent/ui/compositing.hpp"

#include <algorithm>

#include "agent/ui/internal/modifier_impl.hpp"

namespace ui {

namespace {

// Draws its content inside one group that carries the compositing: a blend mode, pixel
// effects, or a clip whose shape is fitted to the frame.
class CompositeNode final : public ModifierNode {
 public:
  CompositeNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, BeginGroup group,
                std::optional<Shape> clip, const char* kind)
      : ModifierNode(id, std::move(env), std::move(c)),
        group_(std::move(group)),
        clip_(std::move(clip)),
        kind_(kind) {}
  void draw(DrawContext& dc) const override {
    BeginGroup g = group_;
    if (clip_) g.clip = clip_->path(frame_);
    dc.add(std::move(g), this);
    child().draw(dc);
    dc.add(EndGroup{}, this);
  }
  const char* kind() const override { return kind_; }

 private:
  BeginGroup group_;
  std::optional<Shape> clip_;
  const char* kind_;
};

// The content in a layer, then the mask composited into it keeping only where it has ink.
// Its child is the content overlaid by the mask, which lays the mask out in the content's
// frame; this node only draws the two apart.
class MaskNode final : public ModifierNode {
 public:
  using ModifierNode::ModifierNode;
  const Node& content() const { return *child().children()[0]; }
  const Node& maskNode() const { return *child().children()[1]; }
  void draw(DrawContext& dc) const override {
    dc.add(BeginGroup{}, this);
    content().draw(dc);
    BeginGroup keep;
    keep.blendMode = BlendMode::destinationIn;
    dc.add(std::move(keep), this);
    maskNode().draw(dc);
    dc.add(EndGroup{}, this);
    dc.add(EndGroup{}, this);
  }
  void accessibility(AXContext& ax) const override { content().accessibility(ax); }
  const char* kind() const override { return "mask"; }
};

ViewModifier composite(BeginGroup group, const char* kind, std::optional<Shape> clip = {}) {
  return internal::wrappingWith<CompositeNode>(std::move(group), std::move(clip), kind);
}

}  // namespace

ViewModifier mask(View maskView, Alignment alignment) {
  // The mask is only ink: pointers and assistive technologies pass it by.
  View shape = maskView.allowsHitTesting(false).accessibilityHidden(true);
  return ViewModifier([shape, alignment](const View& content) {
    return internal::wrapWith<MaskNode>(content.overlay(shape, alignment));
  });
}

ViewModifier blendMode(BlendMode mode) {
  BeginGroup g;
  g.blendMode = mode;
  return composite(std::move(g), "blendMode");
}

ViewModifier compositingGroup() { return composite(BeginGroup{}, "compositingGroup"); }

ViewModifier saturation(double amount) {
  BeginGroup g;
  g.adjust = ColorAdjust{.saturation = std::max(0.0, amount)};
  return composite(std::move(g), "saturation");
}

ViewModifier brightness(double amount) {
  BeginGroup g;
  g.adjust = ColorAdjust{.brightness = std::clamp(amount, -1.0, 1.0)};
  return composite(std::move(g), "brightness");
}

ViewModifier blur(double radius) {
  BeginGroup g;
  g.blur = std::max(0.0, radius);
  return composite(std::move(g), "blur");
}

ViewModifier clipShape(Shape shape, bool antialiased) {
  BeginGroup g;
  g.clipAntialiased = antialiased;
  return composite(std::move(g), "clip", std::move(shape));
}

ViewModifier glassEffect(Shape shape, bool) {
  return ViewModifier(
      [shape](const View& content) { return content.background(fill(shape, Material::regular)); });
}

}  // namespace ui
