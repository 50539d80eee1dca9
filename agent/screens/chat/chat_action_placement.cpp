/*
 * Works out where the card goes from plain numbers: bubble, limits and card size. It picks a side
 * and a top first, then the horizontal place and caret, and last the part of the bubble left
 * uncovered. chatScrimPath turns that cut into a scrim with a hole.
 */
#include "agent/screens/chat/chat_action_placement.hpp"

#include <algorithm>
#include <cmath>

#include "agent/screens/chat/chat_card_data.hpp"

namespace MarvaneChat {

namespace {

namespace M = MVChatActionMetrics;

constexpr double kPlacementMargin = 10;      // at the sides, and the room a side needs spare
constexpr double kPlacementAim = 22;         // the caret aims this far in from the corner
constexpr double kPlacementCaretMost = 240;  // the caret's largest offset
constexpr double kScrimHoleCorner = 18;

void placeAcross(const MVChatActionPlacement::Inputs& in, MVChatActionPlacement& out) {
  const ui::Rect& b = in.bubble;
  const double preferred = in.outgoing ? std::max(kPlacementMargin, b.maxX() - M::cardWidth)
                                       : std::max(kPlacementMargin, b.minX());
  const double aim = in.outgoing ? b.maxX() - kPlacementAim : b.minX() + kPlacementAim;
  // If the window is too narrow for both margins, the left one wins.
  out.left =
      std::min(std::max(in.width - M::cardWidth - kPlacementMargin, kPlacementMargin), preferred);
  out.caretX =
      std::min(kPlacementCaretMost, std::max(kPlacementMargin, aim - out.left - M::caretHeight));
}

// Limits the bubble to the strip between top and bottom; one wholly outside yields height 0 and so
// no hole.
ui::Rect scrimCut(const MVChatActionPlacement::Inputs& in) {
  const ui::Rect& b = in.bubble;
  const double top = std::min(in.bottom, std::max(in.top, b.minY()));
  const double bottom = std::min(in.bottom, std::max(in.top, b.maxY()));
  return {b.minX(), top, b.width, std::max(0.0, bottom - top)};
}

}  // namespace

MVChatActionPlacement MVChatActionPlacement::place(const Inputs& in) {
  const ui::Rect& b = in.bubble;
  const double need = in.cardHeight + M::caretHeight;
  const double roomBelow = in.bottom - b.maxY();
  const double roomAbove = b.minY() - in.top;
  // The top limit wins when the two leave too little room between them.
  const auto clamp = [&](double y) { return std::max(in.top, std::min(y, in.bottom - need)); };
  const double aboveAt = b.minY() - M::caretHeight - in.cardHeight;

  MVChatActionPlacement out;
  double natural = 0;
  bool settled = false;
  // A side needs 10 spare points: with need at 300, 305 below is not enough, though the card may
  // still land there as a last resort.
  if (roomBelow >= need + kPlacementMargin) {
    out.side = Side::below;
    natural = b.maxY();
  } else if (roomAbove >= need + kPlacementMargin) {
    out.side = Side::above;
    natural = aboveAt;
  } else {
    out.fitsNeither = true;
    // Lets the card overlap the bubble, starting keepsTop points below its top unless the limits
    // move it.
    if (in.keepsTop > 0) {
      out.side = Side::below;
      out.top = clamp(b.minY() + in.keepsTop);
      out.caretShown = out.top >= b.minY() && out.top < b.maxY();
      settled = true;
    } else if (roomBelow >= roomAbove) {
      out.side = Side::below;
      natural = b.maxY();
    } else {
      out.side = Side::above;
      natural = aboveAt;
    }
  }
  if (!settled) {
    out.top = clamp(natural);
    // A card pushed off its natural place no longer meets the bubble's edge, so its caret is
    // hidden.
    out.caretShown = std::abs(out.top - natural) < 0.5;
  }
  placeAcross(in, out);
  out.cut = scrimCut(in);
  return out;
}

// Scaling starts from the caret: the block's bottom edge when it is above, its top edge when
// below.
ui::UnitPoint MVChatActionPlacement::anchor() const {
  return {(caretX + M::caretWidth / 2) / M::cardWidth, side == Side::above ? 1.0 : 0.0};
}

ui::Path chatScrimPath(const ui::Rect& bounds, const ui::Rect& cut) {
  ui::Path path;
  path.addRect(bounds);
  if (cut.height > 0 && cut.width > 0) {
    const double r = std::min({cut.height * 0.5, kScrimHoleCorner, cut.width * 0.5});
    path.addPath(
        ui::roundedRectPath(cut, ui::CornerRadii::all(r), ui::RoundedCornerStyle::continuous));
  }
  // Even-odd filling leaves the area enclosed by both outlines empty.
  path.evenOdd = true;
  return path;
}

}  // namespace MarvaneChat
