#include "agent/services/rest/settings_guard.hpp"

#include <algorithm>

#include "platform/core/raw_values.hpp"
#include "platform/log/log_argument.hpp"

namespace MarvaneRest {

namespace {

using platform::LogLevel;
using platform::logPublic;

std::string joined(const std::set<std::string>& items) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : ",") + item;
  return out;
}

}  // namespace

SettingsGuard::SettingsGuard(Seams seams)
    : seams_(std::move(seams)), self_(std::make_shared<SettingsGuard*>(this)) {}

SettingsGuard::~SettingsGuard() {
  first_.cancel();
  pendingLook_.cancel();
  watch_.cancel();
  poll_.cancel();
  *self_ = nullptr;
}

void SettingsGuard::logLine(LogLevel level, std::string_view message,
                            std::initializer_list<platform::LogArgument> args) {
  seams_.log.log(level, message, args);
}

void SettingsGuard::start() {
  std::weak_ptr<SettingsGuard*> weak = self_;
  first_ = seams_.main.schedule(firstCheck, [weak] {
    auto self = weak.lock();
    if (!self || !*self) return;
    (*self)->started_ = true;
    (*self)->refresh();
  });
}

bool SettingsGuard::usable() { return seams_.desktop.usable(); }

void SettingsGuard::refresh() {
  if (!started_) return;
  if (seams_.lockHolds()) {
    const bool now = usable();
    if (trusted_ == true && !now) reportOff();
    trusted_ = now;
  }
  look();
}

void SettingsGuard::onWindowEvent(const platform::desktop::WindowEvent& event) {
  if (!started_) return;
  if (const auto* active = std::get_if<platform::desktop::ActiveWindowChanged>(&event)) {
    // Another program in front: its cover goes now, which needs no reading.
    if (covering_ && active->owner && active->owner->pid != coveredPid_) uncover();
    scheduleLook();
    settle_.cancel();
    std::weak_ptr<SettingsGuard*> weak = self_;
    settle_ = seams_.main.schedule(settleLook, [weak] {
      if (auto self = weak.lock(); self && *self) (*self)->scheduleLook();
    });
  } else if (std::holds_alternative<platform::desktop::WindowFrameChanged>(event) ||
             std::holds_alternative<platform::desktop::WindowTitleChanged>(event) ||
             std::holds_alternative<platform::desktop::WindowListChanged>(event)) {
    // A window that first maps, moves or changes its title may be a guarded page.
    scheduleLook();
  } else if (std::holds_alternative<platform::desktop::ScreensChanged>(event)) {
    screensChanged();
  }
}

void SettingsGuard::scheduleLook() {
  if (pendingLook_) return;
  double delay = soonestLook;
  if (lastLook_) {
    delay = std::max(lookSpacing - (seams_.clock.continuousSeconds() - *lastLook_), soonestLook);
  }
  std::weak_ptr<SettingsGuard*> weak = self_;
  pendingLook_ = seams_.main.schedule(delay, [weak] {
    auto self = weak.lock();
    if (!self || !*self) return;
    (*self)->pendingLook_ = {};
    (*self)->look();
  });
}

void SettingsGuard::screensChanged() {
  if (!covering_) return;
  seams_.cover.hide();
  look();
}

void SettingsGuard::look() {
  if (!started_) return;
  lastLook_ = seams_.clock.continuousSeconds();
  if (!seams_.lockHolds()) return notCovering("no lock");
  const bool now = usable();
  if (trusted_ == true && !now) {
    reportOff();
    trusted_ = false;
    return notCovering("no Accessibility");
  }
  trusted_ = now;
  if (!now) return notCovering("no Accessibility");
  if (now) reportedOff_ = false;

  const auto front = seams_.front.front();
  if (!front || (front->bundleID() != seams_.panels.program && !seams_.runsSettings(*front)))
    return notCovering("the settings not in front");
  // The program is in front: look again soon, as its pages change without telling.
  if (!poll_) {
    std::weak_ptr<SettingsGuard*> weak = self_;
    poll_ = seams_.main.scheduleRepeating(pollPeriod, [weak] {
      if (auto self = weak.lock(); self && *self) (*self)->look();
    });
  }
  auto window = seams_.desktop.focusedWindow(front->process.pid);
  if (!window) {
    const auto windows = seams_.desktop.windows(front->process.pid);
    if (!windows.empty()) window = windows.front();
  }
  if (!window) return notCovering("no window");
  auto read = SettingsReader::read(window);
  if (!read) return notCovering("no split view");
  if (read->reading.pane)
    lastPane_ = read->reading.pane;
  else
    read->reading.pane = lastPane_;

  auto missing = SettingsPageGuard::missingPanes(read->sidebar, read->searching, seams_.panels);
  std::erase_if(missing, [&](const auto& pane) { return reportedMissing_.contains(pane); });
  if (!missing.empty()) {
    reportedMissing_.insert(missing.begin(), missing.end());
    const auto list = joined(missing);
    logLine(LogLevel::fault, "the settings have no %{public}s: the guard is open for it",
            {logPublic(list)});
    seams_.report("guard_unknown_page", list);
  }

  const auto page = SettingsPageGuard::guardedPage(read->reading, true, seams_.profileInForce(),
                                                   seams_.names, seams_.panels);
  if (!page) {
    if (!read->pageFrame) return notCovering("no page frame");
    return notCovering("page " + read->reading.pane.value_or("none") + " not guarded");
  }
  if (!read->pageFrame) return notCovering("no page frame");
  if (covering_ != page)
    logLine(LogLevel::notice, "covering %{public}s", {logPublic(platform::rawValue(*page))});
  declined_.reset();
  covering_ = page;
  const auto process = front->process;
  auto* apps = &seams_.front.apps();
  seams_.cover.show(*read->pageFrame, [apps, process] { apps->quit(process); });
  coveredWindow_ = window;
  coveredPid_ = process.pid;
  coveredWindowFrame_ = SettingsReader::frame(window);
  watch();
}

void SettingsGuard::notCovering(const std::string& reason) {
  if (declined_ != reason) {
    declined_ = reason;
    logLine(LogLevel::notice, "not covering: %{public}s", {logPublic(reason)});
  }
  uncover();
  if (reason == "the settings not in front" || reason == "no lock" ||
      reason == "no Accessibility") {
    poll_.cancel();
    poll_ = {};
  }
}

void SettingsGuard::uncover() {
  if (covering_) logLine(LogLevel::notice, "uncovered");
  covering_.reset();
  seams_.cover.hide();
  watch_.cancel();
  watch_ = {};
  coveredWindow_.reset();
  coveredWindowFrame_.reset();
}

void SettingsGuard::reportOff() {
  if (reportedOff_ || !seams_.lockHolds()) return;
  reportedOff_ = true;
  logLine(LogLevel::fault, "Accessibility switched off while the lock holds");
  seams_.report("accessibility_off", std::nullopt);
}

void SettingsGuard::watch() {
  if (watch_) return;
  std::weak_ptr<SettingsGuard*> weak = self_;
  watch_ = seams_.main.scheduleRepeating(watchPeriod, [weak] {
    if (auto self = weak.lock(); self && *self) (*self)->tick();
  });
}

void SettingsGuard::tick() {
  if (!covering_ || !coveredWindow_) return;
  // The window as the program shows it now: a window it replaced reads as moved.
  auto current = seams_.desktop.focusedWindow(coveredPid_);
  const auto frame = SettingsReader::frame(current ? current : coveredWindow_);
  if (!frame || !coveredWindowFrame_ || *frame != *coveredWindowFrame_) look();
}

}  // namespace MarvaneRest
