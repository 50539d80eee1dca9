/*
 * Draws the set-up flow's shield, permission rows and ready rows from the values held in each
 * view. MVShield and MVPowerRow turn one animation frame into layers, where progress values become
 * opacities, scales and offsets, so calling body again with a later frame is what moves them.
 * MVReadyRow picks its colours and indicator from a state instead, and MVPoppedCheck keeps its own
 * small flag so that it can spring in after appearing. The shield's constants are tied to the path
 * in MVShield::outline, and the row's rail to the 46-point marker, so such numbers have to change
 * together.
 */
#include "agent/kit/onboarding/setup_views.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "agent/kit/design/art/svg_path.hpp"
#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/onboarding/motion_kit.hpp"
#include "agent/kit/onboarding/scene_kit.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/timeline.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneDesign {

namespace {

const MVEase& standardEase = MVCurve::standard;
const MVEase& decelerateEase = MVCurve::settle;

// A stroke of a width and cap.
ui::StrokeStyle line(double width, ui::LineCap cap, ui::LineJoin join = ui::LineJoin::miter) {
  ui::StrokeStyle s;
  s.lineWidth = width;
  s.lineCap = cap;
  s.lineJoin = join;
  return s;
}

// The shield's water and its pale dashed outline: the nearest blends of the kit's tokens.
const ui::Color& shieldWater() {
  static const ui::Color c = MVPalette::mix(MVColor::surface, MVColor::hillBack, 0.31, 0.4);
  return c;
}
const ui::Color& shieldDash() {
  static const ui::Color c = MVPalette::mix(MVPalette::brand300, MVColor::night700, 0, 0.755);
  return c;
}

void drawShield(ui::GraphicsContext& g, ui::Size size, const MVShieldFrame& f) {
  const ui::Path& shape = MVShield::outline();
  const double b = size.width / 17.2;
  g.translateBy(-3.4 * b, -1.9 * b);
  g.scaleBy(b, b);
  g.fill(shape, MVColor::brandWash);
  // Keeps the clip below from reaching the outline strokes. Left in force, it would cut away the
  // outer half of each stroke.
  g.save();
  if (f.fill > 0) {
    g.clip(shape);
    ui::Path water;
    // The water's top edge rises with fill: 21.8 at 0, just under the tip at 21.7, then 12.05 at
    // 0.5 and 2.3 at 1, just over the top edge at 2.5. A height of 21 keeps the rectangle's lower
    // edge beneath the tip even when full, at 23.3.
    water.addRect({3, 21.8 - 19.5 * f.fill, 18, 21});
    g.fill(water, shieldWater());
  }
  // A negative shine means no band, while 0 is already the first position of the sweep.
  if (f.shine >= 0) {
    // The water branch has already clipped to the shield when fill is above 0, so the clip is set
    // here just for an empty shield.
    if (f.fill <= 0) g.clip(shape);
    // Carries the band's left edge from -4 to 22 as shine goes from 0 to 1. At 0.5 it is 9, so the
    // 5-wide band covers 9 to 14 before it is tilted.
    const double u = f.shine * 26 - 4;
    g.save();
    // Rotates about the band's own centre, (u + 2.5, 12), by moving that point to the origin and
    // back. Without the two moves the band would swing around the canvas origin and leave its
    // course.
    g.translateBy(2.5 + u, 12);
    g.rotate(-0.1 * std::numbers::pi);
    g.translateBy(-(2.5 + u), -12);
    ui::Path band;
    band.addRect({u, -2, 5, 28});
    g.fill(band, ui::Shading::linearGradient({{ui::Color::white().opacity(0), 0},
                                              {ui::Color::white().opacity(0.75), 0.5},
                                              {ui::Color::white().opacity(0), 1}},
                                             {u, 0}, {u + 5, 0}));
    g.restore();
  }
  g.restore();
  // The dashed outline and the solid one cross-fade on the same value: at solid 0.25 the dashes
  // keep 0.75 of their opacity and the leaf line has 0.25. At either end just one of them is
  // stroked.
  if (f.solid < 1) {
    ui::StrokeStyle dash = line(0.6, ui::LineCap::round, ui::LineJoin::round);
    dash.dash = {1.1, 0.9};
    g.stroke(shape, shieldDash().opacity(1 - f.solid), dash);
  }
  if (f.solid > 0)
    g.stroke(shape, MVColor::leaf.opacity(f.solid),
             line(0.75, ui::LineCap::butt, ui::LineJoin::round));
}

// A disc over a lip disc `drop` lower, with a white symbol on it.
ui::View badge(double side, ui::Color face, ui::Color lip, double drop, const char* symbol,
               double symbolSize) {
  return ui::ZStack({ui::fill(ui::Circle(), lip).frame(side, side).offset(0, drop),
                     ui::fill(ui::Circle(), face).frame(side, side),
                     ui::Symbol(symbol)
                         .font(mvSystemFont(symbolSize, ui::FontWeight::heavy))
                         .foregroundStyle(ui::Color::white())});
}

}  // namespace

const ui::Path& MVShield::outline() {
  static const ui::Path path = MVSVGPath::parse(
      "M12 2.5L20 5.6L20 11.7C20 16.5 16.7 20.3 12 21.7C7.3 20.3 4 16.5 4 11.7L4 5.6Z");
  return path;
}

// Stacks from back to front: shield, optional seal, mascot, then the power badge. Offsets are
// written in unscaled units and multiplied by k, so 34 becomes 47.6 points.
ui::View MVShield::body(ui::Context&) const {
  const double k = scale;
  const MVShieldFrame f = frame;
  std::vector<ui::View> layers;
  // The closure owns a copy of the frame, so drawing does not depend on this view still existing.
  // The scale anchor at 110/114 of the height, 154 points down, sits close to the shield's tip, so
  // the shield grows from its point and not from its middle.
  layers.push_back(ui::Canvas([f](ui::GraphicsContext& g, ui::Size s) { drawShield(g, s, f); })
                       .frame(width, height)
                       .scaleEffect(f.shieldScale, f.shieldScale, {0.5, 110.0 / 114.0})
                       .opacity(f.shieldAlpha));
  // The seal flag decides whether the layer exists, and f.seal how large it is. Opacity jumps
  // straight to 1 above 0, so the pop is seen as growth and not as a fade.
  if (seal)
    layers.push_back(
        badge(28 * k, MVPalette::leaf500, MVPalette::leaf700, 2 * k, "checkmark", 13 * k)
            .scaleEffect(f.seal, f.seal)
            .opacity(f.seal > 0 ? 1 : 0)
            .offset(34 * k, 4 * k));
  const stories::MVEmberLook look{f.face, f.gesture, stage, 0};
  // Squash is anchored at the bottom so the feet stay planted. Hop is subtracted, so a positive
  // hop lifts: 0 gives an offset of 46.2 points down, 10 gives 32.2, and -10 pushes the mascot
  // down to 60.2.
  layers.push_back(
      ui::View(MVLookSlot{look, 0, ember})
          .frame(kipWidth, std::nullopt)
          .scaleEffect(f.squashX * f.kipScale, f.squashY * f.kipScale, ui::UnitPoint::bottom())
          .offset((f.shake + 9) * k, (33 - f.hop) * k)
          .opacity(f.kipAlpha));
  // The padding and the page-coloured disc behind the badge form a ring that parts it from the
  // shield. Scaling comes before the offset, so the badge pops in around its own centre.
  if (f.badge > 0)
    layers.push_back(badge(26 * k, MVPalette::coral500, MVPalette::coral700, 3 * k, "power", 12 * k)
                         .padding(3 * k)
                         .background(ui::fill(ui::Circle(), MVColor::page))
                         .scaleEffect(f.badge, f.badge)
                         .offset(62 * k, 72 * k));
  return ui::ZStack(ui::Alignment::topLeading(), std::move(layers))
      .frame(width, height, ui::Alignment::topLeading())
      .accessibilityHidden();
}

// Blends the step's looks by weight instead of switching between them: later, next, done and
// denied each set the opacity of one marker disc, so a frame between two states shows both.
ui::View MVPowerRow::body(ui::Context&) const {
  const MVStepFrame& f = frame;
  // Opacity left for the step's glyph while the checkmark grows. It is 1 at check 0 and reaches 0
  // at check 0.35, and the clamp holds it there for larger values, including an overshoot past 1.
  const double g = 1 - standardEase.value(std::clamp(f.check / 0.35, 0.0, 1.0));
  const auto ring = [](ui::Color fill, ui::Color edge) {
    return ui::fill(ui::Circle(), fill).overlay(ui::strokeBorder(ui::Circle(), edge, 2));
  };
  const auto lipped = [](ui::Color face, ui::Color lip) {
    return ui::ZStack({ui::fill(ui::Circle(), lip).offset(0, 3), ui::fill(ui::Circle(), face)});
  };
  const auto glyph = [&](ui::Color c, double opacity) {
    return ui::Symbol(spec.glyph)
        .font(mvSystemFont(19, ui::FontWeight::semibold))
        .foregroundStyle(c)
        .opacity(opacity);
  };
  std::vector<ui::View> marker{
      ring(MVColor::sunken, MVColor::line).opacity(f.later),
      lipped(spec.color, spec.lip).opacity(f.next),
      lipped(MVPalette::leaf500, MVPalette::leaf700).opacity(f.done),
      ring(MVColor::coralTint, MVPalette::coral600).opacity(f.denied),
  };
  // A pulse that grows from 1 to 1.22 times its size while its opacity falls from 0.55 to 0. A
  // negative ring leaves it out; burst below follows the same rule with a wider, stronger pulse.
  if (f.ring >= 0)
    marker.push_back(ui::strokeBorder(ui::Circle(), spec.color, 2)
                         .padding(-3)
                         .scaleEffect(1 + 0.22 * decelerateEase.value(f.ring),
                                      1 + 0.22 * decelerateEase.value(f.ring))
                         .opacity((1 - f.ring) * 0.55));
  if (f.burst >= 0)
    marker.push_back(ui::strokeBorder(ui::Circle(), MVPalette::leaf500, 3)
                         .padding(-2.5)
                         .scaleEffect(1 + 0.55 * decelerateEase.value(f.burst),
                                      1 + 0.55 * decelerateEase.value(f.burst))
                         .opacity((1 - f.burst) * 0.75));
  // One symbol is drawn in three inks, each following the opacity of its own disc. The done disc
  // gets no glyph, because the checkmark takes that place.
  marker.push_back(glyph(MVColor::text3, f.later * g));
  marker.push_back(glyph(MVColor::text, f.next * g));
  marker.push_back(glyph(MVColor::coralInk, f.denied * g));
  marker.push_back(ui::Symbol("checkmark")
                       .font(mvSystemFont(19, ui::FontWeight::heavy))
                       .foregroundStyle(ui::Color::white())
                       .scaleEffect(f.check, f.check)
                       .opacity(f.check > 0 ? 1 : 0));
  // Shake is applied to the marker alone, so a refused step rattles its disc while the words stay
  // readable.
  ui::View markerView =
      ui::ZStack(std::move(marker)).frame(46, 46).offset(f.shake, 0).accessibilityHidden(false);

  const ui::Font bold = mvFont(MVFace::nunitoBold, 13);
  // The wording cannot be blended, so it flips once done passes 0.5, halfway through the discs'
  // cross-fade.
  ui::View plain = f.done > 0.5 ? ui::Text(ui::AttributedText()
                                               .append(onWord, {.color = MVColor::leafInk})
                                               .append(" · " + spec.sub))
                                : ui::Text(spec.sub);
  // The usual line and the refused line share one place and trade opacity through deniedLine.
  ui::View second = ui::ZStack(
      ui::Alignment::leading(),
      {plain.font(bold).foregroundStyle(MVColor::text3).opacity(1 - f.deniedLine),
       ui::Text(refusedLine).font(bold).foregroundStyle(MVColor::coralInk).opacity(f.deniedLine)});
  ui::View words = ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
      {ui::Text(spec.title).font(mvFont(MVFace::nunitoBlack, 16)).foregroundStyle(MVColor::text),
       second});
  ui::View row = ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 14},
                            {markerView, words, ui::Spacer(0)})
                     .frame({.minHeight = 48})
                     .padding(ui::Edges::only(ui::Edge::bottom), last ? 0 : gap);
  // The rail spans the row, its gap included, over the row's own content.
  if (!last) {
    // Copied into locals so that the drawing closure holds values and not a pointer to this row.
    const double rowGap = gap, fill = f.rail;
    row = row.overlay(ui::Canvas([rowGap, fill](ui::GraphicsContext& c, ui::Size s) {
                        // Starts 6 points under the marker, whose centre is at half the content
                        // height and whose radius is 23, and ends 4 points above the row's bottom.
                        // A 66-point row with a gap of 18 gives 53 to 62. With no gap a 48-point
                        // row gives 53 to 44, and the test below then draws nothing.
                        const double top = (s.height - rowGap) / 2 + 23 + 6, bottom = s.height - 4;
                        if (!(bottom > top)) return;
                        ui::Path dashed;
                        dashed.moveTo({23, top});
                        dashed.lineTo({23, bottom});
                        ui::StrokeStyle dash = line(3, ui::LineCap::butt);
                        dash.dash = {4, 3};
                        c.stroke(dashed, MVColor::line, dash);
                        // The solid part grows downwards over the dashes: with the span 53 to 62,
                        // a fill of 0.5 ends at 57.5. Skipping 0 avoids stroking a line of no
                        // length, whose round caps could still leave a dot.
                        if (fill > 0) {
                          ui::Path solid;
                          solid.moveTo({23, top});
                          solid.lineTo({23, top + (bottom - top) * fill});
                          c.stroke(solid, MVPalette::leaf500, line(3, ui::LineCap::round));
                        }
                      }),
                      ui::Alignment::topLeading());
  }
  return row.offset(0, (1 - f.rise) * MVSetupTimes::rowLift)
      .opacity(f.rise)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

namespace MVStepDot {

ui::View waiting() { return ui::strokeBorder(ui::Circle(), MVColor::line, 2).frame(28, 28); }

ui::View working() {
  return ui::TimelineView(
      ui::TimelineSchedule::animation(false, 0.05), [](const ui::TimelineContext& tick) {
        // The wall date, as the wide kit's busy dots take it: every dot indicator on a
        // screen blinks in step, whenever each one appeared.
        const double t = tick.wallDate.secondsSince2001();
        std::vector<ui::View> dots;
        for (int i = 0; i < 3; ++i) {
          // Each dot runs 0.33 s behind the one before it and is bright for the first half of
          // every second. At t = 10.4 the fractions are 0.4, 0.07 and 0.74, so two dots are bright
          // and the third is dim.
          const double x = t - 0.33 * i;
          const double frac = x - std::trunc(x);  // keeps the sign of x
          dots.push_back(
              ui::fill(ui::Circle(), MVColor::brand).frame(5, 5).opacity(frac < 0.5 ? 1 : 0.35));
        }
        return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 2.5},
                          std::move(dots))
            .frame(28, 28)
            .overlay(ui::strokeBorder(ui::Circle(), MVColor::brandTint, 2));
      });
}

}  // namespace MVStepDot

// The first pass draws the check small and invisible; appearing then sets the flag inside a
// spring, and the change between the two passes is what animates. Under reduce motion it is full
// size from the first pass.
ui::View MVPoppedCheck::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kShown{"shown"};
  auto shown = ctx.state(kShown, false);
  const bool full = shown.get() || ctx.environment().reduceMotion;
  auto transactions = ctx.transactions();
  return ui::ZStack({ui::fill(ui::Circle(), MVPalette::leaf500),
                     ui::Symbol("checkmark")
                         .font(mvSystemFont(12, ui::FontWeight::black))
                         .foregroundStyle(ui::Color::white())})
      .frame(28, 28)
      .scaleEffect(full ? 1 : 0.4, full ? 1 : 0.4)
      .opacity(full ? 1 : 0)
      .modifier(ui::onAppear([shown, transactions] {
        // With no transactions to animate through, the flag is still set, so the check shows up
        // without its spring.
        if (transactions)
          transactions->withAnimation(MVMotion::popSpring, [shown] { shown.set(true); });
        else
          shown.set(true);
      }));
}

ui::View MVReadyRow::body(ui::Context&) const {
  struct Look {
    ui::Color ink, tint, label;
  };
  const Look look =
      state == MVReadyState::waiting   ? Look{MVColor::text3, MVColor::sunken, MVColor::text3}
      : state == MVReadyState::working ? Look{MVColor::ink, MVColor::brandTint, MVColor::text}
      : state == MVReadyState::on      ? Look{MVColor::leafInk, MVColor::leafTint, MVColor::text}
                                  : Look{MVColor::coralInk, MVColor::coralTint, MVColor::coralInk};
  // The last branch serves failed, the one state with something to press. A state added to the
  // enum would also land here and in the last look above unless it gets its own test.
  ui::View indicator =
      state == MVReadyState::waiting   ? MVStepDot::waiting()
      : state == MVReadyState::working ? MVStepDot::working()
      : state == MVReadyState::on
          ? ui::View(MVPoppedCheck{}).id(1)
          : ui::Button(ui::Text(fix), onFix)
                .buttonStyle(mv(MVButtonVariant::primary, MVButtonStyle::Size::small, false));
  // The indicator's identity follows the state, so a change replaces it instead of updating it. A
  // row that returns to on therefore gets a new MVPoppedCheck with its flag unset, and the check
  // pops again.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                    {ui::Symbol(glyph)
                         .font(mvSystemFont(15, ui::FontWeight::semibold))
                         .foregroundStyle(look.ink)
                         .frame(36, 36)
                         .background(ui::fill(ui::RoundedRectangle(11), look.tint)),
                     ui::Text(label)
                         .font(mvFont(MVFace::nunitoBlack, 15))
                         .foregroundStyle(look.label)
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                     indicator.id(static_cast<int>(state))})
      .frame({.minHeight = 46})
      .padding(ui::Edges::vertical(), 3)
      .animation(MVMotion::snapSpring, state)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneDesign
