/*
 * Searches the harness's display list so tests can check what was painted and where. Positions
 * have each item's transform applied, which makes them comparable between views.
 */
#include "agent/screens/calendar/tests/calendar_fixture.hpp"

#include <variant>

namespace MarvaneCalendar::calendar_testing {

namespace {

// Only plain colours can match; other kinds of paint are skipped. The hex text must equal what
// hex() returns, and stroke bounds are the path's own, without the line width.
template <class Item>
std::vector<ui::Rect> itemsOf(ui::Harness& h, const std::string& hex) {
  std::vector<ui::Rect> out;
  for (const ui::DisplayItem& item : h.displayList()) {
    const auto* drawn = std::get_if<Item>(&item.content);
    if (!drawn) continue;
    const auto* colour = std::get_if<ui::RGBA>(&drawn->paint);
    if (colour && colour->hex() == hex)
      out.push_back(drawn->path.transformed(item.transform).bounds());
  }
  return out;
}

}  // namespace

std::vector<ui::Rect> fillsOf(ui::Harness& h, const std::string& hex) {
  return itemsOf<ui::FillItem>(h, hex);
}

std::vector<ui::Rect> strokesOf(ui::Harness& h, const std::string& hex) {
  return itemsOf<ui::StrokeItem>(h, hex);
}

// Returns the first line that matches exactly, with a height of 0, or an empty rectangle if none
// does. Wrapped text is compared line by line.
ui::Rect drawnText(ui::Harness& h, const std::string& words) {
  for (const ui::DisplayItem& item : h.displayList())
    if (const auto* t = std::get_if<ui::TextItem>(&item.content))
      for (const auto& line : t->lines)
        if (line.text == words) {
          const ui::Point o = item.transform.apply(t->origin);
          return {o.x, o.y, line.width, 0};
        }
  return {};
}

std::size_t textsReading(ui::Harness& h, const std::string& words) {
  std::size_t n = 0;
  for (const ui::DisplayItem& item : h.displayList())
    if (const auto* t = std::get_if<ui::TextItem>(&item.content))
      for (const auto& line : t->lines)
        if (line.text == words) ++n;
  return n;
}

}  // namespace MarvaneCalendar::calendar_testing
