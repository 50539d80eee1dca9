/*
 * Draws a fixed, made-up conversation out of plain shapes. A static table lists its rows from top
 * to bottom; body turns each into a day capsule, a bubble with room for an avatar, or a bubble
 * pushed to the trailing side, and stacks them under one shimmer. Only the bubble widths follow
 * `maxBubble`; heights, avatars and name bars keep their size.
 */
#include "agent/screens/chat_feed/chat_skeleton.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_shimmer.hpp"
#include "agent/ui/path.hpp"

namespace MarvaneChatFeed {

using namespace MarvaneDesign;

namespace {

constexpr double kSkeletonDesignBubble = 380;
constexpr double kSkeletonAvatar = 28;
constexpr double kSkeletonNameBar = 10;
constexpr double kSkeletonBubbleRound = 18;
constexpr double kSkeletonBubbleTail = 6;

struct SkeletonRow {
  enum class Kind { day, theirs, yours };
  Kind kind = Kind::day;
  std::optional<double> name{};  // theirs: the sender-name bar, none when continuing
  double width = 0;
  double height = 0;
  // Continues the run of the row above, which brings it closer: a gap of 4 in place of 14.
  bool joined = false;
};

// The values fill kind, name, width, height and joined in that order. A day row gives only its
// kind, since its capsule has a fixed size. No width may exceed 380, the design's widest bubble,
// or that row would be drawn wider than `maxBubble`.
const std::vector<SkeletonRow>& skeletonRows() {
  using K = SkeletonRow::Kind;
  static const std::vector<SkeletonRow> rows{
      {K::day},
      {K::theirs, 84, 340, 58},
      {K::theirs, std::nullopt, 220, 40, true},
      {K::yours, std::nullopt, 260, 40},
      {K::theirs, 64, 380, 76},
      {K::yours, std::nullopt, 180, 40},
      {K::yours, std::nullopt, 300, 58, true},
      {K::theirs, 96, 240, 40},
  };
  return rows;
}

// The bubble's small corner sits at the bottom-left for others and the bottom-right for the
// reader, whatever the direction: radii name fixed corners here, while the layer's name the
// leading and trailing ones.
ui::CornerRadii skeletonCorners(SkeletonRow::Kind kind, ui::LayoutDirection direction) {
  // Equal flags pick the leading corner, unequal ones the trailing. For `theirs` in a
  // right-to-left layout, tailLeft is true and leadingIsLeft false, so bottomTrailing, which is on
  // the left there, gets the 6. For `yours` in the same layout both are false, so bottomLeading,
  // on the right, gets it.
  const bool tailLeft = kind == SkeletonRow::Kind::theirs;
  const bool leadingIsLeft = direction == ui::LayoutDirection::leftToRight;
  const double left = kSkeletonBubbleTail;
  ui::CornerRadii r = ui::CornerRadii::all(kSkeletonBubbleRound);
  (tailLeft == leadingIsLeft ? r.bottomLeading : r.bottomTrailing) = left;
  return r;
}

ui::View skeletonBubble(const SkeletonRow& row, double maxBubble, ui::LayoutDirection dir) {
  const ui::Color& fill =
      row.kind == SkeletonRow::Kind::yours ? MVColor::skeleton : MVColor::shimmer;
  return ui::fill(ui::UnevenRoundedRectangle(skeletonCorners(row.kind, dir)), fill)
      .frame(MVWideChatSkeleton::bubbleWidth(row.width, maxBubble), row.height)
      .accessibilityIdentifier("skeleton.bubble");
}

ui::View skeletonTheirs(const SkeletonRow& row, double maxBubble, ui::LayoutDirection dir) {
  // A row without a name still gets a clear view of the avatar's size, so its bubble lines up with
  // the one above.
  ui::View avatar =
      row.name ? ui::fill(ui::Circle(), MVColor::shimmer) : ui::View(ui::Color::clear());
  avatar =
      avatar.frame(kSkeletonAvatar, kSkeletonAvatar).accessibilityIdentifier("skeleton.avatar");
  std::vector<ui::View> texts;
  if (row.name)
    texts.push_back(ui::fill(ui::Capsule(), MVColor::shimmer)
                        .frame(*row.name, kSkeletonNameBar)
                        .accessibilityIdentifier("skeleton.name"));
  texts.push_back(skeletonBubble(row, maxBubble, dir));
  // Bottom alignment sets the avatar beside the foot of the bubble, not beside the name. The last
  // spacer takes the width left over and holds the row to the leading side.
  return ui::HStack({.alignment = ui::VerticalAlignment::bottom(), .spacing = 10},
                    {avatar,
                     ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 6},
                                std::move(texts)),
                     ui::Spacer(0)});
}

ui::View skeletonRow(const SkeletonRow& row, double maxBubble, ui::LayoutDirection dir) {
  switch (row.kind) {
    case SkeletonRow::Kind::day:
      return ui::fill(ui::Capsule(), MVColor::shimmer)
          .frame(64, 20)
          .accessibilityIdentifier("skeleton.day")
          .frame({.maxWidth = ui::infinity});
    case SkeletonRow::Kind::theirs:
      return skeletonTheirs(row, maxBubble, dir);
    case SkeletonRow::Kind::yours:
      return ui::HStack({.spacing = 0}, {ui::Spacer(0), skeletonBubble(row, maxBubble, dir)});
  }
  // Reached only by a value outside the enum; it gives every path a return.
  return ui::EmptyView();
}

}  // namespace

double MVWideChatSkeleton::scale(double maxBubble) {
  // The negated test also catches NaN, which `maxBubble <= 1` would let through. At 1/380 a 340
  // bubble rounds to 1 point and a 180 one to 0, so no width is ever negative.
  if (!(maxBubble > 1)) return 1 / kSkeletonDesignBubble;
  return std::min(maxBubble / kSkeletonDesignBubble, 1.0);
}

// With maxBubble 285 the scale is 0.75 and a 340 bubble is drawn 255 wide; with 500 the scale
// stops at 1 and it stays 340.
double MVWideChatSkeleton::bubbleWidth(double design, double maxBubble) {
  return std::round(design * scale(maxBubble));
}

ui::View MVWideChatSkeleton::body(ui::Context& ctx) const {
  const ui::LayoutDirection dir = ctx.environment().layoutDirection;
  // The spacer on top takes any spare height, so the rows rest at the foot of the column.
  std::vector<ui::View> column{ui::Spacer(0)};
  const auto& rows = skeletonRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double gap = i == 0 ? 0 : rows[i].joined ? 4 : 14;
    column.push_back(
        skeletonRow(rows[i], maxBubble, dir).padding(ui::Edges::only(ui::Edge::top), gap));
  }
  return mvWideShimmer(
             ui::VStack({.spacing = 0}, std::move(column)).frame({.maxWidth = ui::infinity}))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(label);
}

}  // namespace MarvaneChatFeed
