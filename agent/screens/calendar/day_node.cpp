/*
 * Draws a day's node in two steps: lookOf() turns the state into a plain record of colours and a
 * glyph, and body() stacks the layers that record asks for. The order of the stack matters: halo,
 * fill, border, then glyph on top.
 */
#include "agent/screens/calendar/day_node.hpp"

#include <optional>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/calendar_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneCalendar {

using namespace MarvaneDesign;

namespace {

using State = MVWideDayNodeState;

// How one state looks. An empty colour means that its layer is left out altogether.
struct NodeLook {
  std::optional<ui::Color> halo;  // drawn beyond the node by `haloReach`
  double haloReach = 0;
  std::optional<ui::Color> fill;
  std::optional<ui::Color> border;
  bool dashed = false;
  MVChallengeGlyph glyph;
};

// The caller's icon shows for next, open and later; done always shows a check, and gold and golden
// a star.
NodeLook lookOf(State state, MVChallengeIcon icon) {
  switch (state) {
    case State::done:
      return {{},
              0,
              MVColor::leafTint,
              MVColor::leaf,
              false,
              {MVChallengeIcon::check, 16, 3, MVColor::leafInk}};
    case State::next:
      return {MVColor::wash,  5,     MVColor::brandTint,
              MVColor::brand, false, {icon, 16, 2.4, MVColor::ink}};
    case State::open:
      return {{}, 0, MVColor::surface, MVColor::line, false, {icon, 16, 2.4, MVColor::text2}};
    case State::later:
      return {{}, 0, {}, MVColor::line, true, {icon, 16, 2.4, MVColor::disabled}};
    case State::gold:
      return {{},
              0,
              MVColor::sunTint,
              MVCalendarColor::goldRing,
              false,
              {MVChallengeIcon::star, 15, 2.4, MVColor::sun}};
    case State::golden:
      return {MVColor::sun.opacity(0.14),
              6,
              MVColor::sun,
              {},
              false,
              {MVChallengeIcon::star, 17, 2.6, MVCalendarColor::stoneNumber}};
  }
  // Reached only by a value outside the enumerators.
  return {};
}

}  // namespace

ui::View MVWideDayNode::body(ui::Context&) const {
  const NodeLook look = lookOf(state, icon);
  std::vector<ui::View> layers;
  // Negative padding lets the halo grow past the node without changing its layout size: a reach of
  // 5 makes a circle 42 across around the 32-point node.
  if (look.halo) layers.push_back(ui::fill(ui::Circle(), *look.halo).padding(-look.haloReach));
  if (look.fill) layers.push_back(ui::fill(ui::Circle(), *look.fill));
  if (look.border) {
    ui::StrokeStyle edge;
    edge.lineWidth = 2;
    if (look.dashed) edge.dash = {4, 4};
    // A stroke is centred on its path, so the inset of 1 keeps the 2-point edge inside the node.
    layers.push_back(ui::stroke(ui::Circle().inset(1), *look.border, edge));
  }
  layers.push_back(ui::View(look.glyph).frame(look.glyph.size, look.glyph.size));
  return ui::ZStack(std::move(layers))
      .frame(MVWideDayPathMetrics::nodeSize, MVWideDayPathMetrics::nodeSize)
      .accessibilityHidden();
}

}  // namespace MarvaneCalendar
