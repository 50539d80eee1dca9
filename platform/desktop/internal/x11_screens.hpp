#pragma once

// The screens as the X server and the window manager describe them: RandR monitors, and the
// work areas the window manager leaves free of panels.

#include <vector>

#include "platform/desktop/geometry.hpp"
#include "platform/desktop/screens.hpp"

namespace platform::desktop::x11 {

class Connection;

// Primary first. Without RandR monitors, the whole root window as one screen.
std::vector<Screen> readScreens(Connection& connection);

// The usable part of a monitor, given the window manager's work areas: of those that meet the
// monitor, the one that covers most of it, cut to the monitor (a desktop-wide work area cut to
// each monitor, or one work area per monitor). The monitor itself when no work area meets it.
Rect usableArea(const Rect& monitor, const std::vector<Rect>& workAreas);

}  // namespace platform::desktop::x11
