/*
 * Draws a streak being saved and plays its haptics. The views read the motion clock, turn it into
 * scene milliseconds inside a timeline, and take pose, face and ring progress from MVKeepItMotion,
 * while tasks keyed to the phase start the cues. Rumbles go through a player held in view state,
 * which is stopped when the view disappears. Under reduce motion the timelines pause, the scene is
 * drawn at MVTime::settled, and system haptics stand in for the rumbles.
 */
#include "agent/kit/onboarding/keep_it_views.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/moments/confetti.hpp"
#include "agent/kit/moments/haptic_system.hpp"
#include "agent/kit/onboarding/motion_kit.hpp"
#include "agent/kit/onboarding/rumble_patterns.hpp"
#include "agent/kit/onboarding/scene_kit.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneDesign {

namespace {

using Phase = MVKeepItMotion::Phase;

// The player sits in view state so that the code that starts a rumble and the code that stops it
// on disappearing reach the same one. Its time source holds a plain pointer to the context's
// clock, which must outlive any call of it; without a clock it reads 0.
std::shared_ptr<MVRumblePlayer> playerOf(ui::Context& ctx) {
  const ui::MotionClock* clock = ctx.clock();
  const auto now = [clock] { return clock ? clock->now() : 0.0; };
  static constexpr ui::StateKey<std::shared_ptr<MVRumblePlayer>> kPlayer{"player"};
  return ctx
      .state(kPlayer, std::make_shared<MVRumblePlayer>(ctx.environment().get<mvHaptics>(), now))
      .get();
}

// The same 22 pieces on every frame and every save.
const std::vector<MVConfettiBit>& saveBurst() {
  static const std::vector<MVConfettiBit> bits = MVConfetti::bits(7, 22, -90, 110, 470, 300);
  return bits;
}

// Draws the burst as a function of t alone, with no particle state, so any frame can be drawn on
// its own. In the 360-point square used below the pieces start from (180, 144).
void drawBurst(ui::GraphicsContext& g, ui::Size size, double t) {
  const ui::Point origin{size.width / 2, size.height * 0.4};
  const auto& tones = MVConfetti::tones();
  for (const MVConfettiBit& b : saveBurst()) {
    // The burst begins 150 ms into the saved phase, together with the rumble, and a piece is drawn
    // only between its own delay and the end of its life.
    const double d = t - 150 - b.delay;
    if (!(d >= 0 && d <= b.life)) continue;
    const double s = d / 1000;
    // Drag slows the sideways speed from vx, so the drift tends to vx / 4.2: a vx of 420 ends near
    // 100 points. The sway fades in over the first 0.4 s, so pieces leave from one point.
    const double x = origin.x + (1 - std::exp(-4.2 * s)) * b.vx / 4.2 +
                     std::min(1.0, s / 0.4) * b.sway * std::sin(5 * s + b.phase);
    // The vertical speed starts at vy and tends to a steady fall of 300 points per second.
    const double y = origin.y + 300 * s + (1 - std::exp(-3.2 * s)) * (b.vy - 300) / 3.2;
    ui::Path piece;
    const ui::Rect r{-b.w / 2, -b.h / 2, b.w, b.h};
    if (b.round)
      piece.addEllipse(r);
    else
      piece = ui::RoundedRectangle(1.5).path(r);
    // The transforms and opacity belong to one piece; without the save and restore they would pile
    // up on the next.
    g.save();
    g.translateBy(x, y);
    g.rotate(b.spin * s * 3.14159265358979323846 / 180);
    // A cosine width narrows the piece to a line and mirrors it, which looks like a flat scrap
    // turning over.
    g.scaleBy(std::cos(b.flutter * s + b.phase), 1);
    // Fades over the last 450 ms of life: with 225 ms left the opacity is 0.5.
    g.setOpacity(std::clamp((b.life - d) / 450, 0.0, 1.0));
    g.fill(piece,
           tones.empty() ? MVColor::brand : tones[static_cast<std::size_t>(b.tone) % tones.size()]);
    g.restore();
  }
}

struct Ring {
  double start;
  ui::Color color;
  double scale;
};

}  // namespace

// The start time and the done flag live in view state, so a rebuilt body continues the same run.
// The content is given running milliseconds until done is set, then MVTime::settled, and the
// timeline pauses at that point.
ui::View MVMoment::body(ui::Context& ctx) const {
  const double now = ctx.clock() ? ctx.clock()->now() : 0;
  static constexpr ui::StateKey<double> kStart{"start"};
  const double start = ctx.state(kStart, now).get();
  static constexpr ui::StateKey<bool> kDone{"done"};
  auto done = ctx.state(kDone, false);
  // A length that is not a finite number has no end to wait for: the moment is settled.
  const bool still = ctx.environment().reduceMotion || settled || !std::isfinite(until);
  const bool over = still || done.get();
  const auto make = content;
  // A negative length becomes 0, and a huge one is cut to a wait that can still be expressed. NaN
  // passes through the clamp, but it has already made the moment still, so the task returns before
  // using it.
  const double length = std::clamp(until, 0.0, 1e12);
  return ui::TimelineView(ui::TimelineSchedule::animation(over),
                          [make, over, start](const ui::TimelineContext& tick) {
                            if (!make) return ui::EmptyView();
                            return make(over ? MVTime::settled : (tick.date - start) * 1000);
                          })
      .modifier(ui::task([still, done, length](ui::TaskToken token) {
        if (still) return;
        // Cancelling the wait also settles the moment, so it can't be left running with no timer
        // to end it.
        token.onCancel([done] { done.set(true); });
        token.sleep(std::trunc(length) / 1000, [done] { done.set(true); });
      }));
}

// The timeline draws the mascot with rings, a heart or confetti according to the phase, while a
// keyed task handles the haptics. The two counters are trigger values for the system feedback:
// raising one makes a new value even when the same outcome comes twice.
ui::View MVSaveStreakEmber::body(ui::Context& ctx) const {
  const bool reduce = ctx.environment().reduceMotion;
  auto player = playerOf(ctx);
  static constexpr ui::StateKey<int> kRejected{"rejected"};
  auto rejected = ctx.state(kRejected, 0);
  static constexpr ui::StateKey<int> kConfirmed{"confirmed"};
  auto confirmed = ctx.state(kConfirmed, 0);
  const MVSaveStreakEmber self = *this;
  // Idle without a busy phase before it has a constant pose and face, so no frames are needed.
  const bool paused = reduce || (phase == Phase::idle && !wasBusy);
  ui::View shown = ui::TimelineView(
      ui::TimelineSchedule::animation(paused), [self, reduce](const ui::TimelineContext& tick) {
        // The settled time picks the last face of the phase, joy for saved, and the pose is
        // replaced by the resting one.
        const double t = reduce ? MVTime::settled : (tick.date - self.since) * 1000;
        const MVKeepItPose pose =
            reduce ? MVKeepItPose{} : MVKeepItMotion::pose(self.phase, self.wasBusy, t);
        const stories::MVEmberLook look{MVKeepItMotion::face(self.phase, t),
                                        stories::MVGesture::idle, MarvaneCore::EmberStage::spark,
                                        0};
        // Scaling about the bottom keeps the feet in place while the body squashes and stretches;
        // the offset then lifts the whole figure.
        ui::View kip = ui::View(MVLookSlot{look, self.cue, self.ember})
                           .scaleEffect(pose.sx, pose.sy, ui::UnitPoint::bottom())
                           .offset(pose.x, pose.y);
        if (reduce) return kip;
        std::vector<Ring> rings;
        if (self.phase == Phase::guest) rings.push_back({60, MVPalette::brand300, 1.9});
        if (self.phase == Phase::saved) {
          rings.push_back({110, MVPalette::leaf300, 1.7});
          rings.push_back({250, MVPalette::sun300, 2.3});
        }
        std::vector<ui::View> behind;
        for (const Ring& r : rings) {
          const double p = MVKeepItMotion::ring(t, r.start);
          // ring returns the literal −1 outside its run, so the exact comparison is sound.
          if (p == -1) continue;
          // The ring widens to its own scale as it thins from 5 points to 1 and fades from 0.8 to
          // 0; at p = 0.5 the line is 3 points and the opacity 0.4.
          const double grow = 1 + (r.scale - 1) * MVCurve::standard.value(p);
          ui::StrokeStyle line;
          line.lineWidth = 1 + 4 * (1 - p);
          behind.push_back(ui::stroke(ui::Circle(), r.color, line)
                               .padding(30)
                               .scaleEffect(grow, grow)
                               .opacity(0.8 * (1 - p)));
        }
        if (self.phase == Phase::guest && t < 1300) {
          // The heart climbs from 60 to 110 points above the centre between 40 and 1100 ms. It
          // stays opaque to 700 ms and is gone by 1200, before the 1300 ms cutoff removes it.
          const double e = MVCurve::settle.value(std::clamp((t - 40) / 1060, 0.0, 1.0));
          const double alpha = t < 700 ? 1 : 1 - std::min(1.0, (t - 700) / 500);
          behind.push_back(ui::Symbol("heart.fill")
                               .font(mvSystemFont(22))
                               .foregroundStyle(MVPalette::coral500)
                               .offset(0, -(60 + 50 * e))
                               .opacity(alpha));
        }
        ui::View scene = kip;
        if (!behind.empty()) scene = kip.background(ui::ZStack(std::move(behind)));
        if (self.phase == Phase::saved)
          scene = scene.overlay(
              ui::Canvas([t](ui::GraphicsContext& g, ui::Size s) { drawBurst(g, s, t); })
                  .frame(360, 360)
                  .allowsHitTesting(false),
              ui::Alignment::top());
        return scene;
      });
  // The key changes with the phase or its start, so a second save in a row gets a task of its own.
  const std::string key = std::string(MVKeepItMotion::text(phase)) + std::to_string(since);
  const Phase p = phase;
  return shown
      .modifier(ui::task(key,
                         [p, reduce, player, rejected, confirmed](ui::TaskToken token) {
                           // Counted before the reduce check, so a failure gives the error haptic
                           // with or without motion.
                           if (p == Phase::failed) rejected.set(rejected.get() + 1);
                           if (p != Phase::saved) return;
                           if (reduce) {
                             confirmed.set(confirmed.get() + 1);
                             return;
                           }
                           // Waits for the instant the confetti starts, so the beat is felt as the
                           // burst is seen.
                           token.sleep(0.15,
                                       [player] { player->play(MVRumblePatterns::emberBeat()); });
                         }))
      .modifier(ui::onDisappear([player] { player->stop(); }))
      .modifier(ui::sensoryFeedback(ui::SensoryFeedback(ui::HapticFeedback::error), rejected.get()))
      .modifier(
          ui::sensoryFeedback(ui::SensoryFeedback(ui::HapticFeedback::success), confirmed.get()));
}

namespace {

// Chooses between the two cues on appearing: the rumble when motion is allowed, the system haptic
// under reduce motion. If the chosen one is absent, nothing plays; the other does not replace it.
struct OneCue {
  ui::View content;
  std::optional<MVRumble> rumble;
  std::optional<MVHaptic> still;
  bool play = false;

  ui::View body(ui::Context& ctx) const {
    auto player = playerOf(ctx);
    static constexpr ui::StateKey<bool> kFired{"fired"};
    auto fired = ctx.state(kFired, false);
    const bool reduce = ctx.environment().reduceMotion;
    const auto r = rumble;
    const bool on = play, haptic = still.has_value();
    const ui::HapticFeedback feedbackKind =
        still ? nearestPlatformFeedback(feedback(*still)) : ui::HapticFeedback::selection;
    return content
        .modifier(ui::onAppear([=] {
          if (!on) return;
          if (reduce) {
            // Stays false when there is no system haptic, so the selection kind used as a filler
            // above is not played.
            fired.set(haptic);
          } else if (r) {
            player->play(*r);
          }
        }))
        .modifier(ui::onDisappear([player, fired] {
          player->stop();
          // Reset so that the next appearance is again a change from false to true; the condition
          // below ignores the change back.
          fired.set(false);
        }))
        .modifier(ui::sensoryFeedback(ui::SensoryFeedback(feedbackKind), fired.get(),
                                      [](bool, bool now) { return now; }));
  }
};

}  // namespace

ui::ViewModifier mvOneCue(std::optional<MVRumble> rumble, std::optional<MVHaptic> still,
                          bool play) {
  return ui::ViewModifier([rumble, still, play](const ui::View& v) {
    return ui::View(OneCue{v, rumble, still, play});
  });
}

}  // namespace MarvaneDesign
