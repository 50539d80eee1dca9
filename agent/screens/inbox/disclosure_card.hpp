#pragma once

// A flat card of the help screens whose header row opens and closes a section below it. The
// caller owns `open`; the header flips it with a quicker spring closing than opening, and the
// chevron turns to point up while open. The header reads the caller's words for open and
// closed as its value.
//
//   MVDisclosureCard{.title = words.whyTitle, .subtitle = words.whyLine, .glyph = "questionmark",
//                    .open = open.binding(), .content = answer,
//                    .expanded = InboxWords::expanded(table),
//                    .collapsed = InboxWords::collapsed(table)}

#include <string>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneInbox {

struct MVDisclosureCard {
  std::string title;
  std::string subtitle;
  std::string glyph;  // the header's symbol
  ui::Binding<bool> open;
  ui::View content;
  std::string expanded;   // the header's value while open
  std::string collapsed;  // and while closed

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneInbox
