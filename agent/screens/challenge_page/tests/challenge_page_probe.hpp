#pragma once

// What the challenge page's tests share: stand-ins for the callers' slots, and reads of a
// drawn frame (the solid colours filled, the symbols drawn and the strokes, in painting order).

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "agent/ui/display_list.hpp"
#include "agent/ui/testing/harness.hpp"

namespace MarvaneChallengePage::probe {

// A clear box of a fixed size that a test finds by its id: a stand-in for a caller's slot.
inline ui::View box(const char* id, double width, double height) {
  return ui::View(ui::Color::clear()).frame(width, height).accessibilityIdentifier(id);
}

inline std::vector<std::string> fills(ui::Harness& h) {
  std::vector<std::string> out;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (auto c = ui::solidColor(fill->paint); c && c->alpha > 0) out.push_back(c->hex());
  return out;
}

inline bool filled(ui::Harness& h, const std::string& hex) {
  for (const std::string& f : fills(h))
    if (f == hex) return true;
  return false;
}

inline std::vector<std::string> symbols(ui::Harness& h) {
  std::vector<std::string> out;
  for (const auto& item : h.displayList())
    if (const auto* s = std::get_if<ui::SymbolItem>(&item.content)) out.push_back(s->name);
  return out;
}

inline std::vector<const ui::DisplayItem*> strokes(ui::Harness& h) {
  std::vector<const ui::DisplayItem*> out;
  for (const auto& item : h.displayList())
    if (std::holds_alternative<ui::StrokeItem>(item.content)) out.push_back(&item);
  return out;
}

// The colour of the last stroke drawn: the ring or border a view draws over the rest.
inline std::optional<ui::RGBA> lastStrokeColour(ui::Harness& h) {
  const auto drawn = strokes(h);
  if (drawn.empty()) return std::nullopt;
  return ui::solidColor(std::get<ui::StrokeItem>(drawn.back()->content).paint);
}

}  // namespace MarvaneChallengePage::probe
