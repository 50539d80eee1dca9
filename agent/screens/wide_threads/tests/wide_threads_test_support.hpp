#pragma once

// What the desktop forum's tests share.

#include <functional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/threads/tests/thread_room_test_support.hpp"
#include "agent/ui/display_list.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/harness.hpp"

namespace MarvaneWideThreads::testing {

inline ui::Point centre(const ui::Rect& r) { return {r.midX(), r.midY()}; }

// The first line of every text drawn, in drawing order.
inline std::vector<std::string> drawnTexts(ui::Harness& h) {
  return MarvaneThreads::testing::drawnTexts(h.displayList());
}

// A primary click at `p`, held for 50 ms.
inline void clickAt(ui::InputRouter& input, ui::Point p, double time = 0) {
  input.pointerDown(p, time);
  input.pointerUp(p, time + 0.05);
}

// The labels of the accessibility tree in reading order.
inline std::vector<std::string> readingOrder(ui::Harness& h) {
  return MarvaneThreads::testing::readingOrder(h.accessibilityTree());
}

// Where a path drawn by `item` lands in the window (its transforms move and scale only).
inline ui::Rect drawnRect(const ui::DisplayItem& item, const ui::Path& path) {
  const ui::Rect b = path.bounds();
  const ui::Point from = item.transform.apply({b.x, b.y});
  const ui::Point to = item.transform.apply({b.maxX(), b.maxY()});
  return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
          std::abs(to.y - from.y)};
}

// The rectangles of the fills drawn in `hex`, in drawing order.
inline std::vector<ui::Rect> fillsOf(const ui::DisplayList& list, const std::string& hex) {
  std::vector<ui::Rect> out;
  for (const auto& item : list)
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (const auto colour = ui::solidColor(fill->paint); colour && colour->hex() == hex)
        out.push_back(drawnRect(item, fill->path));
  return out;
}

// The opacity the last fill in `hex` is painted at: its groups' opacities together (0 when
// none is drawn).
inline double drawnOpacity(const ui::DisplayList& list, const std::string& hex) {
  std::vector<double> groups{1};
  double opacity = 0;
  for (const auto& item : list) {
    if (const auto* begin = std::get_if<ui::BeginGroup>(&item.content))
      groups.push_back(groups.back() * begin->opacity);
    else if (std::holds_alternative<ui::EndGroup>(item.content))
      groups.pop_back();
    else if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (const auto colour = ui::solidColor(fill->paint); colour && colour->hex() == hex)
        opacity = groups.back();
  }
  return opacity;
}

// The colour of the outline drawn round a found control: its widest stroke.
inline std::string edgeOf(const ui::Found& found) {
  std::string hex;
  double widest = 0;
  for (const ui::DisplayItem* item : found.drawn())
    if (const auto* stroke = std::get_if<ui::StrokeItem>(&item->content))
      if (const ui::Rect r = drawnRect(*item, stroke->path); r.width > widest) {
        widest = r.width;
        hex = ui::solidColor(stroke->paint).value_or(ui::RGBA{}).hex();
      }
  return hex;
}

// The environment of the desktop layout family.
inline ui::EnvironmentValues inWide() {
  ui::EnvironmentValues env;
  env.set<MarvaneDesign::mvLayout>(MarvaneDesign::MVLayout::wide);
  return env;
}

// A case's name for a failure message.
inline std::string describe(double width, double textScale, bool rightToLeft) {
  std::ostringstream out;
  out << "width " << width << ", text size " << textScale << (rightToLeft ? ", right to left" : "");
  return out.str();
}

}  // namespace MarvaneWideThreads::testing
