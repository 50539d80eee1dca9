#pragma once

// One entry of the lists of sites and keywords: a symbol tile, the rule with its status line,
// a remove button and an on/off switch, in one line.
//
//   MVRuleRow{.title = "example.com", .line = blockedAllDay, .tone = MVRuleRow::Tone::on,
//             .glyph = "globe", .isOn = ruleOn, .switchLabel = blockLabel,
//             .removeLabel = removeLabel, .onRemove = [&] { remove(id); }}
//
// This is the shape every screen component follows: one option struct of words the caller
// has already looked up in the interface language, a binding for what it edits, an `onX` for what
// it reports and enums for how it looks. The switch writes straight into the caller's Boolean; a
// press on the bin only reports.

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVRuleRow {
  // How the status line reads: plain while the rule holds or rests, warm while it waits to
  // take effect.
  enum class Tone { on, paused, waiting };

  std::string title;  // the site or keyword; a long one is cut in the middle
  std::string line;   // the status, as many lines as it needs
  Tone tone = Tone::on;
  std::string glyph;        // the tile's symbol
  ui::Binding<bool> isOn;   // what the switch edits
  std::string switchLabel;  // the switch's spoken name
  std::string removeLabel;  // the bin's spoken name
  std::function<void()> onRemove;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
