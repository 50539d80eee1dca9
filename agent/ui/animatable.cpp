// Numbers that views are rebuilt from on every frame of an animated change.

#include "agent/ui/animatable.hpp"

#include <cmath>
#include <memory>

#include "agent/ui/internal/finite.hpp"
#include "agent/ui/internal/modifier_impl.hpp"
#include "agent/ui/motion.hpp"
#include "agent/ui/transaction.hpp"

namespace ui {

namespace {

// Where the number is going, kept under the view's identity.
struct AnimatableRun {
  double from = 0, to = 0;
  double start = 0;
  std::optional<Animation> animation;
  bool made = false;
};
constexpr const char* kAnimatableSlot = "\x01animatable";
constexpr double kAnimatableFrame = 1.0 / 120;

// The value shown at `now`, and whether it is still on its way.
std::pair<double, bool> animatableAt(const AnimatableRun& run, double now) {
  if (!run.animation) return {run.to, false};
  const double elapsed = now - run.start;
  if (!(elapsed < animationDuration(*run.animation))) return {run.to, false};
  const double p = animationProgress(*run.animation, std::max(0.0, elapsed));
  return {run.from + (run.to - run.from) * p, true};
}

class AnimatableImpl final : public internal::ViewImpl {
 public:
  AnimatableImpl(double value, std::function<View(double)> content,
                 std::optional<Animation> animation)
      : value_(internal::finiteOr(value, 0)), content_(std::move(content)), animation_(animation) {}

  std::unique_ptr<Node> build(const internal::BuildScope& s) const override {
    internal::Graph& graph = s.graph();
    auto& run = *internal::slotMemory<AnimatableRun>(s, kAnimatableSlot);
    const double now = graph.services().clock ? graph.services().clock->now() : 0;
    if (!run.made) {
      run = {value_, value_, now, std::nullopt, true};
    } else if (value_ != run.to) {
      const double shown = animatableAt(run, now).first;
      run = {shown, value_, now, animationFor(s), true};
    }
    const auto [shown, moving] = animatableAt(run, now);
    // Built again for the next frame; a host drawing faster sees the same value in between.
    if (moving) graph.requestUpdate(now + kAnimatableFrame);
    return internal::buildChild(content_(shown), s, 0);
  }

 private:
  // The animation a change made in this build follows, if any.
  std::optional<Animation> animationFor(const internal::BuildScope& s) const {
    if (s.env()->reduceMotion) return std::nullopt;
    const Transaction* t = s.graph().building();
    if (t && t->disablesAnimations) return std::nullopt;
    if (animation_) return animation_;
    return t ? t->animation : std::nullopt;
  }

  double value_;
  std::function<View(double)> content_;
  std::optional<Animation> animation_;
};

}  // namespace

View Animatable(double value, std::function<View(double)> content,
                std::optional<Animation> animation) {
  return View(std::make_shared<AnimatableImpl>(value, std::move(content), animation));
}

}  // namespace ui
