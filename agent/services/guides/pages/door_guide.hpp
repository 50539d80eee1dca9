#pragma once

// The step-by-step guide in the floating panel beside a browser whose door is shut: what is
// wrong, the numbered steps for adding and connecting the extension where that is the trouble,
// the button that starts the fix and the way out through Safari meanwhile; once the browser is
// protected, all steps done and a line that the panel closes by itself.
//
//   DoorGuide{.browser = LockedBrowser::chrome, .state = DoorGuideState::shutFor(Ask::add),
//             .icon = appIcon, .words = words, .perform = [&](DoorGuideAction a) { … }}

#include <functional>

#include "agent/media/bitmap.hpp"
#include "agent/services/guides/pages/browsers_words.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneGuides {

enum class DoorGuideAction { openStore, openPage, openExtensions, useSafari };

struct DoorGuide {
  MacBrowsers::LockedBrowser browser = MacBrowsers::LockedBrowser::chrome;
  DoorGuideState state;
  // The picture at the guide's head (the agent's own icon); none leaves the disc empty.
  MarvaneMedia::SharedBitmap icon = nullptr;
  BrowsersWords words;
  std::function<void(DoorGuideAction)> perform{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGuides
