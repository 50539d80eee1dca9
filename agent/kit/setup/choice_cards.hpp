#pragma once

// A single-choice row of cards for set-up pages: each card a symbol in a disc, a title and a
// line. Pressing an enabled card reports its position; the caller decides what is picked and
// hands a new `selected`. Switched off, the row fades and no card shows as picked.
//
//   ui::View(MVWideChoiceCards{.label = "Who sets this up?",
//                              .choices = {{"Just me", "I hold the key.", "person"},
//                                          {"With a partner", "They hold it.", "person.2"}},
//                              .selected = 0, .enabled = true, .onPick = pick})

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideChoiceCards {
  struct Choice {
    std::string title;
    std::string line;
    std::string systemImage;
    friend bool operator==(const Choice&, const Choice&) = default;
  };

  std::string label;
  std::vector<Choice> choices;
  std::optional<int> selected{};
  bool enabled = true;
  std::function<void(int)> onPick;

  ui::View body(ui::Context& ctx) const;
};

// One card of the row; it keeps whether the pointer is over it.
struct MVWideChoiceCardFace {
  MVWideChoiceCards::Choice choice;
  bool picked = false;
  bool enabled = true;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
