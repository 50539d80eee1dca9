#pragma once

// What callers hold to show a guide beside another application: one guide panel at a fixed
// width, the guide's phase (waiting, then done), and the close a moment after the guided task
// is done, when the panel shows its done state, speaks it, brings the agent forward if asked
// and goes.
//
//   GuideCoordinator guide({.panel = {host, desktop, apps, mainQueue}, .announcer = &voice});
//   guide.show(DoorGuideView{…}, "com.google.Chrome", "Marvane guide", true, [] {});
//   guide.finish(2.5, "Chrome is protected", false, [] { /* gone */ });
//
// Main thread only. Bringing the agent forward is waited for at most ten seconds: a window
// manager may refuse the focus, and the panel closes then anyway.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "agent/kit/setup/guide.hpp"
#include "agent/services/guides/panel/guide_panel.hpp"
#include "agent/ui/recorders.hpp"

namespace MarvaneGuides {

class GuideCoordinator {
 public:
  struct Seams {
    GuidePanel::Seams panel;
    // Speaks the finished guide's announcement; nothing is spoken when null (the root says so).
    ui::Announcer* announcer;
  };

  static constexpr double width = 340;
  // Between looks whether the agent came to the front, and the longest wait for it.
  static constexpr double activationCheck = 0.4;
  static constexpr double activationLimit = 10;

  explicit GuideCoordinator(Seams parts);
  ~GuideCoordinator();
  GuideCoordinator(const GuideCoordinator&) = delete;
  GuideCoordinator& operator=(const GuideCoordinator&) = delete;

  // Cancels a pending close (the phase goes back to waiting) and shows the content beside the
  // application; `onClose` runs when the panel closes by itself.
  void show(ui::View content, std::string bundleID, std::string title, bool whileInFront,
            std::function<void()> onClose);
  // Marks the guide done, keeps the panel up and closes it `after` seconds later, then runs
  // `then`; nothing when a close is already pending (the first finish wins).
  void finish(double after, std::optional<std::string> announcing, bool activate,
              std::function<void()> then);
  // Cancels a pending close and hides the panel without calling onClose.
  void stop();

  bool isLeaving() const { return leaving_.has_value(); }
  bool isShowing() const { return panel_.isShowing(); }
  bool isVisible() const { return panel_.isVisible(); }
  bool onRight() const { return panel_.onRight(); }
  MarvaneDesign::MVWideGuidePhase phase() const { return phase_; }
  // Runs when the phase changes.
  void onPhaseChange(std::function<void()> changed) { phaseChanged_ = std::move(changed); }
  GuidePanel& panel() { return panel_; }

 private:
  struct Leaving {
    platform::TimerHandle timer;
    std::function<void()> then;
    bool activate = false;
    double waited = 0;
  };
  void cancelLeaving();
  void setPhase(MarvaneDesign::MVWideGuidePhase phase);
  void delayOver();
  void checkActive();
  void close();

  Seams parts_;
  GuidePanel panel_;
  MarvaneDesign::MVWideGuidePhase phase_ = MarvaneDesign::MVWideGuidePhase::waiting;
  std::optional<Leaving> leaving_;
  std::function<void()> phaseChanged_;
  std::shared_ptr<GuideCoordinator*> self_;
};

}  // namespace MarvaneGuides
