#include "platform/desktop/internal/x11_screens.hpp"

#include <algorithm>
#include <string>

#include "platform/desktop/internal/x11_connection.hpp"

// Xlib last: its macros (None, Bool, Status) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace platform::desktop::x11 {
namespace {

std::vector<Rect> rectsOf(const std::vector<unsigned long>& numbers) {
  std::vector<Rect> out;
  for (std::size_t i = 0; i + 3 < numbers.size(); i += 4) {
    out.push_back({static_cast<std::int32_t>(numbers[i]), static_cast<std::int32_t>(numbers[i + 1]),
                   static_cast<std::int32_t>(numbers[i + 2]),
                   static_cast<std::int32_t>(numbers[i + 3])});
  }
  return out;
}

// Per-monitor work areas where the window manager publishes them (GNOME's), else the one
// desktop-wide work area of the current desktop.
std::vector<Rect> workAreas(Connection& connection) {
  const auto current = connection.numbers(connection.root(), "_NET_CURRENT_DESKTOP");
  const unsigned long desktop = current.empty() ? 0 : current.front();
  auto perMonitor =
      rectsOf(connection.numbers(connection.root(), "_GTK_WORKAREAS_D" + std::to_string(desktop)));
  if (!perMonitor.empty()) return perMonitor;
  const auto all = rectsOf(connection.numbers(connection.root(), "_NET_WORKAREA"));
  if (desktop < all.size()) return {all[desktop]};
  return {};
}

bool hasMonitors(Display* display) {
  int event = 0, error = 0, major = 0, minor = 0;
  return XRRQueryExtension(display, &event, &error) != 0 &&
         XRRQueryVersion(display, &major, &minor) != 0 && (major > 1 || minor >= 5);
}

std::vector<Screen> monitorsOf(Connection& connection) {
  std::vector<Screen> out;
  Display* display = connection.display();
  if (!hasMonitors(display)) return out;
  int count = 0;
  XRRMonitorInfo* monitors = XRRGetMonitors(display, connection.root(), True, &count);
  if (monitors == nullptr) return out;
  for (int i = 0; i < count; ++i) {
    const XRRMonitorInfo& m = monitors[i];
    Screen screen;
    // A monitor's name is interned once per server, so its atom stays while the server runs.
    screen.id = static_cast<std::uint32_t>(m.name);
    screen.name = connection.atomName(m.name);
    screen.frame = {m.x, m.y, m.width, m.height};
    screen.primary = m.primary != 0;
    out.push_back(std::move(screen));
  }
  XRRFreeMonitors(monitors);
  return out;
}

}  // namespace

Rect usableArea(const Rect& monitor, const std::vector<Rect>& areas) {
  Rect best;
  for (const Rect& area : areas) {
    const Rect part = monitor.intersection(area);
    if (part.area() > best.area()) best = part;
  }
  return best.empty() ? monitor : best;
}

std::vector<Screen> readScreens(Connection& connection) {
  std::vector<Screen> screens = monitorsOf(connection);
  if (screens.empty()) {
    Screen whole;
    whole.name = "screen";
    whole.frame = connection.rootGeometry(connection.root()).value_or(Rect{});
    whole.primary = true;
    screens.push_back(std::move(whole));
  }
  const std::vector<Rect> areas = workAreas(connection);
  for (Screen& screen : screens) screen.usable = usableArea(screen.frame, areas);
  std::stable_partition(screens.begin(), screens.end(),
                        [](const Screen& screen) { return screen.primary; });
  return screens;
}

}  // namespace platform::desktop::x11
