#pragma once

// What the thread room's tests share.

#include <algorithm>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/ui/accessibility.hpp"
#include "agent/ui/display_list.hpp"
#include "agent/ui/environment.hpp"
#include "agent/ui/geometry.hpp"

namespace MarvaneThreads::testing {

inline ui::Point centre(const ui::Rect& r) { return {r.midX(), r.midY()}; }

// Where the middle of a drawn path lands across the window.
inline double drawnCentreX(const ui::DisplayItem& item, const ui::Path& path) {
  const ui::Rect b = path.bounds();
  return item.transform.apply({b.midX(), b.midY()}).x;
}

// How many one-point lines wider than `minWidth` are drawn: the dividers of a list.
inline std::size_t hairlineCount(const ui::DisplayList& list, double minWidth) {
  std::size_t n = 0;
  for (const auto& item : list)
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (fill->path.bounds().height == 1 && fill->path.bounds().width > minWidth) ++n;
  return n;
}

// The environment of the layout family `layout`.
inline ui::EnvironmentValues inLayout(MarvaneDesign::MVLayout layout) {
  ui::EnvironmentValues env;
  env.set<MarvaneDesign::mvLayout>(layout);
  return env;
}

// How much a line glyph drawn at `points` is scaled beyond that (its bounce): its 24-unit
// grid's fills and strokes are drawn at points / 24, times the scale; shapes drawn unscaled are
// left out.
inline double glyphBounce(const ui::DisplayList& list, double points) {
  double scale = 0;
  for (const auto& item : list)
    if ((std::holds_alternative<ui::FillItem>(item.content) ||
         std::holds_alternative<ui::StrokeItem>(item.content)) &&
        item.transform.a < 0.99)
      scale = std::max(scale, item.transform.a * 24 / points);
  return scale;
}

// The opacity the last fill `drawn` picks is painted at: its groups' opacities together
// (0 when none is drawn).
inline double drawnOpacity(const ui::DisplayList& list,
                           const std::function<bool(const ui::Rect&)>& drawn) {
  std::vector<double> groups{1};
  double opacity = 0;
  for (const auto& item : list) {
    if (const auto* begin = std::get_if<ui::BeginGroup>(&item.content))
      groups.push_back(groups.back() * begin->opacity);
    else if (std::holds_alternative<ui::EndGroup>(item.content))
      groups.pop_back();
    else if (const auto* fill = std::get_if<ui::FillItem>(&item.content);
             fill && drawn(fill->path.bounds()))
      opacity = groups.back();
  }
  return opacity;
}

// The labels of the accessibility tree in reading order.
inline std::vector<std::string> readingOrder(const ui::AccessibilityElement& root) {
  std::vector<std::string> order;
  std::function<void(const ui::AccessibilityElement&)> walk = [&](const auto& e) {
    if (!e.label.empty()) order.push_back(e.label);
    for (const auto& c : e.children) walk(c);
  };
  walk(root);
  return order;
}

// The first line of every text drawn, in drawing order.
inline std::vector<std::string> drawnTexts(const ui::DisplayList& list) {
  std::vector<std::string> out;
  for (const auto& item : list)
    if (const auto* t = std::get_if<ui::TextItem>(&item.content))
      if (!t->lines.empty()) out.push_back(t->lines.front().text);
  return out;
}

}  // namespace MarvaneThreads::testing
