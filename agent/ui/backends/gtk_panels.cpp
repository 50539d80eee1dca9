// How the GTK window host's windows stand among the desktop's: popups placed exactly,
// windows kept above full-screen ones (raised again when the desktop's stacking changes),
// keyboard grabs, ordering out and in, fades, and the screens' changes. It watches the root
// window's events through GDK, so no second connection to the display is needed.

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "agent/ui/backends/internal/gtk_host_window.hpp"

// Xlib last: its macros (KeyPress, None, Bool) would clash with the names above.
#include <gdk/gdkx.h>
#undef KeyPress

namespace ui::backends {

namespace gtk {

SystemWindowId systemIdOf(GtkWidget* widget) {
  GdkWindow* window = widget ? gtk_widget_get_window(widget) : nullptr;
  return window ? static_cast<SystemWindowId>(gdk_x11_window_get_xid(window)) : 0;
}

std::uint32_t screenIdOf(GdkDisplay* display, GdkMonitor* monitor) {
  const char* name = gdk_monitor_get_model(monitor);
  return name ? static_cast<std::uint32_t>(gdk_x11_get_xatom_by_name_for_display(display, name))
              : 0;
}

}  // namespace gtk

// Another program can destroy a window of the host at any moment, and GTK may draw into it
// before it hears of that: the X server then refuses the drawing, and GDK's own handler ends
// the program on any refusal it did not expect. Refusals that name a window the host still
// shows, and those of the drawing that follows them, are passed over here (the window is made
// afresh or closed when its destruction is heard of); every other goes on to GDK. Xlib's
// handler takes no context, so the hosts it speaks for are listed here, main thread only.
class LostWindowErrors {
 public:
  static void add(Display* display, const GtkWindowHost* host) {
    auto& self = instance();
    if (self.hosts_.empty()) self.previous_ = XSetErrorHandler(&LostWindowErrors::handle);
    self.hosts_.push_back({display, host});
  }
  // A window another program destroyed: GTK's requests about it while it lets go of it are
  // refused too, after the host has forgotten it.
  static void lost(Display* display, SystemWindowId window) {
    auto& self = instance();
    self.lostWindows_.push_back({display, window});
    if (self.lostWindows_.size() > kLostKept) self.lostWindows_.erase(self.lostWindows_.begin());
  }
  static void remove(const GtkWindowHost* host) {
    auto& self = instance();
    std::erase_if(self.hosts_, [&](const auto& entry) { return entry.second == host; });
    if (self.hosts_.empty() && self.previous_ != nullptr) {
      XSetErrorHandler(self.previous_);
      self.previous_ = nullptr;
    }
  }

 private:
  // The requests of one frame drawn into a lost window, after the first refusal.
  static constexpr unsigned long kDrawingAfter = 256;
  static constexpr std::size_t kLostKept = 16;

  static LostWindowErrors& instance() {
    static LostWindowErrors errors;
    return errors;
  }
  static int handle(Display* display, XErrorEvent* error) {
    auto& self = instance();
    const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
    const auto named = std::pair{display, static_cast<SystemWindowId>(error->resourceid)};
    bool ours = gone && std::find(self.lostWindows_.begin(), self.lostWindows_.end(), named) !=
                            self.lostWindows_.end();
    for (const auto& [shown, host] : self.hosts_) {
      if (shown != display || !gone) continue;
      const auto ids = host->systemWindowIds();
      ours = ours || std::find(ids.begin(), ids.end(),
                               static_cast<SystemWindowId>(error->resourceid)) != ids.end();
    }
    if (ours) {
      self.lostDisplay_ = display;
      self.lostAt_ = error->serial;
      return 0;
    }
    if (self.lostDisplay_ == display && error->serial - self.lostAt_ <= kDrawingAfter) return 0;
    return self.previous_ != nullptr ? self.previous_(display, error) : 0;
  }

  std::vector<std::pair<Display*, const GtkWindowHost*>> hosts_;
  std::vector<std::pair<Display*, SystemWindowId>> lostWindows_;  // oldest first
  XErrorHandler previous_ = nullptr;
  Display* lostDisplay_ = nullptr;
  unsigned long lostAt_ = 0;
};

// A display connection another program cut (XKillClient) or a server gone: Xlib then calls its
// I/O error handler, GDK's, which ends the program. The hosts' owners are told first, so that
// the log says why. As Xlib's other handlers, it takes no context: the hosts are listed here.
class LostConnections {
 public:
  static void add(Display* display, const std::function<void()>* told) {
    auto& self = instance();
    if (self.told_.empty()) self.previous_ = XSetIOErrorHandler(&LostConnections::handle);
    self.told_.push_back({display, told});
  }
  static void remove(const std::function<void()>* told) {
    auto& self = instance();
    std::erase_if(self.told_, [&](const auto& entry) { return entry.second == told; });
    if (self.told_.empty() && self.previous_ != nullptr) {
      XSetIOErrorHandler(self.previous_);
      self.previous_ = nullptr;
    }
  }

 private:
  static LostConnections& instance() {
    static LostConnections connections;
    return connections;
  }
  static int handle(Display* display) {
    auto& self = instance();
    for (const auto& [shown, told] : self.told_)
      if (shown == display && *told) (*told)();
    return self.previous_ != nullptr ? self.previous_(display) : 0;
  }

  std::vector<std::pair<Display*, const std::function<void()>*>> told_;
  XIOErrorHandler previous_ = nullptr;
};

// GTK's and the X server's events about the desktop and about the standing of the host's
// windows; `data` is the host or a Window.
struct DesktopEvents {
  using Window = GtkWindowHost::Window;
  static Window& of(gpointer data) { return *static_cast<Window*>(data); }

  static gboolean mapped(GtkWidget*, GdkEvent*, gpointer data) {
    Window& w = of(data);
    if (w.spec.grabsKeyboard) w.host->grabKeyboard(w);
    if (w.spec.aboveFullScreen) w.host->raiseAboveFullScreen();
    return FALSE;
  }
  // Moves and resizes the host did not ask for are told to the window's owner, or undone
  // when the window holds its place.
  static gboolean configured(GtkWidget*, GdkEventConfigure* e, gpointer data) {
    Window& w = of(data);
    const Rect now{static_cast<double>(e->x), static_cast<double>(e->y),
                   static_cast<double>(e->width), static_cast<double>(e->height)};
    if (now == w.told) return FALSE;
    if (w.spec.holdsPlace) {
      w.host->restorePlace(w);
      return FALSE;
    }
    w.told = now;
    if (w.spec.onFrameChange) w.spec.onFrameChange(now);
    return FALSE;
  }
  static gboolean unmapped(GtkWidget*, GdkEvent*, gpointer data) {
    Window& w = of(data);
    if (!w.orderedOut) w.host->restorePlaceLater(w.id);
    return FALSE;
  }
  // Another program destroyed the window's display window (the host's own closes disconnect
  // first). GTK would destroy the widget the host still holds: a window that holds its
  // place is made afresh, any other is closed as if asked to.
  static gboolean destroyed(GtkWidget* widget, GdkEvent*, gpointer data) {
    Window& w = of(data);
    LostWindowErrors::lost(gdk_x11_display_get_xdisplay(w.host->display_), gtk::systemIdOf(widget));
    if (w.spec.holdsPlace) {
      w.host->restorePlaceLater(w.id);
    } else {
      const WindowId id = w.id;
      GtkWindowHost* host = w.host;
      InputEvents::windowEvent(w, WindowEvent::closed);
      host->close(id);
    }
    return TRUE;
  }
  static gboolean lookAtPlaces(gpointer data) {
    static_cast<GtkWindowHost*>(data)->lookAtPlaces();
    return G_SOURCE_CONTINUE;
  }
  static void monitorsChanged(GdkScreen*, gpointer data) {
    auto* host = static_cast<GtkWindowHost*>(data);
    if (host->screensChanged_) host->screensChanged_();
  }
  // The root window's events: another window mapped or restacked, or the work areas changed.
  static GdkFilterReturn root(GdkXEvent* xevent, GdkEvent*, gpointer data) {
    auto* host = static_cast<GtkWindowHost*>(data);
    const auto* e = static_cast<const XEvent*>(xevent);
    const auto ours = [&](::Window window) {
      const auto ids = host->systemWindowIds();
      return std::find(ids.begin(), ids.end(), static_cast<SystemWindowId>(window)) != ids.end();
    };
    if ((e->type == ConfigureNotify && !ours(e->xconfigure.window)) ||
        (e->type == MapNotify && !ours(e->xmap.window)))
      host->raiseAboveFullScreen();
    if (e->type == PropertyNotify &&
        e->xproperty.atom ==
            gdk_x11_get_xatom_by_name_for_display(host->display_, "_NET_WORKAREA") &&
        host->screensChanged_)
      host->screensChanged_();
    return GDK_FILTER_CONTINUE;
  }
};

void GtkWindowHost::prepareStanding(Window& w) {
  const WindowSpec& spec = w.spec;
  GtkWindow* window = GTK_WINDOW(w.window);
  w.told = w.frame;
  if (spec.kind != WindowKind::popup) {
    if (spec.allWorkspaces) gtk_window_stick(window);
    if (spec.aboveFullScreen) gtk_window_set_keep_above(window, TRUE);
  }
  if (!spec.activates) {
    gtk_window_set_accept_focus(window, FALSE);
    gtk_window_set_focus_on_map(window, FALSE);
  }
  g_signal_connect(w.window, "map-event", G_CALLBACK(DesktopEvents::mapped), &w);
  g_signal_connect(w.window, "configure-event", G_CALLBACK(DesktopEvents::configured), &w);
  g_signal_connect(w.window, "destroy-event", G_CALLBACK(DesktopEvents::destroyed), &w);
  if (spec.holdsPlace) {
    g_signal_connect(w.window, "unmap-event", G_CALLBACK(DesktopEvents::unmapped), &w);
    watchPlaces();
  }
}

void GtkWindowHost::watchPlaces() {
  if (placeLook_ == 0) placeLook_ = g_timeout_add(500, DesktopEvents::lookAtPlaces, this);
}

void GtkWindowHost::restorePlaceLater(WindowId id) {
  if (std::find(toRestore_.begin(), toRestore_.end(), id) == toRestore_.end())
    toRestore_.push_back(id);
  if (restoreSource_ != 0) return;
  restoreSource_ = g_idle_add(
      [](gpointer data) -> gboolean {
        auto* host = static_cast<GtkWindowHost*>(data);
        host->restoreSource_ = 0;
        for (const WindowId id : std::exchange(host->toRestore_, {})) {
          auto it = host->windows_.find(id);
          if (it != host->windows_.end() && !it->second->orderedOut)
            host->restorePlace(*it->second);
        }
        return G_SOURCE_REMOVE;
      },
      this);
}

void GtkWindowHost::restorePlace(Window& w) {
  GdkWindow* window = gtk_widget_get_window(w.window);
  if (window == nullptr || gdk_window_is_destroyed(window)) {
    rebuildDestroyed(w);
    return;
  }
  const Rect& at = w.told;
  gdk_window_move_resize(window, static_cast<int>(std::lround(at.x)),
                         static_cast<int>(std::lround(at.y)), gtk::pixels(at.width),
                         gtk::pixels(at.height));
  // Mapped again, it takes the keyboard back (DesktopEvents::mapped).
  gdk_window_show(window);
  raiseAboveFullScreen();
}

void GtkWindowHost::rebuildDestroyed(Window& w) {
  // The display let go of its grab with the window.
  w.grabbing = false;
  w.mapped = false;
  w.inputMethod.reset();
  gdk_x11_display_error_trap_push(display_);
  gtk_widget_hide(w.window);
  gtk_widget_unrealize(w.window);
  gdk_display_sync(display_);
  gdk_x11_display_error_trap_pop_ignored(display_);
  listenForInputMethod(w);
  GtkWindow* window = GTK_WINDOW(w.window);
  gtk_window_move(window, static_cast<int>(std::lround(w.told.x)),
                  static_cast<int>(std::lround(w.told.y)));
  gtk_window_resize(window, gtk::pixels(w.told.width), gtk::pixels(w.told.height));
  gtk_widget_show_all(w.window);
}

// What an event can miss (a lowering by another program tells the host nothing it can tell
// from its own restacking): each window that holds its place is shown, where it was put,
// with no other program's window above it.
void GtkWindowHost::lookAtPlaces() {
  std::vector<Window*> holding;
  for (auto& [id, w] : windows_)
    if (w->spec.holdsPlace && !w->orderedOut) holding.push_back(w.get());
  if (holding.empty()) {
    bool any = false;
    for (auto& [id, w] : windows_) any = any || w->spec.holdsPlace;
    if (!any && placeLook_ != 0) {
      g_source_remove(placeLook_);
      placeLook_ = 0;
    }
    return;
  }
  Display* x = gdk_x11_display_get_xdisplay(display_);
  const auto ours = systemWindowIds();
  const auto isOurs = [&](::Window window) {
    return std::find(ours.begin(), ours.end(), static_cast<SystemWindowId>(window)) != ours.end();
  };
  gdk_x11_display_error_trap_push(display_);
  // The root's children bottom to top, read once for every window that holds its place.
  std::vector<::Window> stacking;
  {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count) != 0)
      stacking.assign(children, children + count);
    if (children != nullptr) XFree(children);
  }
  bool lowered = false;
  for (Window* w : holding) {
    const SystemWindowId id = gtk::systemIdOf(w->window);
    const double scale = gtk_widget_get_scale_factor(w->window);
    XWindowAttributes attributes{};
    if (id == 0 || XGetWindowAttributes(x, id, &attributes) == 0 ||
        attributes.map_state != IsViewable ||
        Rect{attributes.x / scale, attributes.y / scale, attributes.width / scale,
             attributes.height / scale} != w->told) {
      restorePlaceLater(w->id);
      continue;
    }
    // Only windows kept above everything have a place on top to hold.
    if (!w->spec.aboveFullScreen) continue;
    bool above = false;
    for (std::size_t i = 0; i < stacking.size() && !lowered; ++i) {
      if (stacking[i] == id) {
        above = true;
        continue;
      }
      XWindowAttributes other{};
      if (above && !isOurs(stacking[i]) && XGetWindowAttributes(x, stacking[i], &other) != 0 &&
          other.map_state == IsViewable)
        lowered = true;
    }
  }
  gdk_x11_display_error_trap_pop_ignored(display_);
  if (lowered) raiseAboveFullScreen();
}

void GtkWindowHost::grabKeyboard(Window& w) {
  GdkWindow* window = gtk_widget_get_window(w.window);
  if (window == nullptr || !gdk_window_is_viewable(window)) return;
  GdkSeat* seat = gdk_display_get_default_seat(display_);
  w.grabbing = gdk_seat_grab(seat, window, GDK_SEAT_CAPABILITY_KEYBOARD, FALSE, nullptr, nullptr,
                             nullptr, nullptr) == GDK_GRAB_SUCCESS;
}

void GtkWindowHost::releaseKeyboard(Window& w) {
  if (!w.grabbing) return;
  w.grabbing = false;
  gdk_seat_ungrab(gdk_display_get_default_seat(display_));
  // Another cover still up takes the keyboard over.
  for (auto& [id, other] : windows_)
    if (other.get() != &w && other->spec.grabsKeyboard && !other->orderedOut) grabKeyboard(*other);
}

bool GtkWindowHost::pickUp(Window& w, Point inWindow, Point onDesktop) {
  if (!w.spec.movableByBackground) return false;
  w.content->refresh();
  if (!w.drag.begin(w.content->host(), inWindow, onDesktop, w.frame.origin())) return false;
  if (w.spec.kind != WindowKind::popup) {
    // The window manager moves its windows (and tells of it in configure events).
    w.drag.end();
    gtk_window_begin_move_drag(GTK_WINDOW(w.window), 1, static_cast<int>(onDesktop.x),
                               static_cast<int>(onDesktop.y), GDK_CURRENT_TIME);
  }
  return true;
}

bool GtkWindowHost::carry(Window& w, Point onDesktop) {
  const std::optional<Point> origin = w.drag.move(onDesktop);
  if (!origin) return false;
  w.frame.x = origin->x;
  w.frame.y = origin->y;
  w.told = w.frame;
  gtk_window_move(GTK_WINDOW(w.window), static_cast<int>(std::lround(origin->x)),
                  static_cast<int>(std::lround(origin->y)));
  if (w.spec.onFrameChange) w.spec.onFrameChange(w.frame);
  return true;
}

bool GtkWindowHost::putDown(Window& w) {
  if (!w.drag.active()) return false;
  w.drag.end();
  return true;
}

void GtkWindowHost::raiseAboveFullScreen() {
  std::vector<Window*> kept;
  for (auto& [id, w] : windows_)
    if (w->spec.aboveFullScreen && !w->orderedOut) kept.push_back(w.get());
  if (kept.empty()) return;
  std::stable_sort(kept.begin(), kept.end(),
                   [](const Window* a, const Window* b) { return a->spec.level < b->spec.level; });
  for (Window* w : kept)
    if (GdkWindow* window = gtk_widget_get_window(w->window)) gdk_window_raise(window);
  // Menus and popovers opened from them stay on top.
  for (const auto& p : popups_)
    if (GdkWindow* window = gtk_widget_get_window(p->window)) gdk_window_raise(window);
}

void GtkWindowHost::watchDesktop() {
  GdkScreen* screen = gdk_display_get_default_screen(display_);
  monitorsChangedHandler_ = g_signal_connect(screen, "monitors-changed",
                                             G_CALLBACK(DesktopEvents::monitorsChanged), this);
  GdkWindow* root = gdk_screen_get_root_window(screen);
  gdk_window_set_events(root, GdkEventMask(gdk_window_get_events(root) | GDK_SUBSTRUCTURE_MASK |
                                           GDK_PROPERTY_CHANGE_MASK));
  gdk_window_add_filter(root, DesktopEvents::root, this);
  LostWindowErrors::add(gdk_x11_display_get_xdisplay(display_), this);
  LostConnections::add(gdk_x11_display_get_xdisplay(display_), &connectionLost_);
}

void GtkWindowHost::onConnectionLost(std::function<void()> handler) {
  connectionLost_ = std::move(handler);
}

void GtkWindowHost::stopWatchingDesktop() {
  LostWindowErrors::remove(this);
  LostConnections::remove(&connectionLost_);
  GdkScreen* screen = gdk_display_get_default_screen(display_);
  gdk_window_remove_filter(gdk_screen_get_root_window(screen), DesktopEvents::root, this);
  if (monitorsChangedHandler_ != 0) g_signal_handler_disconnect(screen, monitorsChangedHandler_);
  monitorsChangedHandler_ = 0;
}

void GtkWindowHost::orderOut(WindowId id) {
  auto it = windows_.find(id);
  if (it == windows_.end() || it->second->orderedOut) return;
  Window& w = *it->second;
  w.orderedOut = true;
  closePopupsOf(id);
  releaseKeyboard(w);
  gtk_widget_hide(w.window);
  if (key_ == id) key_.reset();
}

void GtkWindowHost::orderFront(WindowId id) {
  auto it = windows_.find(id);
  if (it == windows_.end()) return;
  Window& w = *it->second;
  w.orderedOut = false;
  gtk_window_set_focus_on_map(GTK_WINDOW(w.window), FALSE);
  gtk_widget_show(w.window);
  if (GdkWindow* window = gtk_widget_get_window(w.window)) gdk_window_raise(window);
}

bool GtkWindowHost::isVisible(WindowId id) const {
  auto it = windows_.find(id);
  return it != windows_.end() && !it->second->orderedOut;
}

void GtkWindowHost::setAlpha(WindowId id, double alpha) {
  auto it = windows_.find(id);
  if (it != windows_.end()) gtk_widget_set_opacity(it->second->window, std::clamp(alpha, 0.0, 1.0));
}

void GtkWindowHost::onScreensChanged(std::function<void()> handler) {
  screensChanged_ = std::move(handler);
}

std::vector<SystemWindowId> GtkWindowHost::systemWindowIds() const {
  std::vector<SystemWindowId> ids;
  const auto add = [&](GtkWidget* widget) {
    if (const SystemWindowId id = gtk::systemIdOf(widget); id != 0) ids.push_back(id);
  };
  for (const auto& [id, w] : windows_) {
    add(w->window);
    for (const auto& [sheetId, s] : w->sheets) add(s->window);
  }
  for (const auto& p : popups_) add(p->window);
  return ids;
}

}  // namespace ui::backends
