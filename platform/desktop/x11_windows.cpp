#include "platform/desktop/x11_windows.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "platform/desktop/internal/x11_connection.hpp"
#include "platform/desktop/internal/x11_screens.hpp"

// Xlib last: its macros (None, Bool, Status) would clash with the names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

namespace platform::desktop {
namespace {

using x11::Connection;
using x11::XWindow;

// _NET_WM_WINDOW_OPACITY's scale: 0xFFFFFFFF is opaque.
constexpr double kOpaque = 4294967295.0;
// The source indication of EWMH requests: a pager, that is, on the user's behalf.
constexpr long kFromPager = 2;

bool holds(const std::vector<unsigned long>& values, unsigned long value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// What EWMH says about one window, read through one connection.
class EwmhReader {
 public:
  explicit EwmhReader(Connection& connection) : c_(connection) {}

  // Application windows front to back.
  std::vector<XWindow> frontToBack() {
    auto stacking = c_.numbers(c_.root(), "_NET_CLIENT_LIST_STACKING");
    if (stacking.empty()) stacking = unmanagedTopLevels();
    std::reverse(stacking.begin(), stacking.end());
    return {stacking.begin(), stacking.end()};
  }

  std::optional<XWindow> active() {
    const auto value = c_.numbers(c_.root(), "_NET_ACTIVE_WINDOW");
    if (value.empty() || value.front() == 0) return std::nullopt;
    return value.front();
  }

  std::optional<WindowInfo> read(XWindow window, const x11::ClientPids& pids) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(c_.display(), window, &attributes) == 0) return std::nullopt;
    auto frame = this->frame(window);
    if (!frame) return std::nullopt;
    WindowInfo info;
    info.id = static_cast<WindowId>(window);
    info.frame = *frame;
    const auto states = c_.numbers(window, "_NET_WM_STATE");
    info.onScreen =
        attributes.map_state == IsViewable && !holds(states, c_.atom("_NET_WM_STATE_HIDDEN"));
    info.unmanaged = attributes.override_redirect != 0;
    info.layer = layer(c_.numbers(window, "_NET_WM_WINDOW_TYPE"), states);
    info.alpha = alpha(window);
    info.title = title(window);
    XClassHint hint{.res_name = nullptr, .res_class = nullptr};
    if (XGetClassHint(c_.display(), window, &hint) != 0) {
      if (hint.res_name != nullptr) info.appInstance = hint.res_name;
      if (hint.res_class != nullptr) info.appClass = hint.res_class;
      XFree(hint.res_name);
      XFree(hint.res_class);
    }
    info.owner = owner(window, pids);
    return info;
  }

  std::optional<Rect> frame(XWindow window) {
    auto geometry = c_.rootGeometry(window);
    if (!geometry) return std::nullopt;
    // left, right, top, bottom
    const auto extents = c_.numbers(window, "_NET_FRAME_EXTENTS");
    if (extents.size() < 4) return geometry;
    const auto left = static_cast<std::int32_t>(extents[0]);
    const auto right = static_cast<std::int32_t>(extents[1]);
    const auto top = static_cast<std::int32_t>(extents[2]);
    const auto bottom = static_cast<std::int32_t>(extents[3]);
    return Rect{geometry->x - left, geometry->y - top, geometry->width + left + right,
                geometry->height + top + bottom};
  }

  std::string title(XWindow window) {
    if (auto name = c_.text(window, "_NET_WM_NAME")) return *name;
    return c_.text(window, "WM_NAME").value_or("");
  }

  // The mapped top-level windows that their programs place past the window manager (menus,
  // tooltips, and anything a program makes so to stay out of the window list), front first.
  std::vector<XWindow> overlaysFrontToBack() {
    auto out = topLevels(Placed::byProgram);
    std::reverse(out.begin(), out.end());
    return {out.begin(), out.end()};
  }

  // The server's record of the client first: a window's _NET_WM_PID is whatever its program
  // wrote there.
  std::optional<WindowOwner> owner(XWindow window, const x11::ClientPids& pids) {
    if (auto pid = pids.of(window)) return WindowOwner{*pid, WindowOwner::Source::server};
    const auto claimed = c_.numbers(window, "_NET_WM_PID");
    if (claimed.empty() || claimed.front() == 0) return std::nullopt;
    return WindowOwner{static_cast<std::int32_t>(claimed.front()), WindowOwner::Source::claimed};
  }

 private:
  // Without a window manager that keeps the stacking list: the mapped top-level windows that
  // are not menus or tooltips, bottom to top.
  std::vector<unsigned long> unmanagedTopLevels() { return topLevels(Placed::byManager); }

  enum class Placed { byManager, byProgram };
  // The mapped input-output children of the root placed one way, bottom to top.
  std::vector<unsigned long> topLevels(Placed placed) {
    std::vector<unsigned long> out;
    Window rootWindow = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(c_.display(), c_.root(), &rootWindow, &parent, &children, &count) == 0)
      return out;
    for (unsigned int i = 0; i < count; ++i) {
      XWindowAttributes attributes;
      if (XGetWindowAttributes(c_.display(), children[i], &attributes) != 0 &&
          attributes.map_state == IsViewable &&
          (attributes.override_redirect != 0) == (placed == Placed::byProgram) &&
          attributes.c_class == InputOutput)
        out.push_back(children[i]);
    }
    if (children != nullptr) XFree(children);
    return out;
  }

  WindowLayer layer(const std::vector<unsigned long>& types,
                    const std::vector<unsigned long>& states) {
    if (holds(types, c_.atom("_NET_WM_WINDOW_TYPE_DESKTOP"))) return WindowLayer::desktop;
    if (holds(types, c_.atom("_NET_WM_WINDOW_TYPE_DOCK"))) return WindowLayer::dock;
    if (holds(states, c_.atom("_NET_WM_STATE_ABOVE")) ||
        holds(types, c_.atom("_NET_WM_WINDOW_TYPE_NOTIFICATION")))
      return WindowLayer::above;
    return WindowLayer::normal;
  }

  // Window managers copy the opacity to their frame, where compositors read it; either counts.
  double alpha(XWindow window) {
    auto opacity = c_.numbers(window, "_NET_WM_WINDOW_OPACITY");
    if (opacity.empty()) {
      const XWindow top = c_.topLevelOf(window);
      if (top != 0 && top != window) opacity = c_.numbers(top, "_NET_WM_WINDOW_OPACITY");
    }
    return opacity.empty() ? 1.0 : static_cast<double>(opacity.front()) / kOpaque;
  }

  Connection& c_;
};

}  // namespace

// The event side: a connection of its own, read by an event pump; everything below runs on the
// pump's thread after construction.
class X11Windows::Watch final : public x11::Watcher<WindowEvent> {
 public:
  Watch(std::unique_ptr<Connection> connection, Executor& queue, EventHandler handler)
      : Watcher(std::move(connection), queue, std::move(handler)), reader_(this->connection()) {
    Display* display = this->connection().display();
    const XWindow root = this->connection().root();
    XSelectInput(display, root, PropertyChangeMask | SubstructureNotifyMask);
    int error = 0;
    if (XRRQueryExtension(display, &randrEvents_, &error) != 0) {
      XRRSelectInput(display, root,
                     RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
    } else {
      randrEvents_ = -1;
    }
    active_ = reader_.active();
    refreshClients();
    begin();
  }

  ~Watch() override { stop(); }

 private:
  struct Tracked {
    XWindow topLevel = 0;
    std::string title;
    std::optional<Rect> frame;
  };

  void on(XEvent& event) override {
    switch (event.type) {
      case PropertyNotify:
        return onProperty(event.xproperty.window, event.xproperty.atom);
      case ConfigureNotify:
        if (event.xconfigure.window == connection().root()) return postScreens();
        return checkFrame(clientOf(event.xconfigure.window));
      case MapNotify:
        // A window past the window manager is in no list: its coming is told with its owner.
        if (event.xmap.override_redirect != 0 && event.xmap.event == connection().root())
          return postOverlay(event.xmap.window);
        if (clientOf(event.xmap.window) != 0) postList();
        return;
      case UnmapNotify:
        if (clientOf(event.xany.window) != 0) postList();
        return;
      case ReparentNotify:
        if (auto found = clients_.find(event.xreparent.window); found != clients_.end())
          track(found->first, connection().topLevelOf(found->first));
        return;
      default:
        if (randrEvents_ >= 0 && (event.type == randrEvents_ + RRScreenChangeNotify ||
                                  event.type == randrEvents_ + RRNotify)) {
          XRRUpdateConfiguration(&event);
          postScreens();
        }
    }
  }

  void onProperty(XWindow window, Atom atom) {
    Connection& c = connection();
    if (window == c.root()) {
      if (atom == c.atom("_NET_ACTIVE_WINDOW")) return checkActive();
      if (atom == c.atom("_NET_CLIENT_LIST_STACKING") || atom == c.atom("_NET_CLIENT_LIST")) {
        refreshClients();
        return postList();
      }
      if (atom == c.atom("_NET_CURRENT_DESKTOP")) postList();
      const std::string name = c.atomName(atom);
      if (name == "_NET_WORKAREA" || name == "_NET_CURRENT_DESKTOP" ||
          name.rfind("_GTK_WORKAREAS_D", 0) == 0)
        postScreens();
      return;
    }
    auto found = clients_.find(window);
    if (found == clients_.end()) return;
    if (atom == c.atom("_NET_WM_NAME") || atom == XA_WM_NAME) return checkTitle(found->first);
    if (atom == c.atom("_NET_FRAME_EXTENTS")) return checkFrame(found->first);
    if (atom == c.atom("_NET_WM_STATE") || atom == c.atom("_NET_WM_WINDOW_OPACITY") ||
        atom == c.atom("_NET_WM_WINDOW_TYPE") || atom == c.atom("WM_STATE"))
      postList();
  }

  void checkActive() {
    const auto now = reader_.active();
    if (now == active_) return;
    active_ = now;
    ActiveWindowChanged changed;
    if (now) {
      changed.window = static_cast<WindowId>(*now);
      changed.owner = reader_.owner(*now, x11::ClientPids::read(connection()));
    }
    post(changed);
  }

  void checkTitle(XWindow client) {
    std::string title = reader_.title(client);
    Tracked& tracked = clients_[client];
    if (title == tracked.title) return;
    tracked.title = title;
    post(WindowTitleChanged{static_cast<WindowId>(client), std::move(title)});
  }

  void checkFrame(XWindow client) {
    if (client == 0) return;
    const auto frame = reader_.frame(client);
    Tracked& tracked = clients_[client];
    if (!frame || frame == tracked.frame) return;
    tracked.frame = frame;
    post(WindowFrameChanged{static_cast<WindowId>(client), *frame});
  }

  // The application window that `window` is, or is the frame of; 0 for any other window.
  XWindow clientOf(XWindow window) const {
    if (clients_.count(window) != 0) return window;
    auto found = frames_.find(window);
    return found == frames_.end() ? 0 : found->second;
  }

  void refreshClients() {
    const auto now = reader_.frontToBack();
    for (auto it = clients_.begin(); it != clients_.end();) {
      if (std::find(now.begin(), now.end(), it->first) == now.end()) {
        frames_.erase(it->second.topLevel);
        it = clients_.erase(it);
      } else {
        ++it;
      }
    }
    for (XWindow client : now) {
      if (clients_.count(client) != 0) continue;
      XSelectInput(connection().display(), client, PropertyChangeMask | StructureNotifyMask);
      track(client, connection().topLevelOf(client));
      Tracked& tracked = clients_[client];
      tracked.title = reader_.title(client);
      tracked.frame = reader_.frame(client);
    }
  }

  void track(XWindow client, XWindow topLevel) {
    Tracked& tracked = clients_[client];
    if (tracked.topLevel != 0) frames_.erase(tracked.topLevel);
    tracked.topLevel = topLevel;
    if (topLevel != 0 && topLevel != client) frames_[topLevel] = client;
  }

  void post(WindowEvent event) { delivery().post(std::move(event)); }
  void postOverlay(XWindow window) {
    post(OverlayMapped{static_cast<WindowId>(window),
                       reader_.owner(window, x11::ClientPids::read(connection()))});
  }
  // Changes that only say "read again" go out once until the handler has run.
  void postList() { delivery().postOnce(0, WindowListChanged{}); }
  void postScreens() { delivery().postOnce(1, ScreensChanged{}); }

  EwmhReader reader_;
  int randrEvents_ = -1;
  std::optional<XWindow> active_;
  std::map<XWindow, Tracked> clients_;
  std::map<XWindow, XWindow> frames_;
};

Outcome<std::unique_ptr<X11Windows>, Unavailable> X11Windows::open(const X11Options& options) {
  auto connection = Connection::open(options);
  if (!connection) return connection.error();
  return std::unique_ptr<X11Windows>(new X11Windows(std::move(*connection), options));
}

X11Windows::X11Windows(std::unique_ptr<Connection> queries, X11Options options)
    : options_(std::move(options)), queries_(std::move(queries)) {}

X11Windows::~X11Windows() { stop(); }

std::optional<WindowId> X11Windows::activeWindow() {
  std::lock_guard lock(queryMutex_);
  auto active = EwmhReader(*queries_).active();
  if (!active) return std::nullopt;
  return static_cast<WindowId>(*active);
}

std::vector<WindowInfo> X11Windows::windows() {
  std::lock_guard lock(queryMutex_);
  EwmhReader reader(*queries_);
  std::vector<WindowInfo> out;
  const auto pids = x11::ClientPids::read(*queries_);
  for (XWindow window : reader.frontToBack()) {
    if (auto info = reader.read(window, pids)) out.push_back(std::move(*info));
  }
  return out;
}

std::optional<WindowInfo> X11Windows::window(WindowId id) {
  std::lock_guard lock(queryMutex_);
  return EwmhReader(*queries_).read(id, x11::ClientPids::read(*queries_));
}

std::vector<WindowInfo> X11Windows::windowsOf(std::int32_t pid) {
  std::lock_guard lock(queryMutex_);
  EwmhReader reader(*queries_);
  const auto pids = x11::ClientPids::read(*queries_);
  std::vector<WindowInfo> out;
  // A program's windows past the window manager count as its own: a resting app that
  // makes one of them stays hidden all the same.
  auto windows = reader.frontToBack();
  const auto overlays = reader.overlaysFrontToBack();
  windows.insert(windows.end(), overlays.begin(), overlays.end());
  for (XWindow window : windows) {
    const auto owner = reader.owner(window, pids);
    if (!owner || owner->pid != pid) continue;
    if (auto info = reader.read(window, pids)) out.push_back(std::move(*info));
  }
  return out;
}

std::vector<WindowInfo> X11Windows::overlays() {
  std::lock_guard lock(queryMutex_);
  EwmhReader reader(*queries_);
  const auto pids = x11::ClientPids::read(*queries_);
  std::vector<WindowInfo> out;
  for (XWindow window : reader.overlaysFrontToBack()) {
    if (auto info = reader.read(window, pids)) out.push_back(std::move(*info));
  }
  return out;
}

bool X11Windows::compositing() {
  std::lock_guard lock(queryMutex_);
  Display* display = queries_->display();
  const std::string selection = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
  return XGetSelectionOwner(display, queries_->atom(selection.c_str())) != None;
}

bool X11Windows::activate(WindowId id) {
  return sendToWindowManager(id, "_NET_ACTIVE_WINDOW", kFromPager, CurrentTime);
}

bool X11Windows::close(WindowId id) {
  return sendToWindowManager(id, "_NET_CLOSE_WINDOW", CurrentTime, kFromPager);
}

bool X11Windows::minimise(WindowId id) {
  std::lock_guard lock(queryMutex_);
  Display* display = queries_->display();
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, id, &attributes) == 0) return false;
  // No window manager keeps such a window: it goes off the screen at once.
  if (attributes.override_redirect != 0) {
    XUnmapWindow(display, id);
  } else if (XIconifyWindow(display, id, DefaultScreen(display)) == 0) {
    return false;
  }
  return queries_->sync() == 0;
}

bool X11Windows::plainBackground() {
  std::lock_guard lock(queryMutex_);
  Display* display = queries_->display();
  const Window root = DefaultRootWindow(display);
  XSetWindowBackground(display, root, BlackPixel(display, DefaultScreen(display)));
  XClearWindow(display, root);
  // The pixmaps stay the program's that made them; only our naming of them goes.
  for (const char* name : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"})
    XDeleteProperty(display, root, queries_->atom(name));
  return queries_->sync() == 0;
}

bool X11Windows::sendToWindowManager(WindowId id, const char* message, long first, long second) {
  std::lock_guard lock(queryMutex_);
  Display* display = queries_->display();
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, id, &attributes) == 0) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = id;
  event.xclient.message_type = queries_->atom(message);
  event.xclient.format = 32;
  event.xclient.data.l[0] = first;
  event.xclient.data.l[1] = second;
  XSendEvent(display, queries_->root(), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &event);
  return queries_->sync() == 0;
}

bool X11Windows::start(Executor& queue, EventHandler handler) {
  return watch_.start(options_, queue, std::move(handler));
}

void X11Windows::stop() { watch_.stop(); }

std::vector<Screen> X11Windows::screens() {
  std::lock_guard lock(queryMutex_);
  return x11::readScreens(*queries_);
}

}  // namespace platform::desktop
