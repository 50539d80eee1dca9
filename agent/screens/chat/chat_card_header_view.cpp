/*
 * Lays out a single row from an MVChatCardHeader: body places a face, the name, an admin tag, a
 * spacer and a badge, with file-local helpers building the pieces around the name. The tag and
 * badge helpers return an empty view when they have nothing to show, so the row has the same five
 * children for every header. Choosing the badge is a static function that needs no view, apart
 * from the code that draws it.
 */
#include "agent/screens/chat/chat_card_header_view.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat/chat_avatar.hpp"
#include "agent/screens/chat/chat_team_avatar.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;

constexpr double kHeaderFace = 24;
constexpr double kHeaderHeight = 44;

ui::View headerFace(const MVChatCardHeaderView& v) {
  const auto& h = v.header;
  if (h.admin)
    return ui::View(MVChatTeamAvatar{.photo = h.photo, .size = kHeaderFace, .label = v.teamLabel});
  return ui::View(MVChatAvatar{
      .name = h.name, .initials = h.initials, .hue = h.hue, .photo = h.photo, .size = kHeaderFace});
}

ui::View headerAdminTag(const MVChatCardHeader& h) {
  // The empty view keeps the tag's place in the row. Otherwise the tag holds its ideal width
  // through fixedSize, and its priority of 2 equals the name's, so the badge is what gives way in
  // a narrow row.
  if (!h.admin) return ui::View();
  return ui::Text(h.adminLabel)
      .font(MVChatType::font(MVChatType::Weight::bold, ui::TextStyle::caption2, 11))
      .foregroundStyle(MVChatColor::adminInk)
      .lineLimit(1)
      .padding(ui::EdgeInsets{1, 6, 1, 6})
      .background(ui::fill(ui::RoundedRectangle(6), MVChatColor::adminTint))
      .fixedSize()
      .layoutPriority(2);
}

ui::View headerBadge(const MVChatCardHeader& h) {
  const auto badge = MVChatCardHeaderView::badge(h);
  if (!badge) return ui::View();
  // Without fixedSize this form could be squeezed, its one line cut short, and ViewThatFits would
  // have no reason to move on to the glyph.
  const ui::View full =
      ui::HStack(
          {.spacing = 4},
          {ui::Symbol(badge->glyph)
               .font(mvSystemFont(12, ui::FontWeight::semibold))
               .accessibilityHidden(),
           ui::Text(badge->label)
               .font(MVChatType::font(MVChatType::Weight::regular, ui::TextStyle::footnote, 13))
               .lineLimit(1)})
          .fixedSize();
  // Here the label has no text beside it, so the symbol carries it for assistive technologies; in
  // the full form the symbol is hidden to avoid a second reading.
  const ui::View glyph = ui::Symbol(badge->glyph)
                             .font(mvSystemFont(13, ui::FontWeight::semibold))
                             .accessibilityLabel(badge->label);
  return ui::ViewThatFits({full, glyph}, {.horizontal = true, .vertical = false})
      .foregroundStyle(MVChatColor::text2);
}

}  // namespace

std::optional<MVChatCardHeaderView::Badge> MVChatCardHeaderView::badge(
    const MVChatCardHeader& header) {
  if (header.reactionsOnly) return Badge{"lock", header.reactionsOnlyLabel};
  // The label decides: a device glyph without a label gives no badge, while a label without a
  // glyph falls back to the laptop and phone symbol.
  if (header.deviceLabel)
    return Badge{header.deviceGlyph.value_or("laptopcomputer.and.iphone"), *header.deviceLabel};
  return std::nullopt;
}

ui::View MVChatCardHeaderView::body(ui::Context&) const {
  return ui::HStack(
             {.spacing = 8},
             {headerFace(*this),
              ui::Text(header.name)
                  .font(MVChatType::font(MVChatType::Weight::bold, ui::TextStyle::subheadline, 14))
                  .foregroundStyle(MVChatColor::text)
                  .lineLimit(1)
                  .layoutPriority(2),
              headerAdminTag(header), ui::Spacer(8), headerBadge(header)})
      .padding(ui::EdgeInsets{0, 14, 0, 14})
      .frame(std::nullopt, kHeaderHeight)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChat
