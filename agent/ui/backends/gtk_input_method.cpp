#include "agent/ui/backends/gtk_input_method.hpp"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "agent/ui/backends/internal/gtk_host_window.hpp"

namespace ui::backends {

struct GtkInputMethod::Events {
  static GtkInputMethod& of(gpointer data) { return *static_cast<GtkInputMethod*>(data); }

  static gboolean keyPress(GtkWidget*, GdkEventKey* e, gpointer data) {
    GtkInputMethod& im = of(data);
    if (!im.wanted()) return FALSE;
    im.filtering_ = e;
    const gboolean taken = gtk_im_context_filter_keypress(im.context_, e);
    im.filtering_ = nullptr;
    if (taken) gtk_widget_queue_draw(im.window_);
    return taken;
  }
  static gboolean keyRelease(GtkWidget*, GdkEventKey* e, gpointer data) {
    GtkInputMethod& im = of(data);
    if (!im.composing_) return FALSE;
    return gtk_im_context_filter_keypress(im.context_, e);
  }
  static void commit(GtkIMContext*, gchar* text, gpointer data) {
    GtkInputMethod& im = of(data);
    const std::string committed = text != nullptr ? text : "";
    if (committed.empty()) return;
    // A key that commits its own character stays that key.
    KeyPress press{.key = "", .text = committed};
    if (im.filtering_ != nullptr) {
      KeyPress own = gtk::keyPressOf(im.filtering_);
      if (own.text == committed) press = std::move(own);
    }
    im.sink_.type(press);
    gtk_widget_queue_draw(im.window_);
  }
  static void preeditChanged(GtkIMContext* context, gpointer data) {
    GtkInputMethod& im = of(data);
    gchar* text = nullptr;
    gint cursor = 0;
    gtk_im_context_get_preedit_string(context, &text, nullptr, &cursor);
    MarkedText marked;
    if (text != nullptr) {
      marked.text = text;
      // The input method counts its cursor in characters.
      const glong characters = g_utf8_strlen(text, -1);
      const glong at = cursor < 0 ? 0 : (cursor > characters ? characters : cursor);
      marked.cursor = static_cast<std::size_t>(g_utf8_offset_to_pointer(text, at) - text);
      g_free(text);
    }
    im.composing_ = !marked.text.empty();
    im.sink_.mark(marked);
    gtk_widget_queue_draw(im.window_);
  }
  static void realized(GtkWidget* window, gpointer data) {
    gtk_im_context_set_client_window(of(data).context_, gtk_widget_get_window(window));
  }
  static gboolean focusIn(GtkWidget*, GdkEventFocus*, gpointer data) {
    gtk_im_context_focus_in(of(data).context_);
    return FALSE;
  }
  static gboolean focusOut(GtkWidget*, GdkEventFocus*, gpointer data) {
    GtkInputMethod& im = of(data);
    gtk_im_context_focus_out(im.context_);
    gtk_im_context_reset(im.context_);
    return FALSE;
  }
};

GtkInputMethod::GtkInputMethod(GtkWidget* window, Sink sink)
    : window_(window), context_(gtk_im_multicontext_new()), sink_(std::move(sink)) {
  // Held, so that the handlers can be let go after the window is destroyed.
  g_object_ref(window_);
  gpointer data = this;
  g_signal_connect(context_, "commit", G_CALLBACK(Events::commit), data);
  g_signal_connect(context_, "preedit-changed", G_CALLBACK(Events::preeditChanged), data);
  g_signal_connect(window_, "key-press-event", G_CALLBACK(Events::keyPress), data);
  g_signal_connect(window_, "key-release-event", G_CALLBACK(Events::keyRelease), data);
  g_signal_connect(window_, "focus-in-event", G_CALLBACK(Events::focusIn), data);
  g_signal_connect(window_, "focus-out-event", G_CALLBACK(Events::focusOut), data);
  if (gtk_widget_get_realized(window_))
    Events::realized(window_, data);
  else
    g_signal_connect(window_, "realize", G_CALLBACK(Events::realized), data);
}

GtkInputMethod::~GtkInputMethod() {
  g_signal_handlers_disconnect_by_data(window_, this);
  g_signal_handlers_disconnect_by_data(context_, this);
  gtk_im_context_set_client_window(context_, nullptr);
  g_object_unref(context_);
  g_object_unref(window_);
}

void GtkInputMethod::placeCaret(std::optional<Rect> caret) {
  if (!caret || !std::isfinite(caret->x) || !std::isfinite(caret->y) ||
      !std::isfinite(caret->width) || !std::isfinite(caret->height))
    return;
  // The window's points are its pixels at scale 1; GDK scales them itself. Far outside
  // any window a place means nothing, and the conversion to int must stay defined.
  const auto whole = [](double v) {
    return static_cast<int>(std::lround(std::clamp(v, -1e6, 1e6)));
  };
  GdkRectangle r{whole(caret->x), whole(caret->y), std::max(1, whole(caret->width)),
                 std::max(1, whole(caret->height))};
  const Rect told{static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.width),
                  static_cast<double>(r.height)};
  if (caretTold_ == told) return;
  caretTold_ = told;
  gtk_im_context_set_cursor_location(context_, &r);
}

bool GtkInputMethod::wanted() { return composing_ || sink_.mark({}); }

}  // namespace ui::backends
