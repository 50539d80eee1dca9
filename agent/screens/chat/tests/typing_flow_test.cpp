/*
 * Drives the typing pill's state by handing it lists of typists at chosen times in seconds. Each
 * react() call says who is typing now and may leave a waiting step in `pending`; runUntil() fires
 * such steps at their due times, and `visible` and `shown` are then checked. No real clock runs,
 * so a waiting step takes effect only once it is fired. The last test covers the dots' opacity and
 * the overflow text, both plain functions of their arguments.
 */
#include "agent/screens/chat/typing_flow.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MarvaneChat {
namespace {

using Step = MVChatTypingFlow::Step;

MVChatTypist person(std::string id, std::string name = "") {
  return {.id = id, .name = name.empty() ? id : name, .initials = id.substr(0, 1)};
}

std::vector<std::string> ids(const std::vector<MVChatTypist>& list) {
  std::vector<std::string> out;
  for (const auto& t : list) out.push_back(t.id);
  return out;
}

// Runs the waiting step whenever it falls due up to `until`.
void runUntil(MVChatTypingFlow& flow, double until) {
  while (flow.pending && flow.pending->due <= until) flow.fire(flow.pending->due);
}

TEST(TypingFlowTest, MergesKeepingPlacesAndNewestDetailsNewcomersLast) {
  // The newer list repeats b under another name, so b stays second but becomes Bea, while c and d
  // follow in the order they came.
  const auto merged = MVChatTypingFlow::merged({person("a"), person("b")},
                                               {person("c"), person("b", "Bea"), person("d")});
  EXPECT_EQ(ids(merged), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(merged[1].name, "Bea");
}

TEST(TypingFlowTest, ComesUpAfterAMomentAndStaysLongEnoughNotToFlicker) {
  struct Row {
    const char* what;
    double stopsAfterUp;  // seconds after the pill came up
    double goesAfterUp;
  };
  // The pill goes at the later of 0.8 s after the stop and 1.2 s after it came up: a stop at 0.2
  // gives max(1.0, 1.2) = 1.2, one at 0.5 gives max(1.3, 1.2) = 1.3.
  for (const Row& row : {Row{"stopping at once", 0.2, 1.2}, Row{"stopping later", 0.5, 1.3},
                         Row{"stopping much later", 5, 5.8}}) {
    SCOPED_TRACE(row.what);
    MVChatTypingFlow flow;
    flow.react({person("a")}, 0);
    runUntil(flow, 0.149);
    EXPECT_FALSE(flow.visible);
    runUntil(flow, 0.15);
    EXPECT_TRUE(flow.visible);
    flow.react({}, 0.15 + row.stopsAfterUp);
    ASSERT_TRUE(flow.pending);
    EXPECT_EQ(flow.pending->kind, Step::Kind::hide);
    EXPECT_NEAR(flow.pending->due, 0.15 + row.goesAfterUp, 1e-9);
    runUntil(flow, 100);
    EXPECT_FALSE(flow.visible);
  }
}

TEST(TypingFlowTest, ChangesCancelTheWaitingStep) {
  MVChatTypingFlow flow;
  flow.react({person("a")}, 0);
  flow.react({person("a"), person("b")}, 0.1);  // the wait starts again
  EXPECT_NEAR(flow.pending->due, 0.25, 1e-9);
  flow.react({}, 0.2);  // gone before it came up: nothing shows
  EXPECT_FALSE(flow.pending);
  EXPECT_TRUE(flow.shown.empty());

  flow.react({person("a")}, 1);
  runUntil(flow, 2);
  flow.react({}, 3);
  flow.react({person("a")}, 3.5);  // back within the hide's delay: it never leaves
  EXPECT_FALSE(flow.pending);
  runUntil(flow, 10);
  EXPECT_TRUE(flow.visible);
}

TEST(TypingFlowTest, WhileUpNewcomersShowAtOnceAndThoseWhoStopGoLater) {
  MVChatTypingFlow flow;
  flow.react({person("a"), person("b")}, 0);
  runUntil(flow, 1);
  // With b still typing the pill stays up, and a is dropped 0.7 s after stopping, at 1.7.
  flow.react({person("b")}, 1);
  EXPECT_EQ(ids(flow.shown), (std::vector<std::string>{"a", "b"}));
  runUntil(flow, 1.69);
  EXPECT_EQ(ids(flow.shown), (std::vector<std::string>{"a", "b"}));
  runUntil(flow, 1.7);
  EXPECT_EQ(ids(flow.shown), (std::vector<std::string>{"b"}));
  flow.react({person("c"), person("b")}, 2);
  EXPECT_EQ(ids(flow.shown), (std::vector<std::string>{"b", "c"})) << "the pill keeps its order";
  EXPECT_FALSE(flow.pending);
}

TEST(TypingFlowTest, DotsPulseInTurnAndTheOverflowCountsTheRest) {
  EXPECT_DOUBLE_EQ(typingDotOpacity(0, 0), 0.28);
  EXPECT_DOUBLE_EQ(typingDotOpacity(0.52, 0), 1);
  EXPECT_DOUBLE_EQ(typingDotOpacity(1.04, 0), 0.28);
  EXPECT_DOUBLE_EQ(typingDotOpacity(0.65, 1), 1) << "the second dot 0.13 s behind";
  // A pulse lasts 1.04 s and peaks halfway. The second dot at time 0 stands at -0.13, which wraps
  // to 1.04 - 0.13 = 0.91.
  EXPECT_DOUBLE_EQ(typingDotOpacity(0, 1), typingDotOpacity(0.91, 0));
  for (double t = -3; t < 3; t += 0.07) {
    const double o = typingDotOpacity(t, 2);
    EXPECT_GE(o, 0.28);
    EXPECT_LE(o, 1);
  }
  // The text is the count less two, held at nine: 11 gives +9 and so does 12.
  const std::vector<std::pair<std::size_t, std::string>> rows = {
      {4, "+2"}, {10, "+8"}, {11, "+9"}, {12, "+9"}};
  for (const auto& [count, text] : rows) EXPECT_EQ(typingOverflow(count), text) << count;
}

}  // namespace
}  // namespace MarvaneChat
