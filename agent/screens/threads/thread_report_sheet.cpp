/*
 * Builds the report sheet from a face that holds its words, rows, flags and callbacks. reportSheet
 * reads the layout from the environment and arranges the same head, reason list and send button in
 * two ways: one padded column, or for the wide layout a padded column over a separate foot.
 * Nothing is stored here: a chosen row goes out through onChoose by its index, and the selection
 * drawn is whatever the face says.
 */
#include "agent/screens/threads/thread_report_sheet.hpp"

#include <utility>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/threads/sheet_foot.hpp"
#include "agent/kit/threads/thread_heads.hpp"
#include "agent/kit/threads/thread_list.hpp"
#include "agent/kit/wide/wide_commands.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/keyboard.hpp"

namespace MarvaneThreads::internal {

using namespace MarvaneDesign;

namespace {

constexpr double kReportPhoneSide = 16;
constexpr double kReportPhoneTop = 2;
constexpr double kReportPhoneBottom = 8;
constexpr double kReportSendTop = 16;
constexpr double kReportWideSide = 24;
constexpr double kReportWideTop = 22;
constexpr double kReportWideBottom = 20;

// Rows are keyed by place: two reasons may share a code.
ui::View reasonList(const ReportSheetFace& face) {
  std::vector<ui::View> rows;
  for (std::size_t i = 0; i < face.rows.size(); ++i) {
    const auto& row = face.rows[i];
    // The action copies onChoose and the index instead of holding a reference to face, as it runs
    // on a later press, when face may be gone.
    rows.push_back(
        ui::View(MVThreadRadioRow{.title = row.title,
                                  .note = row.note,
                                  .selected = row.selected,
                                  .compact = true,
                                  .action = [onChoose = face.onChoose, i] { onChoose(i); }})
            .id(i));
    // Dividers go between rows and not after the last. Writing i + 1 < size avoids size - 1, which
    // would wrap around for an empty list.
    if (i + 1 < face.rows.size()) rows.push_back(ui::View(MVThreadDivider{}));
  }
  // The choice springs to its new row.
  std::string chosen;
  // One digit per row makes a value that changes with the selection: the second of three rows
  // gives "010", and moving to the third gives "001", which sets off the animation.
  for (const auto& row : face.rows) chosen += row.selected ? '1' : '0';
  return ui::View(MVThreadList{.face = MVThreadList::Face::surface,
                               .content = ui::VStack({.spacing = 0}, std::move(rows))})
      .animation(MVMotion::snapSpring, chosen)
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

ui::View sendButton(const ReportSheetFace& face, MVButtonStyle::Size size, bool fills) {
  // Only a listed reason is sent, and only once while a report goes.
  auto send = [canSend = face.canSend, sending = face.sending, onSend = face.onSend] {
    // The flags are copies from when the button was built, so the sheet must be built again for a
    // changed flag to count. An empty onSend makes the press do nothing.
    if (canSend && !sending && onSend) onSend();
  };
  // Only a missing choice disables the button. While sending it stays enabled but takes no hits,
  // and the check inside the action also holds for a trigger that is not a press, such as the
  // keyboard shortcut added in the wide layout.
  return ui::Button(MVBusyLabel(face.sending, ui::Text(face.send)), std::move(send))
      .buttonStyle(MVButtonStyle{MVButtonVariant::primary, size, fills})
      .disabled(!face.canSend)
      .allowsHitTesting(!face.sending);
}

ui::View head(const ReportSheetFace& face) {
  return MVThreadSheetHead{face.title, face.line, face.closeLabel, face.onClose};
}

}  // namespace

ui::View reportSheet(const ReportSheetFace& face, const ui::EnvironmentValues& env) {
  // Every layout but the wide one takes this branch, where the send button is large, fills the
  // width and ends the column.
  if (env.get<mvLayout>() != MVLayout::wide)
    return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                      {head(face), reasonList(face),
                       sendButton(face, MVButtonStyle::Size::large, true)
                           .padding(ui::Edges::only(ui::Edge::top), kReportSendTop)})
        .padding({.top = kReportPhoneTop,
                  .leading = kReportPhoneSide,
                  .bottom = kReportPhoneBottom,
                  .trailing = kReportPhoneSide});
  // The default action key triggers this button in the wide layout only.
  auto send = sendButton(face, MVButtonStyle::Size::small, false)
                  .modifier(ui::keyboardShortcut(ui::defaultActionKey()));
  // The foot sits outside the padded column, so the side insets of 24 apply to the head and list
  // but not to it.
  auto sheet =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                 {ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                             {head(face), reasonList(face)})
                      .padding({.top = kReportWideTop,
                                .leading = kReportWideSide,
                                .bottom = kReportWideBottom,
                                .trailing = kReportWideSide}),
                  ui::View(MVWideThreadSheetFoot::withHint(std::nullopt, std::move(send)))});
  // The exit command gets the same onClose as the head's close button, so both ways out end in one
  // callback.
  return mvExitCommand(std::move(sheet), face.onClose);
}

}  // namespace MarvaneThreads::internal
