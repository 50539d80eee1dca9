/*
 * The ticket's shape is computed around a seam that follows the measured height of the head. The
 * head reports its height into the notchY state, and the body reads it back to place both the
 * notches of the outlines and the tear line. The same outline, drawn at two insets and once more
 * shifted down, gives the surface, border and lip.
 */
#include "agent/screens/challenge_cards/invite_ticket.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/kit/challenge/challenge_keyframes.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_cards/tear_line.hpp"
#include "agent/ui/coordinate_spaces.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kTicketHeadMin = 104;
constexpr double kTicketLip = 4;
constexpr double kTicketBorder = 2;
constexpr double kTicketCorner = 24;
constexpr double kTearFrom = 26;
constexpr double kDeg = std::numbers::pi / 180;

constexpr ui::StateKey<double> kTicketNotchY{"notchY"};

// Both parts share one curve and differ in start offset, length and delay. The ticket runs from
// 100 to 500 ms and the stub, inside it, from 250 to 670 ms, so the stub settles last.
MVKeyframes riseTrack(double ms, double from) {
  return {.ms = ms,
          .ease = MVEase{0.05, 0.7, 0.1, 1.0},
          .stops = {{0, from, 1, 1, 0}, {1, 0, 1, 1, 1}},
          .infinite = false};
}

}  // namespace

ui::Path MVTicketOutline::path(const ui::Rect& rect) const {
  const double i = inset;
  const double r = std::max(0.0, corner - i);
  const double big = notch + i;
  const double right = rect.width - i;
  const double bottom = rect.height - i;
  // Half the height of the gap where the inset edge meets the notch circle, whose centre stays on
  // the outer edge. With notch 12 and inset 2 the radius is 14 and s = √(196 − 4) ≈ 13.9; with no
  // inset s is simply 12.
  const double s = std::sqrt(std::max(big * big - i * i, 0.0));
  const double a1 = std::atan2(-s, -i), a2 = std::atan2(s, -i), a3 = std::atan2(s, i);
  ui::Path p;
  p.moveTo({i + r, i});
  p.lineTo({right - r, i});
  p.addArc({right - r, i + r}, r, -90 * kDeg, 0, true);
  p.lineTo({right, notchY - s});
  // The corners sweep with rising angles and the notches with falling ones. The last argument is
  // what makes the arc pass through the inside of the ticket; flipped, the notch would bulge
  // outwards.
  p.addArc({rect.width, notchY}, big, a1, a2, false);
  p.lineTo({right, bottom - r});
  p.addArc({right - r, bottom - r}, r, 0, 90 * kDeg, true);
  p.lineTo({i + r, bottom});
  p.addArc({i + r, bottom - r}, r, 90 * kDeg, 180 * kDeg, true);
  p.lineTo({i, notchY + s});
  p.addArc({0, notchY}, big, a3, -a3, false);
  p.lineTo({i, i + r});
  p.addArc({i + r, i + r}, r, 180 * kDeg, 270 * kDeg, true);
  p.close();
  // All points above are relative to the rectangle's own corner, so its origin is added once here.
  return p.transformed(ui::Transform::translation(rect.x, rect.y));
}

ui::Shape MVTicketOutline::shape() const {
  const MVTicketOutline o = *this;
  return ui::PathShape("ticketOutline", [o](const ui::Rect& r) { return o.path(r); });
}

ui::View MVInviteTicket::body(ui::Context& ctx) const {
  // The state starts at the head's minimum height, so a head that needs no more than 104 has its
  // seam in place before any measurement.
  auto notchY = ctx.state(kTicketNotchY, kTicketHeadMin);
  const double seam = notchY.get();
  // The height is measured after the padding and the minimum frame, so the seam lies at the foot
  // of the padded head and not at the foot of its content.
  ui::View headPart =
      head.padding(ui::EdgeInsets{.top = 16, .leading = 18, .bottom = 16, .trailing = 18})
          .frame({.maxWidth = ui::infinity, .minHeight = kTicketHeadMin})
          .modifier(
              ui::onGeometryChange<double>([](const ui::GeometryProxy& g) { return g.size.height; },
                                           [notchY](const double& h) { notchY.set(h); }));
  ui::View stubPart =
      stub.padding(ui::EdgeInsets{.top = 14, .leading = 18, .bottom = 18, .trailing = 18});
  if (motion)
    stubPart =
        stubPart.modifier(playKeyframes(riseTrack(420, -10), 250, 1, ui::UnitPoint::center()));
  const auto outline = [seam](double inset) {
    return MVTicketOutline{.notchY = seam,
                           .inset = inset,
                           .corner = kTicketCorner,
                           .notch = MVInviteTicket::notchRadius}
        .shape();
  };
  // The layers go from back to front: lip, border, surface, tear line. The surface is inset by 2,
  // which leaves that much of the border layer showing.
  ui::View ticket =
      ui::VStack({headPart, stubPart})
          .background(ui::ZStack({ui::fill(outline(0), MVColor::line).offset(0, kTicketLip),
                                  ui::fill(outline(0), MVColor::line),
                                  ui::fill(outline(kTicketBorder), MVColor::surface),
                                  MVTearLine{.at = seam, .from = kTearFrom}}));
  if (motion)
    ticket = ticket.modifier(playKeyframes(riseTrack(400, 16), 100, 1, ui::UnitPoint::center()));
  return ticket;
}

}  // namespace MarvaneChallengeCards
