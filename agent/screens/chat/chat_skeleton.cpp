/*
 * Stacks placeholder bubbles at the foot of the space and pulses the whole stack through a single
 * opacity. `row` works out a bubble from its index alone, so the pattern is the same at every
 * build, and `skeletonRow` draws it. The kept flag `lit` is set once on appearing, and the
 * repeating animation does the rest.
 */
#include "agent/screens/chat/chat_skeleton.hpp"

#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;

constexpr int kSkeletonRows = 8;
constexpr double kSkeletonCorner = 18;
constexpr double kSkeletonTail = 6;

ui::View skeletonRow(const MVChatSkeleton::Row& r) {
  // The tighter corner sits at the bottom on the sender's side: trailing for outgoing, leading for
  // incoming.
  const double tail = kSkeletonTail;
  const ui::CornerRadii corners{.topLeading = kSkeletonCorner,
                                .bottomLeading = r.outgoing ? kSkeletonCorner : tail,
                                .bottomTrailing = r.outgoing ? tail : kSkeletonCorner,
                                .topTrailing = kSkeletonCorner};
  const ui::Alignment side = r.outgoing ? ui::Alignment::trailing() : ui::Alignment::leading();
  return ui::VStack(
             {.alignment = r.outgoing ? ui::HorizontalAlignment::trailing()
                                      : ui::HorizontalAlignment::leading(),
              .spacing = 4},
             {ui::fill(ui::UnevenRoundedRectangle(corners, ui::RoundedCornerStyle::circular),
                       MVChatColor::quote)
                  .frame(r.width, r.height),
              ui::fill(ui::RoundedRectangle(6), MVChatColor::quote.opacity(0.6)).frame(60, 12)})
      .frame({.maxWidth = ui::infinity, .alignment = side})
      .padding(ui::EdgeInsets{0, 0, 8, 0});
}

}  // namespace

// The two remainders are independent, so side and width mix over twelve rows. With `maxBubble`
// 300, index 0 is outgoing, 282 by 76; index 1 is incoming, 186 by 96; index 4 is incoming, 282 by
// 96.
MVChatSkeleton::Row MVChatSkeleton::row(int index, double maxBubble) {
  const bool outgoing = index % 3 == 0;
  return {.outgoing = outgoing,
          .width = maxBubble * (index % 4 == 0 ? 0.94 : 0.62),
          .height = outgoing ? 76.0 : 96.0};
}

ui::View MVChatSkeleton::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kSkeletonLit{"skeleton-lit"};
  const auto lit = ctx.state(kSkeletonLit, false);
  const bool still = ctx.environment().reduceMotion;
  // The spacer comes first and takes the spare height, and the loop counts down so that index 0
  // ends up at the bottom.
  std::vector<ui::View> rows{ui::Spacer(0)};
  for (int i = kSkeletonRows - 1; i >= 0; --i) rows.push_back(skeletonRow(row(i, maxBubble)));
  const double opacity = still ? 0.7 : (lit.get() ? 0.9 : 0.5);
  const auto tx = ctx.transactions();
  return ui::VStack({.spacing = 0}, std::move(rows))
      .opacity(opacity)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(label)
      .modifier(ui::onAppear([lit, tx, still] {
        // With no animation the flag is simply set: opacity is then 0.7 with reduce motion, or a
        // steady 0.9 without transactions.
        if (still || !tx) {
          lit.set(true);
          return;
        }
        tx->withAnimation(ui::Animation::timingCurve(0.4, 0, 0.2, 1, 3).repeatForever(true),
                          [&] { lit.set(true); });
      }));
}

}  // namespace MarvaneChat
