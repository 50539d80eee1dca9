#pragma once

// The set-up pieces: one numbered step of a checklist, and one option among several with a
// radio indicator. The caller owns which step is open, each step's mark and which option
// is selected, and changes them in the closures it passes.
//
//   MVChecklistStep{.number = 2, .title = "Choose your browser", .answer = "Firefox",
//                   .mark = MVChecklistStep::Mark::done, .open = false, .enabled = true,
//                   .onTap = [&] { openStep(2); }, .content = browserChoices}
//   MVChoiceBox{.title = "Firefox", .line = "Add our extension", .selected = picked == 1,
//               .action = [&] { pick(1); }}
//
// A step's header is a button with its answer as the accessibility value, selected once
// done; its content shows only while open, lined up with the title.

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVChecklistStep {
  enum class Mark { todo, current, done };

  int number = 0;
  std::string title;
  std::optional<std::string> answer;  // shown in the folded header
  Mark mark = Mark::todo;
  bool open = false;
  bool enabled = true;
  std::function<void()> onTap;
  ui::View content;

  ui::View body(ui::Context& ctx) const;
};

struct MVChoiceBox {
  std::string title;
  std::string line;
  bool selected = false;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
