#pragma once

// The floating guide panel beside another application's main window. It hosts any view in a
// borderless popup that never takes the keyboard from the application it serves, sizes itself
// to its content's height, stands beside the target window (GuidePlacement) and follows it,
// hides while another application is in front when asked to, and closes by itself when the
// target quits after it was seen running. A panel the user drags stays where it was put.
//
//   GuidePanel panel({.windows = host, .desktop = appWindows, .apps = runningApps,
//                     .main = mainQueue});
//   panel.show(DoorGuideView{…}, "com.google.Chrome", "Marvane guide", /*whileInFront=*/true,
//              340, [] { /* closed by itself */ });
//   panel.hide(false);
//
// Main thread only: the watch is a 0.4-second timer on the main queue and the target's
// instances are watched for their end; every callback holds the panel weakly.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "agent/services/guides/panel/app_windows.hpp"
#include "agent/ui/view.hpp"
#include "agent/ui/window_host.hpp"
#include "platform/desktop/apps.hpp"
#include "platform/queue/executor.hpp"

namespace MarvaneGuides {

class GuidePanel {
 public:
  struct Seams {
    ui::WindowHost& windows;
    AppWindows& desktop;
    platform::desktop::RunningApps& apps;
    platform::Executor& main;
  };

  static constexpr double tickInterval = 0.4;
  static constexpr double fadeIn = 0.18;
  static constexpr double fadeOut = 0.15;
  // The window's height until its content has told its own.
  static constexpr double defaultHeight = 420;

  explicit GuidePanel(Seams parts);
  // Closes the window without calling onClose.
  ~GuidePanel();
  GuidePanel(const GuidePanel&) = delete;
  GuidePanel& operator=(const GuidePanel&) = delete;

  // Shows `content` at `width` beside the application `bundleID`; for the same application
  // and the same `whileInFront` the window stays and only its content, title and onClose are
  // replaced (the old onClose is dropped uncalled).
  void show(ui::View content, std::string bundleID, std::string title, bool whileInFront,
            double width, std::function<void()> onClose);
  // Closes the window; calls the pending onClose when `notify` is set.
  void hide(bool notify);

  bool isShowing() const { return window_.has_value(); }
  bool isVisible() const;
  // The panel stands to the right of the target's centre (for content pointing at it).
  bool onRight() const { return onRight_; }
  const std::optional<std::string>& bundleID() const { return bundleID_; }
  // Keeps the window up while the target is not in front (the done state).
  bool keepsShowing() const { return keepsShowing_; }
  void setKeepsShowing(bool keeps) { keepsShowing_ = keeps; }
  // Runs when isShowing, onRight or bundleID change.
  void onChange(std::function<void()> changed) { changed_ = std::move(changed); }
  std::optional<ui::WindowId> window() const { return window_; }

  // What the platform tells the panel; public for the tests that play the platform's part.
  void tick();
  // The window's frame changed, by the panel, the window manager or the user's drag.
  void moved(const ui::Rect& frame);
  void resized();
  void applicationQuit();
  void escape();

 private:
  ui::View wrapped(ui::View content, double width);
  void contentHeight(double height);
  void applyHeight();
  void place(const std::optional<ui::Rect>& target);
  void moveTo(const ui::Rect& frame);
  void fadeInWindow();
  bool reducedMotion();
  void watch();
  void watchInstances();
  void changed();

  Seams parts_;
  std::shared_ptr<GuidePanel*> self_;
  std::optional<ui::WindowId> window_;
  std::optional<std::string> bundleID_;
  bool onRight_ = true;
  bool keepsShowing_ = false;
  std::optional<double> wantedHeight_;
  double width_ = 340;
  platform::TimerHandle timer_;
  std::map<pid_t, platform::desktop::ExitWatch> exits_;
  // Windows fading out before they close.
  std::set<ui::WindowId> fading_;
  bool whileInFront_ = false;
  bool userMoved_ = false;
  bool seenRunning_ = false;
  bool placing_ = false;
  // Where the panel last put its window.
  ui::Rect placed_;
  // Escape on a panel that follows the front application: it stays out until the target has
  // left the front and come back.
  bool dismissed_ = false;
  std::optional<double> top_;
  std::function<void()> onClose_;
  std::function<void()> changed_;
};

}  // namespace MarvaneGuides
