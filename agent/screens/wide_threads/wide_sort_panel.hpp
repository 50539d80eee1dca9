#pragma once

// The desktop panel in which a reader sorts threads and picks the thread languages shown: the
// sort rows (radio), the language rows (checks) and an extra row, then a note with an info
// glyph, on one 340-point surface that takes its content's height up to 520 points and scrolls
// past that. Choices are reported; the panel shows them when the caller shows it again.
//
//   MVWideSortPanel{.sortLabel = "Sort by", .sorts = sorts, .sort = "new", .onSort = setSort,
//                   .languagesLabel = "Languages", .languages = languages, .shown = {"en"},
//                   .onLanguage = setShown, .note = "Threads in other languages stay hidden."}

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "agent/screens/threads/thread_sort_sheet.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

namespace MVWideSortPanelMetrics {
inline constexpr double width = 340;
inline constexpr double maxHeight = 520;
}  // namespace MVWideSortPanelMetrics

struct MVWideSortPanel {
  using Option = MarvaneThreads::MVThreadSortSheet::Option;

  std::string sortLabel;
  std::vector<Option> sorts{};
  std::string sort;
  std::function<void(const std::string&)> onSort{};
  std::string languagesLabel;
  std::vector<Option> languages{};
  std::set<std::string> shown{};
  // A language's id and whether it is to be shown now.
  std::function<void(const std::string&, bool)> onLanguage{};
  std::optional<Option> more{};
  std::function<void()> onMore{};
  std::string note;  // empty: none

  // The scroller's height for a measured content height: the most until measured, then the
  // content's up to the most.
  static double scrollerHeight(double measured);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
