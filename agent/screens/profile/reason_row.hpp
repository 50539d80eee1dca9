#pragma once

// One selectable reason of the report-photo sheet: its words and, when picked, a check and a
// brand border; a tick as it becomes picked.
//
//   MVReasonRow{.label = "It isn't a person", .selected = picked == "not-person",
//               .onPick = [] { picked = "not-person"; }}
//
// MVReportReason and reasonToSend are what the sending caller checks a pick against: only an
// id the sheet listed is ever sent.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVReasonRow {
  std::string label{};
  bool selected = false;
  std::function<void()> onPick{};

  ui::View body(ui::Context& ctx) const;
};

struct MVReportReason {
  std::string id{};
  std::string label{};
  friend bool operator==(const MVReportReason&, const MVReportReason&) = default;
};

// The picked id when it names one of the listed reasons; nothing otherwise, so a stale or
// foreign pick is never sent.
std::optional<std::string> reasonToSend(const std::optional<std::string>& picked,
                                        const std::vector<MVReportReason>& reasons);

}  // namespace MarvaneProfile
