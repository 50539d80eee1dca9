#pragma once

// One entry of the lists of sites and keywords: a symbol tile, the rule with its status line,
// a remove button and an on/off switch, in one line.
//
//   MVRuleRow{.title = "example.com", .line = "Blocked all day", .tone = MVRuleRow::Tone::on,
//             .glyph = "globe", .isOn = ruleOn, .switchLabel = "Block example.com",
//             .removeLabel = "Remove example.com", .onRemove = [&] { remove(id); }}
//
// The switch writes straight into the caller's Boolean; a click on the bin only reports.

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVRuleRow {
  enum class Tone { on, paused, waiting };

  std::string title;
  std::string line;
  Tone tone = Tone::on;
  std::string glyph;
  ui::Binding<bool> isOn;
  std::string switchLabel;
  std::string removeLabel;
  std::function<void()> onRemove;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
