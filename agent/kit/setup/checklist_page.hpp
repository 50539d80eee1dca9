#pragma once

// The desktop page of a set-up checklist: beside (in a narrow window, above) a card of
// numbered steps it shows the mascot, a heading, a line, an optional notice, the main button
// and a link for leaving. One row at a time is open, showing what the caller builds for it;
// the caller names the open row and hears which row the user activated.
//
//   ui::View(MVWideChecklistPage{
//       .heading = "Almost there", .line = "Three things to check.",
//       .primary = MVWideAction{"Done", false, finish}, .leave = "Later", .onLeave = later,
//       .rows = rows, .openID = "browsers", .onOpen = [&](const std::string& id) { open = id; },
//       .ember = mascot, .open = [](const MVWideChecklistItem& item) { return detail(item); }})
//
// Return presses the main button and Escape the leave link.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/setup/step_marks.hpp"
#include "agent/kit/wide/wide_action.hpp"
#include "agent/kit/wide/wide_menu_bar_panel.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideChecklistItem {
  std::string id;
  int number = 0;
  std::string title;
  MVWideStepMark mark = MVWideStepMark::later;
  std::string state;  // a short word at the row's end
  MVWideTone tone = MVWideTone::quiet;
  std::string spoken;
  friend bool operator==(const MVWideChecklistItem&, const MVWideChecklistItem&) = default;
};

// One row of the card; it keeps whether the pointer is over its head.
struct MVWideChecklistRow {
  MVWideChecklistItem row;
  bool open = false;
  std::function<void()> onOpen;
  std::function<ui::View()> content;

  // What the row's fill follows.
  struct Look {
    bool open = false;
    bool hover = false;
    MVWideStepMark mark = MVWideStepMark::later;
  };
  // The row's fill: the open row's wash (a coral tint when denied), the page colour while
  // hovered, else none.
  static ui::Color background(Look look);
  ui::View body(ui::Context& ctx) const;
};

struct MVWideChecklistPage {
  std::string heading;
  std::string line;
  std::optional<std::string> notice{};
  std::optional<MVWideAction> primary{};
  std::optional<std::string> leave{};
  std::function<void()> onLeave;
  std::vector<MVWideChecklistItem> rows;
  std::optional<std::string> openID{};
  std::function<void(const std::string&)> onOpen;
  ui::View ember;
  std::function<ui::View(const MVWideChecklistItem&)> open;

  static constexpr double maxWidth = 1040;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
