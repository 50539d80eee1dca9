// The media viewer's numbers: an item fitted on the stage, its aspect from what the message
// says (or does not), the current index held inside a list that may shrink, and steps that
// never wrap.

#include <gtest/gtest.h>

#include <limits>

#include "agent/screens/chat_feed/media_viewer_rules.hpp"

namespace MarvaneChatFeed {
namespace {

namespace R = MVWideMediaRules;
constexpr double kViewerNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kViewerInf = std::numeric_limits<double>::infinity();

TEST(ViewerRules, FitsAnItemOnTheStage) {
  struct Case {
    const char* name;
    ui::Size stage;
    std::optional<double> aspect;
    std::optional<ui::Size> pixels;
    ui::Size size;
  };
  const Case cases[] = {
      {"wide takes the width", {1000, 800}, 2.0, std::nullopt, {968, 484}},
      {"tall takes the height", {1000, 800}, 0.5, std::nullopt, {384, 768}},
      {"very tall drawn at 0.1", {1000, 800}, 0.05, std::nullopt, {77, 768}},
      {"neither aspect nor pixels: square", {1000, 800}, std::nullopt, std::nullopt, {768, 768}},
      {"from the pixels", {1000, 800}, std::nullopt, ui::Size{3000, 1500}, {968, 484}},
      {"a zero pixel height counts as one", {100, 100}, std::nullopt, ui::Size{2, 0}, {68, 34}},
      {"halves away from zero", {1000, 42}, 0.25, std::nullopt, {3, 10}},
      {"an aspect that is none is absent",
       {1000, 800},
       kViewerNaN,
       ui::Size{3000, 1500},
       {968, 484}},
      {"an infinite aspect is absent", {1000, 800}, kViewerInf, std::nullopt, {768, 768}},
      {"a negative aspect is absent", {1000, 800}, -2.0, std::nullopt, {768, 768}},
      {"negative pixels are absent", {1000, 800}, std::nullopt, ui::Size{-30, 10}, {768, 768}},
      {"a stage smaller than its insets", {10, 10}, 1.0, std::nullopt, {1, 1}},
      {"a stage that is none", {kViewerNaN, kViewerInf}, 2.0, std::nullopt, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(R::fitted(c.stage, c.aspect, c.pixels), c.size);
  }
}

TEST(ViewerRules, HoldsTheIndexInsideTheItems) {
  struct Case {
    std::ptrdiff_t index;
    std::size_t count;
    std::optional<std::size_t> current;
  };
  const Case cases[] = {
      {-3, 5, 0}, {2, 5, 2}, {7, 5, 4}, {0, 0, std::nullopt}, {3, 0, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(R::current(c.index, c.count), c.current);
}

TEST(ViewerRules, StepsWithinTheListWithoutWrapping) {
  struct Case {
    std::ptrdiff_t index, by;
    std::size_t count;
    std::optional<std::size_t> to;
  };
  const Case cases[] = {
      {0, 1, 5, 1},
      {3, 1, 5, 4},
      {4, 1, 5, std::nullopt},
      {0, -1, 5, std::nullopt},
      {4, -1, 5, 3},
      {0, 1, 1, std::nullopt},  // one item: nowhere to go
      {0, 1, 0, std::nullopt},
      // An index left past a list that shrank steps from the last item.
      {7, -1, 5, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(R::step(c.index, c.by, c.count), c.to);
}

}  // namespace
}  // namespace MarvaneChatFeed
