#pragma once

// A labelled one-line field of the challenge sheets: its name above it, a focus ring in the
// brand colour while it has the keyboard, and an optional counter line under it that the
// caller composes. The text belongs to the caller; the field keeps only its focus.
//
//   MVNamedField{.label = "Name", .hint = "Thirty clean days", .text = name.binding(),
//                .count = "12 / 40", .focusOnAppear = true}

#include <optional>
#include <string>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVNamedField {
  std::string label{};
  std::string hint{};
  ui::Binding<std::string> text = ui::Binding<std::string>::constant("");
  std::optional<std::string> count{};
  bool focusOnAppear = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
