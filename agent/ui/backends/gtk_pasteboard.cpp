/*
 * Passes each call straight to GTK's clipboard for one display and keeps no text of its own.
 */
#include "agent/ui/backends/gtk_pasteboard.hpp"

#include <gtk/gtk.h>

namespace ui::backends {

GtkPasteboard::GtkPasteboard(GdkDisplay* display)
    : clipboard_(gtk_clipboard_get_for_display(display, GDK_SELECTION_CLIPBOARD)) {}

std::optional<std::string> GtkPasteboard::readString() {
  gchar* text = gtk_clipboard_wait_for_text(clipboard_);
  // Null means the selection offers no text that could be had.
  if (text == nullptr) return std::nullopt;
  std::string out(text);
  g_free(text);
  return out;
}

void GtkPasteboard::clear() { gtk_clipboard_clear(clipboard_); }

void GtkPasteboard::writeString(const std::string& text) {
  gtk_clipboard_set_text(clipboard_, text.data(), static_cast<gint>(text.size()));
}

}  // namespace ui::backends
