/*
 * Builds the pill from three views, a face, one line of text and an arrow, and leaves the row, the
 * lip, the press and the spoken description to raisedCapsule.
 */
#include "agent/screens/trail/friend_edge_pill.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/trail/internal/raised_capsule.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

ui::View MVFriendEdgePill::body(ui::Context&) const {
  // The height of 34 leaves 4 points above and below the 26-point face, the same as the capsule's
  // leading padding.
  return internal::raisedCapsule({MVFriendFace{.look = face, .size = 26},
                                  ui::Text(text)
                                      .font(mvFont(MVFace::nunitoBlack, 12, ui::TextStyle::caption))
                                      .foregroundStyle(MVColor::text2)
                                      .lineLimit(1),
                                  ui::Symbol(up ? "arrow.up" : "arrow.down")
                                      .font(mvSystemFont(12, ui::FontWeight::heavy))
                                      .foregroundStyle(MVColor::text3)},
                                 34, description, action);
}

}  // namespace MarvaneTrail
