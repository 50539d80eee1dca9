#pragma once

// The GTK window host's input beyond clicks, moves and key presses (gtk_input_events.cpp):
// keys let go and held, a grab the window lost, the pointer's look, Ctrl with the wheel as
// magnification, the window's own events and drops from other applications. Only the
// host's files include it.

#include <gtk/gtk.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>

#include "agent/ui/backends/gtk_window_host.hpp"
#include "agent/ui/event_monitor.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/pointer_input.hpp"

namespace ui::backends {

// What a window keeps of its input between events.
struct GtkInputState {
  std::set<std::uint16_t> keysDown;     // hardware keycodes held: a press of one is a repeat
  std::optional<PointerStyle> shown;    // the cursor set on the window
  std::optional<double> magnification;  // while Ctrl and the wheel magnify
  bool secondaryPress = false;          // Ctrl with the primary button: its release is no press's
  Point dropAt{};                       // where the drop whose data is coming was let go
  std::optional<Size> allocated;        // the size the window's views last had from GTK
};

// Where drops onto a drawing area (a window's or a sheet's) go: the input of the views it
// shows (none once they are gone) and the area's input state, which keeps where a drop was
// let go while its data comes.
struct DropTarget {
  std::function<InputRouter*()> router;
  GtkInputState* input = nullptr;
};

struct InputEvents {
  // Listens for what the window's drawing area and window give beyond clicks and moves.
  static void connect(GtkWindowHost::Window& w);
  // A key going down: down the first time, repeat while the keyboard repeats it.
  static KeyPhase pressPhase(GtkWindowHost::Window& w, GdkEventKey* e);
  // Sets the cursor the views ask for now.
  static void showPointerStyle(GtkWindowHost::Window& w);
  // Sets `style` as the cursor of a drawing area (a window's or a sheet's), unless shown.
  static void showPointerStyle(GtkWidget* area, GtkInputState& input, PointerStyle style);
  // Ctrl with the wheel magnifies about the pointer instead of scrolling: whether it did.
  static bool magnifyWheel(GtkWindowHost::Window& w, GdkEventScroll* e);
  static void endMagnifying(GtkWindowHost::Window& w);
  // Tells the window's views; focus lost also checks, once GTK is idle, whether the
  // application still has a window in focus.
  static void windowEvent(GtkWindowHost::Window& w, WindowEvent event);
  // The window's area has `size` now, whoever resized it: a change is told as resized.
  static void allocated(GtkWindowHost::Window& w, Size size);
  // A press as the views take it: Ctrl with the primary button is a secondary one.
  static PointerButton buttonOf(GtkWindowHost::Window& w, GdkEventButton* e);
  // Takes files and images dragged from other applications onto `area` for `target`, for
  // as long as the area lives.
  static void listenForDrops(GtkWidget* area, DropTarget target);
  // Stops taking them, before the views behind the area go.
  static void stopDrops(GtkWidget* area);

  // GTK's handlers; `data` is the Window (for drops, the area's DropTarget).
  static gboolean keyReleased(GtkWidget*, GdkEventKey* e, gpointer data);
  static gboolean grabBroken(GtkWidget* area, GdkEvent*, gpointer data);
  static gboolean dragMotion(GtkWidget* area, GdkDragContext* context, gint x, gint y, guint time,
                             gpointer data);
  static void dragLeave(GtkWidget* area, GdkDragContext*, guint, gpointer data);
  static gboolean dragDrop(GtkWidget* area, GdkDragContext* context, gint x, gint y, guint time,
                           gpointer data);
  static void dragReceived(GtkWidget* area, GdkDragContext* context, gint, gint,
                           GtkSelectionData* selection, guint, guint time, gpointer data);
  static gboolean checkApplicationActive(gpointer host);
};

}  // namespace ui::backends
