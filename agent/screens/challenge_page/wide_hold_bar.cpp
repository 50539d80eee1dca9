/*
 * Turns a hold by pointer or key into one completion, then returns to rest. The body wraps its
 * view state in a control object, and the gesture, key handler, tasks and accessibility action
 * each carry a copy. A pointer hold is timed by the gesture itself; a key hold publishes a number
 * that starts a task to do the timing. Both end in the same completion step, whose own number
 * starts the reset task.
 */
#include "agent/screens/challenge_page/wide_hold_bar.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kHoldBarRadius = 14;
// Serves as the lip's depth, the distance the pressed face travels and the room kept below the
// face, so the three must stay equal.
constexpr double kHoldBarLip = 4;
constexpr double kHoldBarMinHeight = 52;
constexpr double kHoldBarMoveLimit = 40;
constexpr double kHoldBarResetSeconds = 2;
constexpr double kHoldBarRing = 3;
const ui::Animation kHoldBarDrain = ui::Animation::easeOut(0.25);

// The next number of a counter that numbers holds and completions; it starts again at 1
// rather than overflow.
int nextNumber(int n) { return n == INT_MAX ? 1 : n + 1; }

struct HoldBarInks {
  ui::Color face;
  ui::Color lip;
  ui::Color ink;
  ui::Color band;
};

HoldBarInks holdBarInks(MVWideHoldBar::Tone tone) {
  if (tone == MVWideHoldBar::Tone::urge)
    return {MVPalette::coral600, MVPalette::coral700, ui::Color::white(),
            ui::Color::white().opacity(0.22)};
  return {MVColor::brand, MVColor::brandLip, MVColor::onBrand, MVColor::onBrand.opacity(0.16)};
}

// The bar's state and the steps that change it, shared by the pointer, the keys, the tasks
// and the accessibility action.
struct HoldBarControl {
  // Only the ends 0 and 1 are ever written; the values between come from the animation.
  ui::State<double> progress;
  ui::State<bool> holding;
  ui::State<bool> done;
  ui::State<int> keyHold;      // the running key hold's number; 0 while none runs
  ui::State<int> keyHolds;     // how many key holds have begun
  ui::State<int> completions;  // each completion starts its own reset
  // May be null, in which case changes are applied without animation.
  std::shared_ptr<ui::Transactions> tx;
  // Already limited by holdSeconds, and shared by the fill, the gesture and the key task so that
  // they end together.
  double seconds = 0;
  std::function<void()> onDone;

  void animate(std::optional<ui::Animation> animation, const std::function<void()>& change) const {
    if (tx)
      tx->withAnimation(animation, change);
    else
      change();
  }
  // Starts the fill; ignored from completion until the reset. With 2 seconds and progress 0 the
  // band runs linearly for 2 seconds, reaching the end as the hold's timer does.
  void begin() const {
    if (done.get()) return;
    const double left = (1 - progress.get()) * seconds;
    animate(ui::Animation::linear(std::max(0.0, left)), [&] {
      holding.set(true);
      progress.set(1);
    });
  }
  // Gives up a hold: the band runs back in a quarter of a second, whatever the hold's length.
  void drain() const {
    animate(kHoldBarDrain, [&] {
      holding.set(false);
      progress.set(0);
    });
  }
  // The first caller wins: done is set at once, so a pointer and a key held together cannot
  // complete twice before the reset. The band is set to full without animation because the
  // accessibility action arrives here with no hold to fill it. The callback runs last, once the
  // state is consistent, and may be empty.
  void complete() const {
    if (done.get()) return;
    done.set(true);
    holding.set(false);
    animate(std::nullopt, [&] { progress.set(1); });
    completions.set(nextNumber(completions.get()));
    if (onDone) onDone();
  }
  // Clearing done is what lets begin and complete act again.
  void reset() const {
    animate(kHoldBarDrain, [&] {
      done.set(false);
      progress.set(0);
    });
  }
  bool key(const ui::KeyPress& press) const {
    if (press.phase == ui::KeyPhase::down) {
      // A repeated press of a key still held changes nothing, so it neither restarts the wait nor
      // starts a second hold after the reset.
      if (keyHold.get() != 0) return true;
      begin();
      // The counter survives the release while keyHold falls back to 0. Holds are therefore
      // numbered 1, 2, 3, and a quick release and new press still gives the task a different
      // number.
      keyHolds.set(nextNumber(keyHolds.get()));
      keyHold.set(keyHolds.get());
      return true;
    }
    keyHold.set(0);
    // After a completion the band is left for the reset to empty.
    if (!done.get()) drain();
    return true;
  }
};

ui::View holdBarContent(const MVWideHoldBar& bar, bool holding, const ui::Color& ink) {
  std::vector<ui::View> label;
  if (bar.glyph)
    label.push_back(ui::Symbol(*bar.glyph).font(mvSystemFont(17, ui::FontWeight::bold)));
  // Completion clears holding, so the ordinary title is back while the bar waits for its reset.
  label.push_back(ui::Text(holding ? bar.holdingTitle : bar.title)
                      .font(mvFont(MVFace::nunitoBlack, 16, ui::TextStyle::headline)));
  std::vector<ui::View> lines{
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 9}, std::move(label))};
  if (!bar.line.empty())
    lines.push_back(ui::Text(bar.line)
                        .font(mvFont(MVFace::nunitoExtraBold, 12, ui::TextStyle::body))
                        .opacity(0.9));
  return ui::VStack({.spacing = 1}, std::move(lines))
      .foregroundStyle(ink)
      .multilineTextAlignment(ui::TextAlignment::center)
      .frame({.maxWidth = ui::infinity, .minHeight = kHoldBarMinHeight});
}

ui::View holdBarFace(const HoldBarInks& inks, double progress) {
  // Copied out because the geometry closure may run after the inks passed in are gone.
  const ui::Color band = inks.band;
  // At progress 0.5 a face 300 wide gets a band of 150. The clip comes after the overlay so that
  // the band follows the rounded corners.
  return ui::fill(ui::RoundedRectangle(kHoldBarRadius), inks.face)
      .overlay(ui::GeometryReader([band, progress](const ui::GeometryProxy& g) {
                 return ui::View(band).frame(g.size.width * progress, std::nullopt);
               }),
               ui::Alignment::leading())
      .clipShape(ui::RoundedRectangle(kHoldBarRadius));
}

// The bottom padding leaves out the lip and the negative padding pushes the stroke outside the
// face. On a bar 60 high the face is 56 and the ring 62, 3 more on each side.
ui::View focusRing() {
  return ui::strokeBorder(ui::RoundedRectangle(kHoldBarRadius), MVColor::brand, kHoldBarRing)
      .padding(ui::Edges::only(ui::Edge::bottom), kHoldBarLip)
      .padding(-kHoldBarRing);
}

}  // namespace

// For example 0.05 becomes 0.1, 2 stays 2, and 1000 or infinity becomes 600.
double MVWideHoldBar::holdSeconds(double duration) {
  if (!(duration >= kShortestHold)) return kShortestHold;  // also a duration that is no number
  return std::min(duration, kLongestHold);
}

ui::View MVWideHoldBar::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<double> kProgress{"progress"};
  static constexpr ui::StateKey<bool> kHolding{"holding"};
  static constexpr ui::StateKey<bool> kDone{"done"};
  static constexpr ui::StateKey<int> kKeyHold{"keyHold"};
  static constexpr ui::StateKey<int> kKeyHolds{"keyHolds"};
  static constexpr ui::StateKey<int> kCompletions{"completions"};
  static constexpr ui::StateKey<bool> kFocused{"focused"};
  const HoldBarControl control{
      ctx.state(kProgress, 0.0), ctx.state(kHolding, false), ctx.state(kDone, false),
      ctx.state(kKeyHold, 0),    ctx.state(kKeyHolds, 0),    ctx.state(kCompletions, 0),
      ctx.transactions(),        holdSeconds(duration),      onDone};
  auto focused = ctx.state(kFocused, false);
  const HoldBarInks inks = holdBarInks(tone);
  const bool holding = control.holding.get();
  // Done counts as pressed too, so the face stays down after the hold ends until the reset.
  const bool pressed = holding || control.done.get();
  // These numbers identify the two tasks below: a changed number ends the old wait and starts a
  // new one.
  const int keyHold = control.keyHold.get();
  const int completions = control.completions.get();

  // The face is offset before the lip is added behind it, so only the face moves and, when
  // pressed, it covers the lip exactly. Offsets do not affect layout, hence the bottom padding
  // that reserves the lip's room.
  ui::View bar =
      holdBarContent(*this, holding, inks.ink)
          .background(holdBarFace(inks, control.progress.get()))
          .offset(0, pressed ? kHoldBarLip : 0)
          .background(
              ui::fill(ui::RoundedRectangle(kHoldBarRadius), inks.lip).offset(0, kHoldBarLip),
              ui::Alignment::top())
          .padding(ui::Edges::only(ui::Edge::bottom), kHoldBarLip);
  if (focused.get()) bar = bar.overlay(focusRing());
  return bar.contentShape(ui::RoundedRectangle(kHoldBarRadius))
      .onLongPressGesture({.minimumDuration = control.seconds,
                           .maximumDistance = kHoldBarMoveLimit,
                           .perform = [control] { control.complete(); },
                           .pressing =
                               [control](bool down) {
                                 if (down)
                                   control.begin();
                                 else
                                   control.drain();
                               }})
      .modifier(ui::focusable())
      .modifier(ui::focused(focused.binding()))
      .modifier(ui::onKeyPress({" ", "Return"}, {ui::KeyPhase::down, ui::KeyPhase::up},
                               [control](const ui::KeyPress& press) { return control.key(press); }))
      // The key hold's wait: cancelled when the key goes up (a new number) or the bar goes.
      .modifier(ui::task(keyHold,
                         [control, keyHold](ui::TaskToken t) {
                           // Zero means that no key is held, so the task started by a release has
                           // nothing to wait for.
                           if (keyHold == 0) return;
                           t.sleep(control.seconds, [control] { control.complete(); });
                         }))
      .modifier(ui::task(completions,
                         [control, completions](ui::TaskToken t) {
                           // Without this check the bar would schedule a reset on first appearing.
                           // The counter wraps to 1, so a real completion is never taken for 0.
                           if (completions == 0) return;
                           t.sleep(kHoldBarResetSeconds, [control] { control.reset(); });
                         }))
      .animation(holding ? MVMotion::pressIn : MVMotion::pressOut, pressed)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::success, control.done.get(),
                                    [](const bool&, const bool& now) { return now; }))
      .accessibilityElement()
      .accessibilityLabel(actionLabel)
      .accessibilityHint(line)
      .accessibilityAddTraits(ui::AccessibilityTrait::button)
      .modifier(ui::accessibilityDefaultAction([control] { control.complete(); }));
}

}  // namespace MarvaneChallengePage
