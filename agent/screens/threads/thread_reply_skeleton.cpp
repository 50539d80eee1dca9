#include "agent/screens/threads/thread_reply_skeleton.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/threads/thread_bar.hpp"
#include "agent/kit/wide/wide_shimmer.hpp"
#include "agent/screens/threads/thread_tree.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kSkeletonReplyMark = 20;
constexpr double kSkeletonReplyNameBar = 110;
// The mark's 20 plus the 6 of spacing in the head row, so the text bars start under the name bar.
constexpr double kSkeletonReplyIndent = 26;
constexpr double kSkeletonReplyTop = 10;
constexpr double kSkeletonReplyBottom = 14;

ui::View skeletonLine(double share) {
  return ui::View(MVThreadBar{.share = share, .height = 12})
      .padding(ui::Edges::only(ui::Edge::leading), kSkeletonReplyIndent);
}

ui::View skeletonReply(int depth, const ui::Color& bone) {
  auto head =
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6},
                 {ui::fill(ui::Circle(), bone).frame(kSkeletonReplyMark, kSkeletonReplyMark),
                  ui::View(MVThreadBar{.width = kSkeletonReplyNameBar, .share = 1, .height = 10})});
  // With the bar heights as given, a placeholder is 84 tall: 10 + 20 + 8 + 12 + 8 + 12 + 14. The
  // unequal shares make the second bar look like the short last line of a paragraph.
  auto reply = ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                          {std::move(head), skeletonLine(0.9), skeletonLine(0.55)})
                   .padding({.top = kSkeletonReplyTop, .bottom = kSkeletonReplyBottom})
                   .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  return MVThreadTree{depth}(std::move(reply));
}

}  // namespace

ui::View MVThreadReplySkeleton::body(ui::Context& ctx) const {
  const ui::EnvironmentValues& env = ctx.environment();
  const ui::Color& bone = skeletonFill(env.get<mvLayout>());
  std::vector<ui::View> replies;
  // The values are tree depths, in order from top to bottom; the length of this list sets how many
  // placeholders are drawn.
  for (int depth : {0, 1, 0}) replies.push_back(skeletonReply(depth, bone));
  // The children are ignored so that the bars and circles are not read out; the label is then the
  // only thing spoken.
  return mvWideOnlyAppearsAfter(mvSkeletonLoading(ui::VStack(
                                    {.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                                    std::move(replies))))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(kitWord(env.get<mvWords>(), "Loading"));
}

}  // namespace MarvaneThreads
