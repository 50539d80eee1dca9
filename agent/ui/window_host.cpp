/*
 * Decides where windows go, runs keyboard shortcuts, and keeps a window's views and the sheets
 * over them in step. The placement functions are pure arithmetic on a spec and a screen. A
 * WindowContent settles its views before it hands out a frame or routes a key, and again after the
 * key, since handling one may change state. A key reaches the ShortcutTable only once the views or
 * the top sheet have declined it.
 */
#include "agent/ui/window_host.hpp"

#include <algorithm>

namespace ui {

// The result refers into `screens`, or to a static empty screen when the list is empty, so the
// vector must outlive it. The fallback is the first entry, whatever its index.
const Screen& screenFor(const std::vector<Screen>& screens, int index) {
  static const Screen none{};
  for (const Screen& s : screens)
    if (s.index == index) return s;
  return screens.empty() ? none : screens.front();
}

Rect placeWindow(const WindowSpec& spec, const Screen& screen) {
  // Tested before the kind because blocking covers are popups too, and must fill the screen rather
  // than use their size.
  if (spec.fullScreenCover) return screen.frame;
  if (spec.kind == WindowKind::popup) {
    const Rect& f = screen.frame;
    const Point at = spec.origin
                         ? Point{f.x + spec.origin->x, f.y + spec.origin->y}
                         : Point{f.midX() - spec.size.width / 2, f.midY() - spec.size.height / 2};
    return {at, spec.size};
  }
  const Rect& v = screen.visibleFrame;
  // Shrinking first keeps the clamps' upper bounds from falling below their lower ones, which
  // std::clamp forbids. On a visible frame from 0 to 1920, a 480 wide window asked for at 1800
  // lands at 1440.
  const double w = std::min(spec.size.width, v.width);
  const double h = std::min(spec.size.height, v.height);
  double x = v.x + (v.width - w) / 2, y = v.y + (v.height - h) / 2;
  if (spec.origin) {
    x = std::clamp(screen.frame.x + spec.origin->x, v.x, v.maxX() - w);
    y = std::clamp(screen.frame.y + spec.origin->y, v.y, v.maxY() - h);
  }
  return {x, y, w, h};
}

void ShortcutTable::add(KeyPress keys, std::function<void()> action) {
  entries_.emplace_back(std::move(keys), std::move(action));
}

// The earliest added match wins; an entry with an empty action is passed over, so a later
// duplicate can still run.
bool ShortcutTable::run(const KeyPress& press) const {
  for (const auto& [keys, action] : entries_)
    if (keys == press && action) {
      action();
      return true;
    }
  return false;
}

WindowContent::WindowContent(View root, HostOptions options)
    : host_(std::move(root), options), input_(host_), sheets_(options) {}

void WindowContent::refresh() {
  // Updating sheets can leave the views stale again, so both repeat until neither changes, at most
  // eight times. Whatever is still pending then shows up in needsFrame.
  for (int round = 0; round < 8; ++round) {
    if (host_.needsUpdate()) host_.update();
    sheets_.sync(host_);
    if (!sheets_.update() && !host_.needsUpdate()) break;
  }
}

DisplayList WindowContent::frame(double now) {
  input_.tick(now);
  refresh();
  return host_.presentedList(now);
}

bool WindowContent::needsFrame(double now) const {
  return host_.needsUpdate() || host_.isAnimating(now) || sheets_.needsUpdate();
}

bool WindowContent::key(const KeyPress& press, const ShortcutTable& shortcuts) {
  refresh();
  PresentedSheets::Sheet* sheet = sheets_.top();
  const bool taken = sheet ? sheet->key(press) : input_.key(press);
  refresh();
  if (taken) return true;
  const bool ran = shortcuts.run(press);
  if (ran) refresh();
  return ran;
}

std::vector<WindowId> coverScreens(WindowHost& host,
                                   const std::function<View(const Screen&)>& content,
                                   WindowLevel level, CoverKind kind) {
  const bool blocking = kind == CoverKind::blocking;
  std::vector<WindowId> ids;
  for (const Screen& s : host.screens())
    ids.push_back(host.open(content(s), {.title = "",
                                         .size = s.frame.size(),
                                         .kind = blocking ? WindowKind::popup : WindowKind::window,
                                         .level = level,
                                         .screen = s.index,
                                         .fullScreenCover = true,
                                         .becomesKey = s.index == 0,
                                         .aboveFullScreen = blocking,
                                         .allWorkspaces = blocking,
                                         .grabsKeyboard = blocking && s.index == 0,
                                         .holdsPlace = blocking}));
  return ids;
}

}  // namespace ui
