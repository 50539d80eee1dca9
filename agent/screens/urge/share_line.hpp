#pragma once

// A line of text to hand on (an invitation, a code): an envelope, the text cut in its middle
// (a secondary click copies all of it), and a share button. The desktop has no share sheet, so the
// button offers the two ways it has: copy the text to the clipboard, or write it as a new mail
// through the desktop's opener.
//
//   MVShareLine{.text = inviteText, .shareLabel = "Share the invitation",
//               .copyLabel = UrgeWords::copy(table), .mailLabel = UrgeWords::email(table)}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVShareLine {
  std::string text{};        // one line, cut in the middle; the whole of it is shared
  std::string shareLabel{};  // the button's spoken name
  std::string copyLabel{};   // the menu's two ways
  std::string mailLabel{};

  // The new mail that carries `text` as its body.
  static std::string mailAddress(const std::string& text);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
