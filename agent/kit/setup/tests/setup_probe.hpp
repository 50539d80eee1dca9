#pragma once

// What the set-up kit's tests read off a drawing: its solid fills and strokes by colour.

#include <optional>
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

// Where a drawn text's first line starts, in the window (only what is drawn: the choice a
// view-that-fits did not take is not). None when no text with that first line is drawn.
inline std::optional<ui::Point> drawnTextAt(const ui::DisplayList& list, const std::string& text) {
  for (const auto& item : list)
    if (const auto* t = std::get_if<ui::TextItem>(&item.content))
      if (!t->lines.empty() && t->lines.front().text == text)
        return item.transform.apply(t->origin);
  return std::nullopt;
}

}  // namespace MarvaneDesign::testing
