#pragma once

// The desktop list-and-detail arrangement: a fixed-width list pane on its tinted ground,
// a 1-point divider and the detail taking the rest; on a compact page one pane, as the
// caller says through showsDetail. With it, the placeholder of an empty detail pane and
// the selected look of a list row. And the wordmark with the window's top row.
//
//   ui::View(MVWideSplit{.listWidth = 300, .list = rooms, .detail = room})
//   mvWideSplitSelected(row, chosen)
//   ui::View(MVWideTopRow{.trailing = status})

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideSplit {
  double listWidth = 0;
  std::optional<bool> showsDetail{};
  ui::View list;
  ui::View detail;

  ui::View body(ui::Context& ctx) const;
};

struct MVWideEmptyDetail {
  std::string systemImage;
  std::string title;
  std::optional<std::string> line{};
  std::optional<std::string> button{};
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

// A list row's selected look: a brand-tinted wash inset 4 at the sides, and the selected
// trait.
ui::View mvWideSplitSelected(ui::View row, bool selected);

// The product's name as a typographic mark, at its ideal size.
struct MVWideWordmark {
  ui::View body(ui::Context& ctx) const;
};

// The wordmark at the leading side of a page's top row, the caller's view at the trailing.
struct MVWideTopRow {
  ui::View trailing{};
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
