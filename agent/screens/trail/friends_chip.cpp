/*
 * Picks the chip's content, either faces with the count or the invite glyph with the empty words,
 * and hands it to raisedCapsule, which makes it one button.
 */
#include "agent/screens/trail/friends_chip.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/trail/internal/raised_capsule.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

namespace {

constexpr double kChipFace = 26;
constexpr double kChipFaceStep = 14;

ui::View chipWords(const std::string& text) {
  return ui::Text(text)
      .font(mvFont(MVFace::nunitoBlack, 13, ui::TextStyle::footnote))
      .foregroundStyle(MVColor::text);
}

// Later faces overlap earlier ones, drawn over them.
ui::View overlappingFaces(const std::vector<MVFriendLook>& faces) {
  std::vector<ui::View> placed;
  // An offset moves the drawing and not the layout, so the faces share the leading place and each
  // is shifted 14 points more than the one before.
  for (std::size_t i = 0; i < faces.size(); ++i)
    placed.push_back(ui::View(MVFriendFace{.look = faces[i], .size = kChipFace})
                         .offset(kChipFaceStep * static_cast<double>(i), 0));
  // Needs at least one face, which body ensures: size() - 1 is unsigned and wraps on an empty
  // list. Three faces give 14 * 2 + 26 = 54 points, and the count starts after them.
  const double width = kChipFaceStep * static_cast<double>(faces.size() - 1) + kChipFace;
  return ui::ZStack(ui::Alignment::leading(), std::move(placed))
      .frame(width, 28, ui::Alignment::leading())
      .accessibilityIdentifier("chip.faces");
}

ui::View inviteGlyph() {
  return ui::Symbol("person.badge.plus")
      .font(mvSystemFont(14, ui::FontWeight::bold))
      .foregroundStyle(MVColor::ink)
      .frame(28, 28)
      .background(ui::fill(ui::Circle(), MVColor::brandTint))
      .accessibilityIdentifier("chip.invite");
}

}  // namespace

ui::View MVFriendsChip::body(ui::Context&) const {
  std::vector<ui::View> content;
  // count is ignored without faces and empty is ignored with them, so a caller may set both.
  if (!faces.empty()) {
    content.push_back(overlappingFaces(faces));
    if (count) content.push_back(chipWords(*count));
  } else {
    content.push_back(inviteGlyph());
    if (empty) content.push_back(chipWords(*empty));
  }
  return internal::raisedCapsule(std::move(content), 36, description, action);
}

}  // namespace MarvaneTrail
