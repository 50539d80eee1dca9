/*
 * Searches what a harness drew and what it exposes to assistive technologies, so that tests can
 * ask for a symbol's colour or for a piece of text. The text search tries the drawn lines first
 * and walks the accessibility tree only if none matches.
 */
#include "agent/screens/settings/tests/settings_fixture.hpp"

#include <string>

namespace MarvaneSettings::settings_testing {

namespace {

// Depth first, stopping at the first match. Hints are searched as well as labels and values.
bool inTree(const ui::AccessibilityElement& e, const std::string& needle) {
  if (e.label.find(needle) != std::string::npos || e.value.find(needle) != std::string::npos ||
      e.hint.find(needle) != std::string::npos)
    return true;
  for (const auto& child : e.children)
    if (inTree(child, needle)) return true;
  return false;
}

}  // namespace

std::string symbolInk(const ui::Found& found) {
  for (const auto* item : found.drawn())
    if (const auto* symbol = std::get_if<ui::SymbolItem>(&item->content))
      return symbol->color.hex();
  return "";
}

bool showsAnywhere(ui::Harness& h, const std::string& needle) {
  for (const auto& item : h.displayList()) {
    // Lines are searched one at a time, so a phrase split by a wrap can match only through the
    // tree.
    if (const auto* text = std::get_if<ui::TextItem>(&item.content))
      for (const auto& line : text->lines)
        if (line.text.find(needle) != std::string::npos) return true;
  }
  return inTree(h.accessibilityTree(), needle);
}

}  // namespace MarvaneSettings::settings_testing
