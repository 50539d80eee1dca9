/*
 * Shows the chat's rules in a sheet: a header with a close button, one row for each rule, a
 * warning, and a footer with the main button. The small builders each return one part;
 * rulesContent stacks the first three and the body sets the footer beneath them, outside the
 * scrolling part. The close button and the footer button run the same onDone, so the caller can't
 * tell which was used. No state is kept here, and the dialog goes away only through what the
 * caller does in onDone.
 */
#include "agent/screens/chat_feed/rules_dialog.hpp"

#include <utility>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/sheet/wide_sheet.hpp"
#include "agent/kit/design/sheet/wide_sheet_scroll.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/screens/chat/chat_rule_glyph.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneChatFeed {

using namespace MarvaneDesign;

namespace {

constexpr double kRulesTitleSize = 26;
constexpr double kRulesLineSize = 14.5;
constexpr double kRulesRuleTitleSize = 16;
constexpr double kRulesRuleLineSize = 13.5;
constexpr double kRulesWarningSize = 14;
constexpr double kRulesGlyphBox = 46;
constexpr double kRulesGlyphCorner = 13;
constexpr double kRulesGlyphScale = 1.22;
constexpr double kRulesCloseBox = 28;
constexpr double kRulesCloseSymbol = 11;
// Space above the rules and again above the warning. It is given as padding because the outer
// stack has no spacing of its own.
constexpr double kRulesSectionGap = 22;

// The fixed size is vertical only: the text wraps to the width it is given and then takes its full
// height, so a long translation grows the dialog instead of being cut.
ui::View rulesText(const std::string& text, MVWeight weight, double size, ui::TextStyle style,
                   const ui::Color& ink) {
  return mvLineBox(ui::Text(text), MVLineBox::weighted(weight, size, std::nullopt, style))
      .foregroundStyle(ink)
      .fixedSize({.horizontal = false, .vertical = true});
}

ui::View rulesCloseButton(const MVWideRulesDialog& d) {
  // The cancel key, Escape, is bound to this button, so it works only while the button is part of
  // the dialog. The style returns the bare label, which leaves the look to the disc drawn here,
  // without a pressed state.
  return ui::Button(ui::Symbol("xmark")
                        .font(mvSystemFont(kRulesCloseSymbol, ui::FontWeight::bold))
                        .foregroundStyle(MVColor::text2)
                        .frame(kRulesCloseBox, kRulesCloseBox)
                        .background(ui::fill(ui::Circle(), MVColor::sunken))
                        .contentShape(ui::Circle()),
                    d.onDone)
      .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; })
      .modifier(ui::keyboardShortcut(ui::cancelActionKey()))
      .accessibilityLabel(d.closeLabel)
      .modifier(ui::help(d.closeLabel));
}

ui::View rulesHeader(const MVWideRulesDialog& d) {
  // Taking all the free width keeps the close button at the trailing edge under a short title too.
  // The title has the header trait, which lets a screen reader jump to it.
  const ui::View texts =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 6},
                 {mvLineBoxFaced(ui::Text(d.title),
                                 {.size = kRulesTitleSize, .relativeTo = ui::TextStyle::title2})
                      .foregroundStyle(MVColor::text)
                      .fixedSize({.horizontal = false, .vertical = true})
                      .accessibilityAddTraits(ui::AccessibilityTrait::header),
                  rulesText(d.line, MVWeight::bold, kRulesLineSize, ui::TextStyle::subheadline,
                            MVColor::text2)})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  // Top alignment keeps the close button in the corner when the title or the line wraps.
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 16},
                    {texts, rulesCloseButton(d)});
}

ui::View rulesRow(const MarvaneChat::MVChatRulesOverlay::Rule& rule) {
  // The frame comes after the scale, so the drawing grows by 1.22 while its tile stays 46 points
  // and the texts of all rows start at 46 + 16 = 62. The glyph is hidden from assistive tools,
  // since the title and line beside it say the rule.
  const ui::View glyph =
      ui::View(MarvaneChat::MVChatRuleGlyph{
                   .systemImage = rule.systemImage, .slashed = rule.slashed, .ink = MVColor::ink})
          .scaleEffect(kRulesGlyphScale, kRulesGlyphScale)
          .foregroundStyle(MVColor::ink)
          .frame(kRulesGlyphBox, kRulesGlyphBox)
          .background(ui::fill(ui::RoundedRectangle(kRulesGlyphCorner), MVColor::brandTint))
          .accessibilityHidden();
  // Combining makes the title and its line one stop for a screen reader rather than two.
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::center(), .spacing = 16},
             {glyph, ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                                {rulesText(rule.title, MVWeight::black, kRulesRuleTitleSize,
                                           ui::TextStyle::callout, MVColor::text),
                                 rulesText(rule.line, MVWeight::bold, kRulesRuleLineSize,
                                           ui::TextStyle::footnote, MVColor::text3)})
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View rulesWarning(const MVWideRulesDialog& d) {
  // The outer ink colours the symbol; the text is given the same ink through rulesText, so change
  // both together. The frame stretches before the background is added, which makes the tint span
  // the full width even for a short sentence.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                    {ui::Symbol("exclamationmark.triangle")
                         .font(mvSystemFont(15, ui::FontWeight::semibold))
                         .accessibilityHidden(),
                     rulesText(d.consequence, MVWeight::extraBold, kRulesWarningSize,
                               ui::TextStyle::subheadline, MVColor::coralInk)})
      .foregroundStyle(MVColor::coralInk)
      .padding(ui::EdgeInsets{12, 14, 12, 14})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .background(ui::fill(ui::RoundedRectangle(12), MVColor::coralTint))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View rulesContent(const MVWideRulesDialog& d) {
  // Rules keep their place by position: two rules of one title stay two rows.
  std::vector<ui::View> rows;
  for (const auto& rule : d.rules) rows.push_back(rulesRow(rule));
  // The order here is the reading order. The side padding of 28 leaves the rows and the warning
  // the dialog's width less 56.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    {rulesHeader(d),
                     ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 16},
                                std::move(rows))
                         .padding(ui::EdgeInsets{kRulesSectionGap, 0, 0, 0}),
                     rulesWarning(d).padding(ui::EdgeInsets{kRulesSectionGap, 0, 0, 0})})
      .padding(ui::EdgeInsets{26, 28, 24, 28});
}

ui::View rulesFooter(const MVWideRulesDialog& d) {
  // The spacer pushes the button to the trailing edge, and it keeps its own width there because
  // fillWidth is off. The default action key, Return, presses it.
  return ui::HStack(
             {ui::Spacer(0), ui::Button(d.button, d.onDone)
                                 .buttonStyle(MVButtonStyle{.variant = MVButtonVariant::primary,
                                                            .size = MVButtonStyle::Size::small,
                                                            .fillWidth = false})
                                 .modifier(ui::keyboardShortcut(ui::defaultActionKey()))})
      .padding(ui::EdgeInsets{14, 20, 14, 20})
      .background(ui::View(MVColor::sunken))
      .overlay(ui::fill(ui::Rectangle(), MVColor::lineSoft).frame(std::nullopt, 1),
               ui::Alignment::top());
}

}  // namespace

ui::View MVWideRulesDialog::body(ui::Context& ctx) const {
  const ui::View inner = rulesContent(*this);
  // When the environment asks for still drawing, the content goes in without the scroll wrapper
  // and is laid out whole. Otherwise only this part scrolls.
  const ui::View scrolled =
      ctx.environment().get<mvDrawsStill>() ? inner : ui::View(MVWideSheetScroll{inner});
  // The sheet's own scrolling and padding are off because the content brings both; turning
  // scrolling on here would take the footer along with the rules. The least width equals the
  // width, so the sheet doesn't narrow, and the height is left open to follow the content.
  return MVWideSheet{.width = width,
                     .minWidth = width,
                     .height = std::nullopt,
                     .minHeight = 0,
                     .padding = 0,
                     .scrolls = false,
                     .background = MVColor::surface}
      .apply(ui::VStack({.spacing = 0}, {scrolled, rulesFooter(*this)}));
}

}  // namespace MarvaneChatFeed
