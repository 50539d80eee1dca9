/*
 * Sets three parts in a line and builds the raised look out of layers: a filled face, a border,
 * and a second copy of the same shape pushed down behind them. One shape value serves the layers
 * and the touch area, so a change of radius reaches them together.
 */
#include "agent/screens/urge/talk_row.hpp"

#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kTalkDisc = 44;
constexpr double kTalkRadius = 20;
constexpr double kTalkLip = 4;

}  // namespace

ui::View MVTalkRow::body(ui::Context& ctx) const {
  const std::string display = displayFontName(ctx.environment().get<appLanguage>());
  const ui::Shape shape = ui::RoundedRectangle(kTalkRadius);
  // Hidden because the row's children are combined into one spoken element, where the bare initial
  // would otherwise be read ahead of the title.
  const ui::View disc =
      ui::Text(initial)
          .font(mvFont(display, 20, ui::TextStyle::title3))
          .foregroundStyle(MVPalette::sky700)
          .frame(kTalkDisc, kTalkDisc)
          .background(
              ui::fill(ui::Circle(), MVPalette::sky100).accessibilityIdentifier("talk.disc"))
          .accessibilityHidden();
  const ui::View texts =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                 {ui::Text(title)
                      .font(mvFont(MVFace::nunitoBlack, 16, ui::TextStyle::headline))
                      .foregroundStyle(MVColor::text),
                  ui::Text(line)
                      .font(mvFont(MVFace::nunitoBold, 13, ui::TextStyle::footnote))
                      .lineSpacing(2)
                      .foregroundStyle(MVColor::text3)})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  // A later background is drawn behind an earlier one, so the lip shows only where it sticks out 4
  // points below the face. An offset does not change the layout, so the bottom padding reserves
  // those 4 points; without it the lip would reach into whatever follows.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                    {disc, texts, MVChevron()})
      .padding(14)
      .background(ui::fill(shape, MVColor::surface).accessibilityIdentifier("talk.face"))
      .overlay(ui::strokeBorder(shape, MVColor::line, 2))
      .background(
          ui::fill(shape, MVColor::line).offset(0, kTalkLip).accessibilityIdentifier("talk.lip"))
      .padding(ui::Edges::only(ui::Edge::bottom), kTalkLip)
      .contentShape(shape)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .accessibilityAddTraits(ui::AccessibilityTrait::button);
}

}  // namespace MarvaneUrge
