#pragma once

// The lines a person says each morning: the card that lists them (press one to edit it, or
// add another, until the morning is said), and the big card of the line being read aloud,
// each word coloured by how far it has been heard.
//
//   MVMorningLines{.lines = {"I choose a clear head."}, .said = false, .addLabel = "Add a line",
//                  .editLabel = [](int) { return "Edits the line"; },
//                  .onEdit = [&](int i) { edit(i); }, .onAdd = [&] { add(); }}
//   MVSpokenLine{.words = {"I", "choose"}, .states = {MVWordState::heard}, .line = 0,
//                .lines = 3, .passed = false}
//
// Which words were heard, when a line passes and when the morning is said are the caller's.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/settings_colors.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVMorningLines {
  std::vector<std::string> lines;
  bool said = false;                          // rows show a check and no longer open
  std::optional<std::string> addLabel;        // no add row when absent
  std::function<std::string(int)> editLabel;  // a row's accessibility hint
  std::function<void(int)> onEdit;
  std::function<void()> onAdd;

  ui::View body(ui::Context& ctx) const;
};

enum class MVWordState { waiting, heard, missing, dim };

struct MVSpokenLine {
  std::vector<std::string> words;
  std::vector<MVWordState> states;  // by word; missing ones count as waiting
  int line = 0;
  int lines = 0;
  bool passed = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
