/*
 * Builds the page's stage wash, its notice banner and two capsule buttons from plain values. A
 * stage or tone is first mapped to a set of colours, and the views are then laid out the same way
 * for each of them. Both capsules go through one helper, which keeps their size and tap area
 * equal. Only the reset capsule holds state, a tap count that drives its feedback.
 */
#include "agent/kit/sheets/today.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/piece_colors.hpp"
#include "agent/kit/sheets/plain_press.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

std::array<ui::Color, 2> stageWashColors(MVStageWash stage) {
  switch (stage) {
    case MVStageWash::on:
      return {MVColor::wash1, MVColor::wash2};
    case MVStageWash::off:
      return {MVSheetColor::washOff, MVSheetColor::washOff};
    case MVStageWash::paused:
      return {MVSheetColor::washPausedTop, MVSheetColor::washPausedBottom};
    case MVStageWash::strict:
      // Strict leaves the switch for the return below, which also gives any value outside the enum
      // a result.
      break;
  }
  return {MVSheetColor::washStrictTop, MVSheetColor::washStrictBottom};
}

ui::View mvStageWash(MVStageWash stage, double height) {
  const auto c = stageWashColors(stage);
  // The second colour is reached at 55 percent of the height, 154 points down for a height of 280.
  // The last stop is that same colour at zero opacity, so the wash fades out without shifting
  // toward another hue.
  ui::LinearGradient g{{{c[0], 0}, {c[1], 0.55}, {c[1].opacity(0), 1}},
                       ui::UnitPoint::top(),
                       ui::UnitPoint::bottom()};
  return ui::fill(ui::Rectangle(), g)
      .frame({.maxWidth = ui::infinity, .minHeight = height, .maxHeight = height})
      .accessibilityIdentifier("stage-wash");
}

namespace {

struct ToneColors {
  ui::Color background, tile, icon, title, line;
  // The look of the banner's main button; the secondary button is a ghost in every tone.
  MVButtonVariant main;
};

ToneColors toneColors(MVBanner::Tone tone) {
  switch (tone) {
    case MVBanner::Tone::lost:
      return {MVColor::coralTint, MVPalette::coral600, ui::Color::white(),
              MVColor::coralInk,  MVColor::text2,      MVButtonVariant::urge};
    case MVBanner::Tone::night:
      return {MVColor::night800,  MVColor::night700, MVColor::moon,
              ui::Color::white(), MVColor::night300, MVButtonVariant::urge};
    case MVBanner::Tone::info:
      return {MVColor::brandTint, MVColor::brand, MVColor::onBrand,
              MVColor::ink,       MVColor::text2, MVButtonVariant::primary};
    case MVBanner::Tone::look:
      // As with the stages, the last tone shares its return with values outside the enum.
      break;
  }
  return {MVColor::sunTint, MVColor::sun,   MVPalette::ink900,
          MVColor::sunInk,  MVColor::text2, MVButtonVariant::primary};
}

// The order of the modifiers matters. The ground is put behind the 32 point frame, before the 44
// point one is added, so the capsule is drawn small while the tap area reaches about 6 points past
// it above and below. The content shape makes that clear margin respond to taps.
ui::View pill(const std::string& title, const char* symbol, ui::Color ink, ui::Color ground,
              std::function<void()> action) {
  ui::View label =
      ui::HStack({.spacing = 6}, {ui::Symbol(symbol).accessibilityHidden(), ui::Text(title)})
          .font(mvFont(MVFace::nunitoBlack, 13, ui::TextStyle::footnote))
          .foregroundStyle(ink)
          .padding(ui::Edges::horizontal(), 12)
          .frame({.minHeight = 32, .maxHeight = 32})
          .background(ui::fill(ui::Capsule(), ground).accessibilityIdentifier("pill-ground"))
          .frame({.minHeight = 44})
          .contentShape(ui::Rectangle());
  return ui::Button(label, std::move(action)).buttonStyle(sheets::plainPress);
}

}  // namespace

ui::View MVBanner::body(ui::Context&) const {
  const ToneColors c = toneColors(tone);
  // The text column takes all the spare width, which pushes the buttons added below to the
  // trailing edge.
  std::vector<ui::View> parts{
      ui::Symbol(systemImage)
          .font(mvSystemFont(18, ui::FontWeight::bold))
          .foregroundStyle(c.icon)
          .frame(40, 40)
          .background(ui::fill(ui::RoundedRectangle(12), c.tile))
          .accessibilityHidden(),
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                 {ui::Text(title)
                      .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::subheadline))
                      .foregroundStyle(c.title),
                  ui::Text(line)
                      .font(mvFont(MVFace::nunitoBold, 13, ui::TextStyle::footnote))
                      .foregroundStyle(c.line)})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})};
  // The secondary button goes in first, so the main one stands last in the row. While busy neither
  // takes taps, though only the main one shows it in its label.
  if (secondary)
    parts.push_back(ui::Button(ui::Text(*secondary), onSecondary)
                        .buttonStyle(mv(MVButtonVariant::ghost, MVButtonStyle::Size::small, false))
                        .allowsHitTesting(!busy));
  if (action)
    parts.push_back(ui::Button(MVBusyLabel(busy, ui::Text(*action)), onAction)
                        .buttonStyle(mv(c.main, MVButtonStyle::Size::small, false))
                        .allowsHitTesting(!busy));
  ui::View v = ui::HStack({.spacing = 12}, std::move(parts))
                   .padding(12)
                   .background(ui::fill(ui::RoundedRectangle(20), c.background)
                                   .accessibilityIdentifier("banner-ground"));
  // With a secondary button the children stay separate elements, so that each button can be
  // reached by itself; otherwise the banner is read as one element.
  return v.accessibilityElement(secondary ? ui::AccessibilityChildBehavior::contain
                                          : ui::AccessibilityChildBehavior::combine);
}

ui::View MVTurnOnPill::body(ui::Context&) const {
  return pill(title, "power", MVColor::ink, MVColor::brandTint, action);
}

// The feedback follows a change of value, so each tap has to produce a new number; a flag set to
// true would work only once. The count rises before the action runs and also when there is no
// action, so the tap is felt either way.
ui::View MVResetPill::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<int> kTaps{"taps"};
  auto taps = ctx.state(kTaps, 0);
  // Copied because the press closure outlives this call and must not refer to the pill itself.
  const std::function<void()> act = action;
  return pill(title, "arrow.uturn.backward", MVColor::text2, MVColor::sunk,
              [taps, act] {
                taps.set(taps.get() + 1);
                if (act) act();
              })
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, taps.get()));
}

}  // namespace MarvaneDesign
