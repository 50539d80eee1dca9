/*
 * Draws a face as two centred circles: a full disc in the ring's colour, then a smaller one with
 * the photo or the initial over it, so the ring is the rim left uncovered.
 */
#include "agent/screens/trail/friend_face.hpp"

#include <cmath>

#include "agent/kit/challenge/unknown_face.hpp"
#include "agent/kit/design/controls/person_face.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/pictures/photo_face.hpp"
#include "agent/screens/ember/ember_still.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

namespace {

ui::View inner(const MVFriendLook& look, double side) {
  if (look.photo)
    return MVPhotoFace{
        .url = look.photo,
        .size = side,
        .placeholder = MVChallengeUnknownFace{.size = side,
                                              .mascot = ui::View(MarvaneEmber::MVEmberStill{
                                                  .stage = MarvaneCore::EmberStage::flicker})}};
  return MVPersonFace{.letter = look.letter, .hue = look.hue, .size = side};
}

}  // namespace

ui::View MVFriendFace::body(ui::Context&) const {
  // A size of 6 or less leaves nothing inside the ring, so an empty view is returned; infinity and
  // NaN are caught here too, before they reach a frame.
  if (!std::isfinite(size) || !(size > 2 * ringWidth)) return ui::EmptyView();
  // The ring takes 3 points on each side: 44 leaves 38, and the 26 of a chip leaves 20.
  const double side = size - 2 * ringWidth;
  return ui::ZStack({ui::fill(ui::Circle(), face(look.ring)).accessibilityIdentifier("friend.ring"),
                     inner(look, side)
                         .frame(side, side)
                         .background(ui::fill(ui::Circle(), MVColor::surface))
                         .clipShape(ui::Circle())
                         .accessibilityIdentifier("friend.inner")})
      .frame(size, size)
      .accessibilityHidden();
}

}  // namespace MarvaneTrail
