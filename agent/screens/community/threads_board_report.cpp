/*
 * Builds the report sheet with fixed words and seven reasons and sets it over the board page. The
 * chosen reason lives in board state as an optional id. The sheet gets a binding to it, so no
 * handler here has to write the choice back.
 */
#include "agent/screens/community/threads_board_report.hpp"

#include <optional>
#include <string>

#include "agent/screens/community/internal/board_page.hpp"
#include "agent/screens/threads/thread_report_sheet.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

namespace {

constexpr ui::StateKey<std::optional<std::string>> kReportBoardReason{"report-board-reason"};

}  // namespace

ui::View MVThreadsBoardReport::body(ui::Context& ctx) const {
  // The starting id has to equal the id of one of the reasons below. "self_harm" matches the
  // fifth, the one reason given a further line of text, so the board starts on that case.
  const ui::State<std::optional<std::string>> reason =
      ctx.state(kReportBoardReason, std::optional<std::string>("self_harm"));
  using Reason = MarvaneThreads::MVReportReason<std::string>;
  const ui::View sheet = ui::View(MarvaneThreads::MVThreadReportSheet<std::string>{
      .title = "Report this reply",
      .line = "Reports are private. Nobody is told who sent one.",
      .closeLabel = "Close",
      .reasons = {Reason{"spam", "Spam"}, Reason{"harassment", "Harassment or hate"},
                  Reason{"sexual", "Sexual content"},
                  Reason{"personal_info", "Personal information"},
                  Reason{"self_harm", "Self-harm",
                         "We'll also show them where to find help. If someone is in danger right "
                         "now, call your emergency number."},
                  Reason{"minor", "Under 18"}, Reason{"other", "Something else"}},
      .selection = reason.binding(),
      .send = "Send report",
      .onSend = [] {},
      .onClose = [] {}});
  return internal::sheetBoardPage(sheet);
}

}  // namespace MarvaneCommunity
