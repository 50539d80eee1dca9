#pragma once

// The plain field in which a morning line is typed; the text is the caller's.
//
//   MVTypingField{.text = line, .placeholder = "Type your line", .suggestions = false}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVTypingField {
  ui::Binding<std::string> text;
  std::string placeholder;
  bool suggestions = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
