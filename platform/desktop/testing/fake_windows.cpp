/*
 * Holds windows front to back, the screens and the active window, and turns changes to them into
 * events. Public methods take the mutex; the private helpers expect it to be held, since locking
 * it twice would deadlock. A window request is recorded, looked up and then applied, and its list
 * event is posted before any change of the active window. Events go through the delivery slot that
 * start() gives a queue and handler.
 */
#include "platform/desktop/testing/fake_windows.hpp"

#include <algorithm>
#include <utility>

namespace platform::desktop {

void FakeWindows::setWindows(std::vector<WindowInfo> frontToBack) {
  std::lock_guard lock(mutex_);
  // The active window stays as it was, even if the new list lacks it; a test changes it with
  // setActive().
  windows_ = std::move(frontToBack);
  deliver(WindowListChanged{});
}

void FakeWindows::setScreens(std::vector<Screen> screens) {
  std::lock_guard lock(mutex_);
  screens_ = std::move(screens);
  deliver(ScreensChanged{});
}

void FakeWindows::setActive(std::optional<WindowId> window) {
  std::lock_guard lock(mutex_);
  changeActive(window);
}

void FakeWindows::send(WindowEvent event) {
  std::lock_guard lock(mutex_);
  deliver(std::move(event));
}

std::vector<FakeWindows::Request> FakeWindows::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::optional<WindowId> FakeWindows::activeWindow() {
  std::lock_guard lock(mutex_);
  return active_;
}

std::vector<WindowInfo> FakeWindows::windows() {
  std::lock_guard lock(mutex_);
  std::vector<WindowInfo> out;
  for (const auto& window : windows_)
    if (!window.unmanaged) out.push_back(window);
  return out;
}

std::vector<WindowInfo> FakeWindows::overlays() {
  std::lock_guard lock(mutex_);
  std::vector<WindowInfo> out;
  for (const auto& window : windows_)
    if (window.unmanaged && window.onScreen) out.push_back(window);
  return out;
}

bool FakeWindows::compositing() {
  std::lock_guard lock(mutex_);
  return compositing_;
}

void FakeWindows::setCompositing(bool on) {
  std::lock_guard lock(mutex_);
  compositing_ = on;
}

std::optional<WindowInfo> FakeWindows::window(WindowId id) {
  std::lock_guard lock(mutex_);
  // A copy is returned, because the pointer from find() is valid only until the list changes.
  if (WindowInfo* found = find(id)) return *found;
  return std::nullopt;
}

std::vector<WindowInfo> FakeWindows::windowsOf(std::int32_t pid) {
  std::lock_guard lock(mutex_);
  std::vector<WindowInfo> out;
  for (const auto& window : windows_) {
    // A window without an owner matches no pid; unmanaged and off-screen windows are included.
    if (window.owner && window.owner->pid == pid) out.push_back(window);
  }
  return out;
}

bool FakeWindows::activate(WindowId id) {
  std::lock_guard lock(mutex_);
  if (!request(Request::Kind::activate, id)) return false;
  // request() has just found this id under the same lock, so the search cannot end at end().
  auto it = std::find_if(windows_.begin(), windows_.end(),
                         [&](const WindowInfo& window) { return window.id == id; });
  it->onScreen = true;
  // Moves one window to the front and keeps the order of the others: A B C with C activated
  // becomes C A B.
  std::rotate(windows_.begin(), it, it + 1);
  deliver(WindowListChanged{});
  // Sends nothing when the window was active already; the list event above is sent even then.
  changeActive(id);
  return true;
}

bool FakeWindows::close(WindowId id) {
  std::lock_guard lock(mutex_);
  if (!request(Request::Kind::close, id)) return false;
  std::erase_if(windows_, [&](const WindowInfo& window) { return window.id == id; });
  deliver(WindowListChanged{});
  // No other window takes over as active, even if some are left.
  if (active_ == id) changeActive(std::nullopt);
  return true;
}

bool FakeWindows::minimise(WindowId id) {
  std::lock_guard lock(mutex_);
  if (!request(Request::Kind::minimise, id)) return false;
  // Not null, since request() found the id. The window keeps its place in the stacking order.
  find(id)->onScreen = false;
  deliver(WindowListChanged{});
  if (active_ == id) changeActive(std::nullopt);
  return true;
}

bool FakeWindows::plainBackground() {
  std::lock_guard lock(mutex_);
  requests_.push_back({Request::Kind::plainBackground, 0});
  return true;
}

bool FakeWindows::start(Executor& queue, EventHandler handler) {
  std::lock_guard lock(mutex_);
  return delivery_.start(queue, std::move(handler));
}

void FakeWindows::stop() {
  std::lock_guard lock(mutex_);
  delivery_.stop();
}

std::vector<Screen> FakeWindows::screens() {
  std::lock_guard lock(mutex_);
  return screens_;
}

bool FakeWindows::request(Request::Kind kind, WindowId id) {
  // Recorded before the lookup, so requests for unknown windows are listed although they return
  // false.
  requests_.push_back({kind, id});
  return find(id) != nullptr;
}

void FakeWindows::changeActive(std::optional<WindowId> window) {
  if (window == active_) return;
  active_ = window;
  ActiveWindowChanged changed{window, std::nullopt};
  if (window) {
    // An id that is not in the list still becomes active, and its event carries no owner.
    if (WindowInfo* found = find(*window)) changed.owner = found->owner;
  }
  deliver(changed);
}

void FakeWindows::deliver(WindowEvent event) { delivery_.post(std::move(event)); }

WindowInfo* FakeWindows::find(WindowId id) {
  auto it = std::find_if(windows_.begin(), windows_.end(),
                         [&](const WindowInfo& window) { return window.id == id; });
  return it == windows_.end() ? nullptr : &*it;
}

}  // namespace platform::desktop
