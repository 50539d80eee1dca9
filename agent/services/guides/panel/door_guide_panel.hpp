#pragma once

// The door watch's guide beside a browser, made of the guide coordinator and the door guide:
// what the rest room's door watch holds as its DoorGuidePanel.
//
//   DoorGuidePanel guide({.coordinator = coordinator, .words = words, .icon = agentIcon});
//   DoorWatch doors({..., .guide = &guide, ...});
//
// Main thread only. The panel follows the browser only while it is in front when asked to,
// and once the browser is protected it shows the done state, says "<browser> is protected"
// and goes after the delay the door watch gives.

#include <functional>
#include <optional>

#include "agent/media/bitmap.hpp"
#include "agent/services/guides/pages/browsers_words.hpp"
#include "agent/services/guides/panel/guide_coordinator.hpp"
#include "agent/services/rest/door_guide.hpp"

namespace MarvaneGuides {

class DoorGuidePanel final : public MarvaneRest::DoorGuidePanel {
 public:
  struct Seams {
    GuideCoordinator& coordinator;
    BrowsersWords words;
    // The agent's own icon, at the head of the guide; null leaves the disc empty.
    MarvaneMedia::SharedBitmap icon;
  };

  explicit DoorGuidePanel(Seams parts) : parts_(std::move(parts)) {}

  void show(MacBrowsers::LockedBrowser browser, const MarvaneRest::DoorGuideState& state,
            bool whileInFront, std::function<void(MarvaneRest::DoorGuideAction)> pressed,
            std::function<void()> closed) override;
  void hide() override;
  void leave(double delay, std::function<void()> then) override;
  bool isLeaving() const override { return parts_.coordinator.isLeaving(); }
  bool isShowing() const override { return parts_.coordinator.isShowing(); }

 private:
  Seams parts_;
  std::optional<MacBrowsers::LockedBrowser> browser_;
};

}  // namespace MarvaneGuides
