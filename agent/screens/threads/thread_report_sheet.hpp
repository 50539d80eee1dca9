#pragma once

// The sheet in which a member reports a thread or a reply: a head with a close control, the
// caller's reasons of which one is chosen, and a send button. The reasons are known by the
// caller's own codes (`Value`); the caller owns the choice, sends the report, sets `sending`
// and closes the sheet. In the wide layout it has the sheet foot, Return sends and Escape
// closes.
//
//   MVThreadReportSheet<std::string>{.title = "Report this thread", .line = "Only the team sees
//                                    reports.", .closeLabel = "Close", .reasons = reasons,
//                                    .selection = chosen, .send = "Send report",
//                                    .onSend = send, .onClose = close}
//
// Send is enabled only when the choice is one of the listed reasons: a stale choice the reader
// cannot see must not be reported. While a report is being sent, neither a tap nor Return
// sends again.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneThreads {

template <class Value>
struct MVReportReason {
  Value value;
  std::string title;
  std::optional<std::string> note{};
};

namespace internal {

// The sheet as the rows it draws, whatever the caller's codes.
struct ReportSheetFace {
  struct Row {
    std::string title;
    std::optional<std::string> note;
    bool selected = false;
  };
  std::string title, line, closeLabel;
  std::vector<Row> rows;
  std::function<void(std::size_t)> onChoose;
  bool canSend = false;
  std::string send;
  bool sending = false;
  std::function<void()> onSend, onClose;
};
ui::View reportSheet(const ReportSheetFace& face, const ui::EnvironmentValues& env);

}  // namespace internal

template <class Value>
struct MVThreadReportSheet {
  std::string title;
  std::string line;
  std::string closeLabel;
  std::vector<MVReportReason<Value>> reasons{};
  ui::Binding<std::optional<Value>> selection;
  std::string send;
  bool sending = false;
  std::function<void()> onSend{};
  std::function<void()> onClose{};

  // Whether `selection` names one of `reasons`.
  static bool canSend(const std::optional<Value>& selection,
                      const std::vector<MVReportReason<Value>>& reasons) {
    return selection && std::any_of(reasons.begin(), reasons.end(),
                                    [&](const auto& r) { return r.value == *selection; });
  }

  ui::View body(ui::Context& ctx) const {
    const std::optional<Value> chosen = selection.get();
    internal::ReportSheetFace face{.title = title,
                                   .line = line,
                                   .closeLabel = closeLabel,
                                   .rows = {},
                                   .onChoose =
                                       [reasons = reasons, selection = selection](std::size_t i) {
                                         if (i < reasons.size()) selection.set(reasons[i].value);
                                       },
                                   .canSend = canSend(chosen, reasons),
                                   .send = send,
                                   .sending = sending,
                                   .onSend = onSend,
                                   .onClose = onClose};
    for (const auto& reason : reasons)
      face.rows.push_back({reason.title, reason.note, chosen && reason.value == *chosen});
    return internal::reportSheet(face, ctx.environment());
  }
};

}  // namespace MarvaneThreads
