// The day divider and the room's notice card: their frames, the filled lock, the card's one
// action and what assistive technologies read.

#include "agent/screens/chat/chat_notice.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/screens/chat/chat_day.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using ui::Query;

// Checks the day divider and the notice card in windows of known size, where the fixed text
// measurer makes frames exact. The divider is measured against its own text, and the card against
// the view that holds it. For the card's press, a counter and a haptics recorder show that one tap
// gives one action and one pulse.
TEST(ChatDayTest, APillInTheMiddleOfTheWholeWidthReadAsAHeader) {
  // Two widths show that the divider follows the window and keeps its text centred, not placed for
  // one size.
  for (const double width : {320.0, 200.0}) {
    SCOPED_TRACE(width);
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVChatDay{.label = "Today"}).accessibilityIdentifier("day"),
                           {.size = {width, 100}});
    const ui::Rect day = h.get(Query::testId("day")).frame();
    EXPECT_EQ(day.width, width);
    // "Today" at 11 points under the fixed measurer: 27.5 wide, 13.75 high.
    const ui::Rect text = h.get(Query::text("Today")).frame();
    EXPECT_DOUBLE_EQ(text.midX(), day.midX());
    // The paddings of 12 and 4 lie above and below the text, 45.75 in all.
    EXPECT_DOUBLE_EQ(day.height, 12 + 4 + 13.75 + 4 + 12);
    EXPECT_EQ(h.get(Query::text("Today")).textColor()->hex(), "#565266");
    EXPECT_TRUE(h.get(Query::label("Today")).element().hasTrait(ui::AccessibilityTrait::header));
  }
}

// The name is compared whole and by case: "Lock" and "bell" pass through as given, and "lock.fill"
// gains no second ending.
TEST(ChatNoticeTest, OnlyTheBareLockIsDrawnFilled) {
  const std::pair<const char*, const char*> rows[] = {
      {"lock", "lock.fill"}, {"lock.fill", "lock.fill"}, {"Lock", "Lock"}, {"bell", "bell"}};
  for (const auto& [given, drawn] : rows) EXPECT_EQ(MVChatNotice::symbolName(given), drawn);
}

TEST(ChatNoticeTest, ATapAnywhereRunsTheActionWithAPulseWithOrWithoutTheLinkWord) {
  for (const bool withWhy : {true, false}) {
    SCOPED_TRACE(withWhy);
    // Declared inside the loop, so both rounds count from zero.
    int why = 0;
    std::vector<MarvaneDesign::MVHaptic> felt;
    auto haptics = std::make_shared<MarvaneDesign::MVChatHaptics>();
    // Records whatever kind is played, so an extra or different pulse would fail the comparison
    // below.
    haptics->recorder = [&](MarvaneDesign::MVHaptic k) { felt.push_back(k); };
    ui::testkit::ShowOptions shown{.size = {320, 200}};
    shown.environment.set<MarvaneDesign::mvChatHaptics>(haptics);
    MVChatNotice notice{.systemImage = "lock",
                        .title = "Reactions only",
                        .line = "Only the team writes here",
                        .foot = 10,
                        .onWhy = [&] { ++why; }};
    // Without this line `why` keeps its default, and the link word is missing from both the card
    // and its label.
    if (withWhy) notice.why = "Why?";
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(notice).accessibilityIdentifier("notice"), shown);
    const std::string label = withWhy ? "Reactions only, Only the team writes here, Why?"
                                      : "Reactions only, Only the team writes here";
    // The card is found by its joined label, which works because its texts are read as one
    // element.
    const auto card = h.get(Query::label(label));
    EXPECT_EQ(h.find(Query::text("Why?")).has_value(), withWhy);
    // The card sits 8 points in from each side and `foot` above what follows.
    const ui::Rect whole = h.get(Query::testId("notice")).frame();
    EXPECT_DOUBLE_EQ(card.frame().x - whole.x, 8);
    EXPECT_DOUBLE_EQ(whole.x + whole.width - (card.frame().x + card.frame().width), 8);
    EXPECT_DOUBLE_EQ(whole.y + whole.height - (card.frame().y + card.frame().height), 10);
    // The tap is aimed at the card's element and not at the link word, so it works in the round
    // without one too.
    h.tap(Query::label(label));
    EXPECT_EQ(why, 1);
    EXPECT_EQ(felt, std::vector<MarvaneDesign::MVHaptic>{MarvaneDesign::MVHaptic::controlTap});
  }
}

}  // namespace
}  // namespace MarvaneChat
