#pragma once

// Rows of the wide lists. MVWideListRow: one or two lines of text between a leading and a
// trailing slot, selectable, pinnable as a card, pressable when it has an action.
// MVWideRowPress: the button style that gives a full-width row its selected and pressed
// fill and the brand hover wash (the lesson outline uses it on its own rows).
// MVWideListHeader: the small upper-cased heading over a list, with a link or a note at its
// right end.
//
//   ui::View(MVWideListRow{.title = "Morning", .line = "3 rules", .selected = picked,
//                          .lead = icon, .action = open})
//   ui::Button(lessonRow, open).buttonStyle(MVWideRowPress{.selected = current})
//   ui::View(MVWideListHeader{.title = "Lessons", .link = "See all", .onLink = seeAll})

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideRowPress {
  bool selected = false;

  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

struct MVWideListRow {
  std::string title;
  std::optional<std::string> line{};
  bool selected = false;
  bool pinned = false;
  ui::View lead{};
  ui::View trail{};
  // Absent: the row is inert (no press fill, no hover wash, not a button).
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

struct MVWideListHeader {
  std::string title;
  std::optional<std::string> link{};
  std::optional<std::string> note{};
  std::function<void()> onLink{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
