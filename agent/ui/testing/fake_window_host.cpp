/*
 * Keeps windows as records in a map and answers window calls by editing them, so tests run without
 * a real desktop. The raise list holds each open window once, and the key id names an open window
 * or none, so a lookup from either finds its record. Closing, moving or ordering an unknown id
 * does nothing, while clicking, dragging or drawing one throws from the map's at(). Those input
 * and drawing calls, and key presses, first free the content of windows closed earlier.
 */
#include "agent/ui/testing/fake_window_host.hpp"

#include <algorithm>

#include "agent/ui/window_drag.hpp"

namespace ui::testkit {

FakeWindowHost::FakeWindowHost(HostOptions options, std::vector<Screen> screens)
    : options_(std::move(options)), screens_(std::move(screens)) {}

WindowId FakeWindowHost::open(View root, const WindowSpec& spec) {
  const WindowId id = next_++;
  const Rect frame = placeWindow(spec, screenFor(screens_, spec.screen));
  HostOptions o = options_;
  o.size = frame.size();
  windows_.emplace(id, Window{spec, frame, std::make_unique<WindowContent>(std::move(root), o)});
  raised_.push_back(id);
  if (spec.becomesKey) key_ = id;
  return id;
}

void FakeWindowHost::close(WindowId id) {
  auto it = windows_.find(id);
  if (it == windows_.end()) return;
  // A view's own handler may close its window, so the content is parked here instead of being
  // destroyed while its code is still running. The next frame, click, key or drag frees it.
  closed_.push_back(std::move(it->second.content));
  windows_.erase(it);
  std::erase(raised_, id);
  // The key passes to no other window: until one is made key, presses reach only a keyboard
  // grabber or the shortcuts.
  if (key_ == id) key_.reset();
}

Rect FakeWindowHost::frame(WindowId id) const {
  auto it = windows_.find(id);
  return it == windows_.end() ? Rect{} : it->second.frame;
}

void FakeWindowHost::setFrame(WindowId id, Rect frame) {
  auto it = windows_.find(id);
  if (it == windows_.end()) return;
  it->second.frame = frame;
  it->second.content->host().setSize(frame.size());
}

void FakeWindowHost::makeKey(WindowId id) {
  if (!isOpen(id)) return;
  key_ = id;
  std::erase(raised_, id);
  raised_.push_back(id);
}

ViewHost* FakeWindowHost::views(WindowId id) {
  auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : &it->second.content->host();
}

void FakeWindowHost::addShortcut(KeyPress keys, std::function<void()> action) {
  shortcuts_.add(std::move(keys), std::move(action));
}

void FakeWindowHost::endEditing() {
  if (key_) windows_.at(*key_).content->input().endEditing();
}

std::vector<WindowId> FakeWindowHost::stackingOrder() const {
  std::vector<WindowId> order;
  // Walking the raise list backwards gives newest first, and the stable sort keeps that order
  // within a level. Windows raised as 1, 2, 3 with levels 0, 1, 0 go from 3, 2, 1 to 2, 3, 1.
  for (auto it = raised_.rbegin(); it != raised_.rend(); ++it)
    if (windows_.at(*it).visible) order.push_back(*it);
  std::stable_sort(order.begin(), order.end(), [&](WindowId a, WindowId b) {
    return windows_.at(a).spec.level > windows_.at(b).spec.level;
  });
  return order;
}

DisplayList FakeWindowHost::frameOf(WindowId id, double now) {
  closed_.clear();
  return windows_.at(id).content->frame(now);
}

void FakeWindowHost::click(WindowId id, Point p, double now) {
  closed_.clear();
  if (windows_.at(id).spec.activates)
    makeKey(id);
  else
    orderFront(id);
  // This reference outlives a handler that closes the window on the press, since closing moves
  // only the owning pointer; the release still has an object to reach.
  auto& input = windows_.at(id).content->input();
  input.pointerDown(p, now);
  input.pointerUp(p, now);
}

bool FakeWindowHost::key(const KeyPress& press) {
  closed_.clear();
  // The newest visible grabber wins whatever its level, and its answer is final even when it is
  // false.
  for (auto it = raised_.rbegin(); it != raised_.rend(); ++it)
    if (const Window& w = windows_.at(*it); w.visible && w.spec.grabsKeyboard)
      return w.content->key(press, shortcuts_);
  if (!key_) return shortcuts_.run(press);
  return windows_.at(*key_).content->key(press, shortcuts_);
}

void FakeWindowHost::drag(WindowId id, Point from, Point to, double now) {
  closed_.clear();
  Window& w = windows_.at(id);
  w.content->refresh();
  WindowDrag carried;
  if (w.spec.movableByBackground &&
      carried.begin(w.content->host(), from, from, w.frame.origin())) {
    // A drag that begins as a window move never reaches the views, even if the move yields no new
    // origin.
    if (const auto origin = carried.move(to)) moveByUser(id, Rect(*origin, w.frame.size()));
    return;
  }
  auto& input = w.content->input();
  input.pointerDown(from, now);
  input.pointerMove(to, now);
  input.pointerUp(to, now);
}

void FakeWindowHost::orderOut(WindowId id) {
  auto it = windows_.find(id);
  if (it == windows_.end()) return;
  // The window keeps its place in the raise list; ordering it front makes it visible and newest.
  it->second.visible = false;
  if (key_ == id) key_.reset();
}

void FakeWindowHost::orderFront(WindowId id) {
  auto it = windows_.find(id);
  if (it == windows_.end()) return;
  it->second.visible = true;
  std::erase(raised_, id);
  raised_.push_back(id);
}

bool FakeWindowHost::isVisible(WindowId id) const {
  auto it = windows_.find(id);
  return it != windows_.end() && it->second.visible;
}

void FakeWindowHost::setAlpha(WindowId id, double alpha) {
  if (auto it = windows_.find(id); it != windows_.end())
    it->second.alpha = std::clamp(alpha, 0.0, 1.0);
}

void FakeWindowHost::onScreensChanged(std::function<void()> handler) {
  screensChanged_ = std::move(handler);
}

std::vector<SystemWindowId> FakeWindowHost::systemWindowIds() const {
  std::vector<SystemWindowId> ids;
  // Hidden windows are listed too, in id order: window 1 becomes 0x400001.
  for (const auto& [id, w] : windows_)
    ids.push_back(kFirstSystemId + static_cast<SystemWindowId>(id));
  return ids;
}

void FakeWindowHost::setScreens(std::vector<Screen> screens) {
  // The list is replaced before the handler runs, so a handler that reads screens() gets the new
  // ones. Open windows keep their frames.
  screens_ = std::move(screens);
  if (screensChanged_) screensChanged_();
}

void FakeWindowHost::moveByUser(WindowId id, Rect frame) {
  auto it = windows_.find(id);
  if (it == windows_.end()) return;
  // setFrame alone stays silent, so onFrameChange reports only moves made through here, not those
  // the program makes itself.
  setFrame(id, frame);
  if (it->second.spec.onFrameChange) it->second.spec.onFrameChange(frame);
}

}  // namespace ui::testkit
