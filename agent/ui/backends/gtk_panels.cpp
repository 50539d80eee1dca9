// How the GTK window host's windows stand among the desktop's: popups placed exactly,
// windows kept above full-screen ones (raised again when the desktop's stacking changes),
// keyboard grabs, ordering out and in, fades, and the screens' changes. It watches the root
// window's events through GDK, so no second connection to the display is needed.

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>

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
  // Moves and resizes the host did not ask for are told to the window's owner.
  static gboolean configured(GtkWidget*, GdkEventConfigure* e, gpointer data) {
    Window& w = of(data);
    const Rect now{static_cast<double>(e->x), static_cast<double>(e->y),
                   static_cast<double>(e->width), static_cast<double>(e->height)};
    if (now == w.told) return FALSE;
    w.told = now;
    if (w.spec.onFrameChange) w.spec.onFrameChange(now);
    return FALSE;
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
}

void GtkWindowHost::stopWatchingDesktop() {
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
