#pragma once

// The GTK window host's records of its windows and sheets, and the helpers its files share
// (gtk_window_host.cpp: windows and sheets; gtk_presentations.cpp: menus, popovers and
// tooltips; gtk_panels.cpp: popups, ordering, grabs and the desktop's stacking). Only those
// files include it.

#include <gtk/gtk.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "agent/ui/backends/cairo_frames.hpp"
#include "agent/ui/backends/gtk_input_method.hpp"
#include "agent/ui/backends/gtk_window_host.hpp"
#include "agent/ui/backends/internal/gtk_embedding_layer.hpp"
#include "agent/ui/backends/internal/gtk_input_events.hpp"
#include "agent/ui/window_drag.hpp"

namespace ui::backends {

// The window of a sheet. Its views live in the parent's content (PresentedSheets), found
// by id: a sheet the views no longer present is gone from there before its window closes.
struct GtkWindowHost::Sheet {
  GtkWindowHost* host = nullptr;
  Window* parent = nullptr;
  std::uint64_t id = 0;
  Size size;
  GtkWidget* window = nullptr;
  GtkWidget* area = nullptr;
  // Ahead of the sheet's own key handler, as a window's (below).
  std::unique_ptr<GtkInputMethod> inputMethod;
  GtkInputState input;                // keys held and a Ctrl-click's release, as a window's
  std::optional<CairoFrames> frames;  // each drawn over the last where it changed
  PresentedSheets::Sheet* views() const;
};

struct GtkWindowHost::Window {
  GtkWindowHost* host = nullptr;
  WindowId id = 0;
  WindowSpec spec;
  Rect frame;  // desktop points
  // Widgets over the views; it outlives the views, whose environment reaches it.
  std::unique_ptr<gtk::EmbeddingLayer> embedding;
  std::unique_ptr<WindowContent> content;
  GtkWidget* window = nullptr;
  GtkWidget* layers = nullptr;  // the overlay holding `area` and the embedded widgets
  GtkWidget* area = nullptr;
  bool mapped = false;
  std::map<std::uint64_t, std::unique_ptr<Sheet>> sheets;
  bool orderedOut = false;
  bool grabbing = false;  // holds the keyboard grab
  Rect told;              // the frame last set or reported, against which moves are told
  WindowDrag drag;        // carried by its background
  GtkInputState input;    // gtk_input_events.cpp
  // Ahead of the window's own key handler; let go before the views.
  std::unique_ptr<GtkInputMethod> inputMethod;
  std::optional<CairoFrames> frames;  // each drawn over the last where it changed
  // The views' update count when the window last drew: input updates the views inside its
  // own handlers, so a change shows up as a count ahead of the one drawn.
  std::uint64_t updatesDrawn = 0;
};

// A menu, popover or tooltip over a window.
struct GtkWindowHost::Popup {
  GtkWindowHost* host = nullptr;
  WindowId parent = 0;
  PopupKind kind = PopupKind::menu;
  std::unique_ptr<WindowContent> content;
  Rect frame;  // desktop points
  GtkWidget* window = nullptr;
  GtkWidget* area = nullptr;
  GdkSeat* grab = nullptr;  // menus and popovers hold the pointer and keyboard
  bool dismissed = false;
  std::optional<CairoFrames> frames;  // each drawn over the last where it changed
  // Menus: the items and the highlighted one.
  std::vector<MenuItem> items;
  std::optional<std::size_t> lit;
  // Popovers: the parent's index-th popover, its flag, and what it was built from.
  std::size_t index = 0;
  std::optional<Binding<bool>> shown;
  Rect anchor;
  std::uint64_t parentUpdates = 0;
  // Tooltips: what they show.
  std::optional<Tooltip> tip;

  // The rows of a menu as they are now.
  View menuView();
  // Closes the popup as its user asked (a click outside, Escape): a popover's flag falls.
  void cancel();
};

namespace gtk {

int pixels(double points);
RGBA windowBackground(ColorScheme scheme);
// The drawing area that fills `window`, taking the keyboard, clicks and pointer moves, and
// the events of `more`.
GtkWidget* addCanvas(GtkWidget* window, int more);
// The monitor of screen `index` (0 the primary one), or the first when there is none.
GdkMonitor* monitorAt(GdkDisplay* display, int index);
// A key event as the views know it.
KeyPress keyPressOf(GdkEventKey* e);
// Draws `list` into a widget's cairo context at the widget's scale, over the widget's last
// frame where the list changed from that frame's.
void paint(std::optional<CairoFrames>& frames, CairoRenderer& renderer, DisplayList list, Size size,
           GtkWidget* area, RGBA background, void* cairo);
// The display server's id of a widget's window, 0 before it is realised.
SystemWindowId systemIdOf(GtkWidget* widget);
// A monitor's id: its name, interned once per server, as the desktop layer knows it.
std::uint32_t screenIdOf(GdkDisplay* display, GdkMonitor* monitor);

}  // namespace gtk

}  // namespace ui::backends
