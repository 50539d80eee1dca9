/*
 * Stacks the sheet's header, explaining line, reason rows and send button, with a toast beneath
 * when there is a failure. The pick lives in the caller's binding: a row writes its id there, and
 * both the rows and the send button read it back. Sending and failure are likewise passed in, so
 * the sheet itself holds no progress state.
 */
#include "agent/screens/profile/report_photo_sheet.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/screens/chat/chat_toast.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {

constexpr double kReportGap = 12;
constexpr double kReportSides = 20;
constexpr double kReportTop = 24;
constexpr double kReportBottom = 12;
constexpr double kReportFace = 44;
constexpr double kReportTitle = 20;
constexpr double kReportLine = 14;
constexpr double kReportReasonsGap = 8;

ui::View reportHeader(const MVReportPhotoSheet& s, const ui::EnvironmentValues& env) {
  return ui::HStack(
      {.spacing = kReportGap},
      {s.face.frame(kReportFace, kReportFace).accessibilityHidden(),
       ui::Text(s.title)
           .font(mvFont(displayFace(env.get<appLanguage>()), kReportTitle, ui::TextStyle::title3))
           .foregroundStyle(MVColor::text)
           .accessibilityAddTraits(ui::AccessibilityTrait::header)});
}

ui::View reportReasons(const MVReportPhotoSheet& s) {
  // Read once, so every row is compared with the same pick. An empty pick equals no id and leaves
  // all rows unselected.
  const std::optional<std::string> picked = s.picked.get();
  std::vector<ui::View> rows;
  rows.reserve(s.reasons.size());
  // The press handler copies the binding and the id, since it runs after this loop and its
  // reference are gone. Ids must be unique: two reasons sharing one would both show as picked.
  for (const MVReportReason& reason : s.reasons)
    rows.push_back(
        ui::View(MVReasonRow{.label = reason.label,
                             .selected = picked == reason.id,
                             .onPick = [binding = s.picked, id = reason.id] { binding.set(id); }})
            .id(reason.id));
  return ui::VStack({.spacing = kReportReasonsGap}, std::move(rows));
}

// Sending is barred until something is picked and while a send is under way, which prevents a
// second press. This tests only that a pick exists; matching it to the list is the job of
// reasonToSend.
ui::View reportSendButton(const MVReportPhotoSheet& s) {
  return ui::Button(MVBusyLabel(s.sending, ui::Text(s.send)), s.onSend)
      .buttonStyle(MVButtonStyle::primary())
      .disabled(!s.picked.get() || s.sending)
      .accessibilityLabel(s.send);
}

}  // namespace

ui::View MVReportPhotoSheet::body(ui::Context& ctx) const {
  std::vector<ui::View> members{
      reportHeader(*this, ctx.environment()),
      ui::Text(line)
          .font(mvFont(MVFace::nunitoBold, kReportLine, ui::TextStyle::subheadline))
          .foregroundStyle(MVColor::text3)
          .lineSpacing(4),
      reportReasons(*this), reportSendButton(*this)};
  // The toast comes last so that it appears below the button without moving the rows. The
  // animation is keyed to whether a failure exists, so swapping one message for another does not
  // trigger it.
  if (failure)
    members.push_back(ui::View(MarvaneChat::MVToast{.text = *failure})
                          .frame({.maxWidth = ui::infinity})
                          .transition(ui::Transition::opacity()));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kReportGap},
                    std::move(members))
      .animation(MVMotion::snappy, failure.has_value())
      .padding(ui::Edges::horizontal(), kReportSides)
      .padding(ui::Edges::only(ui::Edge::top), kReportTop)
      .padding(ui::Edges::only(ui::Edge::bottom), kReportBottom)
      .background(ui::fill(ui::Rectangle(), MVColor::page));
}

}  // namespace MarvaneProfile
