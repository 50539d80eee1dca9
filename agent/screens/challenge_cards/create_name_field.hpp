#pragma once

// The one-line field in which a user names a new challenge: a small label over a rounded box.
// While the name is the app's suggestion and the field is not being edited, a pencil and an
// edit word sit at the box's end; entering the field selects the whole suggestion a moment
// later, so typing replaces it. The text, the suggestion flag and the focus are the caller's;
// the field keeps only its selection.
//
//   MVCreateNameField{.text = name.binding(), .label = "Name", .placeholder = "Name it",
//                     .suggested = suggested, .mark = "suggested", .count = "12/40",
//                     .edit = "Edit", .focused = editing.binding()}

#include <optional>
#include <string>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVCreateNameField {
  ui::Binding<std::string> text = ui::Binding<std::string>::constant({});
  std::string label{};                 // above the box; the field's spoken name
  std::string placeholder{};           // while the text is empty
  bool suggested = false;              // the text is the app's suggestion, not typed
  std::string mark{};                  // read after the label while the name is a suggestion
  std::optional<std::string> count{};  // a counter at the box's end
  std::string edit{};                  // beside the pencil
  ui::Binding<bool> focused = ui::Binding<bool>::constant(false);

  // How long after entering the field a suggestion is selected, seconds.
  static constexpr double selectAfter = 0.06;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
