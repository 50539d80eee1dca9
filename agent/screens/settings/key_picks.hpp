#pragma once

// Rounds of an exercise with codes: a code flashed in large digits over one dot per round,
// and several codes offered as buttons in two columns, each coloured by the caller's verdict.
//
//   MVKeyFlash{.code = "4821", .round = 1, .rounds = 3}
//   MVKeyPicks{.options = {"4821", "4812", "8421"},
//              .pick = [&](const std::string& c) { return verdicts[c]; },
//              .onPick = [&](const std::string& c) { choose(c); }}
//
// A button is known by its place and its text together, so an offer that repeats a code
// still gives each button its own identity. Rounds, verdicts and timing are the caller's.

#include <functional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

enum class MVKeyPick { idle, right, wrong };

struct MVKeyPicks {
  std::vector<std::string> options;
  std::function<MVKeyPick(const std::string&)> pick;
  std::function<void(const std::string&)> onPick;

  ui::View body(ui::Context& ctx) const;
};

struct MVKeyFlash {
  std::string code;
  int round = 0;
  int rounds = 0;  // below 0 draws as 0

  ui::View body(ui::Context& ctx) const;
};

// The characters of a code joined by single blanks, so a screen reader reads it digit by
// digit.
std::string spokenCode(const std::string& code);

}  // namespace MarvaneDesign
