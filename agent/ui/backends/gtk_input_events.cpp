/*
 * Turns GTK's drag, key, grab, wheel and window events into calls on a window's InputRouter, then
 * queues a redraw where the views may have changed. A drop takes several signals: dragMotion
 * answers whether it would be taken, dragDrop picks one format and asks for its data, and
 * dragReceived hands over the items and finishes the drag. What must last between events, such as
 * the keys held, the drop point and the running magnification, lives in the window's input state.
 * Losing focus or a grab resets the parts of it whose ending event may go elsewhere.
 */
#include "agent/ui/backends/internal/gtk_input_events.hpp"

#include <string>
#include <utility>
#include <vector>

#include "agent/ui/backends/internal/gtk_host_window.hpp"

namespace ui::backends {

namespace {

// Where an area keeps its DropTarget.
constexpr const char* kDropTargetKey = "marvane-drops";
// What a drop may bring, in the order a drop asks for it: files first.
constexpr const char* kDropUriTarget = "text/uri-list";
const char* const kDropImageTargets[] = {"image/png", "image/jpeg", "image/gif", "image/webp",
                                         "image/bmp"};

bool isDropImageTarget(const std::string& name) {
  for (const char* t : kDropImageTargets)
    if (name == t) return true;
  return false;
}

// The targets a drag from elsewhere offers, as their names.
std::vector<std::string> offeredTargets(GdkDragContext* context) {
  std::vector<std::string> names;
  for (GList* t = gdk_drag_context_list_targets(context); t != nullptr; t = t->next) {
    gchar* name = gdk_atom_name(GDK_POINTER_TO_ATOM(t->data));
    names.emplace_back(name);
    g_free(name);
  }
  return names;
}

// A kind appears once for each target that matches, so an offer of text/uri-list, image/png and
// image/jpeg gives file, image, image. Other targets add nothing.
std::vector<DropKind> offeredKinds(GdkDragContext* context) {
  std::vector<DropKind> kinds;
  for (const std::string& t : offeredTargets(context)) {
    if (t == kDropUriTarget) kinds.push_back(DropKind::file);
    if (isDropImageTarget(t)) kinds.push_back(DropKind::image);
  }
  return kinds;
}

// The items of a drop's data: the local files of a URI list, or one image.
std::vector<DroppedItem> droppedItems(GtkSelectionData* data) {
  std::vector<DroppedItem> items;
  gchar* type = gdk_atom_name(gtk_selection_data_get_data_type(data));
  const std::string target = type ? type : "";
  g_free(type);
  if (target == kDropUriTarget) {
    gchar** uris = gtk_selection_data_get_uris(data);
    // A URI that names no local file, such as a web address, converts to null and is skipped, so
    // the list may end up empty.
    for (gchar** u = uris; u != nullptr && *u != nullptr; ++u)
      if (gchar* path = g_filename_from_uri(*u, nullptr, nullptr)) {
        items.push_back({.kind = DropKind::file, .path = path});
        g_free(path);
      }
    g_strfreev(uris);
  } else if (isDropImageTarget(target)) {
    const gint length = gtk_selection_data_get_length(data);
    const guchar* bytes = gtk_selection_data_get_data(data);
    if (length > 0 && bytes != nullptr)
      items.push_back({.kind = DropKind::image,
                       .mimeType = target,
                       .bytes = std::string(reinterpret_cast<const char*>(bytes),
                                            static_cast<std::size_t>(length))});
  }
  return items;
}

}  // namespace

gboolean InputEvents::dragMotion(GtkWidget* area, GdkDragContext* context, gint x, gint y,
                                 guint time, gpointer data) {
  InputRouter* router = static_cast<DropTarget*>(data)->router();
  const bool takes =
      router != nullptr &&
      router->dropMove({static_cast<double>(x), static_cast<double>(y)}, offeredKinds(context));
  // With no default handling set on the area, GTK leaves this answer to us; an action of 0 tells
  // the source that a drop here would be refused.
  gdk_drag_status(context, takes ? GDK_ACTION_COPY : GdkDragAction(0), time);
  gtk_widget_queue_draw(area);
  return TRUE;
}
void InputEvents::dragLeave(GtkWidget* area, GdkDragContext*, guint, gpointer data) {
  if (InputRouter* router = static_cast<DropTarget*>(data)->router()) router->dropExit();
  gtk_widget_queue_draw(area);
}
gboolean InputEvents::dragDrop(GtkWidget* area, GdkDragContext* context, gint x, gint y, guint time,
                               gpointer data) {
  const std::vector<std::string> offered = offeredTargets(context);
  std::string wanted;
  // A URI list wins wherever it stands in the offer; failing that, the first known image type in
  // the source's order is taken. An offer of image/png then text/uri-list therefore asks for the
  // files.
  for (const std::string& t : offered)
    if (t == kDropUriTarget) wanted = t;
  for (const std::string& t : offered)
    if (wanted.empty() && isDropImageTarget(t)) wanted = t;
  if (wanted.empty()) {
    // The source waits for an answer, so a drop with nothing usable is still finished, as a
    // failure.
    gtk_drag_finish(context, FALSE, FALSE, time);
    return TRUE;
  }
  // The data arrives in a later signal, so the point is kept for dragReceived, which ignores the
  // coordinates it is given.
  static_cast<DropTarget*>(data)->input->dropAt = {static_cast<double>(x), static_cast<double>(y)};
  gtk_drag_get_data(area, context, gdk_atom_intern(wanted.c_str(), FALSE), time);
  return TRUE;
}
void InputEvents::dragReceived(GtkWidget* area, GdkDragContext* context, gint, gint,
                               GtkSelectionData* selection, guint, guint time, gpointer data) {
  const DropTarget& target = *static_cast<DropTarget*>(data);
  InputRouter* router = target.router();
  const std::vector<DroppedItem> items = droppedItems(selection);
  const bool taken =
      router != nullptr && !items.empty() && router->drop(target.input->dropAt, items);
  // The second flag would ask the source to delete its data; it stays FALSE because drops are
  // copies.
  gtk_drag_finish(context, taken ? TRUE : FALSE, FALSE, time);
  gtk_widget_queue_draw(area);
}

void InputEvents::listenForDrops(GtkWidget* area, DropTarget target) {
  // The area owns this object and frees it when it is finalised or the key is set again. The four
  // handlers share the pointer, so call stopDrops before listening again on the same area.
  auto* owned = new DropTarget(std::move(target));
  g_object_set_data_full(G_OBJECT(area), kDropTargetKey, owned,
                         [](gpointer p) { delete static_cast<DropTarget*>(p); });
  std::vector<GtkTargetEntry> targets{{const_cast<gchar*>(kDropUriTarget), 0, 0}};
  for (const char* t : kDropImageTargets) targets.push_back({const_cast<gchar*>(t), 0, 0});
  // No default behaviour is asked for, which is why the handlers set the drag status, request the
  // data and finish the drag themselves.
  gtk_drag_dest_set(area, GtkDestDefaults(0), targets.data(), static_cast<gint>(targets.size()),
                    GDK_ACTION_COPY);
  g_signal_connect(area, "drag-motion", G_CALLBACK(dragMotion), owned);
  g_signal_connect(area, "drag-leave", G_CALLBACK(dragLeave), owned);
  g_signal_connect(area, "drag-drop", G_CALLBACK(dragDrop), owned);
  g_signal_connect(area, "drag-data-received", G_CALLBACK(dragReceived), owned);
}

// Finds the handlers by the pointer they were connected with. The DropTarget itself stays with the
// area.
void InputEvents::stopDrops(GtkWidget* area) {
  if (area == nullptr) return;
  if (gpointer target = g_object_get_data(G_OBJECT(area), kDropTargetKey))
    g_signal_handlers_disconnect_by_data(area, target);
}

gboolean InputEvents::keyReleased(GtkWidget*, GdkEventKey* e, gpointer data) {
  GtkWindowHost::Window& w = (*static_cast<GtkWindowHost::Window*>(data));
  // Keys are tracked by hardware code because the keyval can change between press and release, as
  // when Shift is let go first.
  w.input.keysDown.erase(e->hardware_keycode);
  if (e->keyval == GDK_KEY_Control_L || e->keyval == GDK_KEY_Control_R) endMagnifying(w);
  KeyPress press = gtk::keyPressOf(e);
  press.phase = KeyPhase::up;
  const bool taken = w.content->input().key(press);
  if (taken) gtk_widget_queue_draw(w.area);
  return taken ? TRUE : FALSE;
}

// The pointer or keyboard grab of a press went to another window: the press is over.
gboolean InputEvents::grabBroken(GtkWidget* area, GdkEvent*, gpointer data) {
  GtkWindowHost::Window& w = (*static_cast<GtkWindowHost::Window*>(data));
  w.content->input().cancelPress();
  w.input.secondaryPress = false;
  showPointerStyle(w);
  gtk_widget_queue_draw(area);
  return FALSE;
}

void InputEvents::connect(GtkWindowHost::Window& w) {
  gpointer data = &w;
  g_signal_connect(w.window, "key-release-event", G_CALLBACK(keyReleased), data);
  g_signal_connect(w.area, "grab-broken-event", G_CALLBACK(grabBroken), data);
  listenForDrops(w.area, {.router = [&w] { return &w.content->input(); }, .input = &w.input});
}

KeyPhase InputEvents::pressPhase(GtkWindowHost::Window& w, GdkEventKey* e) {
  // GTK repeats the press event while a key is held. The first insert of a code succeeds and gives
  // down; later ones find it there and give repeat, until keyReleased or a window event removes
  // it.
  return w.input.keysDown.insert(e->hardware_keycode).second ? KeyPhase::down : KeyPhase::repeat;
}

void InputEvents::showPointerStyle(GtkWindowHost::Window& w) {
  showPointerStyle(w.area, w.input, w.content->input().pointerStyle());
}

void InputEvents::showPointerStyle(GtkWidget* area, GtkInputState& input, PointerStyle style) {
  GdkWindow* window = area ? gtk_widget_get_window(area) : nullptr;
  // Returns before the style is recorded, so one asked for before the area is realised is applied
  // by a later call.
  if (window == nullptr) return;
  if (input.shown == style) return;
  input.shown = style;
  // A theme without the name leaves the window's own cursor.
  GdkCursor* cursor = gdk_cursor_new_from_name(gdk_window_get_display(window), cursorName(style));
  gdk_window_set_cursor(window, cursor);
  // The window keeps its own reference to the cursor.
  if (cursor != nullptr) g_object_unref(cursor);
}

bool InputEvents::magnifyWheel(GtkWindowHost::Window& w, GdkEventScroll* e) {
  if ((e->state & GDK_CONTROL_MASK) == 0) {
    // A wheel turn without Control also closes a gesture whose Control release went unseen.
    endMagnifying(w);
    return false;
  }
  double steps = 0;
  if (e->direction == GDK_SCROLL_SMOOTH) {
    double dx = 0;
    gdk_event_get_scroll_deltas(reinterpret_cast<GdkEvent*>(e), &dx, &steps);
  } else if (e->direction == GDK_SCROLL_UP || e->direction == GDK_SCROLL_DOWN) {
    steps = e->direction == GDK_SCROLL_UP ? -1 : 1;
  } else {
    return false;
  }
  const Point at{e->x, e->y};
  const bool began = !w.input.magnification;
  // The router gets the total since the gesture began, not the step: two events with a factor of
  // 1.1 report 1.1, then 1.21. An empty value means no gesture is open, so the first event counts
  // from 1.
  w.input.magnification = w.input.magnification.value_or(1) * wheelMagnification(steps);
  w.content->input().magnify(at, *w.input.magnification,
                             began ? GesturePhase::began : GesturePhase::changed);
  gtk_widget_queue_draw(w.area);
  return true;
}

void InputEvents::endMagnifying(GtkWindowHost::Window& w) {
  if (!w.input.magnification) return;
  const double m = *w.input.magnification;
  // Reset before the router is called, so a nested call finds no open gesture and the end is
  // reported once.
  w.input.magnification.reset();
  w.content->input().magnify(w.content->input().pointerLocation().value_or(Point{}), m,
                             GesturePhase::ended);
  if (w.area) gtk_widget_queue_draw(w.area);
}

void InputEvents::windowEvent(GtkWindowHost::Window& w, WindowEvent event) {
  // Once the window loses focus, key and button releases may go elsewhere, so held keys and
  // gestures are dropped here. A resize leaves them alone, since the user may still be holding
  // them.
  if (event != WindowEvent::resized) {
    w.input.keysDown.clear();
    w.input.secondaryPress = false;
    endMagnifying(w);
  }
  w.content->input().windowEvent(event);
  if (w.area) gtk_widget_queue_draw(w.area);
  if (event != WindowEvent::focusLost) return;
  GtkWindowHost& host = *w.host;
  // One pending check is enough for several focus losses in a row.
  if (host.inactiveCheck_ != 0) return;
  // Focus moving between the application's windows leaves one before it reaches the next.
  host.inactiveCheck_ = g_idle_add(checkApplicationActive, &host);
}

gboolean InputEvents::checkApplicationActive(gpointer data) {
  auto& host = *static_cast<GtkWindowHost*>(data);
  host.inactiveCheck_ = 0;
  bool active = false;
  for (const auto& [id, window] : host.windows_) {
    active = active || gtk_window_is_active(GTK_WINDOW(window->window));
    for (const auto& [sheetId, sheet] : window->sheets)
      active = active || gtk_window_is_active(GTK_WINDOW(sheet->window));
  }
  // The sheets count as active windows too, so moving focus from a window to its sheet does not
  // report the application as inactive.
  if (!active)
    for (const auto& [id, window] : host.windows_)
      window->content->input().windowEvent(WindowEvent::applicationInactive);
  return G_SOURCE_REMOVE;
}

void InputEvents::allocated(GtkWindowHost::Window& w, Size size) {
  // The first allocation has nothing to compare with and reports no resize. Widths of 800, 800 and
  // 900 at one height give a single resized event, at the third.
  const std::optional<Size> before = std::exchange(w.input.allocated, size);
  if (before && *before != size) windowEvent(w, WindowEvent::resized);
}

PointerButton InputEvents::buttonOf(GtkWindowHost::Window& w, GdkEventButton* e) {
  const PointerButton b = pointerButtonOf(e->button, (e->state & GDK_CONTROL_MASK) != 0);
  // Set when the left button counts as a secondary press, which Control can bring about; a press
  // of another button clears it.
  w.input.secondaryPress = e->button == 1 && b == PointerButton::secondary;
  return b;
}

}  // namespace ui::backends
