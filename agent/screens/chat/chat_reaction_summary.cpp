/*
 * Builds the summary line as one button: the chips or a text in their place, then a chevron. The
 * chips come ready grouped from the reactions value; this code only lays them out and passes the
 * press on to the caller.
 */
#include "agent/screens/chat/chat_reaction_summary.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat/chat_chip_lane.hpp"
#include "agent/screens/chat/chat_plain_tap.hpp"
#include "agent/screens/chat/chat_reaction_chip_view.hpp"
#include "agent/screens/chat/internal/whole_press.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;

constexpr double kSummaryHeight = 46;
constexpr double kSummaryChipGap = 6;

ui::View summaryContent(const MVChatReactionSummary& s) {
  const auto& chips = s.reactions.chips();
  if (chips.empty()) {
    return ui::Text(s.words.noReactions)
        .font(MVChatType::font(MVChatType::Weight::regular, ui::TextStyle::footnote, 13))
        .foregroundStyle(MVChatColor::text2)
        .lineLimit(1);
  }
  std::vector<ui::View> views;
  // The emoji is the chip's identity in the lane, so no two chips may carry the same one.
  for (const auto& chip : chips)
    views.push_back(ui::View(MVChatReactionChipView{chip}).id(chip.emoji));
  return ui::LayoutView(MVChatChipLane(kSummaryChipGap), std::move(views));
}

}  // namespace

ui::View MVChatReactionSummary::body(ui::Context&) const {
  const std::int64_t total = reactions.total();
  // The content takes all the width left over, which holds the chevron at the trailing edge
  // whether there are chips or only the text.
  const ui::View face =
      ui::HStack({.spacing = 0},
                 {summaryContent(*this).frame(
                      {.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                  ui::Symbol("chevron.forward")
                      .font(mvSystemFont(11, ui::FontWeight::semibold))
                      .foregroundStyle(MVChatColor::text3)
                      .frame(18, 18)})
          .padding(ui::EdgeInsets{0, 16, 0, 12})
          .frame(std::nullopt, kSummaryHeight)
          .modifier(internal::wholePress());
  // Copied so that the action does not depend on this view still existing when the press comes.
  const auto tap = onTap;
  return ui::Button(face,
                    [tap] {
                      // Calling an empty std::function throws, so a summary without an action
                      // ignores the press. The label below guards its word function in the same
                      // way.
                      if (tap) tap();
                    })
      .buttonStyle(MVChatPlainTap{})
      .accessibilityLabel(words.reactionSummary ? words.reactionSummary(total) : std::string());
}

}  // namespace MarvaneChat
