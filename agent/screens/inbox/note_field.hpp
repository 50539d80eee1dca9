#pragma once

// The note field of the typed-words confirmation: a field of several lines that shows room
// for 5 and grows to 10 before it scrolls inside, with the caller's limit in user-perceived
// characters (nothing says so: the text is cut). A tap anywhere on it gives it the focus.
//
//   MVNoteField{.text = note.binding(), .placeholder = words.whyPrompt,
//               .label = words.yourNote, .longest = 200}

#include <string>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneInbox {

struct MVNoteField {
  ui::Binding<std::string> text;
  std::string placeholder;
  std::string label;  // the field's spoken name
  int longest = 0;    // the most characters kept; a negative limit keeps none

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneInbox
