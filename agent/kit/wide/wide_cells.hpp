#pragma once

// Cells of desktop pages and the appearance picker: a cell (art, a title and an optional
// line, clickable with a chevron and a hover wash), two cells side by side on one card
// split by a thin rule, and the row of appearance cards with miniature windows.
//
//   ui::View(MVWideCellPair{.leading = MVWideCell{.title = "Sites", .action = open,
//                                                 .art = icon},
//                           .trailing = MVWideCell{.title = "Apps", .art = other}})
//   ui::View(MVWideAppearancePicker{.names = {"Light", "Dark", "Auto"}, .selected = 2,
//                                   .pick = choose})

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideCell {
  std::string title;
  std::optional<std::string> line{};
  std::function<void()> action{};  // empty: not clickable
  ui::View art{};

  ui::View body(ui::Context& ctx) const;
};

struct MVWideCellPair {
  ui::View leading;
  std::optional<ui::View> trailing{};

  ui::View body(ui::Context& ctx) const;
};

// A miniature window in the fixed light or dark colours, whatever the appearance.
struct MVWideMiniWindow {
  bool dark = false;
  ui::View body(ui::Context& ctx) const;
};

struct MVWideAppearancePicker {
  std::vector<std::string> names;  // the first three are shown: light, dark, automatic
  int selected = 0;
  std::function<void(int)> pick;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
