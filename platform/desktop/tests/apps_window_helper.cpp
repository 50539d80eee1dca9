// An application with one window on the X display of its first argument, of WM_CLASS
// ("stubborn", "Stubborn"). It takes the window manager's close requests (WM_DELETE_WINDOW)
// and, told "obliging" as its second argument, ends at the first one with status 0; otherwise
// it says so on its output and stays. It writes "ready" once its window is shown.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const bool obliging = argc > 2 && std::strcmp(argv[2], "obliging") == 0;
  Display* display = XOpenDisplay(argv[1]);
  if (display == nullptr) return 3;
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 60, 60, 160, 100, 0, 0, 0x336699);
  char instance[] = "stubborn";
  char name[] = "Stubborn";
  XClassHint hint{instance, name};
  XSetClassHint(display, window, &hint);
  XStoreName(display, window, "stubborn");
  Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &deleteWindow, 1);
  XSelectInput(display, window, StructureNotifyMask);
  XMapWindow(display, window);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify) {
      std::printf("ready\n");
      std::fflush(stdout);
    }
    if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow) {
      if (obliging) {
        XCloseDisplay(display);
        return 0;
      }
      std::printf("asked to close\n");
      std::fflush(stdout);
    }
  }
}
