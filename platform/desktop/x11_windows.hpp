#pragma once

// The desktop's windows and screens on an X server, as an EWMH window manager publishes them
// (_NET_ACTIVE_WINDOW, _NET_CLIENT_LIST_STACKING, _NET_FRAME_EXTENTS, _NET_WM_STATE, ...), and
// its monitors through RandR.
//
//   auto desktop = platform::desktop::X11Windows::open({});
//   if (!desktop) return sayUnavailable(desktop.error());
//   (*desktop)->start(mainQueue, onWindowEvent);
//
// A window's owner comes from the X server's own record of the client that made it (the
// X-Resource extension) where the server has one, else from the window's _NET_WM_PID, which any
// program can set (see WindowOwner::Source). Window frames include the decorations the window
// manager reports in _NET_FRAME_EXTENTS.
//
// Queries and actions use one connection under a lock; the events are read on a second
// connection by a thread that runs from start() to stop() and posts them to the given queue.

#include <memory>
#include <mutex>

#include "platform/core/outcome.hpp"
#include "platform/desktop/internal/x11_watch.hpp"
#include "platform/desktop/screens.hpp"
#include "platform/desktop/windows.hpp"
#include "platform/desktop/x11_open.hpp"

namespace platform::desktop {

class X11Windows final : public Windows, public Screens {
 public:
  static Outcome<std::unique_ptr<X11Windows>, Unavailable> open(const X11Options& options);
  ~X11Windows() override;
  X11Windows(const X11Windows&) = delete;
  X11Windows& operator=(const X11Windows&) = delete;

  std::optional<WindowId> activeWindow() override;
  std::vector<WindowInfo> windows() override;
  std::optional<WindowInfo> window(WindowId id) override;
  std::vector<WindowInfo> windowsOf(std::int32_t pid) override;
  std::vector<WindowInfo> overlays() override;
  bool compositing() override;
  bool activate(WindowId id) override;
  bool close(WindowId id) override;
  bool minimise(WindowId id) override;
  bool plainBackground() override;
  bool start(Executor& queue, EventHandler handler) override;
  void stop() override;

  std::vector<Screen> screens() override;

 private:
  class Watch;
  X11Windows(std::unique_ptr<x11::Connection> queries, X11Options options);
  bool sendToWindowManager(WindowId id, const char* message, long first, long second);

  X11Options options_;
  std::mutex queryMutex_;
  std::unique_ptr<x11::Connection> queries_;
  x11::WatchSlot<Watch> watch_;
};

}  // namespace platform::desktop
