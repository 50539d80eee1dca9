/*
 * Counts the views that take part in a shared lean and draws each of them turned and shifted by
 * it. A view works out whether it wants to take part, and joins or stops when it appears or when
 * that answer changes. Its own running flag records which of the two it did last, so joins and
 * stops stay paired.
 */
#include "agent/kit/design/effects/tilt_lean.hpp"

#include <numbers>

#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

void MVTiltReader::stop() {
  if (users_ >= 2) {
    --users_;
    return;
  }
  users_ = 0;
  setLean(0);
}

void MVTiltReader::setLean(double lean) {
  if (lean == lean_) return;
  lean_ = lean;
  notifyChanged();
}

namespace {

struct TiltLean {
  ui::View content;
  bool enabled;

  ui::View body(ui::Context& ctx) const {
    const auto& env = ctx.environment();
    const auto reader = env.get<MVTiltReaderKey>();
    if (reader) ctx.observe(*reader);
    static constexpr ui::StateKey<bool> kRunning{"running"};
    auto running = ctx.state(kRunning, false);
    const bool wanted = enabled && !env.reduceMotion && env.get<mvSceneActive>() && reader;
    auto apply = [running, reader](bool w) {
      // Appearing and a change may both ask for the same state; without this test one view would
      // be counted twice.
      if (w == running.get() || !reader) return;
      running.set(w);
      if (w)
        reader->join();
      else
        reader->stop();
    };
    const double lean = running.get() && reader ? reader->lean() : 0;
    return content.rotationEffect(lean * 7 * std::numbers::pi / 180, ui::UnitPoint::bottom())
        .offset(lean * 10, 0)
        .modifier(ui::onAppear([apply, wanted] { apply(wanted); }))
        .modifier(ui::onChange(wanted, [apply](const bool&, const bool& now) { apply(now); }))
        .modifier(ui::onDisappear([running, reader] {
          // A view that never joined must not take away another view's place in the count.
          if (!running.get()) return;
          running.set(false);
          if (reader) reader->stop();
        }));
  }
};

}  // namespace

ui::View mvTiltLean(ui::View content, bool enabled) {
  return TiltLean{std::move(content), enabled};
}

}  // namespace MarvaneDesign
