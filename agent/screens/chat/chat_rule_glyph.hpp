#pragma once

// The small square mark before a community rule or its warning: a symbol fitted in 18 points,
// or, struck through, in 17 with a see-through band along its diagonal and a thin line in the
// ink down the middle of the band. Hidden from assistive technologies.
//
//   MVChatRuleGlyph{.systemImage = "link", .slashed = true, .ink = MVChatColor::ink}

#include <string>

#include "agent/ui/color.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatRuleGlyph {
  std::string systemImage{};
  bool slashed = false;
  ui::Color ink = ui::Color::black();

  ui::View body(ui::Context& ctx) const;
};

// The stroke that strikes a glyph through: from 12 % in and 8 % down at the top left to the
// same distances from the bottom right.
ui::Shape chatSlash();

}  // namespace MarvaneChat
