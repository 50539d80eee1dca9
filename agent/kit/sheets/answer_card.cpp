/*
 * Builds an answer card as a button whose label holds an icon disc, a title and a corner badge.
 * Two counters in view state drive the motion: a tap on an unselected card raises `picks`, a timed
 * task raises `invites`. They serve as animator keys, so a raised counter replays its keyframe
 * track. Selection comes from the caller, so the colours and the check change once the card is
 * rebuilt with a new `selected`.
 */
#include "agent/kit/sheets/answer_card.hpp"

#include <cmath>
#include <numbers>

#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/piece_colors.hpp"
#include "agent/kit/sheets/flat_card_press.hpp"
#include "agent/kit/sheets/keyframes.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneDesign {

namespace {

using sheets::eased;
using sheets::jump;
using sheets::linear;

// Control points of cubic timing curves. The hop pair stays within 0 to 1, while the 1.56 in
// `kOver1` lies past the end value, so a step eased with that pair overshoots before settling.
const ui::Point kHop1{0.3, 0.7}, kHop2{0.4, 1};
const ui::Point kOver1{0.34, 1.56}, kOver2{0.64, 1};

// The steps last 0.245 + 0.21 + 0.245 = 0.7. Callers pass `c` equal to `initial`, so the track
// ends on its resting value and nothing jumps when it finishes.
ui::KeyframeTrack hopTrack(double a, double b, double c, double initial) {
  return {
      initial,
      {eased(a, 0.245, kHop1, kHop2), eased(b, 0.21, kHop1, kHop2), eased(c, 0.245, kHop1, kHop2)}};
}

}  // namespace

// Sets the unselected colours first, then overwrites those that selection changes. The check and
// invite colours depend on the look alone. `rim` serves the flat chrome, `lip` and `border` the
// lipped one.
MVAnswerCard::Colors MVAnswerCard::colors(Look look, bool selected) {
  static const ui::Color green = MVPalette::leaf600;
  static const ui::Color lilac = MVColor::brand;
  static const ui::Color cleanFace = MVSheetColor::cleanFace;
  const bool clean = look == Look::clean;
  Colors c{.title = MVColor::text,
           .glyph = clean ? MVColor::leafInk : MVColor::ink,
           .disc = clean ? MVColor::leafTint : MVColor::brandTint,
           .face = MVColor::surface,
           .rim = MVColor::line,
           .lip = MVColor::line,
           .border = MVColor::line,
           .checkDisc = clean ? green : lilac,
           .checkGlyph = clean ? ui::Color::white() : MVColor::onBrand,
           .invite = clean ? green : lilac};
  if (selected) {
    c.title = clean ? MVColor::leafInk : MVColor::ink;
    c.glyph = clean ? ui::Color::white() : MVColor::onBrand;
    c.disc = clean ? green : lilac;
    c.face = clean ? cleanFace : MVColor::brandWash;
    c.rim = c.border = clean ? green : lilac;
    c.lip = clean ? MVPalette::leaf700 : MVPalette::brand600;
  }
  return c;
}

ui::View MVAnswerCard::Burst::body(ui::Context&) const {
  const double p = progress;
  return ui::Canvas([p](ui::GraphicsContext& g, ui::Size size) {
           const ui::Point c{size.width / 2, size.height / 2};
           // At 0 a ray runs from 32 to 43, at 0.5 from 38 to 44.5, at 1 from 44 to 46. The fixed
           // 2 keeps it from shrinking to nothing.
           const double inner = 32 + 12 * p;
           const double outer = inner + 9 * (1 - p) + 2;
           ui::StrokeStyle line;
           line.lineWidth = 3;
           line.lineCap = ui::LineCap::round;
           line.lineJoin = ui::LineJoin::miter;
           line.miterLimit = 10;
           for (int i = 0; i < 8; ++i) {
             // Rays stand 45 degrees apart, and the extra 22.5 turns them off the axes: the first
             // is at -67.5, the last at 247.5.
             const double a = (45.0 * i - 90 + 22.5) * std::numbers::pi / 180;
             ui::Path ray;
             ray.moveTo({c.x + inner * std::cos(a), c.y + inner * std::sin(a)});
             ray.lineTo({c.x + outer * std::cos(a), c.y + outer * std::sin(a)});
             const ui::Color ink = i % 2 == 0 ? MVColor::leaf : MVColor::sun;
             g.stroke(ray, ink.opacity(1 - p), line);
           }
         })
      .allowsHitTesting(false)
      .accessibilityHidden();
}

ui::View MVAnswerCard::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<int> kPicks{"picks"};
  auto picks = ctx.state(kPicks, 0);
  static constexpr ui::StateKey<int> kInvites{"invites"};
  auto invites = ctx.state(kInvites, 0);
  const bool still = ctx.environment().reduceMotion;
  const bool flat = chrome == Chrome::flat;
  const bool clean = look == Look::clean;
  const Colors c = colors(look, selected);
  // Under reduce motion the animations are keyed on a constant, so they never start.
  const int pickKey = still ? 0 : picks.get();
  const int burstKey = still || !clean ? 0 : picks.get();
  const int inviteKey = still ? 0 : invites.get();

  // The icon disc, hopping on each pick, with the burst over its resting place.
  const double glyphSize = flat ? 24 : 28, discSize = flat ? 46 : 56;
  ui::View disc = ui::View(MVChallengeGlyph{icon, glyphSize, 2.4, c.glyph})
                      .frame(discSize, discSize)
                      .background(ui::fill(ui::Circle(), c.disc).accessibilityIdentifier("disc"));
  // Each animator drives one number, so the hop is layered from three, each closure holding a copy
  // of the disc built so far. The shared key and step times keep them in phase: 14 points up the
  // disc is 0.97 wide and 1.03 tall, on landing 1.04 and 0.96.
  disc = ui::KeyframeAnimator(pickKey, hopTrack(-14, 0, 0, 0),
                              [disc](double dy) { return disc.offset(0, dy); });
  disc = ui::KeyframeAnimator(pickKey, hopTrack(0.97, 1.04, 1, 1),
                              [disc](double sx) { return disc.scaleEffect(sx, 1); });
  disc = ui::KeyframeAnimator(pickKey, hopTrack(1.03, 0.96, 1, 1),
                              [disc](double sy) { return disc.scaleEffect(1, sy); });
  const ui::KeyframeTrack burstTrack{1, {jump(0), eased(1, 0.56, {0.05, 0.7}, {0.1, 1})}};
  // Added after the hop wrappers, so the rays neither move nor stretch with the disc. The frame
  // reaches 60 from the centre, enough for rays ending at 46 plus 1.5 of round cap.
  disc = disc.overlay(ui::KeyframeAnimator(burstKey, burstTrack, [](double p) {
    return p < 1 ? ui::View(Burst{p}).frame(120, 120).accessibilityIdentifier("burst")
                 : ui::EmptyView();
  }));

  // The badge: an empty ring, the check disc popping in when selected, the invite ring.
  ui::View check = ui::EmptyView();
  if (selected) {
    ui::View inner = ui::View(MVChallengeGlyph{MVChallengeIcon::check, 15, 3.2, c.checkGlyph})
                         .frame(24, 24)
                         .background(ui::fill(ui::Circle(), c.checkDisc))
                         .accessibilityIdentifier("check");
    // Grows from 0.4 to 1.12, then settles at 1, over 0.252 + 0.168 = 0.42. Opacity runs alongside
    // the first step.
    const ui::KeyframeTrack popScale{
        1, {jump(0.4), eased(1.12, 0.252, kOver1, kOver2), eased(1.0, 0.168, kOver1, kOver2)}};
    const ui::KeyframeTrack popOpacity{1, {jump(0), eased(1, 0.252, kOver1, kOver2)}};
    inner = ui::KeyframeAnimator(pickKey, popScale,
                                 [inner](double s) { return inner.scaleEffect(s, s); });
    inner =
        ui::KeyframeAnimator(pickKey, popOpacity, [inner](double o) { return inner.opacity(o); });
    check = still
                ? inner
                : inner.transition(ui::Transition::scaled(0.4).combined(ui::Transition::opacity()));
  }
  const bool isSelected = selected;
  const ui::Color inviteInk = c.invite;
  const ui::KeyframeTrack inviteTrack{1, {jump(0), linear(1, 0.9)}};
  ui::View badge =
      ui::ZStack(
          {ui::strokeBorder(ui::Circle(), MVColor::disabled, 2).accessibilityIdentifier("ring"),
           check})
          .frame(24, 24)
          .background(
              ui::KeyframeAnimator(inviteKey, inviteTrack, [isSelected, inviteInk](double v) {
                // The track rests at 1, where nothing is drawn; selection also hides a pulse still
                // running. At 0.5 the ring is scaled by 1.35 with opacity 0.275.
                if (v >= 1 || isSelected) return ui::EmptyView();
                return ui::strokeBorder(ui::Circle(), inviteInk.opacity((1 - v) * 0.55), 2)
                    .scaleEffect(1 + 0.7 * v, 1 + 0.7 * v)
                    .accessibilityIdentifier("invite");
              }));

  ui::View title = ui::Text(this->title)
                       .font(mvFont(MVFace::nunitoBlack, flat ? 16.5 : 16, ui::TextStyle::headline))
                       .foregroundStyle(c.title)
                       .lineLimit(std::nullopt)
                       .modifier(ui::minimumScaleFactor(0.75))
                       .fixedSize({.horizontal = false, .vertical = true});
  ui::View label;
  if (flat) {
    // Keeps the title clear of the badge, which with its 12 of padding reaches 36 in from the
    // trailing edge; the side padding and the spacer make 18 + 30 = 48.
    label = ui::HStack({.spacing = 14}, {disc, title, ui::Spacer(30)})
                .padding(ui::Edges::horizontal(), 18)
                .frame({.maxWidth = ui::infinity, .minHeight = 92});
  } else {
    label =
        ui::VStack({.spacing = 12}, {disc, title.multilineTextAlignment(ui::TextAlignment::center)})
            .frame({.maxWidth = ui::infinity})
            .padding({.top = 22, .leading = 14, .bottom = 18, .trailing = 14})
            .frame({.maxHeight = ui::infinity, .alignment = ui::Alignment::top()});
  }
  label =
      label.overlay(badge.padding(12), ui::Alignment::topTrailing()).contentShape(ui::Rectangle());

  const std::function<void()> act = action;
  // Captures copies, not `this`, as a tap comes after this body has returned. Tapping a selected
  // card still calls the action but leaves `picks` alone, so nothing hops.
  ui::View card = ui::Button(label, [picks, isSelected, act] {
    if (!isSelected) picks.set(picks.get() + 1);
    if (act) act();
  });
  card = flat ? card.buttonStyle(MVFlatCardPress{c.face, c.rim, !selected, 16})
              : card.buttonStyle(LipPress{.face = c.face,
                                          .lip = c.lip,
                                          .radius = 22,
                                          .border = c.border,
                                          .depth = 4,
                                          .ticks = false});
  card = card.disabled(!enabled).animation(
      still ? std::nullopt
            : std::optional<ui::Animation>(ui::Animation::timingCurve(0.33, 1, 0.68, 1, 0.15)),
      selected);
  // Keyed on `picks` itself, not on `pickKey`, so reduce motion does not silence the tick.
  if (clean) card = card.modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, picks.get()));
  ui::AccessibilityTrait traits = ui::AccessibilityTrait::button;
  if (selected) traits = traits | ui::AccessibilityTrait::selected;
  // Without a wait the task leaves `invites` alone. It does not look at `selected`; the invite
  // ring's closure does that.
  const std::optional<double> wait = still ? std::nullopt : inviteAfter;
  return card.accessibilityElement()
      .accessibilityLabel(this->title)
      .accessibilityAddTraits(traits)
      .modifier(ui::task([wait, invites](ui::TaskToken t) {
        if (!wait) return;
        t.sleep(*wait, [invites] { invites.set(invites.get() + 1); });
      }));
}

}  // namespace MarvaneDesign
