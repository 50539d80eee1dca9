#pragma once

// A labelled e-mail field that takes the keyboard focus when it is shown, draws its own focus
// and error border, shows the caller's error line and reports Return. It checks nothing: the
// caller decides what the address is worth and what the error says.
//
//   MVEmailField{.label = "Partner's e-mail", .text = email.binding(), .error = problem,
//                .onSend = [&] { invite(); }}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVEmailField {
  std::string label{};  // also the placeholder and the field's spoken name
  ui::Binding<std::string> text = ui::Binding<std::string>::constant("");
  std::optional<std::string> error{};  // an empty one still shows the error border
  std::function<void()> onSend{};      // on every Return, whatever the text holds

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
