#pragma once

// A window's embedding (gtk_embedding.hpp): the widgets over its views, as overlay children
// of the window's overlay, whose main child is the views' drawing area. Only the window
// host's files include it.

#include <gtk/gtk.h>

#include <map>

#include "agent/ui/backends/gtk_embedding.hpp"

namespace ui::backends::gtk {

class EmbeddingLayer final : public GtkEmbedding {
 public:
  explicit EmbeddingLayer(GtkWidget* overlay);
  ~EmbeddingLayer() override;
  EmbeddingLayer(const EmbeddingLayer&) = delete;
  EmbeddingLayer& operator=(const EmbeddingLayer&) = delete;

  void place(GtkWidget* widget, Rect frame, Clicks clicks) override;
  void remove(GtkWidget* widget) override;
  // Takes every widget out before the window goes, which would destroy them with it; the
  // views, which may outlive the window a little, then find a layer that shows nothing.
  void detach();

 private:
  struct Shown {
    Rect frame;
    Clicks clicks = Clicks::taken;
    bool added = false;    // an overlay child now
    bool leaving = false;  // to be taken out
  };
  void applyLater();
  void apply();
  static gboolean position(GtkOverlay*, GtkWidget* widget, GdkRectangle* allocation, gpointer data);
  static void allocated(GtkWidget* widget, GdkRectangle*, gpointer data);

  GtkWidget* overlay_;
  std::map<GtkWidget*, Shown> shown_;
  guint idle_ = 0;
};

}  // namespace ui::backends::gtk
