#pragma once

// A touchpad's smooth scroll as GDK delivers it, put straight into GDK's queue for a window of
// this process: Xvfb's test extension has no smooth-scroll device, so the window tests make
// the events themselves.

#include <gtk/gtk.h>

namespace ui::backends::xtest {

// The seat's pointer, which GDK's own smooth scrolls come from.
inline GdkDevice* seatPointer() {
  return gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
}

// A smooth scroll of `dy` wheel steps at (x, y) in `window`, or its stop event.
inline void putSmoothScroll(GdkWindow* window, double x, double y, double dy, bool stop) {
  GdkEvent* e = gdk_event_new(GDK_SCROLL);
  e->scroll.window = GDK_WINDOW(g_object_ref(window));
  e->scroll.send_event = TRUE;
  e->scroll.time = GDK_CURRENT_TIME;
  e->scroll.x = x;
  e->scroll.y = y;
  e->scroll.direction = GDK_SCROLL_SMOOTH;
  e->scroll.delta_y = dy;
  e->scroll.is_stop = stop ? 1 : 0;
  gdk_event_set_device(e, seatPointer());
  gdk_event_put(e);
  gdk_event_free(e);
}

}  // namespace ui::backends::xtest
