/*
 * Adapts the door watch's guide interface to the guide coordinator. Showing builds the guide view
 * and hands it over with the browser's bundle identifier, and presses come back through the same
 * route with their action translated. The browser from the last show is kept so that leaving can
 * name it.
 */
#include "agent/services/guides/panel/door_guide_panel.hpp"

#include "agent/services/guides/pages/door_guide.hpp"

namespace MarvaneGuides {

namespace {

MarvaneRest::DoorGuideAction restAction(DoorGuideAction action) {
  switch (action) {
    case DoorGuideAction::openStore:
      return MarvaneRest::DoorGuideAction::openStore;
    case DoorGuideAction::openPage:
      return MarvaneRest::DoorGuideAction::openPage;
    case DoorGuideAction::openExtensions:
      return MarvaneRest::DoorGuideAction::openExtensions;
    case DoorGuideAction::useSafari:
      return MarvaneRest::DoorGuideAction::useSafari;
  }
  // Reached just for a value outside the four enumerators; the switch has no default, so compilers
  // can warn when one is added.
  return MarvaneRest::DoorGuideAction::openPage;
}

}  // namespace

void DoorGuidePanel::show(MacBrowsers::LockedBrowser browser,
                          const MarvaneRest::DoorGuideState& state, bool whileInFront,
                          std::function<void(MarvaneRest::DoorGuideAction)> pressed,
                          std::function<void()> closed) {
  browser_ = browser;
  DoorGuide guide{.browser = browser,
                  .state = DoorGuideState{state.shut},
                  .icon = parts_.icon,
                  .words = parts_.words,
                  .perform = [pressed = std::move(pressed)](DoorGuideAction action) {
                    if (pressed) pressed(restAction(action));
                  }};
  parts_.coordinator.show(ui::View(std::move(guide)), std::string(MacBrowsers::bundleID(browser)),
                          parts_.words.doorGuideTitle(), whileInFront, std::move(closed));
}

void DoorGuidePanel::hide() { parts_.coordinator.stop(); }

void DoorGuidePanel::leave(double delay, std::function<void()> then) {
  std::optional<std::string> spoken;
  // Without an earlier show there is no browser to name, and the guide finishes without speaking.
  if (browser_) spoken = parts_.words.protectedTitle(*browser_);
  parts_.coordinator.finish(delay, std::move(spoken), false, std::move(then));
}

}  // namespace MarvaneGuides
