#pragma once

// The card that lists the lines a person says each morning: press one to edit it, or add
// another, until the morning is said, which is the caller's to decide.
//
//   MVMorningLines{.lines = {"I choose a clear head."}, .said = false, .addLabel = "Add a line",
//                  .editLabel = [](int) { return "Edits the line"; },
//                  .onEdit = [&](int i) { edit(i); }, .onAdd = [&] { add(); }}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVMorningLines {
  std::vector<std::string> lines;
  bool said = false;                          // rows show a check and no longer open
  std::optional<std::string> addLabel;        // no add row when absent
  std::function<std::string(int)> editLabel;  // a row's accessibility hint
  std::function<void(int)> onEdit;
  std::function<void()> onAdd;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
