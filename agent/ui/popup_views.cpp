/*
 * Builds the views shown for menus, popovers and tooltips, and works out which menu row the arrow
 * keys reach. The menu keeps no highlight of its own: menuList draws the index it is given and
 * reports clicks and hovering through callbacks, so the caller stores the index and builds the
 * list again to show a change. stepHighlight gives that caller the next index for a key press.
 */
#include "agent/ui/popup_views.hpp"

#include "agent/ui/font.hpp"
#include "agent/ui/path.hpp"

namespace ui {

namespace {

Color menuAccent() { return Color::hex(0x2F6FDE); }
Color menuDestructive() { return Color::dynamic(Color::hex(0xD42E22), Color::hex(0xFF6A5C)); }
// Text and plate colours pair up by position, dark text on a light plate and then the reverse, so
// both must keep the same order.
Color menuText() { return Color::dynamic(Color::hex(0x1D1D1F), Color::hex(0xF2F2F7)); }
Color menuPlate() { return Color::dynamic(Color::hex(0xF6F6F8), Color::hex(0x2C2C2E)); }
Color menuEdge() { return Color::dynamic(Color::hex(0xC8C8CC), Color::hex(0x48484A)); }

View menuRow(const MenuItem& item, bool lit, std::function<void()> choose,
             std::function<void(bool)> hover) {
  // The highlight outranks the destructive colour: a lit destructive row has a white title on the
  // accent.
  const Color text = lit ? Color::white() : item.destructive ? menuDestructive() : menuText();
  View title = Text(item.title).lineLimit(1);
  if (!item.systemImage.empty())
    title = HStack({.spacing = 6}, {Symbol(item.systemImage).frame(16, 16), title});
  // The padding and the stretch to full width come before the background, shape and handlers, so
  // that the fill, hover and tap cover the whole row and not just its title.
  return title.font(Font::style(TextStyle::body))
      .foregroundStyle(text)
      .padding(EdgeInsets{4, 12, 4, 12})
      .frame(FlexFrame{.maxWidth = infinity, .alignment = Alignment::leading()})
      .background(lit ? View(fill(RoundedRectangle(4), menuAccent())) : View())
      .contentShape(Rectangle())
      .onHover(std::move(hover))
      .onTapGesture(std::move(choose));
}

}  // namespace

View menuList(const std::vector<MenuItem>& items, std::optional<std::size_t> highlighted,
              std::function<void(std::size_t)> choose,
              std::function<void(std::optional<std::size_t>)> highlight) {
  std::vector<View> rows;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Dividers go into rows without an index of their own, so i still matches the caller's items
    // in the callbacks below.
    if (items[i].startsGroup && i > 0)
      rows.push_back(fill(Rectangle(), menuEdge())
                         .frame(FlexFrame{.maxWidth = infinity, .minHeight = 1, .maxHeight = 1})
                         .padding(EdgeInsets{4, 8, 4, 8})
                         .accessibilityHidden(true));
    rows.push_back(menuRow(
        items[i], highlighted == i, [choose, i] { choose(i); },
        [highlight, i](bool in) { highlight(in ? std::optional<std::size_t>(i) : std::nullopt); }));
  }
  // The plate is a layer under the rows rather than their background, so that the rows
  // (later in the stack) are what a click finds.
  return ZStack(
      {fill(RoundedRectangle(6), menuPlate()),
       VStack({.alignment = HorizontalAlignment::leading(), .spacing = 0}, std::move(rows))
           .padding(4),
       strokeBorder(RoundedRectangle(6), menuEdge()).allowsHitTesting(false)});
}

std::optional<std::size_t> stepHighlight(std::optional<std::size_t> at, int by, std::size_t count) {
  if (count == 0 || by == 0) return count == 0 ? std::nullopt : at;
  const auto n = static_cast<long>(count);
  // Without a highlight only the sign of by counts: -3 among 5 rows gives row 4.
  if (!at) return by > 0 ? 0 : count - 1;
  // The remainder of a negative number is negative or zero in C++, hence the added n: from row 0
  // by -1 among 5, -1 % 5 is -1, then (-1 + 5) % 5 is 4.
  const long next = ((static_cast<long>(*at) + by) % n + n) % n;
  return static_cast<std::size_t>(next);
}

View popoverPlate(View content) {
  // The edge is drawn over the content, so it must stay out of hit testing to let clicks through.
  return ZStack({fill(RoundedRectangle(8), menuPlate()), std::move(content),
                 strokeBorder(RoundedRectangle(8), menuEdge()).allowsHitTesting(false)});
}

View tooltipLabel(const std::string& text) {
  return Text(text)
      .font(Font::style(TextStyle::caption))
      .foregroundStyle(menuText())
      .padding(EdgeInsets{3, 6, 3, 6})
      .fixedSize()
      .background(fill(RoundedRectangle(3), menuPlate()))
      .overlay(strokeBorder(RoundedRectangle(3), menuEdge()));
}

}  // namespace ui
