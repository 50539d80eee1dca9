#include "agent/kit/wide/wide_dialog.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/status_pieces.hpp"
#include "agent/kit/design/sheet/wide_sheet.hpp"
#include "agent/kit/design/sheet/wide_sheet_scroll.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/keyboard.hpp"

namespace MarvaneDesign {

namespace {

ui::View wrapping(ui::View text) { return text.fixedSize({.horizontal = false, .vertical = true}); }

}  // namespace

ui::View MVWideAnswers::body(ui::Context&) const {
  const auto small = MVButtonStyle::Size::small;
  std::vector<ui::View> row;
  if (secondary)
    row.push_back(
        ui::Button(MVBusyLabel(busy, ui::Text(*secondary)), onSecondary)
            .buttonStyle(mv(danger ? MVButtonVariant::secondaryDanger : MVButtonVariant::secondary,
                            small, false))
            .disabled(busy));
  // Escape answers as Return does; a hidden button behind the primary one takes it, and
  // keeps it while busy, so Escape then does nothing at all.
  ui::View escape = ui::Button(ui::Text(""), onPrimary)
                        .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; })
                        .modifier(ui::keyboardShortcut(ui::cancelActionKey()))
                        .disabled(busy)
                        .hidden()
                        .accessibilityIdentifier("escapeAnswer");
  row.push_back(ui::Button(ui::Text(primary), onPrimary)
                    .buttonStyle(mv(MVButtonVariant::primary, small, false))
                    .modifier(ui::keyboardShortcut(ui::defaultActionKey()))
                    .disabled(busy)
                    .background(escape));
  return ui::Group(std::move(row));
}

MVWideDialog MVWideDialog::answers(std::string title, std::optional<std::string> line, double width,
                                   MVWideAnswers answers, ui::View lead, ui::View content) {
  return MVWideDialog{.title = std::move(title),
                      .line = std::move(line),
                      .width = width,
                      .placement = LeadPlacement::beside,
                      .lead = std::move(lead),
                      .content = std::move(content),
                      .buttons = std::move(answers)};
}

ui::View MVWideDialog::body(ui::Context&) const {
  std::vector<ui::View> titles;
  if (eyebrow) titles.push_back(MVSectionLabel(*eyebrow));
  titles.push_back(wrapping(mvTextStyle(ui::Text(title), MVTextStyle::title))
                       .foregroundStyle(MVColor::text)
                       .accessibilityAddTraits(ui::AccessibilityTrait::header));
  if (line)
    titles.push_back(
        wrapping(mvTextStyle(ui::Text(*line), MVTextStyle::body)).foregroundStyle(MVColor::text2));
  ui::View block = ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                              std::move(titles));

  std::vector<ui::View> column;
  if (placement == LeadPlacement::above) {
    column.push_back(lead);
    column.push_back(block);
  } else {
    column.push_back(ui::HStack(
        {.alignment = ui::VerticalAlignment::top(), .spacing = 16},
        {lead.frame(leadSide, leadSide),
         block.frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})}));
  }
  column.push_back(content);
  ui::View body = ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 16},
                             std::move(column))
                      .padding({.top = 24, .leading = 24, .trailing = 24})
                      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  ui::View row = ui::HStack({.spacing = 12}, {ui::Spacer(), buttons})
                     .padding(ui::Edges::only(ui::Edge::top), 24)
                     .padding({.leading = 24, .bottom = 24, .trailing = 24});
  ui::View stack = ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                              {ui::View(MVWideSheetScroll{body}), row})
                       .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  return mvWideSheet(stack, width, 0, false);
}

}  // namespace MarvaneDesign
