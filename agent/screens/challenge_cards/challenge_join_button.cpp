/*
 * Builds the join key from the phase its caller passes, drawing each frame from a stored phase
 * clock. The body records a phase change in view state, a timeline turns the frame's date into
 * elapsed milliseconds, and one frame value carries that moment to the colours, the label, the
 * canvas effects and the key's pop or shake. A task tied to the recording plays the join rumble
 * and later marks the clock settled, which feeds the flag given to the timeline's schedule. Reduce
 * motion and a frozen time feed the same flag, and either one also silences the rumble.
 */
#include "agent/screens/challenge_cards/challenge_join_button.hpp"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "agent/kit/challenge/challenge_keyframes.hpp"
#include "agent/kit/challenge/parts/challenge_rumbles.hpp"
#include "agent/kit/challenge/small_burst.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/moments/haptic_system.hpp"
#include "agent/kit/moments/rumble.hpp"
#include "agent/screens/challenge_cards/internal/motion_math.hpp"
#include "agent/screens/challenge_cards/join_hop.hpp"
#include "agent/screens/challenge_cards/join_key_press.hpp"
#include "agent/screens/challenge_cards/join_tick.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

// 38 / 54 reduces to 19 / 27, about 0.704, so this ratio has to change together with the two
// minimum heights in joinForm.
constexpr double kCompactUnit = 19.0 / 27;  // the compact key's height over the full one's
constexpr double kJoinRadius = 16;
// The overlay's negative padding, the canvas translation and the key size worked back from the
// canvas all use this value. They must agree, or the effects shift off the key.
constexpr double kJoinReach = 140;  // how far the effects reach beyond the key
// In seconds, as the task's sleep takes them, while the slack below is in milliseconds. 0.15 s is
// also the 150 ms at which the ring starts.
constexpr double kJoinRumbleAfter = 0.15;
constexpr double kJoinSettleSlack = 30;  // ms after the settle time

constexpr ui::StateKey<MVJoinClock> kJoinClockKey{"joinClock"};
constexpr ui::StateKey<std::shared_ptr<MVRumblePlayer>> kJoinRumbleKey{"joinRumble"};

struct JoinForm {
  double text, tick, inset, minHeight, unit;
};
JoinForm joinForm(bool compact) {
  if (compact) return {14, 18, 14, 38, kCompactUnit};
  return {17, 22, 22, 54, 1};
}

// What one frame draws: the phase shown, the clock behind it and the moment e (ms).
struct JoinFrame {
  MVJoinPhase phase;
  MVJoinClock clock;
  double e;
  bool reduceMotion;
  JoinForm form;
  bool compact;
};

struct JoinColors {
  ui::Color face, lip;
};
JoinColors joinColors(const JoinFrame& f) {
  // k is the share of the end colour: 0 gives the brand's face and lip, 1 the full green or coral
  // pair. Both mixes use it, so face and lip turn together.
  const double k = MVJoinMotion::tint(f.phase, f.reduceMotion, f.e);
  switch (f.phase) {
    case MVJoinPhase::joined:
      return {ui::mix(MVColor::brand, MVPalette::leaf600, k),
              ui::mix(MVColor::brandLip, MVPalette::leaf700, k)};
    case MVJoinPhase::failed:
      return {ui::mix(MVColor::brand, MVPalette::coral600, k),
              ui::mix(MVColor::brandLip, MVPalette::coral700, k)};
    case MVJoinPhase::idle:
    case MVJoinPhase::joining:
      break;
  }
  return {MVColor::brand, MVColor::brandLip};
}

ui::View joinWords(const std::string& text, const JoinForm& form, ui::Color color) {
  return ui::Text(text)
      .font(mvFont(MVFace::nunitoBlack, form.text, ui::TextStyle::headline))
      .foregroundStyle(color)
      .lineLimit(1)
      .modifier(ui::minimumScaleFactor(0.7));
}

ui::View joinTitle(const MVChallengeJoinButton& b, const JoinFrame& f) {
  const MVJoinMotion::Slide s = MVJoinMotion::title(f.phase, f.reduceMotion, f.clock.before, f.e);
  return joinWords(b.title, f.form, MVColor::onBrand).opacity(s.opacity).offset(0, s.offset);
}

ui::View joinTickRow(const MVChallengeJoinButton& b, const JoinFrame& f) {
  const double drawn = f.reduceMotion ? 1 : MVJoinMotion::tick(f.e);
  const double scale = f.reduceMotion ? 1 : MVJoinMotion::tickScale(f.e);
  const ui::View tick = ui::View(MVJoinTick{.drawn = drawn})
                            .frame(f.form.tick, f.form.tick)
                            .scaleEffect(scale, scale);
  // The compact key shows the tick alone; the joined words still reach the accessibility value and
  // the announcement.
  if (f.compact) return tick;
  const MVJoinMotion::Slide w = MVJoinMotion::words(f.reduceMotion, f.e);
  return ui::HStack(
      {.spacing = 8},
      {tick,
       joinWords(b.joined, f.form, ui::Color::white()).opacity(w.opacity).offset(0, w.offset)});
}

// The success ring, growing 12 out from the key and fading, over the lip too.
void drawJoinRing(ui::GraphicsContext& g, double e, ui::Size key) {
  // t runs from 0 at 150 ms to 1 at 570 ms. At 360 ms it is 0.5, so the stroke is 2.5 wide and its
  // opacity 0.3.
  const double t = (e - 150) / 420;
  // Written as a negated range so that a NaN moment also draws nothing.
  if (!(t > 0 && t < 1)) return;
  const double grow = 12 * internal::easeOutCubic(t);
  g.stroke(
      ui::roundedRectPath({-grow, -grow, key.width + 2 * grow, key.height + 4 + 2 * grow},
                          ui::CornerRadii::all(kJoinRadius), ui::RoundedCornerStyle::continuous),
      MVPalette::leaf300.opacity(0.6 * (1 - t)),
      {.lineWidth = 1 + 3 * (1 - t),
       .lineCap = ui::LineCap::butt,
       .lineJoin = ui::LineJoin::miter,
       .miterLimit = 10,
       .dash = {}});
}

// Both sets are built once, on their first use, and then reused by every frame, so the bits stay
// the same through a burst and the returned reference stays valid.
const std::vector<MVBurstBit>& joinBurst(bool compact) {
  static const std::vector<MVBurstBit> full = MVSmallBurst::makeBits(18, 11, 75, 430);
  static const std::vector<MVBurstBit> small = MVSmallBurst::makeBits(12, 11, 75, 330);
  return compact ? small : full;
}

void drawJoinEffects(ui::GraphicsContext& g, ui::Size canvas, const JoinFrame& f) {
  g.translateBy(kJoinReach, kJoinReach);
  // The canvas is the label extended by the reach on every side, so the key is what remains: a 600
  // by 334 canvas gives 320 by 54. After the translation above, the origin is the key's top left
  // corner.
  const ui::Size key{canvas.width - 2 * kJoinReach, canvas.height - 2 * kJoinReach};
  const MVHopPlace at{.cx = key.width / 2, .cy = key.height / 2, .u = f.form.unit};
  // The hop is faded or gathered only when the key comes from joining. A key that went straight
  // from idle to joined had no ball on it to take away.
  const bool afterJoining = f.clock.before == MVJoinPhase::joining;
  switch (f.phase) {
    case MVJoinPhase::idle:
      return;
    case MVJoinPhase::joining:
      if (f.reduceMotion)
        drawRestingHop(g, at);
      else
        drawHop(g, f.e, at);
      return;
    case MVJoinPhase::failed:
      if (!f.reduceMotion && afterJoining) drawHopFade(g, f.e, f.clock.beforeMs, at);
      return;
    case MVJoinPhase::joined:
      if (f.reduceMotion) return;
      if (afterJoining) drawHopGather(g, f.e, f.clock.beforeMs, at);
      drawJoinRing(g, f.e, key);
      MVSmallBurst::draw(joinBurst(f.compact), g, f.e, {at.cx, 8}, 1050);
      return;
  }
}

ui::View joinKeyFrame(const MVChallengeJoinButton& b, const JoinFrame& f,
                      const std::function<void()>& tap) {
  const JoinColors colors = joinColors(f);
  // The title is laid out in every phase and the tick row is stacked over it once joined, so the
  // title still counts towards the key's width while its slide sets its opacity and offset.
  std::vector<ui::View> layers{joinTitle(b, f)};
  if (f.phase == MVJoinPhase::joined) layers.push_back(joinTickRow(b, f));
  ui::View label = ui::ZStack(std::move(layers))
                       .padding(ui::Edges::horizontal(), f.form.inset)
                       .padding(ui::Edges::vertical(), 4);
  // The compact key is as wide as its label, while the full one stretches to the width it is
  // offered.
  label = f.compact ? label.frame({.minHeight = f.form.minHeight})
                    : label.frame({.maxWidth = ui::infinity, .minHeight = f.form.minHeight});
  // The canvas draws later than this call, so it captures a copy rather than the reference f.
  const JoinFrame frame = f;
  // Negative padding lets the canvas overhang the label without enlarging the key, and with hit
  // testing off the overhang takes no taps from whatever lies around it.
  label = label.background(ui::fill(ui::RoundedRectangle(kJoinRadius), colors.face))
              .overlay(ui::Canvas([frame](ui::GraphicsContext& g, ui::Size s) {
                         drawJoinEffects(g, s, frame);
                       })
                           .padding(-kJoinReach)
                           .allowsHitTesting(false)
                           .accessibilityHidden());
  const bool tappable = f.phase == MVJoinPhase::idle || f.phase == MVJoinPhase::failed;
  const double pop = f.phase == MVJoinPhase::joined && !f.reduceMotion ? MVJoinMotion::pop(f.e) : 1;
  const double shake =
      f.phase == MVJoinPhase::failed && !f.reduceMotion ? MVJoinMotion::shake(f.e) : 0;
  // Scale and offset come after the button style, so the lip moves with the face. The shake is
  // multiplied by the unit: a distance of 10 on the full key is about 7 on the compact one.
  return ui::Button(label, tap)
      .buttonStyle(MVJoinKeyPress{.lip = colors.lip, .tappable = tappable})
      .scaleEffect(pop, pop)
      .offset(shake * f.form.unit, 0);
}

// With motion on, a join gives no feedback here because joinAfterRecording has the rumble for it.
// Reduce motion turns that rumble off, and the success haptic stands in. A failure is felt either
// way.
std::optional<ui::SensoryFeedback> joinFeedback(MVJoinPhase now, bool reduceMotion) {
  if (now == MVJoinPhase::failed) return ui::SensoryFeedback(ui::HapticFeedback::error);
  if (now == MVJoinPhase::joined && reduceMotion)
    return ui::SensoryFeedback(ui::HapticFeedback::success);
  return std::nullopt;
}

std::string joinValue(const MVChallengeJoinButton& b) {
  if (b.phase == MVJoinPhase::joining) return b.joining;
  if (b.phase == MVJoinPhase::joined) return b.joined;
  return {};
}

// After a phase is recorded: the rumble of a join, and the settling once its motion is over.
// A newer phase is never settled by an older sleep, and a cancelled sleep writes nothing.
ui::ViewModifier joinAfterRecording(ui::State<MVJoinClock> clock, MVJoinClock recorded,
                                    std::shared_ptr<MVRumblePlayer> rumble, bool rumbles) {
  // Two phases may be recorded at the same moment: the task is the recording's, by both.
  const std::pair<int, double> recording{static_cast<int>(recorded.phase),
                                         recorded.start.value_or(-1)};
  return ui::task(recording, [clock, recorded, rumble, rumbles](ui::TaskToken t) {
    // A clock without a start was not recorded, so there is nothing to play or settle.
    if (!recorded.start) return;
    if (recorded.phase == MVJoinPhase::joined && rumbles && rumble)
      t.sleep(kJoinRumbleAfter, [rumble] { rumble->play(MVChallengeRumble::join()); });
    // A phase without a settle time stays unsettled. Otherwise the slack is added in milliseconds
    // and the sum turned into seconds: a settle time of 970 sleeps for 1 s.
    if (const auto settle = MVJoinMotion::settleMs(recorded.phase))
      t.sleep((*settle + kJoinSettleSlack) / 1000, [clock, recorded] {
        // The clock is read afresh on waking, since the state may hold a newer recording by then;
        // the recorded phase and start say which one this sleep belongs to.
        clock.set(clock.get().settling(recorded.phase, *recorded.start));
      });
  });
}

}  // namespace

ui::View MVChallengeJoinButton::body(ui::Context& ctx) const {
  const ui::EnvironmentValues& env = ctx.environment();
  const bool reduce = env.reduceMotion;
  const std::optional<double> frozen = env.get<MVChallengeFrozenKey>();
  const ui::MotionClock* motion = ctx.clock();
  const double now = motion ? motion->now() : 0;
  auto clock = ctx.state(kJoinClockKey, MVJoinClock{});
  auto rumble = ctx.state(kJoinRumbleKey, std::make_shared<MVRumblePlayer>(
                                              env.get<mvHaptics>(),
                                              [motion] { return motion ? motion->now() : 0.0; }))
                    .get();
  MVJoinClock c = clock.get();
  // Recording happens on the first run or when the phase differs, so a rebuild in the same phase
  // keeps its start and does not restart the motion. The local copy is replaced as well as the
  // state, so this very pass draws with the new clock. The announcement sits inside for the same
  // reason: once per recording.
  if (!c.start || c.phase != phase) {
    c = MVJoinClock::recorded(c, phase, now);
    clock.set(c);
    if (phase == MVJoinPhase::joined) ctx.announce(joined);
  }
  const MVChallengeJoinButton self = *this;
  const MVJoinPhase shown = phase;
  // The button and the accessibility action share this closure, so the phase test has to be here
  // too: activating the key while joining or joined does nothing, and neither does a key without
  // an action.
  const std::function<void()> tap = [self] {
    if ((self.phase == MVJoinPhase::idle || self.phase == MVJoinPhase::failed) && self.action)
      self.action();
  };
  const JoinForm form = joinForm(compact);
  ui::View key =
      ui::TimelineView(ui::TimelineSchedule::animation(frozen.has_value() || reduce || c.settled),
                       [self, c, shown, frozen, reduce, form, tap](const ui::TimelineContext& t) {
                         const double e = joinElapsedMs(
                             c, shown, t.date, {.frozenMs = frozen, .reduceMotion = reduce});
                         return joinKeyFrame(self, {shown, c, e, reduce, form, self.compact}, tap);
                       });
  return key.modifier(joinAfterRecording(clock, c, rumble, !reduce && !frozen))
      .modifier(ui::sensoryFeedback(phase,
                                    [reduce](const MVJoinPhase&, const MVJoinPhase& now) {
                                      return joinFeedback(now, reduce);
                                    }))
      .accessibilityElement()
      .accessibilityLabel(title)
      .accessibilityValue(joinValue(*this))
      .accessibilityAddTraits(ui::AccessibilityTrait::button)
      .modifier(ui::accessibilityDefaultAction(tap));
}

}  // namespace MarvaneChallengeCards
