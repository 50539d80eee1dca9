#pragma once

// The row of chips under the community header of the threads feed: an optional filter button,
// choice chips (one chosen) and, after a thin separator, link chips. It scrolls sideways when
// the chips do not fit. `raised` floats it over the content on a translucent pane with a
// hairline; `folded` slides it up by the height the folded header gives away. The row changes
// none of its inputs; nothing at all is drawn when it has no chip.
//
//   MVThreadChipRow{.filter = MVThreadChipRow::Filter{"Sort and languages", "Newest", open},
//                   .choices = {{"new", "Newest", true, pickNew}, {"top", "Top", false, pickTop}},
//                   .links = {{"mine", "My communities", "Open my communities", openMine}}}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadChipRow {
  struct Filter {
    std::string label;
    std::optional<std::string> value{};  // the current filter, spoken as the button's value
    std::function<void()> action{};
  };
  struct Choice {
    std::string id;
    std::string title;
    bool selected = false;
    std::function<void()> action{};
  };
  struct Link {
    std::string id;
    std::string title;
    std::string label;  // may say more than the title
    std::function<void()> action{};
  };

  std::optional<Filter> filter{};
  std::vector<Choice> choices{};
  std::vector<Link> links{};
  bool raised = false;
  bool folded = false;

  bool empty() const { return !filter && choices.empty() && links.empty(); }
  // How far a folded row is drawn up: the rest height less the folded one, from the two
  // heights of a side at the reader's text size (26 and 22 points at the standard size).
  static double foldShift(double restSide, double foldedSide);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
