#pragma once

// The windows of the desktop: which one is in front, the front-to-back list with frames, layers,
// opacity and owners, and what changes about them.
//
//   platform::desktop::Windows& windows = ...;           // X11Windows, or FakeWindows in tests
//   windows.start(mainQueue, [&](const WindowEvent& event) {
//     if (auto* active = std::get_if<ActiveWindowChanged>(&event)) frontChanged(active->owner);
//   });
//   for (const WindowInfo& window : windows.windows()) { ... }   // front first
//   windows.stop();
//
// Queries and actions may be called from any thread; each answers from the desktop as it is at
// the call. Events run on the executor given to start(), in the order the desktop changed.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/desktop/geometry.hpp"
#include "platform/queue/executor.hpp"

namespace platform::desktop {

// A top-level window of an application (on X11 the client window, not the window manager's
// frame around it).
using WindowId = std::uint32_t;

// Where a window stands among the others, from the bottom: the desktop itself, ordinary
// windows, windows kept above the others, docks and panels.
enum class WindowLayer { desktop, normal, above, dock };

// The process that owns a window, and how that is known.
struct WindowOwner {
  enum class Source {
    server,   // the display server's record of the process that made the window
    claimed,  // only the window's own word (a property any program can set)
  };
  std::int32_t pid = 0;
  Source source = Source::claimed;

  bool operator==(const WindowOwner&) const = default;
};

struct WindowInfo {
  WindowId id = 0;
  std::optional<WindowOwner> owner;
  std::string title;
  // The application's class and instance names as the window states them (WM_CLASS).
  std::string appClass;
  std::string appInstance;
  // Where the window is, including the decorations the window manager draws around it.
  Rect frame;
  WindowLayer layer = WindowLayer::normal;
  // 0 (invisible) to 1 (opaque).
  double alpha = 1.0;
  // Shown on the current desktop: neither minimised, nor on another workspace, nor unmapped.
  bool onScreen = false;
  // Placed by its program alone, past the window manager (override-redirect): no window list
  // names it, and minimising it takes it off the screen.
  bool unmanaged = false;

  bool operator==(const WindowInfo&) const = default;
};

// The window in front changed (also to none). Sent only when it differs from the last one sent;
// a window that held the front only for an instant, shorter than the watch takes to look, may be
// passed over.
struct ActiveWindowChanged {
  std::optional<WindowId> window;
  std::optional<WindowOwner> owner;
  bool operator==(const ActiveWindowChanged&) const = default;
};
// A window came or went, moved in the stacking order, was hidden or shown, or changed its layer
// or opacity: read the list again. Several changes before the handler runs may arrive as one.
struct WindowListChanged {
  bool operator==(const WindowListChanged&) const = default;
};
struct WindowTitleChanged {
  WindowId window = 0;
  std::string title;
  bool operator==(const WindowTitleChanged&) const = default;
};
// A window moved or changed size; `frame` as WindowInfo::frame.
struct WindowFrameChanged {
  WindowId window = 0;
  Rect frame;
  bool operator==(const WindowFrameChanged&) const = default;
};
// The screens or their usable areas changed: read them again (see Screens).
struct ScreensChanged {
  bool operator==(const ScreensChanged&) const = default;
};

// A window its program places past the window manager (override-redirect: menus, tooltips,
// or a program's own windows kept out of the window list) came on the screen. It never takes
// the front, so its owner is named here.
struct OverlayMapped {
  WindowId window = 0;
  std::optional<WindowOwner> owner;
  bool operator==(const OverlayMapped&) const = default;
};
using WindowEvent = std::variant<ActiveWindowChanged, WindowListChanged, WindowTitleChanged,
                                 WindowFrameChanged, ScreensChanged, OverlayMapped>;

class Windows {
 public:
  using EventHandler = std::function<void(const WindowEvent&)>;

  virtual ~Windows() = default;

  // The window that has the user's input, if any.
  virtual std::optional<WindowId> activeWindow() = 0;
  // Every application window, front to back (the order they overlap in, whatever their layer),
  // including windows that are not on screen.
  virtual std::vector<WindowInfo> windows() = 0;
  // One window, or none when it does not exist (any more).
  virtual std::optional<WindowInfo> window(WindowId id) = 0;
  // The windows one process owns (WindowInfo::owner), front to back, and then those it places
  // past the window manager (WindowInfo::unmanaged); cheaper than the whole list when asked of
  // many processes in a row.
  virtual std::vector<WindowInfo> windowsOf(std::int32_t pid) = 0;
  // The mapped windows programs place past the window manager (WindowInfo::unmanaged), front
  // to back: menus, tooltips, and anything a program keeps out of the window list.
  virtual std::vector<WindowInfo> overlays() = 0;
  // Whether a compositor draws the screen: only then does a window's opacity show (without
  // one every window is drawn opaque).
  virtual bool compositing() = 0;

  // Requests to the window manager; each answers whether the request could be made, not whether
  // the window manager followed it (the events tell).
  // Brings the window to the front and gives it the input.
  virtual bool activate(WindowId id) = 0;
  // Asks the window to close, as its close button does: the application may ask the user first.
  virtual bool close(WindowId id) = 0;
  // Minimises the window (hiding an application minimises each of its windows).
  virtual bool minimise(WindowId id) = 0;
  // Makes the desktop's own picture plain black: the root window's background, and the
  // wallpaper it names for others to draw. For a picture on the desktop itself that must not
  // show, where no window covers it; a desktop program's own window is a window like others.
  virtual bool plainBackground() = 0;

  // Starts delivering events to `handler` on `queue`. False when the events cannot be watched
  // (a second start, or the desktop went away).
  virtual bool start(Executor& queue, EventHandler handler) = 0;
  // Ends the events: once it returns no handler starts again (one already running finishes).
  // Idempotent.
  virtual void stop() = 0;
};

}  // namespace platform::desktop
