#pragma once

// The big card of the morning line being read aloud, each word coloured by how far it has
// been heard. Which words were heard and when a line passes are the caller's.
//
//   MVSpokenLine{.words = {"I", "choose"}, .states = {MVWordState::heard}, .line = 0,
//                .lines = 3, .passed = false}

#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

enum class MVWordState { waiting, heard, missing, dim };

struct MVSpokenLine {
  std::vector<std::string> words;
  std::vector<MVWordState> states;  // by word; missing ones count as waiting
  int line = 0;
  int lines = 0;
  bool passed = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
