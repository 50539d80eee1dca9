// Modifiers that change how a view draws or the environment it is built in.

#include <algorithm>
#include <cmath>

#include "agent/ui/internal/finite.hpp"
#include "agent/ui/internal/modifier_impl.hpp"
#include "agent/ui/internal/style_keys.hpp"

namespace ui {

using internal::wrapWith;

namespace {

// Draws its content inside a group: faded, clipped or shadowed as a whole.
class GroupEffectNode final : public ModifierNode {
 public:
  GroupEffectNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, double opacity,
                  std::optional<Shape> clip, std::optional<std::pair<Color, Point>> shadow,
                  double radius)
      : ModifierNode(id, std::move(env), std::move(c)),
        opacity_(opacity),
        clip_(std::move(clip)),
        shadow_(std::move(shadow)),
        radius_(radius) {}
  void draw(DrawContext& dc) const override {
    // BeginGroup and EndGroup must stay paired around the child's drawing, because the effects
    // apply to what is recorded between them. A return between the two would leave the group open
    // for whatever is drawn next.
    BeginGroup g;
    g.opacity = opacity_;
    // The path is built from the current frame on each draw, so the clip follows the view when
    // layout moves or resizes it.
    if (clip_) g.clip = clip_->path(frame_);
    // The colour is resolved here, not when the modifier is applied, so a colour that differs
    // between light and dark follows this node's colour scheme.
    if (shadow_)
      g.shadow = Shadow{shadow_->first.resolve(env().colorScheme), radius_, shadow_->second.x,
                        shadow_->second.y};
    dc.add(std::move(g), this);
    child().draw(dc);
    dc.add(EndGroup{}, this);
  }
  const char* kind() const override { return clip_ ? "clip" : shadow_ ? "shadow" : "opacity"; }
  // A clip also limits how far hit testing reaches into the content; a group that merely fades or
  // casts a shadow leaves that reach alone.
  bool cutsReach() const override { return clip_.has_value(); }
  // A fully transparent view takes no pointer: what is under it does. Views kept invisible
  // but clickable use a tiny opacity instead.
  bool blocksHitTesting() const override { return opacity_ <= 0; }

 private:
  double opacity_;
  std::optional<Shape> clip_;
  std::optional<std::pair<Color, Point>> shadow_;
  // Read only when shadow_ is set; the other effects leave it at 0.
  double radius_;
};

enum class Effect { offset, scale, rotation };

// Frames of nested elements are not relative to their parent, so the same shift goes to every
// level of the tree rather than to the root alone.
void shiftAccessibleFrames(AccessibilityElement& element, Point shift) {
  element.frame = element.frame.offsetBy(shift.x, shift.y);
  for (auto& child : element.children) shiftAccessibleFrames(child, shift);
}

// Moves, scales or turns the drawing without changing the layout.
class TransformNode final : public ModifierNode {
 public:
  TransformNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, Effect e, double a,
                double b, UnitPoint anchor)
      : ModifierNode(id, std::move(env), std::move(c)), e_(e), a_(a), b_(b), anchor_(anchor) {}
  void draw(DrawContext& dc) const override {
    Transform local;
    if (e_ == Effect::offset) {
      // A horizontal offset counts towards the trailing side: an x of 10 moves the drawing 10
      // points right in a left-to-right layout and 10 points left in a right-to-left one. The
      // vertical part is never mirrored.
      local = Transform::translation(rightToLeft() ? -a_ : a_, b_);
    } else {
      Point p = anchor_.in(frame_);
      Transform core = e_ == Effect::scale ? Transform::scale(a_, b_) : Transform::rotation(a_);
      // Moves the anchor to the origin, scales or turns there, then moves it back, so the anchor
      // itself stays put. With the anchor at x = 125 and a scale of 2, a left edge at 100 goes to
      // -25, then -50, then 75. In another order the view would drift away from its anchor.
      local = Transform::translation(-p.x, -p.y)
                  .concatenating(core)
                  .concatenating(Transform::translation(p.x, p.y));
    }
    // The local transform applies first and the surrounding one after it. The child gets a new
    // context that shares the output, so dc keeps its own transform for whatever is drawn next.
    DrawContext inner{dc.out, local.concatenating(dc.transform)};
    child().draw(inner);
  }
  // Must mirror x exactly as draw does, or the reported position and the drawn one part in
  // right-to-left layouts. Scaling and rotation report no shift.
  Point drawnShift() const override {
    return e_ == Effect::offset ? Point{rightToLeft() ? -a_ : a_, b_} : Point{};
  }
  // What assistive technology reads stands where the view is drawn, as pointers find it.
  void accessibility(AXContext& ax) const override {
    const Point shift = drawnShift();
    if (shift.x == 0 && shift.y == 0) return ModifierNode::accessibility(ax);
    // The subtree is collected in a list of its own because ax.out may already hold elements of
    // other views, which must not move. Nested offsets add up: an inner 10 inside an outer 5
    // shifts an element by 15.
    std::vector<AccessibilityElement> moved;
    AXContext inner{moved};
    ModifierNode::accessibility(inner);
    for (auto& element : moved) {
      shiftAccessibleFrames(element, shift);
      ax.out.push_back(std::move(element));
    }
  }
  const char* kind() const override { return "transform"; }

 private:
  Effect e_;
  // Their meaning depends on e_: x and y distances for an offset, x and y factors for a scale. A
  // rotation keeps its radians in a_ and does not read b_.
  double a_, b_;
  UnitPoint anchor_;
};

// Overrides drawing and accessibility but not layout, so hiding a view does not by itself change
// the space it takes.
class HiddenNode final : public ModifierNode {
 public:
  using ModifierNode::ModifierNode;
  void draw(DrawContext&) const override {}
  void accessibility(AXContext&) const override {}
  const char* kind() const override { return "hidden"; }
};

// Blocks without a condition, since allowsHitTesting creates this node only when hit testing is
// turned off.
class HitTestingNode final : public ModifierNode {
 public:
  using ModifierNode::ModifierNode;
  bool blocksHitTesting() const override { return true; }
  const char* kind() const override { return "allowsHitTesting"; }
};

class ContentShapeNode final : public ModifierNode {
 public:
  ContentShapeNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, Shape shape)
      : ModifierNode(id, std::move(env), std::move(c)), shape_(std::move(shape)) {
    // The shape may reach outside the frame (an inset by a negative amount): the views
    // around this one let hit testing look in here past their own frames.
    markReach();
  }
  // The point is tested against a path built from frame_, so both must be in the same coordinates.
  bool hitContains(Point p) const override { return shape_.path(frame_).contains(p); }
  // Its shape is all of it that pointers hit, also where what it holds reaches further.
  bool cutsReach() const override { return true; }
  const char* kind() const override { return "contentShape"; }

 private:
  Shape shape_;
};

class TransitionNode final : public ModifierNode {
 public:
  TransitionNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, Transition t)
      : ModifierNode(id, std::move(env), std::move(c)), t_(t) {}
  // Points into this node, so it is valid only as long as the node lives.
  const Transition* transition() const override { return &t_; }
  const char* kind() const override { return "transition"; }

 private:
  Transition t_;
};

// The defaults are neutral, so a caller names just the effect it wants. Every call adds a node of
// its own, which makes the order of modifiers count: a later one encloses the earlier ones.
View effect(const View& v, double opacity, std::optional<Shape> clip = std::nullopt,
            std::optional<std::pair<Color, Point>> shadow = std::nullopt, double radius = 0) {
  return wrapWith<GroupEffectNode>(v, opacity, clip, shadow, radius);
}

}  // namespace

// The function runs while the view is built, on a copy of the environment, so views outside this
// subtree keep their values. Outer scopes run before inner ones, so the modifier nearest the
// content wins: with font(A).font(B), B is set first and A then replaces it. Whatever f captures
// must stay valid until the build.
View View::transformEnvironment(std::function<void(EnvironmentValues&)> f) const {
  return View(std::make_shared<internal::ScopeImpl>(*this, [f](const internal::BuildScope& s) {
    auto env = std::make_shared<EnvironmentValues>(*s.env());
    f(*env);
    return s.withEnv(std::move(env));
  }));
}

View View::foregroundStyle(ShapeStyle style) const {
  return transformEnvironment([style](EnvironmentValues& e) { e.foregroundStyle = style; });
}
View View::tint(Color c) const {
  return transformEnvironment([c](EnvironmentValues& e) { e.tint = c; });
}
View View::font(Font f) const {
  return transformEnvironment([f](EnvironmentValues& e) { e.font = f; });
}
// Passing nullopt is an override too: it removes a limit set further out.
View View::lineLimit(std::optional<int> n) const {
  return transformEnvironment([n](EnvironmentValues& e) { e.lineLimit = n; });
}
View View::multilineTextAlignment(TextAlignment a) const {
  return transformEnvironment([a](EnvironmentValues& e) { e.multilineTextAlignment = a; });
}
View View::truncationMode(TruncationMode m) const {
  return transformEnvironment([m](EnvironmentValues& e) { e.truncationMode = m; });
}
// Kept apart from the font, so it holds whether font() is applied inside or outside it;
// resolvedFont puts it over the font's own weight.
View View::fontWeight(FontWeight w) const {
  return transformEnvironment([w](EnvironmentValues& e) { e.fontWeight = w; });
}
View View::tracking(double points) const {
  return transformEnvironment([points](EnvironmentValues& e) { e.tracking = points; });
}
View View::lineSpacing(double points) const {
  return transformEnvironment([points](EnvironmentValues& e) { e.lineSpacing = points; });
}
View View::textCase(std::optional<TextCase> c) const {
  return transformEnvironment([c](EnvironmentValues& e) { e.textCase = c; });
}
View View::monospacedDigit() const {
  return transformEnvironment([](EnvironmentValues& e) { e.monospacedDigits = true; });
}
View View::textScaleRange(double lowest, double highest) const {
  return transformEnvironment([lowest, highest](EnvironmentValues& e) {
    // Narrows the inherited scale rather than replacing it, so nested ranges combine: a scale of 3
    // becomes 2 under an outer range of 1 to 2, then 1.5 under an inner 0.8 to 1.5. If lowest
    // exceeds highest, highest wins.
    e.textScale = std::min(std::max(e.textScale, lowest), highest);
  });
}
View View::disabled(bool d) const {
  // Disabling is one way: an inner disabled(false) cannot enable what an outer one disabled.
  return transformEnvironment([d](EnvironmentValues& e) { e.isEnabled = e.isEnabled && !d; });
}
View View::buttonStyle(ButtonStyle style) const {
  // The style is stored once as a shared constant, so builds and environment copies pass a pointer
  // along instead of copying the style.
  auto p = std::make_shared<const ButtonStyle>(std::move(style));
  return transformEnvironment([p](EnvironmentValues& e) { e.set<internal::ButtonStyleKey>(p); });
}
View View::toggleStyle(ToggleStyle style) const {
  auto p = std::make_shared<const ToggleStyle>(std::move(style));
  return transformEnvironment([p](EnvironmentValues& e) { e.set<internal::ToggleStyleKey>(p); });
}

View View::opacity(double v) const {
  // An opacity that is no number draws nothing.
  return effect(*this, std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0));
}
View View::clipShape(Shape shape) const { return effect(*this, 1, std::move(shape)); }
View View::clipped() const { return clipShape(Rectangle()); }
// Numbers that are not finite move, turn and blur nothing, and scale to nothing.
View View::shadow(Color color, double radius, double x, double y) const {
  using internal::finiteOr;
  return effect(*this, 1, std::nullopt,
                std::make_pair(color, Point{finiteOr(x, 0), finiteOr(y, 0)}),
                internal::length(radius));
}
View View::offset(double x, double y) const {
  // The anchor is a placeholder here, as an offset never reads it.
  return wrapWith<TransformNode>(*this, Effect::offset, internal::finiteOr(x, 0),
                                 internal::finiteOr(y, 0), UnitPoint::center());
}
View View::scaleEffect(double x, double y, UnitPoint anchor) const {
  return wrapWith<TransformNode>(*this, Effect::scale, internal::finiteOr(x, 0),
                                 internal::finiteOr(y, 0), anchor);
}
View View::rotationEffect(double radians, UnitPoint anchor) const {
  return wrapWith<TransformNode>(*this, Effect::rotation, internal::finiteOr(radians, 0), 0.0,
                                 anchor);
}
View View::transition(Transition t) const { return wrapWith<TransitionNode>(*this, t); }
View View::hidden() const { return wrapWith<HiddenNode>(*this); }
View View::contentShape(Shape shape) const { return wrapWith<ContentShapeNode>(*this, shape); }

View View::allowsHitTesting(bool enabled) const {
  // True adds no node, so it cannot undo an allowsHitTesting(false) applied further in or out.
  return enabled ? *this : wrapWith<HitTestingNode>(*this);
}

}  // namespace ui
