#pragma once

// A small picture of the system's settings window, for a guide that points at one switch:
// a title bar with the three window dots, a sidebar with one section picked, and a pane
// whose list ends in the target row, which carries the caller's icon, its switch as given
// and a ring saying whether that step is to do, went wrong or is done.
//
//   ui::View(MVWideSettingsWindow{
//       .window = "Settings", .sidebar = {"Network", "Privacy"}, .picked = 1,
//       .pane = "Filters", .line = "Apps that filter network content.",
//       .others = {"Other filter"}, .target = "Marvane", .on = false,
//       .ring = MVWideSettingsRing::todo, .icon = appIcon})
//
// It imitates the system's own window, so it draws from a palette of its own for each
// appearance; only the ring takes the kit's colours. Static and hidden from accessibility;
// it fills the frame its caller gives it.

#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

enum class MVWideSettingsRing { todo, wrong, done };

struct MVWideSettingsWindow {
  // The window's own colours, each with its light and its dark value.
  struct Palette {
    ui::Color window, sidebar, picked, list, line, blank, text, text2, switchOn, switchOff, knob;
    static Palette standard();
  };

  std::string window;
  std::vector<std::string> sidebar;
  int picked = -1;  // a position matching no name picks nothing
  std::string pane;
  std::string line;
  std::vector<std::string> others;
  std::string target;
  bool on = false;
  MVWideSettingsRing ring = MVWideSettingsRing::todo;
  ui::View icon;

  static ui::Color ringColor(MVWideSettingsRing ring);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
