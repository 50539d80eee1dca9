/*
 * Plays the splash through one shared SplashRun: a task moves it from waiting to entrance to leave
 * to end, while a timeline redraws the view from the state the task has set. Layout hands back
 * `box`, which spotFits compares with the landing spot when the leave is chosen. The EmberHandoff
 * supplies that spot and carries the splashing and flying flags, which are set as the run starts
 * and are down by its finish. splashFrame turns times and geometry into numbers, and the small
 * view functions turn those into layers.
 */
#include "agent/screens/ember/ember_splash.hpp"

#include <numbers>
#include <string>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/ember/ember_handoff.hpp"
#include "agent/screens/ember/ember_splash_still.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/recorders.hpp"
#include "agent/ui/timeline.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneEmber {

namespace {

constexpr double kPoll = 0.016;

constexpr double kShownAtOnce = 100000;  // the entrance's last frame

// The splash's state and its one task: waits, the entrance, the choice of leave, the leave,
// the end. It polls every 16 ms on the motion clock, as a loop that sleeps.
class SplashRun : public ui::Observable, public std::enable_shared_from_this<SplashRun> {
 public:
  // The view's state.
  std::optional<double> start, leaveAt;
  SplashLeave leave = SplashLeave::hold;
  bool skipped = false;
  bool finished = false;
  // Written by layout on each drawn frame. Its height is 0 until the first layout, so spotFits
  // refuses a flight before then.
  ui::Rect box{};

  bool intoToday = false;
  bool reduceMotion = false;
  std::function<void()> onDone;
  std::shared_ptr<EmberHandoff> handoff;
  const ui::MotionClock* clock = nullptr;
  std::shared_ptr<ui::Transactions> transactions;

  void run(const ui::TaskToken& token) {
    token_ = token;
    // A splash taken away before its end still ends: the hand-off flags go down and the
    // caller hears of it.
    token.onCancel([weak = weak_from_this()] {
      if (auto self = weak.lock()) self->finish();
    });
    if (token.isCancelled()) return;
    handoff->setSplashing(true);
    handoff->setFlying(intoToday);
    // The entrance's time starts only after settle, so a slow start does not eat into the
    // animation. `start` must be set before entrance() reads it.
    settle(1.5, [this] {
      start = now();
      wantsFly_ = intoToday;
      notifyChanged();
      entrance();
    });
  }

  // The first tap before the leave jumps the picture to the entrance's last frame and lets the run
  // leave early; more taps then change nothing. Once the leave has begun, a tap ends the splash at
  // once.
  void tap() {
    if (finished) return;
    if (leave != SplashLeave::hold) {
      finish();
    } else if (!skipped) {
      skipped = true;
      notifyChanged();
    }
  }

  // Only the vertical placement is checked, besides a width above 0. With a box from 0 to 800, a
  // spot at 700 that is 120 high ends at 820 and does not fit.
  bool spotFits() const {
    const auto& spot = handoff->spot();
    return spot && spot->width > 0 && box.height > 0 && spot->y >= box.y &&
           spot->y + spot->height <= box.y + box.height;
  }

  double now() const { return clock ? clock->now() : 0; }

 private:
  // Waits while the interface thread lags: until three ticks in a row come less than 40 ms
  // apart, for at most `limit` seconds.
  void settle(double limit, std::function<void()> then) {
    const double begun = now();
    // Each pass holds the next through its pending sleep only, so the chain is freed once
    // it returns or its task goes.
    using Pass = std::function<void(double, int)>;
    auto pass = std::make_shared<Pass>();
    *pass = [this, begun, limit, then, weak = std::weak_ptr<Pass>(pass)](double last, int smooth) {
      if (finished || now() - begun >= limit) return then();
      sleep([this, then, strong = weak.lock(), last, smooth] {
        const double tick = now();
        // Ticks 16 ms apart give counts 1, 2, 3, so a smooth thread waits about 48 ms; a gap of 40
        // ms or more sets the count back to 0.
        const int count = tick - last < 0.04 ? smooth + 1 : 0;
        if (count >= 3) return then();
        (*strong)(tick, count);
      });
    };
    (*pass)(begun, 0);
  }

  void entrance() {
    if (finished) return;
    const double e = (now() - *start) * 1000;
    // Without intoToday there is no entrance to wait for. Otherwise the run goes on from 1250 ms,
    // or straight after a skip, if the spot fits; without a fitting spot it waits until 1850 ms,
    // even when skipped, and then leaves anyway.
    const bool done = !intoToday || ((skipped || e >= 1250) && (spotFits() || e >= 1850));
    if (!done) return sleep([this] { entrance(); });
    if (wantsFly_) return settle(0.6, [this] { chooseLeave(); });
    chooseLeave();
  }

  void chooseLeave() {
    if (finished) return;
    // The spot is tested again because it or the box may have changed during the last wait. A fade
    // needs no landing, so the flying flag drops at once.
    leave = wantsFly_ && !reduceMotion && spotFits() ? SplashLeave::fly : SplashLeave::fade;
    if (leave == SplashLeave::fade) handoff->setFlying(false);
    leaveAt = now();
    notifyChanged();
    leaving();
  }

  void leaving() {
    if (finished) return;
    const double e = (now() - *leaveAt) * 1000;
    // The flying flag drops at 620 ms of the 1000 ms flight, ahead of its end; flyFlagDown_ keeps
    // later polls from starting that animation again.
    if (leave == SplashLeave::fly && e >= 620 && !flyFlagDown_) {
      flyFlagDown_ = true;
      auto down = [this] { handoff->setFlying(false); };
      if (transactions)
        transactions->withAnimation(ui::Animation::easeOut(0.12), down);
      else
        down();
    }
    const double length = leave == SplashLeave::fly ? 1000 : 220;
    if (e >= length) return finish();
    sleep([this] { leaving(); });
  }

  void finish() {
    if (finished) return;
    // Set before the callbacks, so a later tap, cancel or pending step returns early and onDone
    // runs a single time.
    finished = true;
    handoff->setFlying(false);
    handoff->setSplashing(false);
    notifyChanged();
    if (onDone) onDone();
  }

  // The steps capture a bare `this`, so the weak pointer is checked first and a step whose run is
  // gone is dropped.
  void sleep(std::function<void()> then) {
    token_.sleep(kPoll, [weak = weak_from_this(), then = std::move(then)] {
      if (weak.lock()) then();
    });
  }

  ui::TaskToken token_;
  bool wantsFly_ = false;
  bool flyFlagDown_ = false;
};

ui::View sparkles(const SplashFrame& frame) {
  static const ui::Path star = splashStar();
  // The list is copied into the closure, so drawing does not depend on `frame` still existing.
  // Moving, turning and then scaling makes a star spin and grow about its `centre`, and restore
  // keeps its transform from the next one.
  return ui::Canvas([list = frame.sparkles](ui::GraphicsContext& g, ui::Size) {
    for (const auto& s : list) {
      g.save();
      g.translateBy(s.centre.x, s.centre.y);
      g.rotate(s.degrees * std::numbers::pi / 180);
      g.scaleBy(s.scale, s.scale);
      g.fill(star, s.color);
      g.restore();
    }
  });
}

// frame.letters must hold an entry for each character of kSplashWord. At a wordFade of 0.5 the
// word is half transparent and shifted by 3 points.
ui::View wordmark(const SplashFrame& frame, MarvaneDesign::MVFace face, double width) {
  std::vector<ui::View> letters;
  for (std::size_t i = 0; i < kSplashWord.size(); ++i) {
    const auto& l = frame.letters[i];
    letters.push_back(ui::Text(std::string(1, kSplashWord[i]))
                          .font(MarvaneDesign::mvFont(face, 48))
                          .tracking(-0.48)
                          .foregroundStyle(MarvaneDesign::MVColor::ink)
                          .opacity(l.opacity)
                          .scaleEffect(l.scale, l.scale)
                          .offset(0, l.drop)
                          .id(i));
  }
  return ui::HStack({.spacing = 0}, std::move(letters))
      .fixedSize()
      .opacity(1 - frame.wordFade)
      .offset(0, 6 * frame.wordFade)
      .frame(width, std::nullopt)
      .offset(0, frame.wordTop);
}

ui::View mascot(const SplashFrame& frame) {
  const auto& m = frame.mascot;
  return ui::View(EmberSplashStill{})
      .frame(kSplashMascotWidth, kSplashMascotHeight)
      .scaleEffect(m.scaleX, m.scaleY, ui::UnitPoint::bottom())
      .rotationEffect(m.degrees * std::numbers::pi / 180, ui::UnitPoint::bottom())
      .offset(m.x, m.y)
      .opacity(m.opacity);
}

}  // namespace

ui::View splashFrameView(const SplashInputs& inputs, MarvaneDesign::MVFace face) {
  const SplashFrame frame = splashFrame(inputs);
  return ui::ZStack(ui::Alignment::topLeading(),
                    {ui::View(MarvaneDesign::MVColor::page).opacity(frame.background),
                     sparkles(frame), wordmark(frame, face, inputs.size.width), mascot(frame)})
      .opacity(frame.opacity);
}

ui::View EmberSplash::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  auto handoff = env.get<emberHandoff>();
  static constexpr ui::ModelKey<EmberHandoff> kHandoff{"handoff"};
  // Without a hand-off in the environment the view keeps one of its own, so the run can use
  // `handoff` without a null check.
  if (!handoff) handoff = ctx.model(kHandoff, [] { return std::make_shared<EmberHandoff>(); });
  static constexpr ui::ModelKey<SplashRun> kRun{"run"};
  auto run = ctx.model(kRun, [] { return std::make_shared<SplashRun>(); });
  run->intoToday = intoToday;
  run->reduceMotion = env.reduceMotion;
  run->onDone = onDone;
  run->handoff = handoff;
  run->clock = ctx.clock();
  run->transactions = ctx.transactions();
  ctx.observe(*handoff);
  const MarvaneDesign::MVFace face =
      MarvaneDesign::displayFace(env.get<MarvaneDesign::appLanguage>());

  return ui::TimelineView(ui::TimelineSchedule::animation(run->finished),
                          [run, face](const ui::TimelineContext& tick) {
                            return ui::GeometryReader(
                                [run, face, now = tick.date](const ui::GeometryProxy& proxy) {
                                  // The box is read by the task while it decides; layout keeps it
                                  // current.
                                  run->box = proxy.frameInRoot;
                                  double t = 0;
                                  // t stays 0 until settle has let `start` be set, which holds the
                                  // first frame; max covers a tick dated before it. With start at
                                  // 2.0 s and a tick at 2.5 s, t is 500 ms.
                                  if (run->skipped || run->reduceMotion || !run->intoToday)
                                    t = kShownAtOnce;
                                  else if (run->start)
                                    t = std::max(0.0, (now - *run->start) * 1000);
                                  const double L = run->leaveAt ? (now - *run->leaveAt) * 1000 : 0;
                                  return splashFrameView({.t = t,
                                                          .L = L,
                                                          .leave = run->leave,
                                                          .size = proxy.size,
                                                          .spot = run->handoff->spot(),
                                                          .box = run->box},
                                                         face);
                                });
                          })
      .contentShape(ui::Rectangle())
      .onTapGesture([run] { run->tap(); })
      .accessibilityHidden(true)
      .modifier(ui::task([run](ui::TaskToken token) { run->run(token); }));
}

}  // namespace MarvaneEmber
