#include "agent/kit/wide/wide_cover.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_chip.hpp"

namespace MarvaneDesign {

namespace CoverM = MVWideCoverMetrics;

ui::View MVWideCoverButton::body(ui::Context&) const {
  const auto variant = kind == Kind::ghost ? MVButtonVariant::ghost : MVButtonVariant::secondary;
  return ui::Button(ui::Text(title), action)
      .buttonStyle(mv(variant, MVButtonStyle::Size::medium, true))
      .frame(MVWideCentredMetrics::buttonWidth, std::nullopt);
}

MVWideCoverStage::Measures MVWideCoverStage::measures(MVWideCoverSize size, bool rings) {
  const double d = size == MVWideCoverSize::screen ? CoverM::screenEmber : CoverM::pageEmber;
  const double e = (rings ? 1.66 : 1.5) * d;
  return {d, e, rings ? e : 1.3 * d};
}

ui::View MVWideCoverStage::body(ui::Context&) const {
  const Measures m = measures(size, rings);
  const double e = m.halo;
  ui::RadialGradient glow{
      .stops = {{MVColor::brand.opacity(0.22), 0}, {MVColor::brand.opacity(0), 1}},
      .startRadius = 0,
      .endRadius = e / 2};
  std::vector<ui::View> layers{
      ui::fill(ui::Rectangle(), glow).frame(e, e).accessibilityIdentifier("halo")};
  if (rings) {
    layers.push_back(ui::strokeBorder(ui::Circle(), MVColor::brand.opacity(0.18), 1.5)
                         .frame(e, e)
                         .accessibilityIdentifier("outerRing"));
    layers.push_back(ui::strokeBorder(ui::Circle(), MVColor::brand.opacity(0.36), 1.5)
                         .frame(0.72 * e, 0.72 * e)
                         .accessibilityIdentifier("innerRing"));
  }
  layers.push_back(ember.frame(m.figure, m.figure)
                       .offset(0, rings ? 0 : 0.12 * m.figure)
                       .accessibilityIdentifier("figure"));
  return ui::ZStack(std::move(layers)).frame(e, m.height).accessibilityHidden();
}

ui::View MVWideCover::body(ui::Context&) const {
  const bool screen = size == MVWideCoverSize::screen;
  std::vector<ui::View> top{MVWideCoverStage{.size = size, .rings = rings, .ember = stage}};
  if (tag)
    top.push_back(
        MVWideChip{.label = tag->label, .systemImage = tag->systemImage, .hue = tag->hue});
  std::vector<ui::View> bottom{ui::VStack({.spacing = CoverM::stackGap}, {actions})};
  if (caption)
    bottom.push_back(
        ui::View(MVWideMomentNote{.text = *caption, .tone = MVWideMomentNote::Tone::quiet})
            .frame({.maxWidth = CoverM::captionWidth})
            .padding(ui::Edges::only(ui::Edge::top), 8));
  ui::View moment = MVWideCentredMoment{
      .wordsGap = screen ? 16.0 : 12.0,
      .actionsGap = screen ? 30.0 : 24.0,
      .twinkles = false,
      .stage = ui::VStack({.spacing = CoverM::stackGap}, std::move(top)),
      .words = MVWideCentredWords{.title = title,
                                  .lines = {line},
                                  .size = screen ? MVWideCentredWords::Size::regular
                                                 : MVWideCentredWords::Size::compact},
      .actions = ui::VStack({.spacing = 12}, std::move(bottom))};
  ui::View v = moment.frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
                   .background(ui::View(MVColor::page))
                   .clipShape(ui::UnevenRoundedRectangle(
                       {.bottomTrailing = windowCorner, .topTrailing = windowCorner}))
                   .accessibilityElement(ui::AccessibilityChildBehavior::contain)
                   .accessibilityAddTraits(ui::AccessibilityTrait::isModal);
  if (tone == MVWideCoverTone::dark)
    v = v.environment(&ui::EnvironmentValues::colorScheme, ui::ColorScheme::dark);
  return v;
}

}  // namespace MarvaneDesign
