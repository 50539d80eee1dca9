#pragma once

// Drawings of what the system shows, for guides: an alert whose button to press is outlined,
// with a pointer line under it, and a settings list whose own row is highlighted and carries
// the pointer line. Both scale as a whole by the environment's mvWideScale (a set-up page
// sets it for its picture slot); line widths and the list's corners and gaps do not scale.
//
//   ui::View(MVWideMacQuestion{.title = "“Marvane” would like to filter network content",
//                              .message = "…", .buttons = {"Don’t Allow", "Allow"},
//                              .press = 1, .pointer = "Click Allow"})
//   ui::View(MVWideSettingsPicture{.trail = {"General", "Login Items & Extensions"},
//                                  .rows = {{"Marvane", true}}, .pointer = "Switch on"})
//
// Every string is shown as given. The pictures keep no state and report nothing.

#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideMacQuestion {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;  // left to right
  int press = 0;                     // the button to press; none when out of range
  std::string pointer;

  ui::View body(ui::Context& ctx) const;
};

struct MVWideSettingsPicture {
  struct Row {
    std::string name;
    bool isMarvane = false;  // the product's own row
    friend bool operator==(const Row&, const Row&) = default;
  };

  std::vector<std::string> trail;  // the path to the settings page
  std::vector<Row> rows;
  std::string pointer;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
