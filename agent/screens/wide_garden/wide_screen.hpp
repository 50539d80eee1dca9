#pragma once

// Two things of the screen for the kit's callers: the main screen's backing scale, and a
// spoken notice for assistive technologies.
//
//   const double scale = MVWideScreen::scale(mainScreenScale);  // 2 without one
//   MVWideScreen::announce({.keyWindow = keyAnnouncer, .application = &appAnnouncer}, "Saved");

#include <optional>
#include <string>

#include "agent/ui/recorders.hpp"

namespace MarvaneWideGarden::MVWideScreen {

// Pixels per point of the main screen as the desktop reports it; 2 when there is no main
// screen or its report is no positive number.
double scale(std::optional<double> mainScreen);

// Where a notice goes: the key window, else the main window, else the application.
struct AnnounceTargets {
  ui::Announcer* keyWindow = nullptr;
  ui::Announcer* mainWindow = nullptr;
  ui::Announcer* application = nullptr;
};

// Speaks `text` at the low priority through the first target there is; with none, nothing.
void announce(const AnnounceTargets& targets, const std::string& text);

}  // namespace MarvaneWideGarden::MVWideScreen
