#pragma once

// The invite code as an entry field: the code's boxes over a hidden text field that takes the
// keyboard. Every change is filtered to the code's letters and length and handed to the caller;
// an entry of nine characters or more (a pasted message) is handed over raw, bounded, and the
// field keeps its code; the Go key submits.
//
//   MVInviteCodeField{.code = code.binding(), .label = "Invite code", .typing = true,
//                     .onPaste = readMessage, .onType = check, .onGo = join}

#include <functional>
#include <string>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVInviteCodeField {
  ui::Binding<std::string> code = ui::Binding<std::string>::constant({});
  bool problem = false;  // the boxes marked with a problem
  std::string label{};
  bool typing = true;  // the caret may show
  std::function<void(const std::string&)> onPaste{};
  std::function<void(const std::string&)> onType{};
  std::function<void()> onGo{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
