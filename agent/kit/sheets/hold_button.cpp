#include "agent/kit/sheets/hold_button.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/layout.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneDesign {

namespace {

// The largest square that fits the offer, at most `largest`; the child gets exactly it.
struct LargestSquare final : ui::Layout {
  double largest;
  explicit LargestSquare(double l) : largest(l) {}
  double side(ui::ProposedSize p) const {
    return std::min({p.width.value_or(largest), p.height.value_or(largest), largest});
  }
  ui::Size sizeThatFits(ui::ProposedSize p, const ui::LayoutSubviews&) const override {
    const double s = side(p);
    return {s, s};
  }
  void placeSubviews(ui::Rect b, ui::ProposedSize, const ui::LayoutSubviews& subs) const override {
    const double s = std::min(b.width, b.height);
    for (const auto& sub : subs)
      sub.place({b.x + (b.width - s) / 2, b.y + (b.height - s) / 2}, ui::UnitPoint::topLeading(),
                ui::ProposedSize{s, s});
  }
};

// What the control's actions read when they run: the latest options the caller gave, not
// those of the build that made the action.
struct HoldLive {
  MVHoldOptions options;
  double duration = 1;
  bool keySeen = false;  // the key's value when the view first appeared has been passed
};

// The ring's fill as a straight line in time: from `from` at `at` (motion-clock seconds),
// up to 1 over what is left of the duration while filling, down to 0 in 0.3 s otherwise.
struct HoldMotion {
  bool filling = false;
  double from = 0;
  double at = 0;
  friend bool operator==(const HoldMotion&, const HoldMotion&) = default;

  double fillAt(double now, double duration) const {
    const double dt = std::max(0.0, now - at);
    if (filling) return std::min(1.0, from + dt / duration);
    return from <= 0 ? 0 : std::max(0.0, from * (1 - dt / 0.3));
  }
  bool moving(double now, double duration) const {
    return filling ? fillAt(now, duration) < 1 : fillAt(now, duration) > 0;
  }
};

struct HoldControl {
  std::shared_ptr<HoldLive> live;
  ui::State<HoldMotion> motion;
  ui::State<bool> holding;
  ui::State<int> fired;
  const ui::MotionClock* clock;

  double now() const { return clock ? clock->now() : 0; }
  // Fills (or empties) from where the ring stands now.
  void animateProgress(double to) const {
    const double t = now();
    motion.set({to > 0, motion.get().fillAt(t, live->duration), t});
  }

  void setHolding(bool pressed) const {
    const MVHoldOptions& o = live->options;
    if (!o.enabled || o.done) return;
    holding.set(pressed);
    if (o.onHolding) o.onHolding(pressed);
    // Filling runs over what is left of the duration; emptying takes 0.3 s.
    animateProgress(pressed ? 1 : 0);
  }

  void complete() const {
    const MVHoldOptions& o = live->options;
    if (!o.enabled || o.done) return;
    fired.set(fired.get() + 1);
    if (o.onComplete) o.onComplete();
  }
};

// The three layers at fill `fill` in a square of `size`, drawn on a 120-point design.
ui::View ringAt(ui::Size size, double fill, bool done, const ui::View& label) {
  const double s = std::min(size.width, size.height) / 120;
  ui::StrokeStyle track;
  track.lineWidth = 8 * s;
  ui::StrokeStyle ring = track;
  ring.lineCap = ui::LineCap::round;
  ui::View centre =
      done ? ui::View(MVChallengeGlyph{MVChallengeIcon::check, 38, 2.25, ui::Color::white()})
           : label.foregroundStyle(MVColor::onBrand);
  return ui::ZStack({ui::stroke(ui::Circle(), MVColor::brandTint, track)
                         .frame(96 * s, 96 * s)
                         .accessibilityIdentifier("hold-track"),
                     // An empty ring draws no fill at all, not even its round caps.
                     fill <= 0 ? ui::EmptyView()
                               : ui::stroke(ui::Circle().trim(0, fill), MVColor::brand, ring)
                                     .frame(96 * s, 96 * s)
                                     .rotationEffect(-std::numbers::pi / 2)
                                     .accessibilityIdentifier("hold-fill"),
                     ui::fill(ui::Circle(), done ? MVColor::leaf : MVColor::brand)
                         .frame(72 * s, 72 * s)
                         .accessibilityIdentifier("hold-disc"),
                     centre});
}

}  // namespace

MVHoldButton::MVHoldButton(double duration, MVHoldOptions options, ui::View label)
    : duration_(duration), options_(std::move(options)), label_(std::move(label)) {
  if (!(duration > 0) || !std::isfinite(duration))
    throw std::invalid_argument("a hold lasts a positive, finite number of seconds");
}

ui::View MVHoldButton::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<std::shared_ptr<HoldLive>> kLive{"live"};
  auto live = ctx.state(kLive, std::make_shared<HoldLive>()).get();
  live->options = options_;
  live->duration = duration_;
  static constexpr ui::StateKey<HoldMotion> kMotion{"motion"};
  static constexpr ui::StateKey<bool> kHolding{"holding"};
  static constexpr ui::StateKey<int> kFired{"fired"};
  const HoldControl control{live, ctx.state(kMotion, HoldMotion{}), ctx.state(kHolding, false),
                            ctx.state(kFired, 0), ctx.clock()};
  const bool done = options_.done;
  const ui::View label = label_;
  const HoldMotion motion = control.motion.get();
  const double duration = duration_;

  ui::View art = ui::TimelineView(
      ui::TimelineSchedule::animation(!motion.moving(control.now(), duration)),
      [done, label, motion, duration, clock = control.clock](const ui::TimelineContext& frame) {
        // The clock's time rather than the frame's: a timeline that has just paused shows
        // the ring at rest, not as its last moving frame left it.
        const double now = clock ? clock->now() : frame.date;
        const double fill = done ? 1 : motion.fillAt(now, duration);
        return ui::GeometryReader([fill, done, label](const ui::GeometryProxy& g) {
          return ringAt(g.size, fill, done, label);
        });
      });

  ui::LongPressGesture press{.minimumDuration = duration_,
                             .maximumDistance = kMoveLimit,
                             .perform = [control] { control.complete(); },
                             .pressing = [control](bool p) { control.setHolding(p); }};
  const bool key = options_.keyHeld;
  return ui::LayoutView(LargestSquare{kLargest}, {art})
      .contentShape(ui::Circle())
      .onLongPressGesture(press)
      .modifier(ui::onChange(key,
                             [control](bool, bool now) {
                               control.live->keySeen = true;
                               control.setHolding(now);
                             }))
      // The key's wait: only for a hold this view saw begin and accepted, and it ends through
      // the same completion as the pointer's, which looks at the options as they are then.
      .modifier(ui::task(key,
                         [control, key](ui::TaskToken t) {
                           if (!key) return;
                           t.sleep(control.live->duration, [control] {
                             if (control.live->keySeen && control.holding.get() &&
                                 control.live->options.keyHeld)
                               control.complete();
                           });
                         }))
      .modifier(ui::onChange(done,
                             [control](bool was, bool now) {
                               if (was && !now) control.animateProgress(0);
                             }))
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, control.holding.get(),
                                    [](const bool&, const bool& now) { return now; }))
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::success, control.fired.get()))
      .accessibilityElement()
      .accessibilityLabel(options_.accessibilityText)
      .accessibilityValue(done ? options_.doneText.value_or("") : "")
      .accessibilityAddTraits(ui::AccessibilityTrait::button)
      .modifier(ui::accessibilityDefaultAction([control] { control.complete(); }));
}

}  // namespace MarvaneDesign
