#pragma once

// Where the message action card goes beside its bubble: below it when there is room, else
// above it, else between the room's top and bottom chrome (over the bubble from `keepsTop`
// below its top when that is positive); with the caret aimed near the bubble's corner and the
// hole the scrim leaves over the bubble. Lengths in points, the overlay's coordinates (the
// window's top-left corner at 0, 0).
//
//   auto at = MVChatActionPlacement::place({.outgoing = false, .bubble = frame, .top = 68,
//                                           .bottom = 700, .width = 800, .cardHeight = 289});
//   card.offset(at.left, at.top).scaleEffect(s, s, at.anchor());

#include "agent/ui/geometry.hpp"
#include "agent/ui/path.hpp"

namespace MarvaneChat {

struct MVChatActionPlacement {
  enum class Side { below, above };

  double left = 0;  // the card's left edge
  double top = 0;   // the top of the card block (caret and card, 9 + the card's height)
  Side side = Side::below;
  double caretX = 0;        // from the card's left edge to the caret's
  bool caretShown = false;  // it takes its 9 points either way
  bool fitsNeither = false;
  ui::Rect cut{};  // the hole in the scrim
  friend bool operator==(const MVChatActionPlacement&, const MVChatActionPlacement&) = default;

  struct Inputs {
    bool outgoing = false;  // the card lines up with the bubble's right edge
    ui::Rect bubble{};
    double top = 0;     // the card block stays below this
    double bottom = 0;  // and above this
    double width = 0;   // the overlay's
    double cardHeight = 0;
    double keepsTop = 0;
  };
  static MVChatActionPlacement place(const Inputs& in);

  // The caret's centre on the block's edge that faces the bubble, as a unit point of the
  // card's width: where the block grows from.
  ui::UnitPoint anchor() const;
};

// The scrim's outline in a rectangle: all of it, less a rounded hole over `cut` when the hole
// has a positive width and height (its corners min(half its height, 18, half its width)).
// Filled by the even-odd rule.
ui::Path chatScrimPath(const ui::Rect& bounds, const ui::Rect& cut);

}  // namespace MarvaneChat
