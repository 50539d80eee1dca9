#pragma once

// The raised card of the challenge page's cards: a rounded face with a 2-point border inside
// its edge over a lip of the border's colour 4 points lower, with room for the lip below.
//
//   raisedCard(content, {.face = MVColor::surface, .edge = MVColor::line})

#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengePage::internal {

struct RaisedCardInks {
  ui::Color face;
  ui::Color edge;
};

inline ui::View raisedCard(const ui::View& content, const RaisedCardInks& inks) {
  constexpr double kRaisedCardRadius = 24;
  constexpr double kRaisedCardLip = 4;
  const ui::Shape shape = ui::RoundedRectangle(kRaisedCardRadius);
  return content.background(ui::fill(shape, inks.face))
      .overlay(ui::strokeBorder(shape, inks.edge, 2))
      .background(ui::fill(shape, inks.edge).offset(0, kRaisedCardLip), ui::Alignment::top())
      .padding(ui::Edges::only(ui::Edge::bottom), kRaisedCardLip);
}

}  // namespace MarvaneChallengePage::internal
