#pragma once

// A desktop that tests set by hand: its windows, screens and active window, and the events it
// sends when they change. Requests (activate, close, minimise) are recorded and carried out the
// way a window manager would. Thread-safe; events run on the queue given to start().
//
//   FakeWindows desktop;
//   desktop.setWindows({browser, editor});          // front to back
//   desktop.start(executor, record);
//   desktop.activate(editor.id);                    // editor in front; ActiveWindowChanged queued

#include <mutex>
#include <optional>
#include <vector>

#include "platform/desktop/internal/event_delivery.hpp"
#include "platform/desktop/screens.hpp"
#include "platform/desktop/windows.hpp"

namespace platform::desktop {

class FakeWindows final : public Windows, public Screens {
 public:
  struct Request {
    enum class Kind { activate, close, minimise, plainBackground };
    Kind kind;
    WindowId window;
    bool operator==(const Request&) const = default;
  };

  // Front to back. Sends WindowListChanged.
  void setWindows(std::vector<WindowInfo> frontToBack);
  void setScreens(std::vector<Screen> screens);
  // Sends ActiveWindowChanged (with the window's owner) when the active window changes.
  void setActive(std::optional<WindowId> window);
  // Sends any event, as the desktop would.
  void send(WindowEvent event);
  std::vector<Request> requests() const;

  std::optional<WindowId> activeWindow() override;
  std::vector<WindowInfo> windows() override;
  std::optional<WindowInfo> window(WindowId id) override;
  std::vector<WindowInfo> windowsOf(std::int32_t pid) override;
  // The windows set with `unmanaged`, which windows() leaves out as the window list does.
  std::vector<WindowInfo> overlays() override;
  bool compositing() override;
  // Whether a compositor draws the screen; true unless set otherwise.
  void setCompositing(bool on);
  // Brings the window to the front, on screen, and makes it active.
  bool activate(WindowId id) override;
  // Takes the window away (an application that closes at once).
  bool close(WindowId id) override;
  // Takes the window off screen; the active window becomes none when it was the one.
  bool minimise(WindowId id) override;
  // Recorded with window 0.
  bool plainBackground() override;
  bool start(Executor& queue, EventHandler handler) override;
  void stop() override;

  std::vector<Screen> screens() override;

 private:
  bool request(Request::Kind kind, WindowId id);
  void changeActive(std::optional<WindowId> window);
  void deliver(WindowEvent event);
  WindowInfo* find(WindowId id);

  mutable std::mutex mutex_;
  std::vector<WindowInfo> windows_;
  std::vector<Screen> screens_;
  std::optional<WindowId> active_;
  std::vector<Request> requests_;
  internal::DeliverySlot<WindowEvent> delivery_;
  bool compositing_ = true;
};

}  // namespace platform::desktop
