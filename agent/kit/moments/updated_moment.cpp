/*
 * Shows the page after an update: a box pops open, the mascot rises out of it before turning rays
 * and twinkling stars, and the words, coins and button stand below. The scene is a pure function
 * of one time in ms: `elapsed` turns the clock into that time, and `appear`, `bob`, `rise` and
 * `boxScale` map it to values on every tick. The start time lives in view state, so a rebuild does
 * not replay the entrance. A frozen picture or reduced motion pauses the timeline and drops the
 * haptic. That haptic runs on its own timer, which has to agree with the numbers in `rise`.
 */
#include "agent/kit/moments/updated_moment.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/pill.hpp"
#include "agent/kit/design/tokens/art_palette.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/garden/coin.hpp"
#include "agent/kit/moments/ease.hpp"
#include "agent/kit/design/art/drawing.hpp"
#include "agent/kit/moments/update_art.hpp"
#include "agent/kit/moments/update_motion.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneDesign {

namespace {

using internal::kDegrees;
// The 1.4 lies above 1, unlike the control values of the shared curves, and gives the box its
// springy overshoot.
constexpr MVEase kBoxPop{0.3, 1.4, 0.6, 1};

// In seconds, since `elapsed` multiplies the difference by 1000; without a clock the start is 0.
double motionNow(const ui::Context& ctx) { return ctx.clock() ? ctx.clock()->now() : 0; }

// Position and radius are in units of a 220 × 120 area, which `draw` scales to the real size.
struct Twinkle {
  double x, y, size;
  ui::Color color;
};

// The order matters: each place further down the list delays a star's twinkle by another 350 ms.
const std::vector<Twinkle>& sparks() {
  static const std::vector<Twinkle> list{{20, 30, 7, MVArtPalette::twinkleGold},
                                         {180, 20, 6, ui::Color::white()},
                                         {170, 96, 8, MVPalette::leaf300},
                                         {36, 100, 5, ui::Color::white()},
                                         {100, 6, 6, MVArtPalette::twinkleGold}};
  return list;
}

// `draw` must work in a 120 × 100 space; the canvas stretches that to the box size, each axis by
// its own factor.
ui::View artCanvas(void (*draw)(ui::GraphicsContext&)) {
  return ui::Canvas([draw](ui::GraphicsContext& g, ui::Size s) {
           g.scaleBy(s.width / 120, s.height / 100);
           draw(g);
         })
      .frame(MVUpdatedMoment::boxWidth, MVUpdatedMoment::boxHeight);
}

}  // namespace

// `now` and `start` are seconds and the result is ms. A frozen time wins over reduced motion,
// which gets 900 ms: by then the fade, the rise and the box scale have all reached their final
// values.
double MVUpdatedMoment::elapsed(double now, double start, bool reduceMotion) const {
  if (frozenAt) return *frozenAt;
  if (reduceMotion) return MVUpdateMotion::momentSettleAt;
  return 1000 * (now - start);
}

// The negated test also sends NaN to 0, along with times before the start.
double MVUpdatedMoment::appear(double t) {
  if (!(t > 0)) return 0;
  if (t <= 480) return MVUpdateMotion::settle.value(t / 480);
  return 1;
}

// A wave from 0 to 1 and back every 3000 ms, held at 0 until the fade ends at 480. At t = 1980, u
// is 0.5 and the result peaks at 1; at 3480 it is back at 0.
double MVUpdatedMoment::bob(double t) {
  const double u = std::fmod(std::max(t - 480, 0.0), 3000) / 3000;
  const double w = u < 0.5 ? 2 * u : 2 - 2 * u;
  return MVUpdateMotion::sway.value(w);
}

// Vertical offset in points, positive downwards. The pieces must meet at their borders: it waits
// at 76, climbs to 134 − 144 − 58 = −68 at 760 ms, then sinks 10 points to rest at −58 at 900 ms.
double MVUpdatedMoment::rise(double t) {
  if (!(t > 420)) return 76;
  if (t <= 760) return 134 - 144 * MVUpdateMotion::settle.value((t - 420) / 340) - 58;
  if (t <= 900) return -10 + 10 * MVUpdateMotion::settle.value((t - 760) / 140) - 58;
  return -58;
}

// Grows from 0.3 to 1.1 at 480 ms, then settles to 1 by 720 ms.
double MVUpdatedMoment::boxScale(double t) {
  if (!(t > 0)) return 0.3;
  if (t <= 480) return 0.3 + 0.8 * kBoxPop.value(t / 480);
  if (t <= 720) return 1.1 - 0.1 * MVUpdateMotion::settle.value((t - 480) / 240);
  return 1;
}

// The mascot's clip: full width down to 70 points above the bottom, then a centred slot 98 wide
// and 63 tall. In a 220-wide stage the slot spans x 61 to 159 and stops 7 points above the floor,
// so a mascot still low down shows only through the slot.
ui::Shape UnboxOpening() {
  return ui::PathShape("UnboxOpening", [](const ui::Rect& r) {
    ui::Path p;
    p.addRect({r.x, r.y, r.width, r.height - 70});
    p.addRect({r.x + r.width / 2 - 49, r.y + r.height - 70, 98, 63});
    return p;
  });
}

// Without a time every star is drawn at its fullest, which serves as the still picture.
void MVUpdateTwinkles::draw(ui::GraphicsContext& g, ui::Size size, std::optional<double> t) {
  const auto& list = sparks();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Twinkle& k = list[i];
    double l = 1;
    if (t) {
      // `fmod` keeps the sign of its input, so 1800 is added and the remainder taken again to keep
      // m from going negative. For the fifth star at t = 0 this gives 400 / 1800, about 0.22.
      const double m =
          std::fmod(std::fmod(*t + 1800 - 350.0 * static_cast<double>(i), 1800) + 1800, 1800) /
          1800;
      l = MVUpdateMotion::sway.value(m < 0.5 ? 2 * m : 2 - 2 * m);
    }
    const double x = k.x * size.width / 220, y = k.y * size.height / 120;
    // The radius swings between 0.7 and 1.1 of the star's size. It scales by width alone, so a
    // star keeps its proportions even where the area's shape stretches the positions.
    const double r = k.size * (0.7 + 0.4 * l) * size.width / 220, q = 0.3 * r;
    ui::Path star;
    star.addLines({{x, y - r},
                   {x + q, y - q},
                   {x + r, y},
                   {x + q, y + q},
                   {x, y + r},
                   {x - q, y + q},
                   {x - r, y},
                   {x - q, y - q}});
    star.close();
    g.fill(star, k.color.opacity(0.25 + 0.75 * l));
  }
}

ui::View MVUpdateTwinkles::body(ui::Context&) const {
  // The closure captures this copy instead of `this`, so drawing does not depend on the struct
  // still existing.
  const auto time = t;
  return ui::Canvas([time](ui::GraphicsContext& g, ui::Size s) { draw(g, s, time); });
}

// Both counters start at 0, so the first build is silent. Appearing raises `shown` to 1, which
// triggers the haptic and makes the next build announce the text; setting `spoken` to match stops
// later builds from repeating it.
ui::View MVUpdateCoins::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<int> kShown{"shown"};
  auto shown = ctx.state(kShown, 0);
  static constexpr ui::StateKey<int> kSpoken{"spoken"};
  auto spoken = ctx.state(kSpoken, 0);
  // Each appearance is told once, when the pill is next built.
  if (spoken.get() != shown.get()) {
    ctx.announce(text);
    spoken.set(shown.get());
  }
  return ui::HStack({.spacing = 6},
                    {ui::View(MVCoin{.size = 20}),
                     ui::Text(text)
                         .font(mvFont(MVFace::nunitoBlack, 14, ui::TextStyle::footnote))
                         .foregroundStyle(MVColor::sunInk)})
      .padding({3, 5, 3, 12})
      .frame({.minHeight = 30})
      .background(ui::fill(ui::Capsule(), MVColor::sunTint))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, shown.get()))
      .modifier(ui::onAppear([shown] { shown.set(shown.get() + 1); }));
}

ui::View MVUpdatedMoment::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  const bool reduceMotion = env.reduceMotion;
  static constexpr ui::StateKey<double> kStart{"start"};
  // The clock reading is only the initial value; later builds get the stored one.
  const double start = ctx.state(kStart, motionNow(ctx)).get();
  static constexpr ui::StateKey<int> kFelt{"felt"};
  auto felt = ctx.state(kFelt, 0);
  const bool live = !frozenAt && !reduceMotion;
  const MVUpdatedMoment page = *this;

  const ui::View scene = ui::TimelineView(
      ui::TimelineSchedule::animation(!live),
      [page, start, reduceMotion, live](const ui::TimelineContext& tick) {
        const double t = page.elapsed(tick.date, start, reduceMotion);
        const double appear = MVUpdatedMoment::appear(t), bob = MVUpdatedMoment::bob(t);
        // As `bob` goes from 0 to 1 the rays turn from −6 to 6 degrees and brighten from 0.875 to
        // full.
        const ui::View rays = artCanvas(MVUpdateArt::drawLightRays)
                                  .opacity(appear * (0.875 + 0.125 * bob))
                                  .rotationEffect((12 * bob - 6) * kDegrees, {0.5, 0.38})
                                  .accessibilityHidden();
        // The offset comes before the stage frame and the clip, so the opening stays still while
        // the mascot moves through it. It is hidden until 420 ms, when the rise begins.
        const ui::View mascot = (page.ember ? page.ember() : ui::EmptyView())
                                    .frame(emberWidth, emberWidth * 270 / 260)
                                    .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                                    .accessibilityLabel(page.emberLabel)
                                    .accessibilityAddTraits(ui::AccessibilityTrait::image)
                                    .offset(0, MVUpdatedMoment::rise(t))
                                    .opacity(t < 420 ? 0 : 1)
                                    .frame(stageSize, stageSize, ui::Alignment::bottom())
                                    .clipShape(UnboxOpening());
        // Scaling about the bottom keeps the box on the floor while it grows.
        const double s = MVUpdatedMoment::boxScale(t);
        const ui::View box = artCanvas(MVUpdateArt::drawOpenBox)
                                 .scaleEffect(s, s, ui::UnitPoint::bottom())
                                 .opacity(appear)
                                 .accessibilityHidden();
        // A frozen picture passes no time here, so its twinkles are full whatever `frozenAt` says.
        const ui::View twinkles =
            ui::View(MVUpdateTwinkles{live ? std::optional<double>(t) : std::nullopt})
                .frame(220, 120)
                .frame(stageSize, stageSize, ui::Alignment::top())
                .accessibilityHidden();
        // Later entries draw over earlier ones: the mascot stands in front of the rays and behind
        // the box.
        return ui::ZStack(ui::Alignment::bottom(), {rays, mascot, box, twinkles})
            .frame(stageSize, stageSize);
      });

  const std::string face = MVFonts::display(env.get<appLanguage>());
  // May stay empty, yet its stack below keeps a fixed height of 38, so coins that arrive late do
  // not shift the button.
  std::vector<ui::View> coinsRow;
  if (coins)
    coinsRow.push_back(
        ui::View(MVUpdateCoins{*coins})
            .transition(ui::Transition::scaled(0.4).combined(ui::Transition::opacity())));
  const ui::View column = ui::VStack(
      {.spacing = 0},
      {ui::Spacer(16), scene.frame(stageSize, stageSize),
       ui::Text(title)
           .font(mvFont(face, 30, ui::TextStyle::title))
           .foregroundStyle(MVColor::text)
           .multilineTextAlignment(ui::TextAlignment::center)
           .accessibilityAddTraits(ui::AccessibilityTrait::header)
           .frame({.maxWidth = 320})
           .padding(ui::Edges::only(ui::Edge::top), 18),
       ui::Text(line)
           .font(mvFont(MVFace::nunitoBold, 16, ui::TextStyle::body))
           .lineSpacing(4)
           .foregroundStyle(MVColor::text2)
           .multilineTextAlignment(ui::TextAlignment::center)
           .frame({.maxWidth = 290})
           .padding(ui::Edges::only(ui::Edge::top), 10),
       ui::View(MVPill{.text = stays, .hue = MVPill::Hue::leaf, .systemImage = "checkmark"})
           .padding(ui::Edges::only(ui::Edge::top), 14),
       ui::ZStack(ui::Alignment::top(), std::move(coinsRow))
           .animation(reduceMotion ? std::nullopt : std::optional(MVMotion::pop), coins)
           .frame({.minHeight = 38, .maxHeight = 38, .alignment = ui::Alignment::top()})
           .padding(ui::Edges::only(ui::Edge::top), 8),
       ui::Spacer(16),
       ui::Button(go, onGo)
           .buttonStyle(MVButtonStyle::primary())
           .padding(ui::Edges::only(ui::Edge::bottom), 24)});

  const ui::View backdrop = ui::GeometryReader([](const ui::GeometryProxy& g) {
    // The root is the distance from the gradient's centre at (0.5, 0.36) to a bottom corner, 0.64
    // being 1 − 0.36. A 400 × 800 page gives about 550, so r is about 341.
    const double r = 0.62 * std::hypot(0.5 * g.size.width, 0.64 * g.size.height);
    return ui::ZStack(
        {ui::View(MVColor::page),
         ui::fill(ui::Rectangle(),
                  ui::RadialGradient{
                      {{MVColor::brandTint, 0}, {MVColor::page, 1}}, {0.5, 0.36}, 0, r})});
  });

  const bool arrives = live;
  return column.padding(ui::Edges::horizontal(), 20)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(backdrop)
      .contentShape(ui::Rectangle())
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .accessibilityAddTraits(ui::AccessibilityTrait::isModal)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::success, felt.get()))
      .modifier(ui::task([felt, arrives](ui::TaskToken token) {
        // A cancelled task's sleep never wakes: leaving early plays nothing.
        if (!arrives) return;
        // Seconds, matching the 760 ms at which `rise` peaks; change the two together. Raising
        // `felt` is what fires the success haptic.
        token.sleep(0.76, [felt] { felt.set(felt.get() + 1); });
      }));
}

}  // namespace MarvaneDesign
