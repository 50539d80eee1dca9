#pragma once

// One connection to the X server for the desktop layer's back ends: errors the server reports
// are counted on the connection instead of ending the process, atoms are interned once, and the
// window properties the back ends read are decoded in one place. Only the back ends' .cpp files
// include this; Xlib's own headers stay in them.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/outcome.hpp"
#include "platform/desktop/geometry.hpp"
#include "platform/desktop/x11_open.hpp"

struct _XDisplay;
union _XEvent;

namespace platform::desktop::x11 {

// Xlib's Window and Atom, without its header.
using XWindow = unsigned long;
using XAtom = unsigned long;

// Used by one thread at a time (the owner's lock or the event pump's thread).
class Connection {
 public:
  // Refuses a display that is missing or belongs to a Wayland session.
  static Outcome<std::unique_ptr<Connection>, Unavailable> open(const X11Options& options);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  _XDisplay* display() const { return display_; }
  XWindow root() const { return root_; }
  int fd() const;
  // The connection failed; every later request fails too.
  bool broken() const { return broken_.load(); }
  // Whether the server has the extension (by its protocol name, "Composite"); asked once.
  bool hasExtension(const std::string& name);

  XAtom atom(const std::string& name);
  std::string atomName(XAtom atom);

  // Sends what is buffered and waits until the server answered every request so far. Returns
  // how many requests failed since the last call (or since the connection opened).
  int sync();
  // Sends what is buffered without waiting.
  void flush();

  // A property of 32-bit items (CARDINAL, WINDOW, ATOM): its values, empty when it is missing.
  std::vector<unsigned long> numbers(XWindow window, const std::string& property);
  // A text property (UTF8_STRING, or Latin-1 STRING turned into UTF-8); none when missing or of
  // another type.
  std::optional<std::string> text(XWindow window, const std::string& property);

  // The child of the root window that holds `window` (the window manager's frame around an
  // application window, or the window itself when it is not framed); 0 when the window is gone.
  XWindow topLevelOf(XWindow window);
  // The window's rectangle in root coordinates, its border included; none when it is gone.
  std::optional<Rect> rootGeometry(XWindow window);

  // Called by the error hooks on the connection's own thread.
  void countError() { errors_.fetch_add(1); }
  void markBroken() { broken_.store(true); }

 private:
  explicit Connection(_XDisplay* display);
  void installErrorHooks();

  _XDisplay* display_;
  XWindow root_;
  std::map<std::string, XAtom> atoms_;
  std::map<std::string, bool> extensions_;
  std::atomic<int> errors_{0};
  std::atomic<bool> broken_{false};
};

// The process behind each client of the server, as the server knows it from the client's
// connection (the X-Resource extension): one request for all of them. A window belongs to the
// client whose resource base its id carries.
class ClientPids {
 public:
  // Empty when the server does not say (no X-Resource 1.2, or a client from another machine).
  static ClientPids read(Connection& connection);
  std::optional<std::int32_t> of(XWindow window) const;

 private:
  unsigned long baseMask_ = 0;
  std::map<unsigned long, std::int32_t> byBase_;
};

// Reads a connection's events on a thread of its own, from construction until stop() or
// destruction, and hands each to `handler` on that thread. The connection is the pump's alone
// while it runs.
class EventPump {
 public:
  using Handler = std::function<void(_XEvent& event)>;
  EventPump(Connection& connection, Handler handler);
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  // Once it returns the handler does not run again. Idempotent.
  void stop();

 private:
  void run();

  Connection& connection_;
  Handler handler_;
  int wakeFd_ = -1;
  std::thread thread_;
};

}  // namespace platform::desktop::x11
