// Context menus, popovers and tooltips of the GTK window host: small popup windows over the
// window whose views present them, each with views of its own.

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>

#include "agent/ui/backends/internal/gtk_host_window.hpp"
#include "agent/ui/popup_placement.hpp"
#include "agent/ui/popup_views.hpp"

namespace ui::backends {

// The whole list is built anew for each change of highlight, since the rows take `lit` as it is
// now. Both callbacks keep a pointer to this Popup, which works because popups_ holds Popups by
// pointer and they stay put while the list grows.
View GtkWindowHost::Popup::menuView() {
  return menuList(
      items, lit,
      [this](std::size_t i) {
        // A dismissed popup keeps its views until the next syncPresentations, so a late second
        // choice could still get here and queue another item.
        if (dismissed) return;
        // Queued rather than run: the action waits for runChosen in the next pump, when this
        // popup's event is over.
        host->chosen_.push_back(items[i]);
        host->dismissPopup(*this);
      },
      [this](std::optional<std::size_t> i) {
        lit = i;
        content->host().setRoot(menuView());
      });
}

// Turns off the presenter's flag as well as the window. With the flag left on, the next
// syncPresentations would find the popover still presented and open it again. Menus have no flag,
// so for them this is just a dismissal.
void GtkWindowHost::Popup::cancel() {
  if (shown) shown->set(false);
  host->dismissPopup(*this);
}

namespace {

// The visible frame of the screen holding `p` (the main screen's when none does).
Rect visibleAt(const std::vector<Screen>& screens, Point p) {
  for (const Screen& s : screens)
    if (s.frame.contains(p)) return s.visibleFrame;
  return screenFor(screens, 0).visibleFrame;
}

// Rounds up so that fitted content is not cut: 120.2 by 30 becomes 121 by 30, where rounding to
// the nearest point would lose the last 0.2.
Size wholePoints(Size s) { return {std::ceil(s.width), std::ceil(s.height)}; }

}  // namespace

// GTK's signal handlers of a popup's window; `data` is the Popup. A dismissed popup takes no
// more input: its window goes on the next pump.
struct PopupEvents {
  using Popup = GtkWindowHost::Popup;
  static Popup& of(gpointer data) { return *static_cast<Popup*>(data); }
  static double now(Popup& p) { return p.host->options_.clock->now(); }

  static gboolean draw(GtkWidget*, cairo_t* cr, gpointer data) {
    Popup& p = of(data);
    p.host->drawPopup(p, cr);
    return TRUE;
  }
  static gboolean tick(GtkWidget* area, GdkFrameClock*, gpointer data) {
    Popup& p = of(data);
    if (!p.dismissed && p.content->needsFrame(now(p))) gtk_widget_queue_draw(area);
    return G_SOURCE_CONTINUE;
  }
  // Menus and popovers take the pointer and the keyboard once they are on screen, so that a
  // click anywhere else comes to them (and closes them) and keys reach them.
  static gboolean map(GtkWidget*, GdkEvent*, gpointer data) {
    Popup& p = of(data);
    if (p.dismissed || p.kind == GtkWindowHost::PopupKind::tooltip) return FALSE;
    GdkSeat* seat = gdk_display_get_default_seat(p.host->display_);
    // With owner events off, GDK reports the pointer to the area's window in its own coordinates
    // wherever it is, which is what lets outside() tell a click elsewhere. A refused grab leaves
    // p.grab null and the popup stays open without it.
    if (gdk_seat_grab(seat, gtk_widget_get_window(p.area), GDK_SEAT_CAPABILITY_ALL, FALSE, nullptr,
                      nullptr, nullptr, nullptr) == GDK_GRAB_SUCCESS)
      p.grab = seat;
    return FALSE;
  }
  static bool outside(Popup& p, double x, double y) {
    // The far edges count as outside: in a popup 200 wide, x = 199.5 is inside and x = 200 is not.
    return x < 0 || y < 0 || x >= p.frame.width || y >= p.frame.height;
  }
  static gboolean buttonPress(GtkWidget*, GdkEventButton* e, gpointer data) {
    Popup& p = of(data);
    if (p.dismissed || e->type != GDK_BUTTON_PRESS) return TRUE;
    if (outside(p, e->x, e->y)) {
      p.cancel();
      return TRUE;
    }
    if (e->button == 1) p.content->input().pointerDown({e->x, e->y}, now(p));
    gtk_widget_queue_draw(p.area);
    return TRUE;
  }
  static gboolean buttonRelease(GtkWidget*, GdkEventButton* e, gpointer data) {
    Popup& p = of(data);
    if (p.dismissed || e->button != 1) return TRUE;
    p.content->input().pointerUp({e->x, e->y}, now(p));
    // The release may have chosen an item and dismissed the popup, so the flag is read again. `p`
    // itself is still alive, as dismissal hides the window and leaves the Popup in popups_.
    if (!p.dismissed) gtk_widget_queue_draw(p.area);
    return TRUE;
  }
  static gboolean motion(GtkWidget*, GdkEventMotion* e, gpointer data) {
    Popup& p = of(data);
    if (p.dismissed) return TRUE;
    if (outside(p, e->x, e->y))
      p.content->input().pointerExit();
    else
      p.content->input().pointerMove({e->x, e->y}, now(p));
    gtk_widget_queue_draw(p.area);
    return TRUE;
  }
  static gboolean keyPress(GtkWidget*, GdkEventKey* e, gpointer data) {
    Popup& p = of(data);
    if (p.dismissed) return TRUE;
    const KeyPress press = gtk::keyPressOf(e);
    // A menu's keys are handled here and not by its views. A popover's views and the shortcuts are
    // offered the key first, and an exit key closes it when neither takes it.
    if (p.kind == GtkWindowHost::PopupKind::menu)
      menuKey(p, press);
    else if (!p.content->key(press, p.host->shortcuts_) && isExitCommand(press))
      p.cancel();
    if (!p.dismissed) gtk_widget_queue_draw(p.area);
    return TRUE;
  }
  // The arrows move the highlight, Return and space choose it, Escape closes the menu.
  static void menuKey(Popup& p, const KeyPress& press) {
    if (press.key == "ArrowDown" || press.key == "ArrowUp") {
      p.lit = stepHighlight(p.lit, press.key == "ArrowDown" ? 1 : -1, p.items.size());
      p.content->host().setRoot(p.menuView());
    } else if ((press.key == "Return" || press.key == " ") && p.lit) {
      p.host->chosen_.push_back(p.items[*p.lit]);
      p.host->dismissPopup(p);
    } else if (isExitCommand(press)) {
      p.cancel();
    }
  }
};

// Takes over a Popup whose content is ready and gives it a window at `frame`, in screen points.
// The parent must be in windows_, or at() throws.
void GtkWindowHost::openPopup(std::unique_ptr<Popup> owned, Rect frame) {
  Popup& p = *owned;
  Window& parent = *windows_.at(p.parent);
  p.frame = frame;
  p.content->host().setSize(frame.size());
  p.window = gtk_window_new(GTK_WINDOW_POPUP);
  GtkWindow* window = GTK_WINDOW(p.window);
  gtk_window_set_screen(window, gdk_display_get_default_screen(display_));
  gtk_window_set_transient_for(window, GTK_WINDOW(parent.window));
  gtk_window_set_type_hint(window, p.kind == PopupKind::menu ? GDK_WINDOW_TYPE_HINT_POPUP_MENU
                                   : p.kind == PopupKind::tooltip
                                       ? GDK_WINDOW_TYPE_HINT_TOOLTIP
                                       : GDK_WINDOW_TYPE_HINT_DROPDOWN_MENU);
  gtk_window_set_default_size(window, gtk::pixels(frame.width), gtk::pixels(frame.height));
  gtk_window_move(window, static_cast<int>(std::lround(frame.x)),
                  static_cast<int>(std::lround(frame.y)));
  p.area = gtk::addCanvas(p.window, GDK_LEAVE_NOTIFY_MASK);
  gpointer data = &p;
  g_signal_connect(p.area, "draw", G_CALLBACK(PopupEvents::draw), data);
  g_signal_connect(p.area, "button-press-event", G_CALLBACK(PopupEvents::buttonPress), data);
  g_signal_connect(p.area, "button-release-event", G_CALLBACK(PopupEvents::buttonRelease), data);
  g_signal_connect(p.area, "motion-notify-event", G_CALLBACK(PopupEvents::motion), data);
  g_signal_connect(p.window, "map-event", G_CALLBACK(PopupEvents::map), data);
  g_signal_connect(p.window, "key-press-event", G_CALLBACK(PopupEvents::keyPress), data);
  gtk_widget_add_tick_callback(p.area, PopupEvents::tick, data, nullptr);
  popups_.push_back(std::move(owned));
  gtk_widget_show_all(p.window);
}

// Hides the popup and marks it, no more, because the call often comes from inside a handler of the
// same window. The widget and the Popup go in syncPresentations. A second call does nothing.
void GtkWindowHost::dismissPopup(Popup& p) {
  if (p.dismissed) return;
  p.dismissed = true;
  if (p.grab != nullptr) gdk_seat_ungrab(p.grab);
  p.grab = nullptr;
  gtk_widget_hide(p.window);
  // A cover that held the keyboard before the menu took it takes it back.
  for (auto& [id, w] : windows_)
    if (w->grabbing) grabKeyboard(*w);
}

// Handlers are cut first, so that nothing raised while the window is torn down reaches a Popup
// about to be freed. The caller takes it out of popups_ afterwards.
void GtkWindowHost::destroyPopup(Popup& p) {
  if (p.grab != nullptr) gdk_seat_ungrab(p.grab);
  g_signal_handlers_disconnect_by_data(p.area, &p);
  g_signal_handlers_disconnect_by_data(p.window, &p);
  gtk_widget_destroy(p.window);
}

void GtkWindowHost::closePopupsOf(WindowId id) {
  std::erase_if(popups_, [&](const std::unique_ptr<Popup>& p) {
    if (p->parent != id) return false;
    destroyPopup(*p);
    return true;
  });
}

void GtkWindowHost::runChosen() {
  // The queue is emptied before the first action runs, so an item chosen during an action goes to
  // a fresh list for a later call and cannot disturb this loop.
  for (const MenuItem& item : std::exchange(chosen_, {})) InputRouter::choose(item);
}

void GtkWindowHost::drawPopup(Popup& p, void* cairo) {
  if (p.dismissed) return;
  gtk::paint(p.frames, renderer_, p.content->frame(options_.clock->now()), p.frame.size(), p.area,
             gtk::windowBackground(p.content->host().environment().colorScheme), cairo);
  ++framesDrawn_;
}

// Brings the popups of one window in line with its views, once a pump: dismissed ones are freed,
// then menus, popovers and tooltips are opened, moved or removed. It must run outside the popups'
// own handlers, since it destroys their windows.
void GtkWindowHost::syncPresentations(Window& w) {
  // Popups closed by their own events go now that those events are done with them.
  std::erase_if(popups_, [&](const std::unique_ptr<Popup>& p) {
    if (p->parent != w.id || !p->dismissed) return false;
    destroyPopup(*p);
    return true;
  });
  // Read from the display only when a popup is placed: a pump without one asks nothing.
  const auto visible = [this](Point p) { return visibleAt(screens(), p); };
  const auto newPopup = [&](PopupKind kind, View root) {
    auto p = std::make_unique<Popup>();
    p->host = this;
    p->parent = w.id;
    p->kind = kind;
    HostOptions o = options_;
    o.environment = w.content->host().environment();
    // No size yet: the content is measured by fitted() first, and openPopup gives it the size of
    // the resulting frame.
    o.size = {0, 0};
    p->content = std::make_unique<WindowContent>(std::move(root), o);
    return p;
  };
  const auto fitted = [](Popup& p) { return wholePoints(p.content->host().fittedSize()); };
  const auto find = [&](PopupKind kind, std::size_t index) -> Popup* {
    for (auto& p : popups_)
      if (p->parent == w.id && p->kind == kind && p->index == index && !p->dismissed)
        return p.get();
    return nullptr;
  };

  // The newest context menu, at the pointer; it closes the menus and popovers open before.
  auto menus = w.content->input().takeMenus();
  // If several menus were asked for since the last pump, the last one counts; when that one has no
  // items, nothing opens and what is open stays.
  if (!menus.empty() && !menus.back().items.empty()) {
    for (auto& p : popups_)
      if (p->kind != PopupKind::tooltip) dismissPopup(*p);
    auto p = newPopup(PopupKind::menu, View());
    p->items = std::move(menus.back().items);
    p->content->host().setRoot(p->menuView());
    // From window to screen points: a press at (20, 30) in a window at (100, 50) gives (120, 80).
    const Point at{w.frame.x + menus.back().at.x, w.frame.y + menus.back().at.y};
    const Rect frame = placeMenu(at, fitted(*p), visible(at));
    openPopup(std::move(p), frame);
  }

  // Popovers, matched to the views' by their order: below their anchor, rebuilt when the
  // presenter's views change, gone when the views stop presenting them.
  std::vector<Presentation> shown;
  for (Presentation& p : w.content->host().presentations())
    if (p.kind == PresentationKind::popover) shown.push_back(std::move(p));
  std::erase_if(popups_, [&](const std::unique_ptr<Popup>& p) {
    if (p->parent != w.id || p->kind != PopupKind::popover || p->index < shown.size()) return false;
    destroyPopup(*p);
    return true;
  });
  const std::uint64_t updates = w.content->host().updates();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Rect anchor = shown[i].anchor.offsetBy(w.frame.x, w.frame.y);
    Popup* open = find(PopupKind::popover, i);
    if (open != nullptr) {
      // The update count tells whether the presenter's views changed since the popover was built;
      // without this test its content would be rebuilt on every pump.
      if (open->parentUpdates != updates) {
        open->parentUpdates = updates;
        open->content->host().setRoot(popoverPlate(shown[i].content));
        gtk_widget_queue_draw(open->area);
      }
      if (open->anchor != anchor) {
        open->anchor = anchor;
        open->frame = placeBelow(anchor, open->frame.size(), visible(anchor.origin()));
        gtk_window_move(GTK_WINDOW(open->window), static_cast<int>(std::lround(open->frame.x)),
                        static_cast<int>(std::lround(open->frame.y)));
      }
      continue;
    }
    auto p = newPopup(PopupKind::popover, popoverPlate(shown[i].content));
    p->index = i;
    p->shown = shown[i].isPresented;
    p->anchor = anchor;
    p->parentUpdates = updates;
    const Rect frame = placeBelow(anchor, fitted(*p), visible(anchor.origin()));
    openPopup(std::move(p), frame);
  }

  // The tooltip of the view the pointer rests on, once it has rested long enough.
  w.content->input().tick(options_.clock->now());
  const std::optional<Tooltip>& tip = w.content->input().tooltip();
  std::erase_if(popups_, [&](const std::unique_ptr<Popup>& p) {
    // A tooltip stays while both its text and its view's frame match, so a resting pointer does
    // not make it close and reopen.
    if (p->parent != w.id || p->kind != PopupKind::tooltip ||
        (tip && p->tip->text == tip->text && p->tip->frame == tip->frame))
      return false;
    destroyPopup(*p);
    return true;
  });
  if (tip && find(PopupKind::tooltip, 0) == nullptr) {
    auto p = newPopup(PopupKind::tooltip, tooltipLabel(tip->text));
    p->tip = tip;
    const Rect anchor = tip->frame.offsetBy(w.frame.x, w.frame.y);
    const Rect frame = placeBelow(anchor, fitted(*p), visible(anchor.origin()), 4);
    openPopup(std::move(p), frame);
  }
}

std::vector<GtkWindowHost::PopupFrame> GtkWindowHost::popupFrames() const {
  std::vector<PopupFrame> out;
  // Dismissed popups stay in the list until the next sync but are no longer on screen, so they are
  // left out.
  for (const auto& p : popups_)
    if (!p->dismissed) out.push_back({p->kind, p->frame});
  return out;
}

}  // namespace ui::backends
