/*
 * Lays out one person as an avatar with optional dots, a column of one or two texts, and the
 * caller's trailing view. The avatar and texts form the main part, which becomes a button when
 * `onOpen` is set. The trailing view joins only after that step, so its own taps stay apart from
 * the row's.
 */
#include "agent/screens/profile/person_row.hpp"

#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat/chat_avatar.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {

constexpr double kPersonAvatar = 36;
constexpr double kPersonHereDot = 10;
constexpr double kPersonNewDot = 8;
constexpr double kPersonDotRing = 2;
constexpr double kPersonRowMinHeight = 64;

// A dot of `colour` on a ring of the surface, as the avatar's marks are drawn.
ui::View ringedDot(double side, const ui::Color& colour) {
  return ui::fill(ui::Circle(), colour)
      .frame(side, side)
      .padding(kPersonDotRing)
      .background(ui::fill(ui::Circle(), MVColor::surface))
      .accessibilityHidden();
}

ui::View personTexts(const MVPersonRow& row) {
  std::vector<ui::View> texts{ui::Text(row.name)
                                  .font(mvFont(MVFace::nunitoBlack, 16, ui::TextStyle::headline))
                                  .foregroundStyle(MVColor::text)
                                  .lineLimit(1)};
  // `friendsLine` and `here` only affect a second line that exists; without `line` no symbol is
  // drawn here. Either flag turns the line to the leaf ink.
  if (row.line) {
    std::vector<ui::View> parts;
    if (row.friendsLine)
      parts.push_back(ui::Symbol("person.2")
                          .font(mvSystemFont(11, ui::FontWeight::bold))
                          .accessibilityHidden());
    parts.push_back(ui::Text(*row.line)
                        .font(mvFont(MVFace::nunitoBold, 13, ui::TextStyle::footnote))
                        .lineLimit(1));
    texts.push_back(
        ui::HStack({.spacing = 4}, std::move(parts))
            .foregroundStyle(row.friendsLine || row.here ? MVColor::leafInk : MVColor::text3));
  }
  // Filling the width pushes the trailing view to the row's far edge, even when the name is short.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                    std::move(texts))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

}  // namespace

ui::View MVPersonRow::body(ui::Context&) const {
  ui::View avatar = MarvaneChat::MVChatAvatar{.name = name,
                                              .initials = initials,
                                              .hue = hue,
                                              .photo = photo,
                                              .streak = streak,
                                              .size = kPersonAvatar};
  // The two dots are independent and can show together: this one sits at the bottom corner, the
  // next at the middle of the trailing edge. Their offsets push them outward without widening the
  // avatar's layout.
  if (here)
    avatar = avatar.overlay(ringedDot(kPersonHereDot, MVColor::leaf).offset(2, 2),
                            ui::Alignment::bottomTrailing());
  if (isNew)
    avatar = avatar.overlay(ringedDot(kPersonNewDot, MVColor::brand).offset(6, 0),
                            ui::Alignment::trailing());
  // The content shape lets the gap between avatar and texts, and the padding of 10, take the tap
  // too. Combining the children makes the avatar and texts one spoken element.
  ui::View main = ui::HStack({.spacing = 12}, {avatar, personTexts(*this)})
                      .padding(ui::EdgeInsets{10, 0, 10, 0})
                      .contentShape(ui::Rectangle())
                      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
  if (onOpen) main = ui::Button(main, onOpen).buttonStyle(MVRowButtonStyle{.ticks = true});
  // An avatar of 36 with 10 above and below comes to 56, so with short texts it is the minimum of
  // 64 that sets the row's height.
  return ui::HStack({.spacing = 8}, {main, trailing}).frame({.minHeight = kPersonRowMinHeight});
}

}  // namespace MarvaneProfile
