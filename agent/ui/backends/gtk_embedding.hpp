#pragma once

// Widgets of GTK's own over a window's views: a view that shows something drawn outside the
// display list (a web view) asks its window's embedding, which the GTK window host hands to
// the window's views through the environment, to keep a widget at a rectangle of the window.
//
//   auto* layer = ctx.environment().get<ui::backends::GtkEmbeddingKey>();  // null off GTK
//   layer->place(widget, proxy.frameInRoot, GtkEmbedding::Clicks::passThrough);
//   ...
//   layer->remove(widget);
//
// Views call it while they are built and laid out, which happens inside a window's drawing;
// the widgets are added, moved and taken out when GTK is next idle, before its next frame.
// The embedding holds a reference to each widget it shows; it lives as long as its window.

#include "agent/ui/geometry.hpp"

typedef struct _GtkWidget GtkWidget;

namespace ui::backends {

class GtkEmbedding {
 public:
  // Whether the pointer's presses, moves and wheel over a widget reach it, or pass to the
  // views below as if it were not there (with every window inside it).
  enum class Clicks : bool { taken, passThrough };

  virtual ~GtkEmbedding() = default;
  // Shows `widget` over the views with `frame` (the window's points), or moves it there.
  virtual void place(GtkWidget* widget, Rect frame, Clicks clicks) = 0;
  // Takes the widget out of the window; a reference of the caller's keeps it alive.
  virtual void remove(GtkWidget* widget) = 0;
};

// The embedding of the window the views are in; none off the GTK host.
struct GtkEmbeddingKey {
  using Value = GtkEmbedding*;
  static Value defaultValue() { return nullptr; }
};

}  // namespace ui::backends
