/*
 * Runs one guide panel through show, finish and close. A finish marks the guide done, holds the
 * panel up and starts a timer; when it fires, the panel closes at once or first waits for the
 * agent to come forward. The pending close lives in leaving_, whose presence means a close is
 * under way.
 */
#include "agent/services/guides/panel/guide_coordinator.hpp"

namespace MarvaneGuides {

using MarvaneDesign::MVWideGuidePhase;

GuideCoordinator::GuideCoordinator(Seams parts)
    : parts_(parts), panel_(parts.panel), self_(std::make_shared<GuideCoordinator*>(this)) {}

// Timer and panel callbacks hold weak pointers to self_, so dropping it first turns a late
// callback into a no-op.
GuideCoordinator::~GuideCoordinator() {
  self_.reset();
  if (leaving_) leaving_->timer.cancel();
}

void GuideCoordinator::setPhase(MVWideGuidePhase phase) {
  if (phase_ == phase) return;
  phase_ = phase;
  if (phaseChanged_) phaseChanged_();
}

// Drops the pending close together with its `then`, which does not run, and returns the panel and
// phase to their waiting state.
void GuideCoordinator::cancelLeaving() {
  if (leaving_) leaving_->timer.cancel();
  leaving_.reset();
  panel_.setKeepsShowing(false);
  setPhase(MVWideGuidePhase::waiting);
}

void GuideCoordinator::show(ui::View content, std::string bundleID, std::string title,
                            bool whileInFront, std::function<void()> onClose) {
  cancelLeaving();
  std::weak_ptr<GuideCoordinator*> weak = self_;
  panel_.show(std::move(content), std::move(bundleID), std::move(title), whileInFront, width,
              [weak, onClose = std::move(onClose)] {
                if (const auto self = weak.lock()) {
                  // The panel closed by itself, so the timer must not close it a second time.
                  // onClose still runs, even if the coordinator has gone.
                  if ((*self)->leaving_) (*self)->leaving_->timer.cancel();
                  (*self)->leaving_.reset();
                }
                if (onClose) onClose();
              });
}

void GuideCoordinator::finish(double after, std::optional<std::string> announcing, bool activate,
                              std::function<void()> then) {
  if (leaving_) return;
  setPhase(MVWideGuidePhase::done);
  panel_.setKeepsShowing(true);
  if (announcing && parts_.announcer)
    parts_.announcer->announce(*announcing, ui::AnnouncementPriority::high);
  std::weak_ptr<GuideCoordinator*> weak = self_;
  // Stored before scheduling, so the timer handle has a place to go.
  leaving_ = Leaving{{}, std::move(then), activate, 0};
  leaving_->timer = parts_.panel.main.schedule(after, [weak] {
    if (const auto self = weak.lock()) (*self)->delayOver();
  });
}

void GuideCoordinator::delayOver() {
  if (!leaving_) return;
  if (!leaving_->activate) {
    close();
    return;
  }
  parts_.panel.desktop.bringOwnWindowForward();
  checkActive();
}

void GuideCoordinator::checkActive() {
  if (!leaving_) return;
  // After the first wait the done state no longer holds the panel over other applications.
  if (leaving_->waited > 0) panel_.setKeepsShowing(false);
  // Closed once the agent is in front, and at the limit whether or not it came.
  if (parts_.panel.desktop.isOwnAppActive() || leaving_->waited >= activationLimit) {
    close();
    return;
  }
  // Adds up the time between looks, 0, 0.4, 0.8 and so on, until the limit of 10 ends the wait.
  leaving_->waited += activationCheck;
  std::weak_ptr<GuideCoordinator*> weak = self_;
  leaving_->timer = parts_.panel.main.schedule(activationCheck, [weak] {
    if (const auto self = weak.lock()) (*self)->checkActive();
  });
}

void GuideCoordinator::close() {
  // Moved out before the reset destroys it, and run last, so `then` can show a new guide without
  // this close hiding it.
  auto then = std::move(leaving_->then);
  leaving_.reset();
  panel_.hide(false);
  if (then) then();
}

void GuideCoordinator::stop() {
  cancelLeaving();
  panel_.hide(false);
}

}  // namespace MarvaneGuides
