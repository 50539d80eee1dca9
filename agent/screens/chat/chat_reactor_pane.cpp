/*
 * Stacks a back button, a hairline and a scrolling list of people with their emoji. The reactions
 * value supplies both the total shown in the button and the rows, and cells are made from it on
 * demand. The pane keeps no state; leaving it is left to the caller's back action.
 */
#include "agent/screens/chat/chat_reactor_pane.hpp"

#include <memory>
#include <string>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat/chat_avatar.hpp"
#include "agent/screens/chat/chat_hairline.hpp"
#include "agent/screens/chat/chat_plain_tap.hpp"
#include "agent/screens/chat/internal/whole_press.hpp"
#include "agent/ui/lazy_stacks.hpp"
#include "agent/ui/pointer_input.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;

// Serves as the row's fixed height and as the lazy stack's estimate, so the two agree: 100 rows
// are estimated at 4800 points. A row of another height would make the estimate wrong.
constexpr double kReactorRowHeight = 48;
constexpr double kReactorFace = 32;

ui::Font reactorText() {
  return MVChatType::font(MVChatType::Weight::regular, ui::TextStyle::subheadline, 14);
}

// The count is given twice: as the visible text and as the accessibility value, because the label
// is taken by the words for going back.
ui::View reactorBack(const MVChatReactorPane& pane, const std::string& counted) {
  const auto back = pane.onBack;
  return ui::Button(
             ui::HStack({.spacing = 4}, {ui::Symbol("chevron.backward")
                                             .font(mvSystemFont(15, ui::FontWeight::semibold))
                                             .foregroundStyle(MVChatColor::text2)
                                             .frame(22, 22),
                                         ui::Text(counted)
                                             .font(reactorText())
                                             .foregroundStyle(MVChatColor::text)
                                             .lineLimit(1),
                                         ui::Spacer(0)})
                 .padding(ui::EdgeInsets{0, 8, 0, 8})
                 .frame(std::nullopt, 44)
                 .modifier(internal::wholePress()),
             [back] {
               // The back action is optional; calling an empty std::function would throw.
               if (back) back();
             })
      .buttonStyle(MVChatPlainTap{})
      .accessibilityLabel(pane.words.backToActions)
      .accessibilityValue(counted);
}

// The name takes the free width and is cut at its tail, so a long one cannot push the emoji out of
// the row. Combining the children makes the row one element for assistive technologies.
ui::View reactorRow(const MVChatReactorRow& row) {
  const auto& who = row.person;
  return ui::HStack(
             {.spacing = 0},
             {ui::View(MVChatAvatar{.name = who.name,
                                    .initials = who.initials,
                                    .hue = who.hue,
                                    .photo = who.photo,
                                    .size = kReactorFace}),
              ui::Text(who.name)
                  .font(reactorText())
                  .foregroundStyle(MVChatColor::text)
                  .lineLimit(1)
                  .truncationMode(ui::TruncationMode::tail)
                  .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
                  .padding(ui::EdgeInsets{0, 12, 0, 0}),
              ui::Text(row.emoji).font(mvSystemFont(18)).padding(ui::EdgeInsets{0, 8, 0, 0})})
      .padding(ui::EdgeInsets{0, 12, 0, 12})
      .frame(std::nullopt, kReactorRowHeight)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace

ui::View MVChatReactorPane::body(ui::Context&) const {
  // Without a word function the count is an empty string, and the button shows only its chevron.
  const std::string counted =
      words.reactionCount ? words.reactionCount(reactions.total()) : std::string();
  // The rows are the shared value's own: a cell reads them in place, the list is never copied.
  const MVChatReactions shared = reactions;
  // Cells are built after this body has returned, so the closure holds its own handle on the
  // reactions. The count comes from the same value, which keeps each index within its rows.
  const ui::View list =
      ui::LazyVStack(
          {.spacing = 0, .estimatedLength = kReactorRowHeight},
          ui::LazyCells{.count = shared.rows().size(),
                        .cell = [shared](std::size_t i) { return reactorRow(shared.rows()[i]); }})
          .padding(ui::EdgeInsets{4, 0, 4, 0});
  // The button and the hairline sit outside the scroll view, so the way back stays in place while
  // the rows move.
  return ui::VStack({.spacing = 0},
                    {reactorBack(*this, counted), ui::View(MVChatHairline{}),
                     ui::ScrollView(list)
                         .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::hidden))
                         .modifier(ui::scrollDisabled(!interactive))});
}

}  // namespace MarvaneChat
