#pragma once

// One numbered step of a set-up checklist. Its header is a button with its answer as the
// accessibility value, selected once done; its content shows only while open, lined up
// with the title. Which step is open and each step's mark are the caller's.
//
//   MVChecklistStep{.number = 2, .title = "Choose your browser", .answer = "Firefox",
//                   .mark = MVChecklistStep::Mark::done, .open = false, .enabled = true,
//                   .onTap = [&] { openStep(2); }, .content = browserChoices}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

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

}  // namespace MarvaneSettings
