#pragma once

// The desktop page that walks the user through Safari's extension: where Safari stands (with
// the mascot), one card for trouble that needs the user, the checklist of the four steps with
// one step open at a time, and two footnotes. It draws one SafariSteps value and hands every
// button back as a SafariPageAction.
//
//   SafariPage{.steps = steps, .restarting = false, .words = words,
//              .perform = [&](SafariPageAction action) { … }}
//
// The only state it keeps is the step the user chose to open; whenever the progress changes
// (a step done, Safari losing or not finding the extension) the choice is dropped, so the next
// unfinished step opens, and each newly done step's title is announced.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "agent/services/guides/pages/browsers_words.hpp"
#include "agent/ui/view.hpp"
#include "lib/browsers/safari_steps.hpp"

namespace MarvaneGuides {

enum class SafariPageAction { openSettings, checkInSafari, test, restartSafari, emailSupport };

// The symbol of what Safari needs looked at.
std::string_view lookSymbol(MacBrowsers::SafariSteps::Look look);

struct SafariPageContent {
  MacBrowsers::SafariSteps steps;
  bool restarting = false;
  std::optional<std::string> note{};
  std::function<void(SafariPageAction)> perform{};
  BrowsersWords words;

  ui::View body(ui::Context& ctx) const;
};

struct SafariPage {
  MacBrowsers::SafariSteps steps;
  bool restarting = false;
  std::optional<std::string> note{};
  std::function<void(SafariPageAction)> perform{};
  BrowsersWords words;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGuides
