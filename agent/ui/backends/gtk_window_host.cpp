/*
 * Shows view trees in GTK windows on an X display and feeds them input. open() builds a Window and
 * connects its signals; the handlers turn GDK events into calls on its WindowContent, and drawing
 * paints that content's display list with Cairo. Events and redraws are handled while the caller
 * runs pump(), which first refreshes each window and brings its sheets and popups in line with its
 * views. Handlers get raw pointers to Window and Sheet objects, so signals are cut before these
 * are freed, and a closed Window lingers in closed_ until an idle call.
 */
#include "agent/ui/backends/gtk_window_host.hpp"

#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>

#include "agent/ui/backends/gtk_pasteboard.hpp"
#include "agent/ui/backends/internal/gtk_host_window.hpp"
#include "agent/ui/scrolling.hpp"
#include "platform/clock/boot_clock.hpp"
#include "platform/clock/system_clock.hpp"

namespace ui::backends {

namespace {

// The motion clock when the caller gives none: the continuous clock's seconds, and the
// wall clock for views that show its time.
class ContinuousClock final : public MotionClock {
 public:
  // BootClock rather than the wall clock, so that setting the system time does not make animations
  // jump.
  double now() const override { return platform::BootClock::seconds(platform::BootClock::now()); }
  platform::Date wallDate() const override { return system_.now(); }

 private:
  platform::SystemClock system_;
};

RGBA windowBackground(ColorScheme scheme) {
  return scheme == ColorScheme::dark ? RGBA{0.11, 0.11, 0.12, 1} : RGBA{1, 1, 1, 1};
}

// The name views know a key by ("a", "Return", "ArrowLeft"…), from its unshifted value.
std::string keyName(guint keyval) {
  switch (keyval) {
    // The keypad's Enter counts as Return, and the keysym that Shift+Tab commonly gives counts as
    // Tab, so views need to know one name for each.
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
      return "Return";
    case GDK_KEY_Escape:
      return "Escape";
    case GDK_KEY_Tab:
    case GDK_KEY_ISO_Left_Tab:
      return "Tab";
    case GDK_KEY_Left:
      return "ArrowLeft";
    case GDK_KEY_Right:
      return "ArrowRight";
    case GDK_KEY_Up:
      return "ArrowUp";
    case GDK_KEY_Down:
      return "ArrowDown";
    case GDK_KEY_BackSpace:
      return "Backspace";
    case GDK_KEY_Delete:
      return "Delete";
    case GDK_KEY_space:
      return " ";
    default:
      break;
  }
  // Printable ASCII names itself: 0x61 gives "a". Other keys go by GDK's name for them, and one
  // without a name gives an empty string.
  if (keyval > 0x20 && keyval < 0x7F) return std::string(1, static_cast<char>(keyval));
  const char* name = gdk_keyval_name(keyval);
  return name ? name : "";
}

// The key as pressed without shift: shortcuts name "1", not "exclam".
guint unshifted(GdkEventKey* e) {
  guint keyval = e->keyval;
  GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_window_get_display(e->window));
  // Looked up again from the hardware key with no modifiers but in the same layout group: on a US
  // keyboard Shift+1 arrives as exclam and comes out as 1.
  gdk_keymap_translate_keyboard_state(keymap, e->hardware_keycode, GdkModifierType(0), e->group,
                                      &keyval, nullptr, nullptr, nullptr);
  return keyval;
}

// What a key types: its character in the keyboard's state (shift and the layout
// applied); nothing with Ctrl or Alt held, nor for keys whose character is not printable
// (Return, Tab, Backspace, Delete, the arrows).
std::string typedText(GdkEventKey* e) {
  if ((e->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) != 0) return {};
  const gunichar c = gdk_keyval_to_unicode(e->keyval);
  if (c == 0 || g_unichar_iscntrl(c) || !g_unichar_isprint(c)) return {};
  // g_unichar_to_utf8 writes at most six bytes and no terminator, so the string is made from the
  // length it returns.
  char utf8[8];
  return std::string(utf8, static_cast<std::size_t>(g_unichar_to_utf8(c, utf8)));
}

// GTK is set up once per process, on X11 only and without opening a display: each host
// opens its own.
void startGtk() {
  // A static local runs its initialiser once, so a failed start is remembered and each later host
  // throws as well. The backend has to be chosen before a display is opened.
  static const bool started = [] {
    gdk_set_allowed_backends("x11");
    return gtk_parse_args(nullptr, nullptr) != FALSE;
  }();
  if (!started) throw WindowHostError(WindowHostError::Kind::display, "GTK cannot start");
}

// GTK 3 keeps a display for the life of the process (closing one leaves its settings
// behind), so hosts on the same display share it.
GdkDisplay* openDisplay(const std::string& name) {
  GSList* open = gdk_display_manager_list_displays(gdk_display_manager_get());
  GdkDisplay* found = nullptr;
  for (GSList* d = open; d != nullptr && found == nullptr; d = d->next)
    if (name == gdk_display_get_name(static_cast<GdkDisplay*>(d->data)))
      found = static_cast<GdkDisplay*>(d->data);
  g_slist_free(open);
  return found != nullptr ? found : gdk_display_open(name.c_str());
}

GdkMonitor* monitorAt(GdkDisplay* display, int index) {
  // Screen 0 is the primary monitor; the others follow in the display's order.
  std::vector<GdkMonitor*> ordered;
  // With monitors A and B where B is primary, the order is B, A, and index 1 gives A. Without a
  // primary the display's order stands. An index out of range gives the first, and null comes back
  // when there are no monitors.
  GdkMonitor* primary = gdk_display_get_primary_monitor(display);
  if (primary != nullptr) ordered.push_back(primary);
  for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
    GdkMonitor* m = gdk_display_get_monitor(display, i);
    if (m != primary) ordered.push_back(m);
  }
  if (index < 0 || index >= static_cast<int>(ordered.size()))
    return ordered.empty() ? nullptr : ordered.front();
  return ordered[static_cast<std::size_t>(index)];
}

Rect rectOf(const GdkRectangle& r) {
  return {static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.width),
          static_cast<double>(r.height)};
}

int pixels(double points) { return std::max(1, static_cast<int>(std::lround(points))); }

// The drawing area that fills `window`, taking the keyboard, clicks and pointer moves, and
// the events of `more`.
GtkWidget* addCanvas(GtkWidget* window, int more) {
  GtkWidget* area = gtk_drawing_area_new();
  gtk_widget_set_can_focus(area, TRUE);
  gtk_widget_add_events(
      area, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK | more);
  gtk_container_add(GTK_CONTAINER(window), area);
  return area;
}

}  // namespace

// What the host's other files share (internal/gtk_host_window.hpp).
namespace gtk {

int pixels(double points) { return backends::pixels(points); }
RGBA windowBackground(ColorScheme scheme) { return backends::windowBackground(scheme); }
GtkWidget* addCanvas(GtkWidget* window, int more) { return backends::addCanvas(window, more); }
GdkMonitor* monitorAt(GdkDisplay* display, int index) {
  return backends::monitorAt(display, index);
}

// Ctrl stands for the views' command and Alt for their option. The phase is left at its default;
// handlers that know better set it, as a sheet's release does.
KeyPress keyPressOf(GdkEventKey* e) {
  const auto state = e->state;
  return {.key = keyName(unshifted(e)),
          .shift = (state & GDK_SHIFT_MASK) != 0,
          .command = (state & GDK_CONTROL_MASK) != 0,
          .option = (state & GDK_MOD1_MASK) != 0,
          .text = typedText(e)};
}

// Draws a display list at the widget's scale and copies the result to its surface. `frames` is
// made at the first draw and kept by the caller, one for each window, so later draws go through
// the same CairoFrames.
void paint(std::optional<CairoFrames>& frames, CairoRenderer& renderer, DisplayList list, Size size,
           GtkWidget* area, RGBA background, void* cairo) {
  auto* cr = static_cast<cairo_t*>(cairo);
  // A widget of 200 by 100 points at scale 2 is rendered as 400 by 200 pixels.
  const int scale = gtk_widget_get_scale_factor(area);
  if (!frames) frames.emplace(renderer);
  const RenderedImage& image =
      frames->draw(std::move(list),
                   {.size = size, .scale = static_cast<double>(scale), .background = background});
  // The image carries its pixels a point as its device scale, as the widget's surface does: it
  // lands on the widget's points pixel for pixel.
  cairo_save(cr);
  // SOURCE replaces what the surface held, alpha included, where the default operator would blend
  // over it.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, image.surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace gtk

// Looked up by id at each use and never kept, since the views can stop presenting the sheet before
// its window closes. It is null from then on, which is why the sheet handlers test it.
PresentedSheets::Sheet* GtkWindowHost::Sheet::views() const {
  return parent->content->sheets().find(id);
}

// GTK's signal handlers, one per event the host takes; `data` is the Window.
struct WindowEvents {
  static GtkWindowHost::Window& of(gpointer data) {
    return *static_cast<GtkWindowHost::Window*>(data);
  }
  static double now(GtkWindowHost::Window& w) { return w.host->options_.clock->now(); }

  static gboolean draw(GtkWidget*, cairo_t* cr, gpointer data) {
    GtkWindowHost::Window& w = of(data);
    w.host->draw(w, cr);
    // The views may have changed the look they ask for under a resting pointer.
    InputEvents::showPointerStyle(w);
    return TRUE;
  }
  static gboolean tick(GtkWidget* area, GdkFrameClock*, gpointer data) {
    GtkWindowHost::Window& w = of(data);
    if (w.content->needsFrame(now(w))) gtk_widget_queue_draw(area);
    return G_SOURCE_CONTINUE;
  }
  static void sizeAllocate(GtkWidget*, GdkRectangle* allocation, gpointer data) {
    GtkWindowHost::Window& w = of(data);
    const Size size{static_cast<double>(allocation->width),
                    static_cast<double>(allocation->height)};
    InputEvents::allocated(w, size);
    // setFrame() has already stored and applied the size it asked for, so the allocation that
    // follows stops here. A resize from the desktop goes on to the views.
    if (size == w.frame.size()) return;
    w.frame.width = size.width;
    w.frame.height = size.height;
    w.content->host().setSize(size);
  }
  static gboolean configure(GtkWidget*, GdkEventConfigure* e, gpointer data) {
    GtkWindowHost::Window& w = of(data);
    // Such a window goes back where it was (gtk_panels.cpp); its frame stays.
    if (w.spec.holdsPlace) return FALSE;
    w.frame.x = e->x;
    w.frame.y = e->y;
    return FALSE;
  }
  static gboolean map(GtkWidget* window, GdkEvent*, gpointer data) {
    GtkWindowHost::Window& w = of(data);
    w.mapped = true;
    // Without a window manager nobody else gives the key window the keyboard.
    if (w.host->key_ == w.id) gdk_window_focus(gtk_widget_get_window(window), GDK_CURRENT_TIME);
    return FALSE;
  }
  static gboolean focusIn(GtkWidget*, GdkEventFocus*, gpointer data) {
    GtkWindowHost::Window& w = of(data);
    // The desktop may give any window the focus, so key_ follows it here. focusOut leaves key_ as
    // it is: endEditing() still finds the last key window while another program has the focus.
    w.host->key_ = w.id;
    w.host->setScenePhase(w, ScenePhase::active);
    return FALSE;
  }
  static gboolean focusOut(GtkWidget*, GdkEventFocus*, gpointer data) {
    GtkWindowHost::Window& w = of(data);
    w.host->setScenePhase(w, ScenePhase::inactive);
    InputEvents::windowEvent(w, WindowEvent::focusLost);
    return FALSE;
  }
  static gboolean unmapped(GtkWidget*, GdkEvent*, gpointer data) {
    GtkWindowHost::Window& w = of(data);
    w.host->setScenePhase(w, ScenePhase::background);
    return FALSE;
  }
  static gboolean stateChanged(GtkWidget*, GdkEventWindowState* e, gpointer data) {
    GtkWindowHost::Window& w = of(data);
    // Tested on the changed bits, so other state changes leave the phase alone. A restored window
    // becomes inactive first; focusIn makes it active when the focus comes.
    if ((e->changed_mask & GDK_WINDOW_STATE_ICONIFIED) != 0)
      w.host->setScenePhase(w, (e->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0
                                   ? ScenePhase::background
                                   : ScenePhase::inactive);
    // Both masks must have the bit: it is set in changed_mask on minimising and on restoring, but
    // in new_window_state on minimising alone.
    if ((e->changed_mask & e->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0)
      InputEvents::windowEvent(w, WindowEvent::minimised);
    return FALSE;
  }
  static gboolean deleted(GtkWidget*, GdkEvent*, gpointer data) {
    GtkWindowHost::Window& w = of(data);
    // Anyone on the display can ask; a window that holds its place stays.
    if (w.spec.holdsPlace) return TRUE;
    InputEvents::windowEvent(w, WindowEvent::closed);
    w.host->close(w.id);
    return TRUE;  // closed by the host, not by GTK
  }
  static gboolean buttonPress(GtkWidget*, GdkEventButton* e, gpointer data) {
    GtkWindowHost::Window& w = of(data);
    // GDK adds a GDK_2BUTTON_PRESS to the two plain presses of a double click; it is left out so
    // that no press counts twice.
    if (e->type != GDK_BUTTON_PRESS) return FALSE;
    const PointerButton button = InputEvents::buttonOf(w, e);
    // A primary press that pickUp() takes goes no further, neither to the views nor to makeKey().
    // A release is likewise offered to putDown() before the views see it.
    if (button == PointerButton::primary && w.host->pickUp(w, {e->x, e->y}, {e->x_root, e->y_root}))
      return TRUE;
    // Covers and windows that do not activate leave the key window as it is when clicked.
    if (!w.spec.fullScreenCover && w.spec.activates) w.host->makeKey(w.id);
    w.content->input().pointerDown({e->x, e->y}, now(w), button);
    InputEvents::showPointerStyle(w);
    return TRUE;
  }
  static gboolean buttonRelease(GtkWidget*, GdkEventButton* e, gpointer data) {
    GtkWindowHost::Window& w = of(data);
    if (e->button != 1) return FALSE;
    // A press of button 1 that counted as secondary has no primary press to end, so its release
    // stops here; the exchange clears the flag for the next press.
    if (std::exchange(w.input.secondaryPress, false)) return TRUE;
    if (w.host->putDown(w)) return TRUE;
    w.content->input().pointerUp({e->x, e->y}, now(w));
    InputEvents::showPointerStyle(w);
    return TRUE;
  }
  static gboolean motion(GtkWidget*, GdkEventMotion* e, gpointer data) {
    GtkWindowHost::Window& w = of(data);
    if (w.host->carry(w, {e->x_root, e->y_root})) return TRUE;
    w.content->input().pointerMove({e->x, e->y}, now(w));
    InputEvents::showPointerStyle(w);
    return TRUE;
  }
  static gboolean leave(GtkWidget*, GdkEventCrossing*, gpointer data) {
    InputEvents::endMagnifying(of(data));
    of(data).content->input().pointerExit();
    return FALSE;
  }
  static gboolean keyPress(GtkWidget*, GdkEventKey* e, gpointer data) {
    GtkWindowHost::Window& w = of(data);
    const auto state = e->state;
    // The content is handed the host's shortcuts along with the key. FALSE, when nothing took it,
    // lets GTK go on to its own handling.
    return w.content->key({.key = keyName(unshifted(e)),
                           .shift = (state & GDK_SHIFT_MASK) != 0,
                           .command = (state & GDK_CONTROL_MASK) != 0,
                           .option = (state & GDK_MOD1_MASK) != 0,
                           .text = typedText(e),
                           .phase = InputEvents::pressPhase(w, e)},
                          w.host->shortcuts_)
               ? TRUE
               : FALSE;
  }
};

// The wheel and the touchpad, to the views under the pointer of a window or of a sheet:
// wheel clicks and smooth deltas alike count in steps of kPointsPerWheelStep. With shift
// held a wheel turns across, as the desktop's own scrolled windows take it.
struct ScrollEvents {
  // One wheel click down gives dy = 1 and so kPointsPerWheelStep points; a touchpad delta of 0.5
  // gives half of that. With shift the pair is swapped, so the same click becomes dx = 1. A
  // direction not listed gives nothing and the event is left to GTK.
  static std::optional<Point> delta(GdkEventScroll* e) {
    double dx = 0, dy = 0;
    switch (e->direction) {
      case GDK_SCROLL_SMOOTH:
        gdk_event_get_scroll_deltas(reinterpret_cast<GdkEvent*>(e), &dx, &dy);
        break;
      case GDK_SCROLL_UP:
        dy = -1;
        break;
      case GDK_SCROLL_DOWN:
        dy = 1;
        break;
      case GDK_SCROLL_LEFT:
        dx = -1;
        break;
      case GDK_SCROLL_RIGHT:
        dx = 1;
        break;
      default:
        return std::nullopt;
    }
    if ((e->state & GDK_SHIFT_MASK) != 0) std::swap(dx, dy);
    return Point{dx * kPointsPerWheelStep, dy * kPointsPerWheelStep};
  }
  static gboolean window(GtkWidget* area, GdkEventScroll* e, gpointer data) {
    auto& w = WindowEvents::of(data);
    if (InputEvents::magnifyWheel(w, e)) return TRUE;
    const auto d = delta(e);
    if (d && w.content->input().scroll({e->x, e->y}, d->x, d->y, WindowEvents::now(w)))
      gtk_widget_queue_draw(area);
    return d ? TRUE : FALSE;
  }
  // A sheet's, through its handlers (SheetEvents, below).
  template <class Events>
  static gboolean sheet(GtkWidget* area, GdkEventScroll* e, gpointer data) {
    // Events is a template parameter because SheetEvents is defined further down; its members are
    // looked up when the template is used in syncSheets.
    auto& s = Events::of(data);
    auto* views = s.views();
    const auto d = delta(e);
    if (views && d && views->input().scroll({e->x, e->y}, d->x, d->y, Events::now(s)))
      gtk_widget_queue_draw(area);
    return d ? TRUE : FALSE;
  }
  static void listen(GtkWidget* area, gboolean (*handler)(GtkWidget*, GdkEventScroll*, gpointer),
                     gpointer data) {
    gtk_widget_add_events(area, GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK);
    g_signal_connect(area, "scroll-event", G_CALLBACK(handler), data);
  }
};

// Whatever the caller leaves out is made and owned here: the clock, the pasteboard and the reader
// settings. The clock and the pasteboard go into options_ before any window opens, because open()
// copies options_ for each. Throws WindowHostError when GTK or the display fails.
GtkWindowHost::GtkWindowHost(const std::string& display, HostOptions options,
                             CairoRenderer& renderer, DesktopReaderSettings* reader)
    : display_(nullptr), reader_(reader), options_(std::move(options)), renderer_(renderer) {
  startGtk();
  const char* env = std::getenv("DISPLAY");
  // An empty name falls back to $DISPLAY. With that unset or empty too, nothing is opened and the
  // error below is thrown.
  const std::string name = display.empty() ? (env ? env : "") : display;
  if (!name.empty()) display_ = openDisplay(name);
  if (display_ == nullptr)
    throw WindowHostError(WindowHostError::Kind::display,
                          "cannot open the X display " + (name.empty() ? "$DISPLAY" : name));
  // GTK's widgets find their settings through the default display.
  GdkDisplayManager* manager = gdk_display_manager_get();
  if (gdk_display_manager_get_default_display(manager) == nullptr)
    gdk_display_manager_set_default_display(manager, display_);
  if (options_.clock == nullptr) {
    ownClock_ = std::make_unique<ContinuousClock>();
    options_.clock = ownClock_.get();
  }
  if (options_.environment.get<PasteboardKey>() == nullptr) {
    ownPasteboard_ = std::make_unique<GtkPasteboard>(display_);
    options_.environment.set<PasteboardKey>(ownPasteboard_.get());
  }
  if (reader_ == nullptr) {
    ownReader_ = std::make_unique<DesktopReaderSettings>();
    reader_ = ownReader_.get();
  }
  // Applied once by hand so that the first window opens with the current settings; the callback
  // covers later changes.
  applyReader();
  reader_->onChange([this] { applyReader(); });
  watchDesktop();
}

GtkWindowHost::~GtkWindowHost() {
  // The callback holds `this`, and a reader passed in by the caller can outlive the host.
  reader_->onChange({});
  stopWatchingDesktop();
  while (!windows_.empty()) close(windows_.begin()->first);
  // After the loop, because close() itself schedules dropSource_. A source left behind would run
  // with a pointer to a host that is gone.
  if (dropSource_ != 0) g_source_remove(dropSource_);
  if (inactiveCheck_ != 0) g_source_remove(inactiveCheck_);
  if (placeLook_ != 0) g_source_remove(placeLook_);
  if (restoreSource_ != 0) g_source_remove(restoreSource_);
  closed_.clear();
}

std::vector<Screen> GtkWindowHost::screens() const {
  std::vector<Screen> out;
  const int count = gdk_display_get_n_monitors(display_);
  for (int i = 0; i < count; ++i) {
    // Goes through monitorAt() so that the index stored in a Screen and the one given to it mean
    // the same monitor, the primary one being 0.
    GdkMonitor* m = monitorAt(display_, i);
    GdkRectangle geometry, workarea;
    gdk_monitor_get_geometry(m, &geometry);
    gdk_monitor_get_workarea(m, &workarea);
    out.push_back({i, rectOf(geometry), rectOf(workarea), gtk::screenIdOf(display_, m)});
  }
  return out;
}

// The window's input method takes its keys first (gtk_input_method.hpp): typed text
// goes to its views as a key would, composed text to the focused view.
void GtkWindowHost::listenForInputMethod(Window& w) {
  w.inputMethod = std::make_unique<GtkInputMethod>(
      w.window,
      GtkInputMethod::Sink{
          .type = [&w](const KeyPress& press) { return w.content->key(press, w.host->shortcuts_); },
          .mark = [&w](const MarkedText& marked) { return w.content->input().mark(marked); }});
}

// Builds the content, then the widgets, then the signals, and shows the window last. The order
// matters because showing it can raise events whose handlers need the content and key_.
WindowId GtkWindowHost::open(View root, const WindowSpec& spec) {
  const auto all = screens();
  const Screen& screen = screenFor(all, spec.screen);
  const Rect frame = placeWindow(spec, screen);
  auto owned = std::make_unique<Window>();
  Window& w = *owned;
  w.host = this;
  // Counted up and not reused, so the id of a closed window finds nothing instead of a newer
  // window.
  w.id = next_++;
  w.spec = spec;
  w.frame = frame;
  HostOptions o = options_;
  o.size = frame.size();
  o.environment.displayScale = gdk_monitor_get_scale_factor(monitorAt(display_, screen.index));
  // Made before the content, whose environment carries the embedding layer that sits on it.
  w.layers = gtk_overlay_new();
  w.embedding = std::make_unique<gtk::EmbeddingLayer>(w.layers);
  o.environment.set<GtkEmbeddingKey>(w.embedding.get());
  w.content = std::make_unique<WindowContent>(std::move(root), o);

  // A GTK popup window bypasses the window manager, so it gets no frame and nobody else places or
  // focuses it.
  w.window =
      gtk_window_new(spec.kind == WindowKind::popup ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(w.window);
  gtk_window_set_screen(window, gdk_display_get_default_screen(display_));
  gtk_window_set_title(window, spec.title.c_str());
  gtk_window_set_default_size(window, pixels(frame.width), pixels(frame.height));
  gtk_window_move(window, static_cast<int>(std::lround(frame.x)),
                  static_cast<int>(std::lround(frame.y)));
  if (spec.level != WindowLevel::normal || spec.kind == WindowKind::panel)
    gtk_window_set_keep_above(window, TRUE);
  if (spec.kind == WindowKind::panel) {
    gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_UTILITY);
    gtk_window_set_skip_taskbar_hint(window, TRUE);
  }
  if (spec.fullScreenCover && spec.kind != WindowKind::popup) {
    gtk_window_set_decorated(window, FALSE);
    // GTK wants the display's own monitor number, while screen.index counts the primary one first.
    // If the primary is the display's monitor 1, screen 0 has to become i = 1, which this search
    // finds.
    GdkMonitor* monitor = monitorAt(display_, screen.index);
    for (int i = 0; i < gdk_display_get_n_monitors(display_); ++i)
      if (gdk_display_get_monitor(display_, i) == monitor)
        gtk_window_fullscreen_on_monitor(window, gdk_display_get_default_screen(display_), i);
  }
  gtk_window_set_focus_on_map(window, spec.becomesKey ? TRUE : FALSE);

  gtk_container_add(GTK_CONTAINER(w.window), w.layers);
  w.area = addCanvas(w.layers, GDK_LEAVE_NOTIFY_MASK);

  // The handlers below get this pointer. Moving `owned` into windows_ later hands over ownership
  // without moving the Window.
  gpointer data = &w;
  g_signal_connect(w.area, "draw", G_CALLBACK(WindowEvents::draw), data);
  g_signal_connect(w.area, "size-allocate", G_CALLBACK(WindowEvents::sizeAllocate), data);
  g_signal_connect(w.area, "button-press-event", G_CALLBACK(WindowEvents::buttonPress), data);
  g_signal_connect(w.area, "button-release-event", G_CALLBACK(WindowEvents::buttonRelease), data);
  g_signal_connect(w.area, "motion-notify-event", G_CALLBACK(WindowEvents::motion), data);
  g_signal_connect(w.area, "leave-notify-event", G_CALLBACK(WindowEvents::leave), data);
  ScrollEvents::listen(w.area, ScrollEvents::window, data);
  g_signal_connect(w.window, "configure-event", G_CALLBACK(WindowEvents::configure), data);
  g_signal_connect(w.window, "map-event", G_CALLBACK(WindowEvents::map), data);
  g_signal_connect(w.window, "focus-in-event", G_CALLBACK(WindowEvents::focusIn), data);
  g_signal_connect(w.window, "delete-event", G_CALLBACK(WindowEvents::deleted), data);
  // Before the key-press handler, as GTK calls handlers in the order they were connected and stops
  // at the first that takes the event.
  listenForInputMethod(w);
  g_signal_connect(w.window, "key-press-event", G_CALLBACK(WindowEvents::keyPress), data);
  gtk_widget_add_tick_callback(w.area, WindowEvents::tick, data, nullptr);
  InputEvents::connect(w);
  g_signal_connect(w.window, "focus-out-event", G_CALLBACK(WindowEvents::focusOut), data);
  g_signal_connect(w.window, "unmap-event", G_CALLBACK(WindowEvents::unmapped), data);
  g_signal_connect(w.window, "window-state-event", G_CALLBACK(WindowEvents::stateChanged), data);
  // The backing scale of the screen the window is on, as it moves between screens.
  g_signal_connect(w.window, "notify::scale-factor",
                   G_CALLBACK(+[](GtkWidget* window, GParamSpec*, gpointer data) {
                     Window& w = *static_cast<Window*>(data);
                     EnvironmentValues env = w.content->host().environment();
                     env.displayScale = gtk_widget_get_scale_factor(window);
                     w.content->host().setEnvironment(std::move(env));
                   }),
                   data);
  w.content->sheets().onResize([&w](std::uint64_t sheet, Size size) {
    // A sheet whose window has not been made yet is skipped; syncSheets() will read its size when
    // it opens it. An equal size stops here too.
    auto it = w.sheets.find(sheet);
    if (it == w.sheets.end() || it->second->size == size) return;
    it->second->size = size;
    gtk_window_resize(GTK_WINDOW(it->second->window), pixels(size.width), pixels(size.height));
    gtk_widget_queue_draw(it->second->area);
  });

  const WindowId id = w.id;
  windows_.emplace(id, std::move(owned));
  // Set before showing, because the map handler compares it to decide whether to take the
  // keyboard.
  if (spec.becomesKey) key_ = id;
  prepareStanding(w);
  gtk_widget_show_all(w.window);
  return id;
}

// Takes the window off the screen at once but puts off freeing the Window, since the call may come
// from one of its own handlers or from an action in its views. An unknown id does nothing.
void GtkWindowHost::close(WindowId id) {
  auto it = windows_.find(id);
  if (it == windows_.end()) return;
  Window& w = *it->second;
  closePopupsOf(id);
  releaseKeyboard(w);
  while (!w.sheets.empty()) closeSheet(*w.sheets.begin()->second);
  // This callback and the signals below hold `w`; they go before the widgets, so that destroying
  // those calls nothing back.
  w.content->sheets().onResize({});
  InputEvents::stopDrops(w.area);
  g_signal_handlers_disconnect_by_data(w.area, &w);
  g_signal_handlers_disconnect_by_data(w.window, &w);
  w.embedding->detach();
  gtk_widget_destroy(w.window);
  // Nulls mark the Window as closed: setScenePhase() checks `area` before it asks for a redraw.
  w.window = w.layers = w.area = nullptr;
  // Moved out before the entry is erased, or the erase would free it.
  closed_.push_back(std::move(it->second));
  windows_.erase(it);
  if (key_ == id) key_.reset();
  dropClosedLater();
}

void GtkWindowHost::dropClosedLater() {
  if (dropSource_ != 0) return;
  dropSource_ = g_idle_add(
      [](gpointer data) -> gboolean {
        auto* host = static_cast<GtkWindowHost*>(data);
        // Zeroed first: returning G_SOURCE_REMOVE ends this source, and a close() during clear()
        // must be able to schedule a new one.
        host->dropSource_ = 0;
        host->closed_.clear();
        return G_SOURCE_REMOVE;
      },
      this);
}

Rect GtkWindowHost::frame(WindowId id) const {
  auto it = windows_.find(id);
  return it == windows_.end() ? Rect{} : it->second->frame;
}

void GtkWindowHost::setFrame(WindowId id, Rect frame) {
  auto it = windows_.find(id);
  if (it == windows_.end()) return;
  Window& w = *it->second;
  gtk_window_move(GTK_WINDOW(w.window), static_cast<int>(std::lround(frame.x)),
                  static_cast<int>(std::lround(frame.y)));
  gtk_window_resize(GTK_WINDOW(w.window), pixels(frame.width), pixels(frame.height));
  // Stored now instead of waiting for GTK, so frame() answers with it at once and sizeAllocate
  // finds nothing changed when that size arrives.
  w.frame = frame;
  w.told = frame;
  w.content->host().setSize(frame.size());
  gtk_widget_queue_draw(w.area);
}

void GtkWindowHost::makeKey(WindowId id) {
  auto it = windows_.find(id);
  if (it == windows_.end()) return;
  // Recorded without waiting for the focus, which the desktop may give late or not at all.
  key_ = id;
  gtk_window_present(GTK_WINDOW(it->second->window));
}

ViewHost* GtkWindowHost::views(WindowId id) {
  auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : &it->second->content->host();
}

void GtkWindowHost::addShortcut(KeyPress keys, std::function<void()> action) {
  shortcuts_.add(std::move(keys), std::move(action));
}

void GtkWindowHost::endEditing() {
  auto it = key_ ? windows_.find(*key_) : windows_.end();
  if (it == windows_.end()) return;
  it->second->content->input().endEditing();
  gtk_widget_queue_draw(it->second->area);
}

void GtkWindowHost::draw(Window& w, void* cairo) {
  DisplayList list = w.content->frame(options_.clock->now());
  // Read after frame(), so that updates made while building the frame count as drawn; pump()
  // compares this number to decide on a redraw.
  w.updatesDrawn = w.content->host().updates();
  gtk::paint(w.frames, renderer_, std::move(list), w.frame.size(), w.area,
             windowBackground(w.content->host().environment().colorScheme), cairo);
  ++framesDrawn_;
  // After the frame, when the caret's place matches what was just drawn.
  if (w.inputMethod) w.inputMethod->placeCaret(w.content->input().caretRect());
}

// GTK's signal handlers of a sheet's window; `data` is the Sheet. A sheet whose views are
// gone takes no more input: its window closes on the next pump.
struct SheetEvents {
  using Sheet = GtkWindowHost::Sheet;
  static Sheet& of(gpointer data) { return *static_cast<Sheet*>(data); }
  static double now(Sheet& s) { return s.host->options_.clock->now(); }

  static gboolean draw(GtkWidget*, cairo_t* cr, gpointer data) {
    Sheet& s = of(data);
    s.host->drawSheet(s, cr);
    // The views may have changed the look they ask for under a resting pointer.
    showPointerStyle(s);
    return TRUE;
  }
  static gboolean tick(GtkWidget* area, GdkFrameClock*, gpointer data) {
    Sheet& s = of(data);
    if (PresentedSheets::Sheet* v = s.views(); v && v->needsFrame(now(s)))
      gtk_widget_queue_draw(area);
    return G_SOURCE_CONTINUE;
  }
  static gboolean map(GtkWidget* window, GdkEvent*, gpointer) {
    // Without a window manager nobody else gives a modal sheet the keyboard.
    gdk_window_focus(gtk_widget_get_window(window), GDK_CURRENT_TIME);
    return FALSE;
  }
  static gboolean deleted(GtkWidget*, GdkEvent*, gpointer data) {
    if (PresentedSheets::Sheet* v = of(data).views()) v->dismiss();
    return TRUE;  // the window closes once the views stop presenting the sheet
  }
  // Presses as a window takes them: Ctrl with the primary button is a secondary one (its
  // release ends nothing), any other button the middle one.
  static gboolean buttonPress(GtkWidget*, GdkEventButton* e, gpointer data) {
    Sheet& s = of(data);
    PresentedSheets::Sheet* v = s.views();
    if (v == nullptr || e->type != GDK_BUTTON_PRESS) return FALSE;
    const PointerButton button = pointerButtonOf(e->button, (e->state & GDK_CONTROL_MASK) != 0);
    // Set for Ctrl with button 1 and not for a real secondary button, whose release buttonRelease
    // ignores anyway since its number is not 1.
    s.input.secondaryPress = e->button == 1 && button == PointerButton::secondary;
    v->input().pointerDown({e->x, e->y}, now(s), button);
    showPointerStyle(s);
    gtk_widget_queue_draw(s.area);
    return TRUE;
  }
  static gboolean buttonRelease(GtkWidget*, GdkEventButton* e, gpointer data) {
    Sheet& s = of(data);
    PresentedSheets::Sheet* v = s.views();
    if (v == nullptr || e->button != 1) return FALSE;
    if (std::exchange(s.input.secondaryPress, false)) return TRUE;
    v->input().pointerUp({e->x, e->y}, now(s));
    showPointerStyle(s);
    gtk_widget_queue_draw(s.area);
    return TRUE;
  }
  static gboolean motion(GtkWidget*, GdkEventMotion* e, gpointer data) {
    Sheet& s = of(data);
    if (PresentedSheets::Sheet* v = s.views()) v->input().pointerMove({e->x, e->y}, now(s));
    showPointerStyle(s);
    return TRUE;
  }
  // The cursor the sheet's views ask for under the pointer.
  static void showPointerStyle(Sheet& s) {
    if (PresentedSheets::Sheet* v = s.views())
      InputEvents::showPointerStyle(s.area, s.input, v->input().pointerStyle());
  }
  static gboolean leave(GtkWidget*, GdkEventCrossing*, gpointer data) {
    if (PresentedSheets::Sheet* v = of(data).views()) v->input().pointerExit();
    return FALSE;
  }
  // The press's grab went to another window: the press is over.
  static gboolean grabBroken(GtkWidget*, GdkEvent*, gpointer data) {
    Sheet& s = of(data);
    s.input.secondaryPress = false;
    if (PresentedSheets::Sheet* v = s.views()) v->input().cancelPress();
    return FALSE;
  }
  static gboolean keyReleased(GtkWidget*, GdkEventKey* e, gpointer data) {
    Sheet& s = of(data);
    // Forgotten even when the views are gone or take nothing, or the next press of this key would
    // look like a repeat.
    s.input.keysDown.erase(e->hardware_keycode);
    PresentedSheets::Sheet* v = s.views();
    if (v == nullptr) return FALSE;
    KeyPress press = gtk::keyPressOf(e);
    press.phase = KeyPhase::up;
    const bool taken = v->input().key(press);
    if (taken) gtk_widget_queue_draw(s.area);
    return taken ? TRUE : FALSE;
  }
  static gboolean keyPress(GtkWidget*, GdkEventKey* e, gpointer data) {
    Sheet& s = of(data);
    PresentedSheets::Sheet* v = s.views();
    if (v == nullptr) return FALSE;
    const auto state = e->state;
    // insert() succeeds on the first press, which is a down. A held key sends more presses without
    // a release between them, so the code is already in the set and they are repeats.
    const KeyPress press{.key = keyName(unshifted(e)),
                         .shift = (state & GDK_SHIFT_MASK) != 0,
                         .command = (state & GDK_CONTROL_MASK) != 0,
                         .option = (state & GDK_MOD1_MASK) != 0,
                         .text = typedText(e),
                         .phase = s.input.keysDown.insert(e->hardware_keycode).second
                                      ? KeyPhase::down
                                      : KeyPhase::repeat};
    const bool taken = v->key(press) || s.host->shortcuts_.run(press);
    gtk_widget_queue_draw(s.area);
    return taken ? TRUE : FALSE;
  }
};

// Closes the windows of sheets the views no longer present, then opens one for each new sheet. An
// open sheet is left as it is; its size follows through onResize.
void GtkWindowHost::syncSheets(Window& w) {
  PresentedSheets& presented = w.content->sheets();
  for (auto it = w.sheets.begin(); it != w.sheets.end();) {
    Sheet& s = *it->second;
    // Stepped on first, because closeSheet() erases the entry it would stand on.
    ++it;
    if (presented.find(s.id) == nullptr) closeSheet(s);
  }
  for (std::size_t i = 0; i < presented.count(); ++i) {
    PresentedSheets::Sheet& views = presented.at(i);
    if (w.sheets.count(views.id()) > 0) continue;
    auto owned = std::make_unique<Sheet>();
    Sheet& s = *owned;
    s.host = this;
    s.parent = &w;
    s.id = views.id();
    s.size = views.size();
    s.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(s.window);
    // Over the sheet below it, or over the window itself.
    GtkWidget* over = w.sheets.empty() ? w.window : w.sheets.rbegin()->second->window;
    gtk_window_set_transient_for(window, GTK_WINDOW(over));
    gtk_window_set_modal(window, TRUE);
    gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_DIALOG);
    gtk_window_set_skip_taskbar_hint(window, TRUE);
    gtk_window_set_decorated(window, FALSE);
    gtk_window_set_default_size(window, pixels(s.size.width), pixels(s.size.height));
    // Centred across the top of the parent, as sheets come down from a window's title.
    gtk_window_move(window,
                    static_cast<int>(std::lround(w.frame.x + (w.frame.width - s.size.width) / 2)),
                    static_cast<int>(std::lround(w.frame.y)));
    s.area = addCanvas(s.window, GDK_LEAVE_NOTIFY_MASK);
    gpointer data = &s;
    g_signal_connect(s.area, "draw", G_CALLBACK(SheetEvents::draw), data);
    g_signal_connect(s.area, "button-press-event", G_CALLBACK(SheetEvents::buttonPress), data);
    g_signal_connect(s.area, "button-release-event", G_CALLBACK(SheetEvents::buttonRelease), data);
    g_signal_connect(s.area, "motion-notify-event", G_CALLBACK(SheetEvents::motion), data);
    g_signal_connect(s.area, "leave-notify-event", G_CALLBACK(SheetEvents::leave), data);
    g_signal_connect(s.area, "grab-broken-event", G_CALLBACK(SheetEvents::grabBroken), data);
    ScrollEvents::listen(s.area, ScrollEvents::sheet<SheetEvents>, data);
    // Given as a function rather than a pointer, since the sheet's views may be gone while its
    // window still takes drops.
    InputEvents::listenForDrops(s.area, {.router = [&s]() -> InputRouter* {
                                           PresentedSheets::Sheet* v = s.views();
                                           return v != nullptr ? &v->input() : nullptr;
                                         },
                                         .input = &s.input});
    g_signal_connect(s.window, "map-event", G_CALLBACK(SheetEvents::map), data);
    g_signal_connect(s.window, "delete-event", G_CALLBACK(SheetEvents::deleted), data);
    listenForInputMethod(s);
    g_signal_connect(s.window, "key-press-event", G_CALLBACK(SheetEvents::keyPress), data);
    g_signal_connect(s.window, "key-release-event", G_CALLBACK(SheetEvents::keyReleased), data);
    gtk_widget_add_tick_callback(s.area, SheetEvents::tick, data, nullptr);
    // The sheet is in the map before it is shown; a later one in this loop then finds it and
    // stands over it.
    w.sheets.emplace(s.id, std::move(owned));
    gtk_widget_show_all(s.window);
  }
}

// A sheet's input method, as its window's: typed text to the sheet's views and then the
// shortcuts, composed text to its focused view. A sheet whose views are gone takes neither.
void GtkWindowHost::listenForInputMethod(Sheet& s) {
  s.inputMethod = std::make_unique<GtkInputMethod>(
      s.window, GtkInputMethod::Sink{.type =
                                         [&s](const KeyPress& press) {
                                           PresentedSheets::Sheet* v = s.views();
                                           return v != nullptr &&
                                                  (v->key(press) || s.host->shortcuts_.run(press));
                                         },
                                     .mark =
                                         [&s](const MarkedText& marked) {
                                           PresentedSheets::Sheet* v = s.views();
                                           return v != nullptr && v->input().mark(marked);
                                         }});
}

void GtkWindowHost::closeSheet(Sheet& s) {
  // Lets go of the input method while the window it was made for still exists.
  s.inputMethod.reset();
  InputEvents::stopDrops(s.area);
  g_signal_handlers_disconnect_by_data(s.area, &s);
  g_signal_handlers_disconnect_by_data(s.window, &s);
  gtk_widget_destroy(s.window);
  // The parent takes the keyboard back, as no window manager may give it.
  if (s.parent->window != nullptr && gtk_widget_get_window(s.parent->window) != nullptr)
    gdk_window_focus(gtk_widget_get_window(s.parent->window), GDK_CURRENT_TIME);
  // Frees `s`, so it comes last, and callers must not touch the sheet afterwards.
  s.parent->sheets.erase(s.id);
}

void GtkWindowHost::drawSheet(Sheet& s, void* cairo) {
  PresentedSheets::Sheet* views = s.views();
  if (views == nullptr) return;
  const ColorScheme scheme = views->host().environment().colorScheme;
  const auto background = views->background();
  gtk::paint(s.frames, renderer_, views->frame(options_.clock->now()), views->size(), s.area,
             background ? background->resolve(scheme) : windowBackground(scheme), cairo);
  ++framesDrawn_;
  if (s.inputMethod) s.inputMethod->placeCaret(views->input().caretRect());
}

void GtkWindowHost::setScenePhase(Window& w, ScenePhase phase) {
  ViewHost& views = w.content->host();
  // Several events can report the same phase, and setting the environment again could update the
  // views for nothing.
  if (views.environment().scenePhase == phase) return;
  EnvironmentValues env = views.environment();
  env.scenePhase = phase;
  views.setEnvironment(std::move(env));
  if (w.area != nullptr) gtk_widget_queue_draw(w.area);
}

void GtkWindowHost::applyReader() {
  const ReaderSettingValues values = reader_->values();
  // Into options_ too, so that windows opened later start with the same values as those open now.
  applyReaderSettings(values, options_.environment);
  for (auto& [id, w] : windows_) {
    ViewHost& views = w->content->host();
    EnvironmentValues env = views.environment();
    applyReaderSettings(values, env);
    views.setEnvironment(std::move(env));
    gtk_widget_queue_draw(w->area);
  }
}

std::optional<Rect> GtkWindowHost::inputCaret(WindowId id) const {
  auto it = windows_.find(id);
  if (it == windows_.end()) return std::nullopt;
  const Window& w = *it->second;
  // Sheets are modal, so while one is open its input method has the caret; the last one in the map
  // is asked.
  const GtkInputMethod* im =
      w.sheets.empty() ? w.inputMethod.get() : w.sheets.rbegin()->second->inputMethod.get();
  return im != nullptr ? im->caretTold() : std::nullopt;
}

std::vector<Rect> GtkWindowHost::sheetFrames(WindowId id) const {
  std::vector<Rect> out;
  auto it = windows_.find(id);
  if (it == windows_.end()) return out;
  for (const auto& [sheetId, s] : it->second->sheets) {
    int x = 0, y = 0, width = 0, height = 0;
    gtk_window_get_position(GTK_WINDOW(s->window), &x, &y);
    gtk_window_get_size(GTK_WINDOW(s->window), &width, &height);
    out.push_back({static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                   static_cast<double>(height)});
  }
  return out;
}

// One turn of the host's loop: views are refreshed and their windows synced, queued menu choices
// run, then GTK events are handled until one frame is drawn or none are left. When nothing was
// drawn it waits up to `wait` seconds for an event and drains again.
void GtkWindowHost::pump(double wait) {
  // State changed from outside the views' own events shows on the next frame.
  const double now = options_.clock->now();
  for (auto& [id, w] : windows_) {
    const bool due = w->content->needsFrame(now);
    w->content->refresh();
    // Views updated since the last frame, here or by input between pumps, draw again.
    if (due || w->content->host().updates() != w->updatesDrawn) gtk_widget_queue_draw(w->area);
    syncSheets(*w);
    syncPresentations(*w);
  }
  // After the loop, because a chosen action may open or close windows, which must not happen while
  // windows_ is being walked.
  runChosen();
  // Counts the draws of windows, sheets and popups alike, so any of them ends the drain.
  const std::uint64_t before = framesDrawn_;
  // Up to one frame: when frames take longer than the clock's interval the next one is
  // always due, and the caller's loop must still get its turn.
  const auto drain = [&] {
    // FALSE keeps the iteration from blocking: it returns false when no event is ready, which ends
    // the loop.
    while (framesDrawn_ == before && g_main_context_iteration(nullptr, FALSE)) {
    }
  };
  drain();
  if (framesDrawn_ == before && wait > 0) {
    bool woke = false;
    // Rounded up so that a short wait does not become a timer of 0 ms: 1/60 s is 16.67 ms and
    // gives 17.
    const guint timer = g_timeout_add(
        static_cast<guint>(std::ceil(wait * 1000)),
        [](gpointer data) -> gboolean {
          *static_cast<bool*>(data) = true;
          return G_SOURCE_REMOVE;
        },
        &woke);
    g_main_context_iteration(nullptr, TRUE);
    // The timer writes to `woke` on this stack, so it must be gone before the function returns. If
    // it has fired it removed itself, and removing it twice would make GLib complain.
    if (!woke) g_source_remove(timer);
    drain();
  }
}

void GtkWindowHost::runFor(double seconds) {
  // Measured on the boot clock and not on options_.clock, since a clock given by the caller need
  // not move by itself.
  const double end = platform::BootClock::seconds(platform::BootClock::now()) + seconds;
  constexpr double kFrame = 1.0 / 60;
  while (platform::BootClock::seconds(platform::BootClock::now()) < end) pump(kFrame);
}

RenderedImage GtkWindowHost::capture(WindowId id) {
  // Throws std::out_of_range for an unknown id, unlike views() or frame(), which answer with an
  // empty value.
  Window& w = *windows_.at(id);
  // Waits until the X server has worked through the requests sent so far, so the pixels read back
  // include the last drawing.
  gdk_display_sync(display_);
  const int width = pixels(w.frame.width), height = pixels(w.frame.height);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  GdkWindow* window = gtk_widget_get_window(w.area);
  // A window not yet realised has no GdkWindow; the image then stays transparent, as cairo clears
  // a new surface.
  GdkPixbuf* shown = window ? gdk_pixbuf_get_from_window(window, 0, 0, width, height) : nullptr;
  if (shown != nullptr) {
    cairo_t* cr = cairo_create(out);
    gdk_cairo_set_source_pixbuf(cr, shown, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    g_object_unref(shown);
  }
  return RenderedImage(out);
}

}  // namespace ui::backends
