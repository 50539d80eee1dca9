/*
 * Lays out a sheet of help lines in a phone form and a wide form, picked from the environment's
 * layout value when the body is built. Both share the head, the list and the call button, and
 * differ in the privacy hint's look, the button order and the keyboard shortcuts. Callbacks go
 * straight from the caller's values into the buttons, and no state is kept here.
 */
#include "agent/screens/threads/thread_crisis_sheet.hpp"

#include <utility>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/threads/community_tile.hpp"
#include "agent/kit/threads/sheet_foot.hpp"
#include "agent/kit/threads/thread_heads.hpp"
#include "agent/kit/threads/thread_list.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/ui/accessibility.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/keyboard.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kCrisisEmberWidth = 64;
constexpr double kCrisisEmberHeight = 74;
constexpr double kCrisisHeadGap = 14;
constexpr double kCrisisRowGap = 12;
constexpr double kCrisisRowSide = 14;
constexpr double kCrisisRowTopBottom = 10;
// Measured with the row's padding included: 10 above and 10 below leave at least 44 points for the
// content.
constexpr double kCrisisRowMinHeight = 64;
constexpr double kCrisisPrivacyGap = 14;
constexpr double kCrisisCallStroke = 2.2;

// The picture is hidden from accessibility, so the title, marked as a header, comes first for a
// screen reader. The words take the rest of the width and wrap downwards instead of being cut.
ui::View crisisHead(const MVThreadCrisisSheet& sheet) {
  auto words =
      ui::VStack(
          {.alignment = ui::HorizontalAlignment::leading(), .spacing = 6},
          {threadType(ui::Text(sheet.title), MVThreadType::sheetTitle)
               .foregroundStyle(MVColor::text)
               .accessibilityAddTraits(ui::AccessibilityTrait::header),
           threadType(ui::Text(sheet.line), MVThreadType::line).foregroundStyle(MVColor::text3)})
          .fixedSize({.horizontal = false, .vertical = true})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = kCrisisHeadGap},
                    {sheet.ember.frame(kCrisisEmberWidth, kCrisisEmberHeight).accessibilityHidden(),
                     std::move(words)})
      .padding(ui::Edges::only(ui::Edge::bottom), 16);
}

// The number keeps its full width, so in a narrow row the title and line beside it have to give
// way and the digits are not shortened.
ui::View helpLineEnd(const MVHelpLine& help) {
  if (help.number)
    return threadType(ui::Text(*help.number), MVThreadType::number)
        .monospacedDigit()
        .foregroundStyle(MVColor::ink)
        .fixedSize();
  return MVThreadGlyph{MVThreadIcon::external, 18, MVThreadMetrics::glyphStroke, MVColor::text3};
}

// The content shape is set after the padding and the frame, so the whole row takes the press,
// including the gaps between its parts. Set earlier, it would cover only the smaller area. A
// missing hint becomes an empty one.
ui::View helpLineRow(const MVHelpLine& help) {
  auto label =
      ui::HStack(
          {.alignment = ui::VerticalAlignment::center(), .spacing = kCrisisRowGap},
          {ui::View(MVCommunityTile{.icon = help.glyph, .size = MVCommunityTile::Size::compact}),
           ui::View(MVThreadRowWords{.title = help.title, .line = help.line}), helpLineEnd(help)})
          .padding(ui::EdgeInsets::symmetric(kCrisisRowSide, kCrisisRowTopBottom))
          .frame({.maxWidth = ui::infinity,
                  .minHeight = kCrisisRowMinHeight,
                  .alignment = ui::Alignment::leading()})
          .contentShape(ui::Rectangle());
  return ui::Button(std::move(label), help.action)
      .buttonStyle(MVRowButtonStyle{.ticks = true})
      .accessibilityHint(help.hint.value_or(""));
}

// Rows are keyed by place: ids are meant to differ, but a repeat must not lose a row.
ui::View helpLines(const MVThreadCrisisSheet& sheet) {
  std::vector<ui::View> rows;
  for (std::size_t i = 0; i < sheet.lines.size(); ++i) {
    rows.push_back(helpLineRow(sheet.lines[i]).id(i));
    // Dividers go between rows only, so three lines give five views: row, divider, row, divider,
    // row. A single line gets none, and an empty list gives an empty surface.
    if (i + 1 < sheet.lines.size()) rows.push_back(ui::View(MVThreadDivider{}));
  }
  return MVThreadList{.face = MVThreadList::Face::surface,
                      .content = ui::VStack({.spacing = 0}, std::move(rows))};
}

// The caller must check that the call label is present, as it is dereferenced here without a test;
// both forms do so. The label alone decides whether the button exists, so a caller that sets it
// should set the call action too. The wide form gets a small button at its own width, the phone
// form a large one that fills the row.
ui::View callButton(const MVThreadCrisisSheet& sheet, bool wide) {
  auto label = ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8},
                          {ui::View(MVThreadGlyph{MVThreadIcon::phone, wide ? 18.0 : 20.0,
                                                  kCrisisCallStroke, MVColor::onBrand}),
                           ui::Text(*sheet.call)});
  return ui::Button(std::move(label), sheet.onCall)
      .buttonStyle(MVButtonStyle{MVButtonVariant::primary,
                                 wide ? MVButtonStyle::Size::small : MVButtonStyle::Size::large,
                                 !wide});
}

// The call button stands above okay, and when there is no label for it okay follows the privacy
// hint directly. Nothing here scrolls or paints a background.
ui::View phoneSheet(const MVThreadCrisisSheet& sheet) {
  std::vector<ui::View> parts{crisisHead(sheet), helpLines(sheet),
                              ui::View(MVThreadHint{.text = sheet.privacy, .centered = true})
                                  .padding(ui::Edges::vertical(), kCrisisPrivacyGap)};
  if (sheet.call) parts.push_back(callButton(sheet, false));
  parts.push_back(
      ui::Button(ui::Text(sheet.okay), sheet.onOkay)
          .buttonStyle(MVButtonStyle{MVButtonVariant::ghost, MVButtonStyle::Size::medium, true})
          .padding(ui::Edges::only(ui::Edge::top), 4));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(parts))
      .padding({.top = 2, .leading = 16, .bottom = 8, .trailing = 16});
}

// The padding is on the body alone, which lets the foot below it run to the sheet's edges.
ui::View wideSheet(const MVThreadCrisisSheet& sheet) {
  auto body =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                 {crisisHead(sheet), helpLines(sheet),
                  ui::View(MVThreadHint{.text = sheet.privacy, .glyph = MVThreadIcon::shield})
                      .padding(ui::Edges::only(ui::Edge::top), kCrisisPrivacyGap)})
          .padding({.top = 22, .leading = 24, .bottom = 20, .trailing = 24});
  // Okay comes first and is tied to the cancel key, whether or not there is a call button. The
  // default key is given only to the call button, so without a call label no button here answers
  // Return.
  std::vector<ui::View> buttons{
      ui::Button(ui::Text(sheet.okay), sheet.onOkay)
          .buttonStyle(MVButtonStyle{MVButtonVariant::secondary, MVButtonStyle::Size::small, false})
          .modifier(ui::keyboardShortcut(ui::cancelActionKey()))};
  if (sheet.call)
    buttons.push_back(
        callButton(sheet, true).modifier(ui::keyboardShortcut(ui::defaultActionKey())));
  return ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
      {std::move(body), ui::View(MVWideThreadSheetFoot::withHint(
                            std::nullopt, ui::HStack({.spacing = 8}, std::move(buttons))))});
}

}  // namespace

ui::View MVThreadCrisisSheet::body(ui::Context& ctx) const {
  return ctx.environment().get<mvLayout>() == MVLayout::wide ? wideSheet(*this) : phoneSheet(*this);
}

}  // namespace MarvaneThreads
