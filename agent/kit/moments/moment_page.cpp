/*
 * Lays out the milestone pieces as plain view trees; nothing here holds state or runs a clock. The
 * page gathers its heading, its buttons and then its whole column into vectors, because optional
 * parts are pushed only when given, and moves each finished vector into a stack. The rider chip is
 * a free function that the page calls too, while the day chip and the stage bar are views of their
 * own that a caller places, for example in the page's under slot.
 */
#include "agent/kit/moments/moment_page.hpp"

#include <algorithm>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/progress_bar.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

ui::View mvRiderChip(const std::string& text, const std::optional<ui::View>& badge) {
  std::vector<ui::View> items;
  // The badge goes first so it leads the text; without one the row holds the text alone, with no
  // gap.
  if (badge) items.push_back(*badge);
  items.push_back(ui::Text(text)
                      .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::callout))
                      .foregroundStyle(MVColor::text));
  return ui::HStack({.spacing = 10}, std::move(items))
      .padding({0, 6, 0, 14})
      .frame({.minHeight = 44})
      .background(ui::fill(ui::Capsule(), MVColor::surface))
      .overlay(ui::strokeBorder(ui::Capsule(), MVColor::line, 2))
      .transition(ui::Transition::scaled(0.6).combined(ui::Transition::opacity()));
}

ui::View MVMomentPage::body(ui::Context& ctx) const {
  // Only the title takes the display face for the app's language; the eyebrow and line keep fixed
  // faces.
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  std::vector<ui::View> heading;
  if (eyebrow) {
    heading.push_back(ui::Text(*eyebrow)
                          .textCase(ui::TextCase::uppercase)
                          .font(mvFont(MVFace::nunitoBlack, 12, ui::TextStyle::caption))
                          .tracking(1.2)
                          .foregroundStyle(MVColor::brandInk));
  }
  heading.push_back(ui::Text(title)
                        .font(mvFont(face, 34, ui::TextStyle::largeTitle))
                        .foregroundStyle(MVColor::text)
                        .multilineTextAlignment(ui::TextAlignment::center)
                        .accessibilityAddTraits(ui::AccessibilityTrait::header)
                        .modifier(ui::numericTextTransition()));
  heading.push_back(ui::Text(line)
                        .font(mvFont(MVFace::nunitoBold, 16, ui::TextStyle::body))
                        .foregroundStyle(MVColor::text2)
                        .multilineTextAlignment(ui::TextAlignment::center));

  std::vector<ui::View> buttons{
      ui::Button(primary, onPrimary).buttonStyle(MVButtonStyle::primary())};
  // The label alone decides whether the second button shows; onSecondary is not looked at.
  if (secondary)
    buttons.push_back(ui::Button(*secondary, onSecondary).buttonStyle(MVButtonStyle::secondary()));

  // The column's stack has no spacing, so each gap is a padding on the part itself and goes away
  // with it, as the rider chip's 14 does when there is no rider.
  std::vector<ui::View> column{ui::Spacer(16),
                               ui::VStack({.spacing = 4}, {over, ember.frame(176, 184)}),
                               under.padding(ui::Edges::only(ui::Edge::top), 20),
                               ui::VStack({.spacing = 8}, std::move(heading))
                                   .padding(ui::Edges::horizontal(), 24)
                                   .padding(ui::Edges::only(ui::Edge::top), 16)};
  if (rider)
    column.push_back(mvRiderChip(*rider, riderBadge).padding(ui::Edges::only(ui::Edge::top), 14));
  column.push_back(ui::Spacer(16));
  column.push_back(ui::VStack({.spacing = 8}, std::move(buttons))
                       .frame({.maxWidth = 360})
                       .padding(ui::Edges::horizontal(), 16)
                       .padding(ui::Edges::only(ui::Edge::bottom), 24));
  // The content shape makes the blank areas count as part of the page, so a tap there reaches
  // onSkip too.
  return ui::VStack({.spacing = 0}, std::move(column))
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .contentShape(ui::Rectangle())
      .onTapGesture(onSkip)
      .background(ui::View(MVColor::page));
}

ui::View MVDayChip::body(ui::Context& ctx) const {
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  // The height is fixed at 42 while the width follows the text, so a longer count widens the
  // capsule.
  return ui::HStack({.spacing = 8}, {ui::fill(ui::Circle(), MVColor::leaf).frame(10, 10),
                                     ui::Text(text)
                                         .font(mvFont(face, 20, ui::TextStyle::title3))
                                         .foregroundStyle(MVColor::leafInk)
                                         .modifier(ui::numericTextTransition())})
      .padding(ui::Edges::horizontal(), 16)
      .frame(std::nullopt, 42)
      .background(ui::fill(ui::Capsule(), MVColor::leafTint));
}

ui::View MVNextStageBar::body(ui::Context&) const {
  // A value of 1.7 becomes 1 and -0.2 becomes 0.
  const double v = value > 0 ? std::min(value, 1.0) : 0;  // a value that is not a number is 0
  return ui::VStack(
             {.spacing = 8},
             {ui::View(MVProgressBar(v, MVColor::leaf, 10)).frame(184, std::nullopt),
              mvText(ui::Text(caption), MVTextStyle::caption).foregroundStyle(MVColor::text2)})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneDesign
