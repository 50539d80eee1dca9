/*
 * Places content on a coloured stage in one of two looks. The factories record the choice in
 * `glow` and `framed`; the body pads and aligns the content, stretches it, and puts either a
 * framed wash or a floating glow behind it. `glow` supplies the colours and is also the value that
 * the animation watches.
 */
#include "agent/screens/challenge_page/wide_stage.hpp"

#include <algorithm>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/screens/challenge_page/wide_metrics.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kStageRadius = 24;
// Distance in points at which the framed wash has fully turned into the surface colour.
constexpr double kStageWashReach = 520;

ui::View stageInner(const MVWideStage& stage) {
  // Protection content is just padded; `align` has no effect on it.
  if (stage.glow.kind == MVWideStage::Glow::Kind::protection) return stage.content.padding(24);
  const MVWideStage::Align align = stage.glow.align;
  const ui::HorizontalAlignment column =
      align == MVWideStage::Align::leading    ? ui::HorizontalAlignment::leading()
      : align == MVWideStage::Align::trailing ? ui::HorizontalAlignment::trailing()
                                              : ui::HorizontalAlignment::center();
  // A trailing stage moves the column to the trailing side but keeps wrapped lines
  // leading-aligned; centre is the one case that centres them.
  return ui::VStack({.alignment = column, .spacing = 12}, {stage.content})
      .multilineTextAlignment(align == MVWideStage::Align::center ? ui::TextAlignment::center
                                                                  : ui::TextAlignment::leading)
      .padding(28);
}

// The gradient rises from the bottom centre: the first colour at 0, the second at 0.55 * 520 =
// 286, and the surface colour from 520 on.
ui::View framedBackdrop(const std::array<ui::Color, 2>& colours) {
  return ui::fill(
      ui::RoundedRectangle(kStageRadius),
      ui::RadialGradient{.stops = {{colours[0], 0}, {colours[1], 0.55}, {MVColor::surface, 1}},
                         .center = ui::UnitPoint::bottom(),
                         .startRadius = 0,
                         .endRadius = kStageWashReach});
}

// The reader supplies the stage's size, and the top leading alignment makes the rectangle's x and
// y work as plain offsets. The outer stop is the same colour at zero opacity, so the glow has no
// visible edge.
ui::View floatingGlow(const ui::Color& colour) {
  return ui::GeometryReader([colour](const ui::GeometryProxy& g) {
           const ui::Rect at = MVWideStage::glowRect(g.size);
           return ui::ZStack(
               ui::Alignment::topLeading(),
               {ui::fill(ui::Rectangle(),
                         ui::EllipticalGradient{.stops = {{colour, 0}, {colour.opacity(0), 1}},
                                                .startRadiusFraction = 0,
                                                .endRadiusFraction = 0.5})
                    .frame(at.width, at.height)
                    .offset(at.x, at.y)});
         })
      .accessibilityHidden();
}

}  // namespace

// A lilac glow ignores `wash`, which still takes part in equality.
std::array<ui::Color, 2> MVWideStage::Glow::colors() const {
  if (kind == Kind::lilac) return {MVColor::brandTint, MVColor::wash};
  return stageWashColors(wash);
}

MVWideStage MVWideStage::protection(MVStageWash wash, Framing framing, ui::View content) {
  return {.glow = {.kind = Glow::Kind::protection, .wash = wash},
          .framed = framing.framed,
          .content = std::move(content)};
}

// `wash` keeps its default here, so two lilac glows with the same alignment compare equal.
MVWideStage MVWideStage::lilac(Align align, ui::View content) {
  return {.glow = {.kind = Glow::Kind::lilac, .align = align},
          .framed = true,
          .content = std::move(content)};
}

// With the header's 560 and 0.62, a stage of 1000 by 500 gives a width of 560, a height of 350, x
// = 500 - 280 = 220 and y = 310 - 175 = 135. A stage 400 wide gives a width of 400 and x = 0.
ui::Rect MVWideStage::glowRect(ui::Size size) {
  const double width = std::min(MVWideMetrics::glowWidest, size.width);
  const double height = 0.7 * size.height;
  return {0.5 * size.width - width / 2, MVWideMetrics::glowCentre * size.height - height / 2, width,
          height};
}

ui::View MVWideStage::body(ui::Context&) const {
  const std::array<ui::Color, 2> colours = glow.colors();
  // Stretched before any background is added, so the wash or glow covers the whole stage rather
  // than the content's own size.
  ui::View stage = stageInner(*this).frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity});
  if (framed)
    stage = stage.background(framedBackdrop(colours))
                .overlay(ui::strokeBorder(ui::RoundedRectangle(kStageRadius), MVColor::line,
                                          MVWideMetrics::hairline));
  else
    stage = stage.background(floatingGlow(colours[0]));
  // Keyed on `glow`, so a change of kind, wash or alignment animates, while a change of `framed`
  // alone does not trigger it.
  return stage.animation(MVMotion::quickSpring, glow);
}

}  // namespace MarvaneChallengePage
