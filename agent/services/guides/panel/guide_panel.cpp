/*
 * Opens a popup beside another application's window and keeps it there until it is closed. show()
 * opens the window, takes the height its content reports through HeightProbe, places it and starts
 * the watch; after that tick() and the exit watches compare the desktop with the flags kept here
 * to move, hide or close it. hide() empties window_ at once, while the old window may go on fading
 * under its id in fading_. A drag sets userMoved_, which stops the automatic placing until a new
 * window opens.
 */
#include "agent/services/guides/panel/guide_panel.hpp"

#include <cmath>

#include "agent/ui/keyboard.hpp"
#include "agent/ui/layout.hpp"

namespace MarvaneGuides {

namespace {

constexpr int kFadeSteps = 6;

// Lays its one child out at the panel's width and its own ideal height, and tells that height
// each time it is measured.
struct HeightProbe final : ui::Layout {
  double width = 0;
  std::shared_ptr<const std::function<void(double)>> report;

  ui::Size sizeThatFits(ui::ProposedSize, const ui::LayoutSubviews& subviews) const override {
    if (subviews.empty()) return {width, 0};
    // No height is proposed, so the question does not depend on the window's present height and
    // resizing the window to the answer does not change it.
    const ui::Size size = subviews[0].sizeThatFits({width, std::nullopt});
    (*report)(size.height);
    return {width, size.height};
  }
  void placeSubviews(ui::Rect bounds, ui::ProposedSize,
                     const ui::LayoutSubviews& subviews) const override {
    if (subviews.empty()) return;
    const ui::Size size = subviews[0].sizeThatFits({width, std::nullopt});
    subviews[0].place(bounds.origin(), ui::UnitPoint::topLeading(), {width, size.height});
  }
};

}  // namespace

GuidePanel::GuidePanel(Seams parts) : parts_(parts), self_(std::make_shared<GuidePanel*>(this)) {}

GuidePanel::~GuidePanel() {
  // Callbacks reach the panel only through a weak pointer to self_. Emptying it first turns late
  // timers, fade steps and frame notices into no-ops, which is why half-faded windows have to be
  // closed here.
  self_.reset();
  timer_.cancel();
  for (auto& [pid, watch] : exits_) watch.cancel();
  if (window_) parts_.windows.close(*window_);
  for (ui::WindowId id : fading_) parts_.windows.close(id);
}

ui::View GuidePanel::wrapped(ui::View content, double width) {
  std::weak_ptr<GuidePanel*> weak = self_;
  auto report = std::make_shared<const std::function<void(double)>>([weak](double height) {
    if (const auto self = weak.lock()) (*self)->contentHeight(height);
  });
  HeightProbe probe;
  probe.width = width;
  probe.report = std::move(report);
  return ui::LayoutView(std::move(probe), {std::move(content)}).modifier(ui::onExitCommand([weak] {
    if (const auto self = weak.lock()) (*self)->escape();
  }));
}

void GuidePanel::show(ui::View content, std::string bundleID, std::string title, bool whileInFront,
                      double width, std::function<void()> onClose) {
  // The window keeps the width it was opened with, and userMoved_, dismissed_ and keepsShowing_
  // carry over, so new content does not undo a drag or an Escape.
  if (window_ && bundleID_ == bundleID && whileInFront_ == whileInFront) {
    if (ui::ViewHost* views = parts_.windows.views(*window_))
      views->setRoot(wrapped(std::move(content), width_));
    onClose_ = std::move(onClose);
    return;
  }
  hide(false);
  bundleID_ = bundleID;
  onClose_ = std::move(onClose);
  whileInFront_ = whileInFront;
  keepsShowing_ = false;
  userMoved_ = false;
  dismissed_ = false;
  // False for a target not started yet: the panel then waits for it instead of taking its absence
  // for a quit.
  seenRunning_ = parts_.desktop.isRunning(bundleID);
  top_.reset();
  wantedHeight_.reset();
  width_ = width;

  // Opened where it will stand, so it never shows anywhere else first.
  const auto target = parts_.desktop.targetFrame(bundleID);
  const ui::Size size{width, defaultHeight};
  // The layout direction comes from the window's views, which do not exist yet, so it and the
  // controls' side are assumed; place() below works with the real ones before the fade-in.
  const ui::Point at = GuidePlacement::origin(target, false, GuidePlacement::Controls::leading,
                                              size, parts_.desktop.visibleFrame(target));
  std::weak_ptr<GuidePanel*> weak = self_;
  window_ = parts_.windows.open(wrapped(std::move(content), width),
                                {.title = std::move(title),
                                 .size = size,
                                 .kind = ui::WindowKind::popup,
                                 .level = ui::WindowLevel::floating,
                                 .origin = at,
                                 .becomesKey = false,
                                 .allWorkspaces = true,
                                 .activates = false,
                                 .movableByBackground = true,
                                 .onFrameChange = [weak](ui::Rect frame) {
                                   if (const auto self = weak.lock()) (*self)->moved(frame);
                                 }});
  changed();
  // Laid out once now, the content tells its height, and the window takes it before it shows.
  if (ui::ViewHost* views = parts_.windows.views(*window_)) views->update();
  // The layout pass stored a height and posted applyHeight(); applying it here leaves that posted
  // call nothing to do.
  applyHeight();
  place(target);
  const bool shows = !whileInFront || (parts_.desktop.isFrontmost(bundleID) && target);
  if (shows) {
    fadeInWindow();
  } else {
    parts_.windows.orderOut(*window_);
  }
  watch();
}

bool GuidePanel::isVisible() const { return window_ && parts_.windows.isVisible(*window_); }

bool GuidePanel::reducedMotion() {
  const ui::ViewHost* views = window_ ? parts_.windows.views(*window_) : nullptr;
  return views != nullptr && views->environment().reduceMotion;
}

void GuidePanel::fadeInWindow() {
  const ui::WindowId id = *window_;
  if (reducedMotion()) {
    parts_.windows.setAlpha(id, 1);
    parts_.windows.orderFront(id);
    return;
  }
  parts_.windows.setAlpha(id, 0);
  parts_.windows.orderFront(id);
  std::weak_ptr<GuidePanel*> weak = self_;
  for (int step = 1; step <= kFadeSteps; ++step) {
    // All steps are queued at once: step 3 of 6 comes after 0.09 s with alpha 0.5. The id check
    // stops them once hide() has let go of the window, or they would work against the fade-out.
    parts_.main.schedule(fadeIn * step / kFadeSteps, [weak, id, step] {
      const auto self = weak.lock();
      if (self && (*self)->window_ == id)
        (*self)->parts_.windows.setAlpha(id, double(step) / kFadeSteps);
    });
  }
}

void GuidePanel::hide(bool notify) {
  timer_.cancel();
  timer_ = {};
  for (auto& [pid, watch] : exits_) watch.cancel();
  exits_.clear();
  keepsShowing_ = false;
  if (!window_) return;
  const ui::WindowId id = *window_;
  const bool fade = !reducedMotion() && parts_.windows.isVisible(id);
  window_.reset();
  wantedHeight_.reset();
  changed();
  if (fade) {
    fading_.insert(id);
    std::weak_ptr<GuidePanel*> weak = self_;
    for (int step = 1; step <= kFadeSteps; ++step) {
      parts_.main.schedule(fadeOut * step / kFadeSteps, [weak, id, step] {
        const auto self = weak.lock();
        if (!self || (*self)->fading_.count(id) == 0) return;
        GuidePanel& panel = **self;
        if (step < kFadeSteps) {
          panel.parts_.windows.setAlpha(id, 1 - double(step) / kFadeSteps);
        } else {
          panel.fading_.erase(id);
          panel.parts_.windows.close(id);
        }
      });
    }
  } else {
    parts_.windows.close(id);
  }
  // Taken out before it is called, so that an onClose which calls show() can store a new one
  // without losing it here.
  auto onClose = std::move(onClose_);
  onClose_ = nullptr;
  if (notify && onClose) onClose();
}

void GuidePanel::watch() {
  std::weak_ptr<GuidePanel*> weak = self_;
  timer_ = parts_.main.scheduleRepeating(tickInterval, [weak] {
    if (const auto self = weak.lock()) (*self)->tick();
  });
  watchInstances();
}

void GuidePanel::watchInstances() {
  if (!bundleID_) return;
  std::weak_ptr<GuidePanel*> weak = self_;
  for (const auto& app : parts_.desktop.processesOf(*bundleID_)) {
    // tick() comes here repeatedly, so an instance started later gets its watch too, and a watched
    // one is not watched twice.
    if (exits_.count(app.pid)) continue;
    exits_[app.pid] = parts_.apps.watchExit(app, [weak, pid = app.pid] {
      if (const auto self = weak.lock()) {
        (*self)->exits_.erase(pid);
        (*self)->applicationQuit();
      }
    });
  }
}

void GuidePanel::tick() {
  if (!bundleID_ || !window_) return;
  const std::string bundleID = *bundleID_;
  if (parts_.desktop.isRunning(bundleID)) {
    seenRunning_ = true;
    watchInstances();
  } else if (seenRunning_ && !whileInFront_) {
    hide(true);
    return;
  }
  const auto target = parts_.desktop.targetFrame(bundleID);
  if (whileInFront_) {
    // keepsShowing_ spares only a panel that is already up from the front check; a hidden one
    // still has to pass it to appear.
    if (!(keepsShowing_ && isVisible())) {
      const bool front = parts_.desktop.isFrontmost(bundleID);
      // After Escape the panel stays out until the target has left the front once.
      if (dismissed_ && !front) dismissed_ = false;
      if (dismissed_ || !front || !target) {
        if (isVisible()) parts_.windows.orderOut(*window_);
        return;
      }
    }
    if (!userMoved_) place(target);
    if (!isVisible()) {
      parts_.windows.setAlpha(*window_, 1);
      parts_.windows.orderFront(*window_);
    }
  } else if (!userMoved_) {
    place(target);
  }
}

void GuidePanel::place(const std::optional<ui::Rect>& target) {
  if (!window_) return;
  const ui::ViewHost* views = parts_.windows.views(*window_);
  const bool rightToLeft =
      views != nullptr && views->environment().layoutDirection == ui::LayoutDirection::rightToLeft;
  const auto controls = bundleID_ == GuidePlacement::kSystemSettings
                            ? GuidePlacement::Controls::trailing
                            : GuidePlacement::Controls::leading;
  const ui::Rect frame = parts_.windows.frame(*window_);
  const ui::Rect visible = parts_.desktop.visibleFrame(target);
  const ui::Rect next{GuidePlacement::origin(target, rightToLeft, controls, frame.size(), visible),
                      frame.size()};
  if (target) {
    const bool right = target->midX() <= next.minX();
    if (right != onRight_) {
      onRight_ = right;
      changed();
    }
  }
  top_ = next.minY();
  if (GuidePlacement::hasMoved(frame, next)) moveTo(next);
}

// placing_ covers frame notices that arrive during setFrame(), placed_ those that arrive later, so
// both are set before the call. Restoring the old value keeps the guard up in nested moves.
void GuidePanel::moveTo(const ui::Rect& frame) {
  const bool was = placing_;
  placing_ = true;
  placed_ = frame;
  parts_.windows.setFrame(*window_, frame);
  placing_ = was;
}

// Only origins are compared, so a new size alone is not taken for a drag. With the panel placed at
// x 716, a notice of 716.5 is passed over and one of 800 counts.
void GuidePanel::moved(const ui::Rect& frame) {
  // The desktop tells of the panel's own moves too, some of them after the move: a frame where
  // the panel put itself is not the user's.
  if (placing_ || !GuidePlacement::hasMoved(placed_, frame)) return;
  userMoved_ = true;
  top_ = window_ ? std::optional<double>(parts_.windows.frame(*window_).minY()) : std::nullopt;
}

void GuidePanel::resized() {
  if (!window_ || !bundleID_) return;
  // An undragged window is placed afresh, because in a bottom corner its top depends on its
  // height; a dragged one only gets its top edge back.
  if (!userMoved_) {
    place(parts_.desktop.targetFrame(*bundleID_));
    return;
  }
  if (!top_) return;
  const ui::Rect frame = parts_.windows.frame(*window_);
  if (std::fabs(frame.minY() - *top_) > 0.5)
    moveTo({frame.minX(), *top_, frame.width, frame.height});
}

// Runs during layout, so the resize is left to the main queue. A filled wantedHeight_ means a call
// is already posted, and later heights just replace the value. Rounding up keeps 259.2 from being
// cut at 259.
void GuidePanel::contentHeight(double height) {
  const bool scheduled = wantedHeight_.has_value();
  wantedHeight_ = std::ceil(height);
  if (scheduled) return;
  std::weak_ptr<GuidePanel*> weak = self_;
  parts_.main.post([weak] {
    if (const auto self = weak.lock()) (*self)->applyHeight();
  });
}

void GuidePanel::applyHeight() {
  if (!window_ || !wantedHeight_) return;
  const double height = *wantedHeight_;
  // Emptied before the resize, because that can lay the content out again and report a height,
  // which must post a new call.
  wantedHeight_.reset();
  const ui::Rect frame = parts_.windows.frame(*window_);
  // A difference of up to half a point changes nothing, which lets the round of resizing and
  // measuring come to rest.
  if (height <= 0 || std::fabs(height - frame.height) <= 0.5) return;
  moveTo({frame.minX(), frame.minY(), frame.width, height});
  resized();
}

void GuidePanel::applicationQuit() {
  if (whileInFront_ || !bundleID_ || !seenRunning_) return;
  if (!parts_.desktop.isRunning(*bundleID_)) hide(true);
}

void GuidePanel::escape() {
  if (!window_) return;
  if (!whileInFront_) {
    hide(true);
    return;
  }
  // The window and onClose_ are kept. Once hidden, the panel no longer profits from keepsShowing_,
  // and dismissed_ holds it back until tick() has seen the target out of the front.
  if (isVisible()) parts_.windows.orderOut(*window_);
  dismissed_ = true;
  parts_.desktop.bringOwnWindowForward();
}

void GuidePanel::changed() {
  if (changed_) changed_();
}

}  // namespace MarvaneGuides
