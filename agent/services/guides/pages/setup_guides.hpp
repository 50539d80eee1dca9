#pragma once

// The two step-by-step guides whose progress the system observes: Safari's (switch the
// extension on, let it into every website, allow it in private windows) and the lock-in
// guide (install the browser lock-in profile, then reopen the browsers that were open before
// it). Each ticks its steps from the progress it is given and tells the screen reader of every
// step that has just been finished.
//
//   SafariGuide{.steps = safariSteps, .back = close, .words = words}
//   LockInGuide{.steps = lockIn, .busy = {LockInGuideAction::reopen(Browser::chrome)},
//               .perform = [&](const LockInGuideAction& a) { … }, .words = words}

#include <functional>
#include <vector>

#include "agent/services/guides/pages/browsers_words.hpp"
#include "agent/ui/view.hpp"
#include "lib/browsers/lock_in_steps.hpp"
#include "lib/browsers/safari_steps.hpp"

namespace MarvaneGuides {

struct SafariGuide {
  MacBrowsers::SafariSteps steps;
  std::function<void()> back{};
  BrowsersWords words;

  ui::View body(ui::Context& ctx) const;
};

struct LockInGuideAction {
  enum class Kind { openAgain, reopen, back };
  Kind kind = Kind::back;
  MacBrowsers::LockedBrowser browser = MacBrowsers::LockedBrowser::chrome;  // reopen only

  static LockInGuideAction openAgain() { return {Kind::openAgain}; }
  static LockInGuideAction reopen(MacBrowsers::LockedBrowser b) { return {Kind::reopen, b}; }
  static LockInGuideAction back() { return {Kind::back}; }
  bool operator==(const LockInGuideAction& o) const {
    return kind == o.kind && (kind != Kind::reopen || browser == o.browser);
  }
};

struct LockInGuide {
  MacBrowsers::LockInSteps steps;
  std::vector<LockInGuideAction> busy{};
  std::function<void(const LockInGuideAction&)> perform{};
  BrowsersWords words;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGuides
