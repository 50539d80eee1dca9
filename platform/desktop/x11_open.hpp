#pragma once

// How the X11 back ends of the desktop layer are opened, and why one may not open.
//
//   auto windows = platform::desktop::X11Windows::open({});   // the display Xlib chooses
//   if (!windows) {
//     log("no desktop: %s", windows.error().detail);          // e.g. a Wayland session
//     ...                                                      // run without the desktop parts
//   }
//
// Under Wayland the X11 parts do not exist: a Wayland session either has no X display at all or
// only its X compatibility server, which sees none of the Wayland windows. Both are reported as
// unavailable, so the agent can say at start that it cannot watch the desktop.

#include <string>

namespace platform::desktop {

struct X11Options {
  // The X display to connect to (":0"); empty for the one Xlib picks by itself.
  std::string display;
};

struct Unavailable {
  enum class Reason {
    noDisplay,         // no X server answered
    wayland,           // the display is a Wayland session's X compatibility server
    missingExtension,  // the server lacks an extension the back end cannot do without
  };
  Reason reason;
  std::string detail;  // for the log: which display, which extension
};

}  // namespace platform::desktop
