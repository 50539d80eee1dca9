#pragma once

// The thread views' 46 line icons, each a few outlines of SVG path data on a 24-unit grid,
// stroked or filled, and the glyph that draws one at a size, stroke width and colour.
//
//   MVThreadGlyph{.icon = MVThreadIcon::reply, .size = 18, .stroke = 1.8, .color = MVColor::text3}
//   platform::fromRawValue<MVThreadIcon>("bellOn")   // MVThreadIcon::bellOn; the word is the name
//
// The outlines are read once per process. In a right-to-left layout the three arrow-like
// icons (reply, chevronForward, external) are drawn mirrored about their centre line; the
// others keep their orientation. A glyph is decoration: assistive technologies never see it.

#include <array>
#include <cstddef>

#include "agent/ui/color.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"
#include "platform/core/raw_values.hpp"

namespace MarvaneDesign {

enum class MVThreadIcon {
  helpful,
  helpfulOn,
  replies,
  globe,
  reply,
  share,
  report,
  more,
  removed,
  lock,
  chevronDown,
  chevronForward,
  check,
  plus,
  bell,
  bellOn,
  send,
  shield,
  flame,
  copy,
  trash,
  clock,
  info,
  phone,
  warning,
  external,
  pencil,
  close,
  grid,
  document,
  chat,
  chevronUp,
  sliders,
  language,
  waves,
  calendar,
  moon,
  sprout,
  people,
  wind,
  heartBubble,
  routine,
  device,
  summit,
  trophy,
  question,
};

inline constexpr std::size_t kThreadIconCount = 46;

inline constexpr platform::RawValueTable<MVThreadIcon, kThreadIconCount> kThreadIconNames{{
    {MVThreadIcon::helpful, "helpful"},
    {MVThreadIcon::helpfulOn, "helpfulOn"},
    {MVThreadIcon::replies, "replies"},
    {MVThreadIcon::globe, "globe"},
    {MVThreadIcon::reply, "reply"},
    {MVThreadIcon::share, "share"},
    {MVThreadIcon::report, "report"},
    {MVThreadIcon::more, "more"},
    {MVThreadIcon::removed, "removed"},
    {MVThreadIcon::lock, "lock"},
    {MVThreadIcon::chevronDown, "chevronDown"},
    {MVThreadIcon::chevronForward, "chevronForward"},
    {MVThreadIcon::check, "check"},
    {MVThreadIcon::plus, "plus"},
    {MVThreadIcon::bell, "bell"},
    {MVThreadIcon::bellOn, "bellOn"},
    {MVThreadIcon::send, "send"},
    {MVThreadIcon::shield, "shield"},
    {MVThreadIcon::flame, "flame"},
    {MVThreadIcon::copy, "copy"},
    {MVThreadIcon::trash, "trash"},
    {MVThreadIcon::clock, "clock"},
    {MVThreadIcon::info, "info"},
    {MVThreadIcon::phone, "phone"},
    {MVThreadIcon::warning, "warning"},
    {MVThreadIcon::external, "external"},
    {MVThreadIcon::pencil, "pencil"},
    {MVThreadIcon::close, "close"},
    {MVThreadIcon::grid, "grid"},
    {MVThreadIcon::document, "document"},
    {MVThreadIcon::chat, "chat"},
    {MVThreadIcon::chevronUp, "chevronUp"},
    {MVThreadIcon::sliders, "sliders"},
    {MVThreadIcon::language, "language"},
    {MVThreadIcon::waves, "waves"},
    {MVThreadIcon::calendar, "calendar"},
    {MVThreadIcon::moon, "moon"},
    {MVThreadIcon::sprout, "sprout"},
    {MVThreadIcon::people, "people"},
    {MVThreadIcon::wind, "wind"},
    {MVThreadIcon::heartBubble, "heartBubble"},
    {MVThreadIcon::routine, "routine"},
    {MVThreadIcon::device, "device"},
    {MVThreadIcon::summit, "summit"},
    {MVThreadIcon::trophy, "trophy"},
    {MVThreadIcon::question, "question"},
}};
constexpr const auto& rawValueTable(MVThreadIcon) { return kThreadIconNames; }

// Whether the icon is drawn mirrored in a right-to-left layout.
bool flipsInRightToLeft(MVThreadIcon icon);

// An icon's outlines on the 24-unit grid: what is stroked and what is filled (either may be
// empty). Read on first use, by whichever thread asks first, and kept.
struct MVThreadIconOutlines {
  ui::Path stroke;
  ui::Path fill;
};
const MVThreadIconOutlines& threadIconOutlines(MVThreadIcon icon);

struct MVThreadGlyph {
  MVThreadIcon icon = MVThreadIcon::helpful;
  double size = 24;   // the side of the square it takes
  double stroke = 1;  // in grid units: scaled with the grid, so 1 at size 24 is 1 point
  ui::Color color;

  ui::View body(ui::Context& ctx) const;
};

// `glyph` set beside a text of `textSize` points on the text's first baseline: the glyph's
// centre stands 0.36 × the size above it (4.32 points for 12-point text).
ui::View threadGlyphOnBaseline(ui::View glyph, double textSize);

}  // namespace MarvaneDesign
