/*
 * Builds the update card: a panel that rises from the bottom with a mascot scene on its top edge
 * and a column of words and buttons beneath. Pure functions of elapsed milliseconds give the
 * scene's values, and the body samples them on every timeline tick. The order matters: appearing
 * starts the rise, its completion stamps the start time, and only from then do the scene and the
 * arrival haptic run. Dismissals go through one closure that lowers the panel and then runs a
 * stored action once. A frozen card or reduce motion replaces the running time with a fixed
 * instant.
 */
#include "agent/kit/moments/update_card.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/pill.hpp"
#include "agent/kit/design/tokens/art_palette.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/moments/ease.hpp"
#include "agent/kit/design/art/drawing.hpp"
#include "agent/kit/moments/update_art.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/scrolling.hpp"
#include "agent/ui/timeline.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneDesign {

namespace {

using internal::clamp01;
using internal::kDegrees;
using MVUpdateMotion::descent;
using MVUpdateMotion::fold;
using MVUpdateMotion::settle;
using MVUpdateMotion::sway;

// A keyframe track: each segment eased by the curve, the ends held.
template <std::size_t N>
double track(const std::array<double, N>& keys, const std::array<double, N>& values,
             const MVEase& ease, double t) {
  // Keys must ascend. The first key at or after t closes the segment, and the curve shapes the
  // share of it covered. With the landing keys, t = 2040 lies between 1960 and 2120, so the share
  // is 80 / 160 = 0.5 of the way, before easing. Both arrays share N, so a missing value fails to
  // compile.
  if (t <= keys.front()) return values.front();
  for (std::size_t i = 1; i < N; ++i) {
    if (keys[i] < t) continue;
    const double span = keys[i] - keys[i - 1];
    const double p = span > 0 ? (t - keys[i - 1]) / span : 1;
    return values[i - 1] + (values[i] - values[i - 1]) * ease.value(p);
  }
  return values.back();
}

// Milliseconds since the rise ended. Folding begins at 1880, 40 ms after touchdown, so the canopy
// starts to collapse while the landing bounce is still playing. The pop holds its first 80 ms for
// the fade-in.
constexpr std::array<double, 4> kLandKeys{1840, 1960, 2120, 2240};
constexpr std::array<double, 3> kFoldKeys{1880, 2160, 2560};
constexpr std::array<double, 4> kPopKeys{0, 80, 360, 520};

}  // namespace

// Exactly two hands are guaranteed here because the string drawing indexes hands 0 and 1 without a
// check. Any other count is replaced whole rather than padded or cut.
MVUpdateChute::MVUpdateChute(std::vector<ui::Point> h, double tips, double scale)
    : hands(h.size() == 2 ? std::move(h) : std::vector<ui::Point>{{52, 120}, {208, 120}}),
      tips(tips),
      scale(scale) {}

MVUpdateChute MVUpdateChute::standard() { return {{{36, 128}, {224, 128}}, 205, 0.94}; }

// How far the canopy reaches above the art box's top. Its foot sits at y 228 - tips and 104 art
// units are allowed above that, drawn at 0.94 × scale; 32/65 turns the result into points. A
// canopy that stays inside the box gives 0 rather than a negative distance.
double MVUpdateChute::overhang() const {
  return std::max(0.0, 32.0 / 65 * (0.94 * 104 * scale + tips - 228));
}

namespace MVUpdateScene {

Optional optional(double t, const MVUpdateChute& chute, double panelTop) {
  Optional o;
  // The share of the fall already covered, from 0 to 1. Clamping first keeps the curve within its
  // range for the -1 used before the rise ends and for times after landing.
  o.drop = descent.value(clamp01(t / 1840));
  o.bounce = track(kLandKeys, {0, 0, -7, 0}, settle, t);
  o.widen = track(kLandKeys, {1, 1.08, 0.97, 1}, settle, t);
  o.heighten = track(kLandKeys, {1, 0.9, 1.03, 1}, settle, t);
  // The gate gives exact zeros for swing and fall from the landing on, with no rounding left over
  // from the curves.
  const bool falling = t >= 0 && t < MVUpdateMotion::landAt;
  o.swing = falling ? track(std::array<double, 6>{0, 80, 560, 1040, 1520, 1840},
                            {-8, -8, 7, -6, 4, 0}, sway, t)
                    : 0;
  // Negative is upwards. The start lies above the window's top edge, whatever the panel's height:
  // the panel's measured top plus the overhang, the box's lift and 24 points to spare. With the
  // standard chute and a top at 500 that is about 557.9 plus the lift.
  o.fall = falling ? -(1 - o.drop) * (chute.overhang() + panelTop + MVUpdateCard::boxLift + 24) : 0;
  // A negative time means the panel is still rising, so nothing is visible yet.
  o.opacity = t < 0 ? 0 : 1;
  return o;
}

// Inside this function the bare name has to mean the easing curve, hence the using declaration
// that hides the function's own name. The tracks fill the struct by position, so their order must
// match its fields. At 2560 the canopy is transparent and turned by -38 degrees.
Fold fold(double t) {
  using MVUpdateMotion::fold;
  return {track(kFoldKeys, {1, 1, 0}, fold, t),      track(kFoldKeys, {0, -26, -80}, fold, t),
          track(kFoldKeys, {0, 46, 110}, fold, t),   track(kFoldKeys, {0, -16, -38}, fold, t),
          track(kFoldKeys, {1, 0.82, 0.4}, fold, t), track(kFoldKeys, {1, 0.5, 0.12}, fold, t)};
}

// The opacity is full at 80 ms, before the size starts to move from 0.35. The size then overshoots
// to 1.1 at 360 ms while the mascot is 6 points up, and both settle by 520. These values are
// positional too.
Required required(double t) {
  return {track(kPopKeys, {0.35, 0.35, 1.1, 1}, settle, t),
          track(kPopKeys, {0, 0, -6, 0}, settle, t), track(kPopKeys, {0, 1, 1, 1}, settle, t)};
}

// Degrees of tilt since the nod began. After 1056 ms the track holds 0, so an old start time needs
// no clearing.
double nod(double ms) {
  return track(std::array<double, 5>{0, 264, 528, 792, 1056}, {0, 5, -2, 4, 0}, sway, ms);
}

// A 3.2 second cycle tied to wall time, so its phase does not depend on when the card appeared.
// The remainder keeps the sign of its input, so dates before 2001 need 3200 added. The second half
// mirrors the first: 0.8 and 2.4 seconds both sit on the curve's midpoint, one going up and one
// coming down.
double bob(double secondsSince2001) {
  const double ms = std::fmod(secondsSince2001 * 1000, 3200);
  const double p = (ms < 0 ? ms + 3200 : ms) / 3200;
  const double v = p < 0.5 ? sway.value(2 * p) : 1 - sway.value(2 * (p - 0.5));
  return -6 * v;
}

}  // namespace MVUpdateScene

// An empty function tells callers there is no way to put the card away. They test for that instead
// of looking at the required flag again.
std::function<void()> MVUpdateCard::later() const { return required ? nullptr : onLater; }

// An explicit quiet action wins, even on a required card; without one a required card has no
// secondary action at all.
std::function<void()> MVUpdateCard::secondaryAction() const {
  if (onQuiet) return onQuiet;
  return later();
}

// The floor keeps some words readable in a low window: below 348 points the limit stays at 160,
// and the column scrolls inside it.
double MVUpdateCard::columnLimit(double containerHeight) {
  return std::max(160.0, containerHeight - 188);
}

namespace {

using internal::line;

// The action a dismissal runs once the card has gone: when its animation is complete, or
// when the card leaves the screen first, whichever comes first, and only once.
struct Pending {
  std::function<void()> action;
  void run() {
    if (!action) return;
    // The action is taken out and cleared before it is called. If it removes the card, the
    // disappearance calls run again and finds nothing. The explicit null is needed because a
    // moved-from std::function has no specified state.
    auto a = std::move(action);
    action = nullptr;
    a();
  }
};

void drawShadow(ui::GraphicsContext& g, double t, double drop, double scale) {
  if (t < 0) return;
  // The shadow grows and darkens as the mascot nears the ground. Half way down, c is 0.35 + 0.325
  // = 0.675, so the vertical radius is 6.75.
  const double c = 0.35 + 0.65 * drop;
  const double rx = 62 * scale * c, ry = 10 * c;
  // Written as a negated test so that a NaN is refused along with zero and negative values.
  if (!(rx > 0 && drop > 0)) return;
  g.scaleBy(MVUpdateCard::artScale, MVUpdateCard::artScale);
  g.setOpacity(drop);
  g.translateBy(130, 254);
  // A unit circle is stretched to the ellipse so that the radial gradient stretches with it and
  // still fades out exactly at the rim.
  g.scaleBy(rx, ry);
  const ui::Color ink = MVArtPalette::fallShadow;
  g.fill(internal::circle({0, 0}, 1),
         ui::Shading::radialGradient({{ink.opacity(0.32), 0}, {ink.opacity(0), 1}}, {0, 0}, 0, 1));
}

void drawChute(ui::GraphicsContext& g, ui::Size size, double t, const MVUpdateChute& chute) {
  // Before the rise has ended and once the scene is settled there is no canopy to draw.
  if (!(t >= 0 && t < MVUpdateMotion::settleAt)) return;
  // The canvas is larger than the mascot's box and bottom aligned with it. This moves the origin
  // to the box's corner, so the hands' coordinates land on the mascot.
  g.translateBy((size.width - MVUpdateCard::boxWidth) / 2, size.height - MVUpdateCard::boxHeight);
  g.scaleBy(MVUpdateCard::artScale, MVUpdateCard::artScale);
  const auto f = MVUpdateScene::fold(t);
  g.setOpacity(f.alpha);
  const double s = 0.94 * chute.scale;
  const double rot = f.rot * kDegrees;
  // The canopy's art point q lands at (130, 228 − tips) + s ((dx, dy) + R(rot) (q − foot) ∘ k).
  const auto place = [&](ui::Point q) {
    const double x = (q.x - 138) * f.wide, y = (q.y + 64) * f.tall;
    const double rx = std::cos(rot) * x - std::sin(rot) * y;
    const double ry = std::sin(rot) * x + std::cos(rot) * y;
    return ui::Point{130 + s * (f.dx + rx), 228 - chute.tips + s * (f.dy + ry)};
  };
  ui::Path strings;
  // Four points along the hem, the left pair tied to hand 0 and the right pair to hand 1.
  const std::array<std::pair<ui::Point, std::size_t>, 4> anchors{
      {{{8, -64}, 0}, {{72, -64}, 0}, {{204, -64}, 1}, {{268, -64}, 1}}};
  for (const auto& [anchor, hand] : anchors) {
    strings.moveTo(place(anchor));
    strings.lineTo(chute.hands[hand]);
  }
  // Stroked before the context is scaled for the canopy, so the width carries the factor s itself.
  // The canopy is painted afterwards and covers the strings' upper ends.
  g.stroke(strings, MVPalette::brand600.opacity(0.75), line(1.8 * s, ui::LineCap::round));
  // The calls apply to a point in reverse: foot to origin, squash, turn, drift, scale, then
  // placement. Swapping the turn and the squash would skew the folding canopy.
  g.translateBy(130, 228 - chute.tips);
  g.scaleBy(s, s);
  g.translateBy(f.dx, f.dy);
  g.rotate(rot);
  g.scaleBy(f.wide, f.tall);
  g.translateBy(-138, 64);
  MVUpdateArt::drawCanopy(g);
}

// The top guide is set to the bubble's own height, which puts its bottom edge on the stack's top
// before the offset lifts it about 81 points. Longer text therefore grows upwards and does not
// cover the mascot. It ignores touches, leaving the mascot tappable.
ui::View byeBubble(const std::string& bye) {
  return ui::Text(bye)
      .font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::footnote))
      .foregroundStyle(MVColor::text)
      .multilineTextAlignment(ui::TextAlignment::center)
      .padding(ui::EdgeInsets::symmetric(14, 9))
      .background(ui::fill(ui::RoundedRectangle(16), MVColor::surface))
      .overlay(ui::strokeBorder(ui::RoundedRectangle(16), MVColor::brand, 2))
      .frame({.maxWidth = 220})
      .fixedSize({.horizontal = false, .vertical = true})
      .allowsHitTesting(false)
      .alignmentGuide(ui::VerticalAlignment::top(),
                      [](const ui::ViewDimensions& d) { return d.height(); })
      .offset(0, -1054.0 / 13)
      .transition(
          ui::Transition::scaled(0.4, ui::UnitPoint::bottom()).combined(ui::Transition::opacity()));
}

}  // namespace

ui::View MVUpdateCard::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  const bool reduceMotion = env.reduceMotion;
  const bool frozen = frozenAt.has_value();
  const ui::MotionClock* clock = ctx.clock();
  const auto now = [clock] { return clock ? clock->now() : 0.0; };
  const auto tx = ctx.transactions();

  static constexpr ui::StateKey<bool> kUp{"up"};
  // A frozen card starts raised, so its first build is already the picture and there is no rise to
  // wait for.
  auto up = ctx.state(kUp, frozen);
  static constexpr ui::StateKey<std::optional<double>> kRisenAt{"risenAt"};
  // Stays empty until the rise has finished; the scene's clock counts from this stamp.
  auto risenAt = ctx.state(kRisenAt, std::nullopt);
  static constexpr ui::StateKey<double> kSkip{"skip"};
  auto skip = ctx.state(kSkip, 0);
  static constexpr ui::StateKey<int> kHops{"hops"};
  auto hops = ctx.state(kHops, 0);
  static constexpr ui::StateKey<std::optional<double>> kNodAt{"nodAt"};
  auto nodAt = ctx.state(kNodAt, std::nullopt);
  static constexpr ui::StateKey<double> kDrag{"drag"};
  auto drag = ctx.state(kDrag, 0);
  static constexpr ui::StateKey<double> kHeight{"height"};
  // Starts at 1 because the scrim's dimming divides by it before the panel has been measured.
  auto height = ctx.state(kHeight, 1);
  static constexpr ui::StateKey<double> kPanelTop{"panelTop"};
  auto panelTop = ctx.state(kPanelTop, 0);
  static constexpr ui::StateKey<int> kFelt{"felt"};
  auto felt = ctx.state(kFelt, 0);
  static constexpr ui::StateKey<int> kTapped{"tapped"};
  auto tapped = ctx.state(kTapped, 0);
  static constexpr ui::StateKey<double> kNatural{"natural"};
  auto natural = ctx.state(kNatural, 0);
  static constexpr ui::StateKey<std::shared_ptr<Pending>> kPending{"pending"};
  // Kept in state so that rebuilds share the one object that a running animation's completion also
  // holds.
  auto pending = ctx.state(kPending, std::make_shared<Pending>()).get();

  // The closures below keep this copy instead of the view's own pointer, so they stay valid after
  // this value is gone.
  const MVUpdateCard card = *this;
  // The order of the tests sets the priority: frozen, reduce motion, not yet risen, then the
  // clock. A skip is a lower bound on the time, not a shift: a tap 500 ms in jumps to the settled
  // instant and holds there until the real time passes it.
  const auto elapsed = [card, reduceMotion, risenAt, skip](double at) {
    if (card.frozenAt) return *card.frozenAt;
    if (reduceMotion)
      return card.required ? MVUpdateMotion::requiredSettleAt : MVUpdateMotion::settleAt;
    if (!risenAt.get()) return -1.0;
    return std::max(skip.get(), (at - *risenAt.get()) * 1000);
  };

  // A frozen card runs the action directly and stays up. Otherwise the action is stored before the
  // animation starts, so that it is in place even if the completion comes at once, as it may when
  // there is no animation.
  const auto dismiss = [frozen, reduceMotion, tx, up, pending](std::function<void()> action) {
    if (frozen) {
      if (action) action();
      return;
    }
    pending->action = std::move(action);
    const std::optional<ui::Animation> animation =
        reduceMotion ? std::nullopt : std::optional(MVMotion::quickSpring);
    tx->withAnimation(
        animation, [up] { up.set(false); }, [pending] { pending->run(); });
  };
  const auto laterAction = later();
  // Empty for a required card. The backdrop, the drag and the escape action all depend on that to
  // leave such a card standing.
  const std::function<void()> putAway =
      laterAction ? std::function<void()>([dismiss, laterAction] { dismiss(laterAction); })
                  : std::function<void()>();

  // During an optional card's intro the first tap only skips to the end. The skip value is checked
  // as well as the clock, so a second tap moments later dismisses instead of skipping again.
  // Before the rise has ended there is no stamp and a tap dismisses directly.
  const auto backdropTapped = [card, reduceMotion, risenAt, skip, now, putAway] {
    const auto risen = risenAt.get();
    if (!card.required && !reduceMotion && risen &&
        (now() - *risen) * 1000 < MVUpdateMotion::settleAt &&
        skip.get() < MVUpdateMotion::settleAt) {
      skip.set(MVUpdateMotion::settleAt);
      return;
    }
    if (putAway) putAway();
  };
  // Here t is the scene time of the drawn frame, which already includes any skip. A skip returns
  // early and so bumps neither the haptic's counter nor the hops.
  const auto mascotTapped = [card, reduceMotion, skip, tapped, nodAt, hops, now](double t) {
    if (!card.required && !reduceMotion && t >= 0 && t < MVUpdateMotion::settleAt) {
      skip.set(MVUpdateMotion::settleAt);
      return;
    }
    tapped.set(tapped.get() + 1);
    if (card.required)
      nodAt.set(now());
    else
      hops.set(hops.get() + 1);
  };

  // The scene at the panel's top edge.
  const bool still = frozen || reduceMotion;
  // With still set, the schedule stops ticking and the elapsed time is constant, so the scene
  // stays a single picture.
  const ui::View scene = ui::TimelineView(
      ui::TimelineSchedule::animation(still), [=](const ui::TimelineContext& tick) {
        const double t = elapsed(tick.date);
        const auto mascot = [&]() {
          // The box gets a fixed size and a rectangular hit shape, so taps count on its empty
          // parts as well, and also when no mascot builder was given.
          return (card.ember ? card.ember(hops.get()) : ui::EmptyView())
              .frame(boxWidth, boxHeight)
              .contentShape(ui::Rectangle())
              .onTapGesture([mascotTapped, t] { mascotTapped(t); })
              .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
              .accessibilityLabel(card.words.ember)
              .accessibilityAddTraits(ui::AccessibilityTrait::image)
              .accessibilityIdentifier("update-card-mascot");
        };
        std::vector<ui::View> layers;
        if (card.required) {
          const auto r = MVUpdateScene::required(t);
          // The nod follows the motion clock, on which its start was stamped, while the bob below
          // follows the wall clock. The two must not be mixed.
          const double nod =
              still || !nodAt.get() ? 0 : MVUpdateScene::nod((tick.date - *nodAt.get()) * 1000);
          const double bob = still ? 0 : MVUpdateScene::bob(tick.wallDate.secondsSince2001());
          layers.push_back(ui::Canvas([](ui::GraphicsContext& g, ui::Size s) {
                             g.scaleBy(s.width / 40, s.height / 50);
                             MVUpdateArt::drawCone(g);
                           })
                               .frame(30, 37.5)
                               .offset(-67, 13)
                               .allowsHitTesting(false)
                               .accessibilityHidden());
          // The order of the modifiers matters. The nod turns about a point low in the box, at
          // about 0.53 and 0.87 of its size, and the pop scales around its lower end. The rise and
          // the box's lift come after the scaling, so they are not scaled with it.
          layers.push_back(mascot()
                               .rotationEffect(nod * kDegrees, {138.0 / 260, 236.0 / 270})
                               .offset(0, bob)
                               .scaleEffect(r.pop, r.pop, {0.5, 0.92})
                               .offset(0, r.rise)
                               .opacity(r.opacity)
                               .offset(0, boxLift));
        } else {
          const auto o = MVUpdateScene::optional(t, card.chute, panelTop.get());
          const double scale = card.chute.scale;
          // The shadow has its own layer outside the moving stack, so it stays on the ground while
          // the mascot falls towards it.
          layers.push_back(ui::Canvas([t, o, scale](ui::GraphicsContext& g, ui::Size) {
                             drawShadow(g, t, o.drop, scale);
                           })
                               .frame(boxWidth, boxHeight)
                               .offset(0, boxLift)
                               .allowsHitTesting(false)
                               .accessibilityHidden());
          const MVUpdateChute chute = card.chute;
          const ui::View chuteDrawing = ui::Canvas([t, chute](ui::GraphicsContext& g, ui::Size s) {
                                          drawChute(g, s, t, chute);
                                        })
                                            .frame(256, 345.6)
                                            .allowsHitTesting(false)
                                            .accessibilityHidden();
          // Canopy and mascot share one stack, so the bounce, squash, swing and fall move them as
          // one. The squash is anchored near the feet. The swing pivots 0.4 of the box's height
          // above its top, which makes the pair hang like a pendulum.
          layers.push_back(ui::ZStack(ui::Alignment::bottom(), {chuteDrawing, mascot()})
                               .frame(boxWidth, boxHeight, ui::Alignment::bottom())
                               .offset(0, o.bounce)
                               .scaleEffect(o.widen, o.heighten, {0.5, 0.96})
                               .rotationEffect(o.swing * kDegrees, {0.5, -0.4})
                               .offset(0, o.fall)
                               .opacity(o.opacity)
                               .offset(0, boxLift));
        }
        if (card.waving) layers.push_back(byeBubble(card.words.bye));
        return ui::ZStack(ui::Alignment::top(), std::move(layers));
      });

  // The words column, scrolled once it is taller than the space allows.
  const std::string face = displayFontName(env.get<appLanguage>());
  std::vector<ui::View> words{
      ui::Text(card.words.title)
          .font(mvFont(face, 26, ui::TextStyle::title2))
          .foregroundStyle(MVColor::text)
          .multilineTextAlignment(ui::TextAlignment::center)
          .accessibilityAddTraits(ui::AccessibilityTrait::header)
          .frame({.maxWidth = 340}),
      ui::Text(card.words.line)
          .font(mvFont(MVFace::nunitoBold, 16, ui::TextStyle::body))
          .lineSpacing(4)
          .foregroundStyle(MVColor::text2)
          .multilineTextAlignment(ui::TextAlignment::center)
          .frame({.maxWidth = 340})
          .padding(ui::Edges::only(ui::Edge::top), 6),
      ui::View(
          MVPill{.text = card.words.stays, .hue = MVPill::Hue::leaf, .systemImage = "checkmark"})
          .padding(ui::Edges::only(ui::Edge::top), 14),
      ui::Button(card.words.update, card.onUpdate)
          .buttonStyle(MVButtonStyle::primary())
          .padding(ui::Edges::only(ui::Edge::top), 14)};
  const auto secondary = secondaryAction();
  // Needs both a label and an action, so a required card without its own quiet action shows no
  // button even when the label is set.
  if (card.words.quiet && secondary) {
    // The card's own quiet action runs as it is and does not lower the panel; the later action
    // goes through the dismissal and runs afterwards.
    const std::function<void()> run =
        card.onQuiet ? secondary : std::function<void()>(putAway ? putAway : secondary);
    words.push_back(ui::Button(*card.words.quiet, run)
                        .buttonStyle(mv(MVButtonVariant::ghost, MVButtonStyle::Size::medium, true))
                        .padding(ui::Edges::only(ui::Edge::top), 6));
  }
  const ui::View column = ui::VStack({.spacing = 0}, std::move(words))
                              .padding(ui::Edges::horizontal(), 20)
                              .frame({.maxWidth = ui::infinity});

  const ui::Shape panelShape = ui::UnevenRoundedRectangle(
      {.topLeading = 32, .bottomLeading = 0, .bottomTrailing = 0, .topTrailing = 32});

  return ui::GeometryReader([=](const ui::GeometryProxy& g) {
           std::vector<ui::View> shown;
           // Adding or removing these two layers is what triggers their transitions, so lowering
           // the flag is enough to animate the card away.
           if (up.get()) {
             const double limit = columnLimit(g.size.height);
             // A hidden copy of the column at its full height, used only for measuring. Measuring
             // the visible one would give the clipped height once it scrolls, and the choice below
             // could then flip back and forth. As a background it adds nothing to the layout.
             const ui::View measured =
                 column.fixedSize({.horizontal = false, .vertical = true})
                     .background(ui::GeometryReader([natural](const ui::GeometryProxy& p) {
                       natural.set(p.size.height);
                       return ui::EmptyView();
                     }))
                     .hidden()
                     .accessibilityHidden();
             // Before the first measurement the height is 0, so the plain column is built first
             // and replaced if it proves too tall.
             const ui::View fitted =
                 natural.get() <= limit
                     ? column
                     : ui::ScrollView(column)
                           .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::visible))
                           .frame(std::nullopt, limit);
             const ui::View panel =
                 fitted.background(measured, ui::Alignment::top())
                     .padding({headroom, 0, 28, 0})
                     .frame({.maxWidth = ui::infinity})
                     .background(ui::fill(panelShape, MVColor::surface))
                     .background(ui::GeometryReader([height, panelTop](const ui::GeometryProxy& p) {
                       height.set(std::max(1.0, p.size.height));
                       // The panel's top in the window is what the fall uses to start the mascot
                       // out of sight.
                       panelTop.set(p.frameInRoot.y);
                       return ui::EmptyView();
                     }))
                     .contentShape(panelShape)
                     .overlay(scene, ui::Alignment::top())
                     .accessibilityElement(ui::AccessibilityChildBehavior::contain)
                     .accessibilityAddTraits(ui::AccessibilityTrait::isModal)
                     .accessibilityIdentifier("update-card-panel");
             ui::View moved = panel.offset(0, drag.get());
             // A card that cannot be put away gets no drag gesture at all, rather than one that
             // springs back.
             if (putAway) {
               ui::DragGesture gesture;
               gesture.minimumDistance = 6;
               gesture.onChanged = [drag](const ui::DragValue& v) {
                 // Upward movement is held at 0, so the panel never lifts off the bottom edge.
                 drag.set(std::max(0.0, v.translation.y));
               };
               gesture.onEnded = [drag, height, putAway, tx](const ui::DragValue& v) {
                 // Far enough or fast enough: on a panel 400 points high, a drag beyond 120
                 // points, or one predicted to end beyond 280. The drag offset is kept when
                 // dismissing, so the panel leaves from where the finger let go.
                 if (v.translation.y > 0.3 * height.get() ||
                     v.predictedEndTranslation.y > 0.7 * height.get()) {
                   putAway();
                   return;
                 }
                 tx->withAnimation(MVMotion::settle, [drag] { drag.set(0); });
               };
               moved = moved.gesture(gesture);
             }
             // The scrim fades with the drag, from full strength to 0.3 when the panel has been
             // pulled down by its whole height; half way it is 0.65.
             const double dim = 1 - 0.7 * std::min(1.0, drag.get() / height.get());
             shown.push_back(ui::View(MVColor::scrim)
                                 .opacity(dim)
                                 .contentShape(ui::Rectangle())
                                 .onTapGesture(backdropTapped)
                                 .accessibilityHidden()
                                 .accessibilityIdentifier("update-card-backdrop")
                                 .transition(ui::Transition::opacity()));
             shown.push_back(moved.transition(reduceMotion
                                                  ? ui::Transition::opacity()
                                                  : ui::Transition::move(ui::Edge::bottom)));
           }
           return ui::ZStack(ui::Alignment::bottom(), std::move(shown));
         })
      .modifier(ui::accessibilityEscapeAction([putAway] {
        if (putAway) putAway();
      }))
      .modifier(ui::sensoryFeedback(
          required ? ui::HapticFeedback::selection : ui::HapticFeedback::success, felt.get()))
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, tapped.get()))
      .modifier(ui::onChange(waving,
                             [card, nodAt, hops, now](bool, bool on) {
                               // Only turning on counts. A required card nods where an optional
                               // one hops.
                               if (!on) return;
                               if (card.required)
                                 nodAt.set(now());
                               else
                                 hops.set(hops.get() + 1);
                             }))
      .modifier(ui::onChange(leaving,
                             [dismiss, card](bool, bool on) {
                               // The host lowers the card by setting this flag, and is called back
                               // once the dismissal is over.
                               if (on) dismiss(card.onGone);
                             }))
      .modifier(ui::onAppear([frozen, reduceMotion, up, risenAt, tx, now] {
        // A card that is already up must not rise again, which would restart the scene's clock.
        if (frozen || up.get()) return;
        if (reduceMotion) {
          up.set(true);
          risenAt.set(now());
          return;
        }
        // The stamp is set in the completion, not at the start, so the mascot begins its fall when
        // the panel has come to rest.
        tx->withAnimation(
            MVMotion::emphasized, [up] { up.set(true); }, [risenAt, now] { risenAt.set(now()); });
      }))
      // The landing haptic waits from the end of the rise; a card that leaves first (its task
      // cancelled) plays nothing and writes nothing.
      .modifier(
          ui::task(risenAt.get().has_value(),
                   [risen = risenAt.get().has_value(), still, card, felt](ui::TaskToken token) {
                     // The task is keyed on whether the rise has ended. Its first run finds no
                     // stamp and returns; the change to true starts the one that sleeps.
                     if (!risen || still) return;
                     // For a required card 0.36 seconds is the peak of the pop. The haptic itself
                     // comes from the counter changing, so this closure only has to add one.
                     token.sleep(card.required ? 0.36 : MVUpdateMotion::landAt / 1000,
                                 [felt] { felt.set(felt.get() + 1); });
                   }))
      .modifier(ui::onDisappear([pending] { pending->run(); }));
}

}  // namespace MarvaneDesign
