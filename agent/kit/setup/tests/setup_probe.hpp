#pragma once

// What the set-up kit's tests read off a drawing: its solid fills and strokes by colour.

#include <string>
#include <vector>

#include "agent/ui/testing/harness.hpp"

namespace MarvaneDesign::testing {

// The hex colours of the solid fills drawn within the view, in drawing order.
inline std::vector<std::string> fillColors(const ui::Found& found) {
  std::vector<std::string> out;
  for (const auto* item : found.drawn())
    if (const auto* fill = std::get_if<ui::FillItem>(&item->content))
      if (auto c = ui::solidColor(fill->paint)) out.push_back(c->hex());
  return out;
}

// The strokes drawn within the view.
inline std::vector<ui::StrokeItem> strokes(const ui::Found& found) {
  std::vector<ui::StrokeItem> out;
  for (const auto* item : found.drawn())
    if (const auto* stroke = std::get_if<ui::StrokeItem>(&item->content)) out.push_back(*stroke);
  return out;
}

inline bool hasStroke(const ui::Found& found, const std::string& hex, double width) {
  for (const auto& s : strokes(found))
    if (auto c = ui::solidColor(s.paint); c && c->hex() == hex && s.style.lineWidth == width)
      return true;
  return false;
}

inline bool hasFill(const ui::Found& found, const std::string& hex) {
  for (const auto& c : fillColors(found))
    if (c == hex) return true;
  return false;
}

}  // namespace MarvaneDesign::testing
