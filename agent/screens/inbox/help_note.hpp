#pragma once

// A tinted note of the help screens: a check mark on green for good news, a warning sign on
// coral otherwise, beside the caller's text over as many lines as it needs.
//
//   MVHelpNote{.text = words.worksOffline, .good = true}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneInbox {

struct MVHelpNote {
  std::string text;
  bool good = true;  // a positive note; false for a warning

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneInbox
