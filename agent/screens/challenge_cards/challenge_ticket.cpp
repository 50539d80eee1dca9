/*
 * Paints a ticket and its code on a canvas, with shapes and text laid out on a grid 56 wide and 40
 * high that is scaled to the width asked for. The body settles the width and the font face first
 * and hands them to the drawing, and the height follows from the width.
 */
#include "agent/screens/challenge_cards/challenge_ticket.hpp"

#include <cmath>

#include "agent/kit/design/art/svg_path_parser.hpp"
#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kTicketGrid = 56;
constexpr double kTicketCodePoints = 14;

struct TicketShapes {
  // The card spans 4 to 52 across and 4 to 36 down, with a notch of radius 5 in each side between
  // 15 and 25.
  ui::Path card = svgPathParser(
      "M4 8a4 4 0 0 1 4-4h40a4 4 0 0 1 4 4v7a5 5 0 0 0 0 10v7a4 4 0 0 1-4 4H8a4 4 0 0 1-4-4v-7a5 5 "
      "0 0 0 0-10z");
  // The foot covers the card from 29 down to its lower edge and repeats its bottom corners, so
  // both paths must change together. It is left open, and filling closes it along the top.
  ui::Path foot = svgPathParser("M4 29v3a4 4 0 0 0 4 4h40a4 4 0 0 0 4-4v-3");
};

const TicketShapes& ticketShapes() {
  // The paths are parsed once, on first use; each drawing transforms them to its own scale.
  static const TicketShapes shapes;
  return shapes;
}

// NaN, infinite and negative widths become 0, which gives an empty frame and makes drawTicket
// return early.
double ticketWidth(double w) { return std::isfinite(w) && w > 0 ? w : 0; }

void drawTicket(ui::GraphicsContext& g, double width, const std::string& code,
                const std::string& face) {
  const double s = width / kTicketGrid;
  if (!(s > 0)) return;
  const TicketShapes& shapes = ticketShapes();
  const ui::Transform scale = ui::Transform::scale(s, s);
  g.fill(shapes.card.transformed(scale), MVPalette::sky500);
  g.fill(shapes.foot.transformed(scale), MVChallengeColor::sky.opacity(0.5));
  ui::Font font = mvFont(face, kTicketCodePoints * s);
  font.relativeTo = std::nullopt;  // a fixed size: the ticket scales it, not the text size
  const auto text =
      g.resolve(code, font, ui::Color::white(), {.tracking = 0.06 * kTicketCodePoints * s});
  // In grid units the text is placed at 28, half of 56, and at 25 - 4.9 = 20.1, close to the
  // card's middle at 20.
  g.draw(text, {28 * s, 25 * s - 0.35 * kTicketCodePoints * s});
}

}  // namespace

double MVChallengeTicket::height(double width) {
  // A width of 100 gives 100 * 40 / 56 = 71.4, rounded to 71. Only the frame is rounded; the
  // drawing keeps the exact scale.
  return std::round(ticketWidth(width) * 40 / kTicketGrid);
}

ui::View MVChallengeTicket::body(ui::Context& ctx) const {
  const double w = ticketWidth(width);
  const std::string face = displayFontName(ctx.environment().get<appLanguage>());
  const std::string shown = code;
  return ui::Canvas(
             [w, shown, face](ui::GraphicsContext& g, ui::Size) { drawTicket(g, w, shown, face); })
      .frame(w, height(w))
      .accessibilityHidden();
}

}  // namespace MarvaneChallengeCards
