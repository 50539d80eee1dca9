#pragma once

// A whole page of the help screens: the mascot's art, a title and a line centred in the space
// above one full-width button at the foot of the page.
//
//   MVOpenedPage{.title = words.allSet, .line = words.allSetLine, .button = words.done,
//                .onButton = [&] { close(); }, .ember = duvaz}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneInbox {

struct MVOpenedPage {
  std::string title;
  std::string line;
  std::string button;
  std::function<void()> onButton;
  ui::View ember;  // the art above the title, in a 150-point square

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneInbox
