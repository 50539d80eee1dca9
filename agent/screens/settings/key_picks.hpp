#pragma once

// Several codes of an exercise offered as buttons in two columns, each coloured by the
// caller's verdict. A button is known by its place and its text together, so an offer that
// repeats a code still gives each button its own identity.
//
//   MVKeyPicks{.options = {"4821", "4812", "8421"},
//              .pick = [&](const std::string& c) { return verdicts[c]; },
//              .onPick = [&](const std::string& c) { choose(c); }}

#include <functional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

enum class MVKeyPick { idle, right, wrong };

struct MVKeyPicks {
  std::vector<std::string> options;
  std::function<MVKeyPick(const std::string&)> pick;
  std::function<void(const std::string&)> onPick;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
