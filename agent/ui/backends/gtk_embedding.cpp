/*
 * Keeps GTK widgets at given rectangles over an overlay's content by recording what callers want
 * and carrying it out later. place() and remove() edit the shown_ map and arm a single idle
 * callback. That callback runs apply(), which changes the overlay's children and queues a resize,
 * and during the resize GTK asks position() for each child's rectangle. An entry holds one
 * reference to its widget from the first place() until it is erased or detach() clears the map.
 */
#include <algorithm>
#include <cmath>

#include "agent/ui/backends/internal/gtk_embedding_layer.hpp"

namespace ui::backends::gtk {

namespace {

GdkRectangle pixelsOf(Rect r) {
  const int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
  // Rounds the far edge and subtracts, rather than rounding the width, so frames that share an
  // edge meet without a gap: x 10.4 and width 20.3 run from 10 to 31, a width of 21. The floor of
  // 1 covers empty frames.
  return {x, y, std::max(1, static_cast<int>(std::lround(r.x + r.width)) - x),
          std::max(1, static_cast<int>(std::lround(r.y + r.height)) - y)};
}

// Every window below `window` lets the pointer through: a widget with a window of its own
// inside a passing widget (a web view) would otherwise take what falls on it.
void passThroughBelow(GdkWindow* window) {
  GList* children = gdk_window_peek_children(window);
  for (GList* c = children; c != nullptr; c = c->next) {
    auto* child = static_cast<GdkWindow*>(c->data);
    gdk_window_set_pass_through(child, TRUE);
    passThroughBelow(child);
  }
}

}  // namespace

EmbeddingLayer::EmbeddingLayer(GtkWidget* overlay) : overlay_(overlay) {
  g_signal_connect(overlay_, "get-child-position", G_CALLBACK(position), this);
}

EmbeddingLayer::~EmbeddingLayer() { detach(); }

void EmbeddingLayer::detach() {
  if (idle_ != 0) g_source_remove(idle_);
  idle_ = 0;
  for (auto& [widget, shown] : shown_) {
    if (overlay_ != nullptr && shown.added) {
      // The handler carries this layer as its data, and the widget may outlive it through a
      // caller's reference.
      g_signal_handlers_disconnect_by_data(widget, this);
      gtk_container_remove(GTK_CONTAINER(overlay_), widget);
    }
    g_object_unref(widget);
  }
  shown_.clear();
  if (overlay_ != nullptr) g_signal_handlers_disconnect_by_data(overlay_, this);
  overlay_ = nullptr;
}

void EmbeddingLayer::place(GtkWidget* widget, Rect frame, Clicks clicks) {
  if (overlay_ == nullptr || widget == nullptr) return;
  auto it = shown_.find(widget);
  if (it == shown_.end()) {
    g_object_ref(widget);
    it = shown_.emplace(widget, Shown{}).first;
  } else if (it->second.frame == frame && it->second.clicks == clicks && !it->second.leaving) {
    // An unchanged frame costs no resize. A widget marked as leaving goes on even with the same
    // frame, so that placing it again calls off its removal.
    return;
  }
  it->second.frame = frame;
  it->second.clicks = clicks;
  it->second.leaving = false;
  applyLater();
}

void EmbeddingLayer::remove(GtkWidget* widget) {
  auto it = shown_.find(widget);
  if (it == shown_.end()) return;
  // Not in the overlay yet, so there is nothing to undo in GTK and the entry can go at once.
  if (overlay_ == nullptr || !it->second.added) {
    g_object_unref(widget);
    shown_.erase(it);
    return;
  }
  it->second.leaving = true;
  applyLater();
}

void EmbeddingLayer::applyLater() {
  if (idle_ != 0) return;
  // This priority comes ahead of GTK's own resize and redraw, so the changes show in the next
  // frame.
  idle_ = g_idle_add_full(
      G_PRIORITY_HIGH_IDLE,
      [](gpointer data) -> gboolean {
        auto* self = static_cast<EmbeddingLayer*>(data);
        // Cleared first, so that a place() made during apply() arms a new callback and detach()
        // does not remove a source that is already ending.
        self->idle_ = 0;
        self->apply();
        return G_SOURCE_REMOVE;
      },
      this, nullptr);
}

void EmbeddingLayer::apply() {
  for (auto it = shown_.begin(); it != shown_.end();) {
    GtkWidget* widget = it->first;
    Shown& shown = it->second;
    if (shown.leaving) {
      if (shown.added) {
        g_signal_handlers_disconnect_by_data(widget, this);
        gtk_container_remove(GTK_CONTAINER(overlay_), widget);
      }
      g_object_unref(widget);
      it = shown_.erase(it);
      continue;
    }
    if (!shown.added) {
      gtk_overlay_add_overlay(GTK_OVERLAY(overlay_), widget);
      g_signal_connect_after(widget, "size-allocate", G_CALLBACK(allocated), this);
      gtk_widget_show(widget);
      shown.added = true;
    }
    gtk_overlay_set_overlay_pass_through(GTK_OVERLAY(overlay_), widget,
                                         shown.clicks == Clicks::passThrough ? TRUE : FALSE);
    ++it;
  }
  // A changed frame moves nothing by itself; the resize makes the overlay call position() again.
  gtk_widget_queue_resize(overlay_);
}

gboolean EmbeddingLayer::position(GtkOverlay*, GtkWidget* widget, GdkRectangle* allocation,
                                  gpointer data) {
  auto* self = static_cast<EmbeddingLayer*>(data);
  auto it = self->shown_.find(widget);
  if (it == self->shown_.end()) return FALSE;
  *allocation = pixelsOf(it->second.frame);
  return TRUE;
}

void EmbeddingLayer::allocated(GtkWidget* widget, GdkRectangle*, gpointer data) {
  auto* self = static_cast<EmbeddingLayer*>(data);
  auto it = self->shown_.find(widget);
  if (it == self->shown_.end() || it->second.clicks != Clicks::passThrough) return;
  // The windows of what the widget holds now, which may have come since it was placed.
  if (GdkWindow* own = gtk_widget_get_parent_window(widget)) passThroughBelow(own);
}

}  // namespace ui::backends::gtk
