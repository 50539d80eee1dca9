/*
 * Draws the pill from three frame values: pill drives its fade and growth, pillPulse a brief
 * swell, and day the text. The label is called twice, for the visible day and for a hidden 90 that
 * holds the width. Both go through pillLabel, because the width is right just while their fonts
 * match.
 */
#include "agent/screens/stories/help_day_pill.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneStories {

namespace {

namespace MVColor = MarvaneDesign::MVColor;

ui::View pillLabel(const std::string& text) {
  return ui::Text(text)
      .font(MarvaneDesign::mvFont(MarvaneDesign::MVFace::nunitoBlack, 16, ui::TextStyle::body))
      .monospacedDigit()
      .lineLimit(1);
}

}  // namespace

ui::View MVHelpDayPill::body(ui::Context&) const {
  // Calling an empty std::function throws, so a missing label gives empty text.
  const auto said = [this](int day) { return label ? label(day) : std::string(); };
  // The pill grows from 0.85 to 1 as it appears; a pulse of 1.1 then enlarges it by a tenth.
  const double scale = (0.85 + 0.15 * frame.pill) * frame.pillPulse;
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6},
                    {ui::Symbol("flame.fill")
                         .font(MarvaneDesign::mvSystemFont(14, ui::FontWeight::bold))
                         .accessibilityHidden(),
                     ui::ZStack(ui::Alignment::leading(),
                                {pillLabel(said(90)).hidden(),
                                 pillLabel(said(frame.day)).accessibilityIdentifier("pill-day")})})
      .foregroundStyle(MVColor::leafInk)
      .padding({.leading = 11, .trailing = 14})
      .frame(std::nullopt, 34)
      .background(ui::fill(ui::Capsule(), MVColor::leafTint).accessibilityIdentifier("pill-face"))
      .scaleEffect(scale, scale)
      .opacity(frame.pill);
}

}  // namespace MarvaneStories
