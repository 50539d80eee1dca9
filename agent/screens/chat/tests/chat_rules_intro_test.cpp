// The community rules introduction: its pure rules (start page, art size, swipes, underlined
// links), moving through the pages to the end, skipping, and an introduction with no pages.

#include "agent/screens/chat/chat_rules_intro.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "agent/ui/default_actions.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using ui::Query;

// Starts below 0 go to the first page and starts past the end to the last, so 9 of 4 gives 3. With
// no pages the answer is 0; the count is unsigned, so taking one from it there would wrap to a
// huge number.
TEST(ChatRulesIntroTest, TheStartPageStaysWithinThePages) {
  struct Case {
    int start;
    std::size_t pages;
    int page;
  };
  const Case cases[] = {{-3, 4, 0}, {2, 4, 2}, {9, 4, 3},
                        {0, 0, 0},  {5, 0, 0}, {std::numeric_limits<int>::max(), 1, 0}};
  for (const auto& c : cases) EXPECT_EQ(MVChatRulesIntro::clampedPage(c.start, c.pages), c.page);
}

// Without the agreement the art is 236 even at a height of 300. With it the size follows the
// height, 200 at 700, and stays between 140 and 236. A height that is not a number gives the
// smallest size.
TEST(ChatRulesIntroTest, TheArtGivesWayToTheAgreementAndSwipesNeedSixtyPoints) {
  EXPECT_EQ(MVChatRulesIntro::artSize(300, false), 236);
  EXPECT_EQ(MVChatRulesIntro::artSize(900, true), 236);
  EXPECT_EQ(MVChatRulesIntro::artSize(700, true), 200);
  EXPECT_EQ(MVChatRulesIntro::artSize(400, true), 140);
  EXPECT_EQ(MVChatRulesIntro::artSize(std::numeric_limits<double>::quiet_NaN(), true), 140);
  using Swipe = MVChatRulesIntro::Swipe;
  // Exactly 60 points either way is not yet a swipe. A negative distance, to the left, moves
  // forward.
  const std::pair<double, Swipe> swipes[] = {{-61, Swipe::forward},
                                             {-60, Swipe::none},
                                             {0, Swipe::none},
                                             {60, Swipe::none},
                                             {61, Swipe::back}};
  for (const auto& [dx, what] : swipes) EXPECT_EQ(MVChatRulesIntro::swipe(dx), what);
}

TEST(ChatRulesIntroTest, OnlyLinkedPartsOfTheAgreementAreUnderlined) {
  ui::AttributedText text;
  text.append("By posting you accept the ")
      .append("terms", {.link = "https://example.org/terms"})
      .append(".");
  const auto underlined = MVChatRulesIntro::underlineLinks(text);
  ASSERT_EQ(underlined.parts.size(), 3u);
  EXPECT_FALSE(underlined.parts[0].attributes.underline);
  EXPECT_TRUE(underlined.parts[1].attributes.underline);
  // Underlining must leave the link itself in place, or the words would look like a link and lead
  // nowhere.
  EXPECT_EQ(underlined.parts[1].attributes.link, "https://example.org/terms");
  EXPECT_FALSE(underlined.parts[2].attributes.underline);
}

// Counts how often the introduction finished and was skipped. Its callbacks point back at this
// object, so it has to outlive the harness.
struct IntroShown {
  ui::testkit::ViewFixture f;
  int done = 0;
  int skipped = 0;

  MVChatRulesIntro intro(std::size_t pages, bool withSkip = true) {
    MVChatRulesIntro i{
        .footnote = "Breaking a rule can end your access.",
        .next = "Next",
        .done = "I agree",
        .skip = "Skip",
        .still = true,
        .ember = [](int) { return ui::fill(ui::Circle(), ui::Color::white()).frame(120, 120); },
        .onDone = [this] { ++done; }};
    // Without this the callback stays empty while the "Skip" label is still set, which is the case
    // where skipping has to fall back to finishing.
    if (withSkip) i.onSkip = [this] { ++skipped; };
    // The three tints repeat by page number, so the helper can make any number of pages.
    const MVChatRulesPage::Tint tints[] = {
        MVChatRulesPage::Tint::brand, MVChatRulesPage::Tint::coral, MVChatRulesPage::Tint::sky};
    for (std::size_t p = 0; p < pages; ++p)
      i.pages.push_back({.eyebrow = "Rule " + std::to_string(p + 1),
                         .title = "Title " + std::to_string(p + 1),
                         .line = "Line " + std::to_string(p + 1),
                         .tint = tints[p % 3]});
    return i;
  }
  ui::Harness show(const MVChatRulesIntro& i) {
    return f.show(ui::View(i).accessibilityIdentifier("intro"), {.size = {390, 844}});
  }
};

// Walks three pages with one button. Each tap is followed by an update, because the new page is
// built only then.
TEST(ChatRulesIntroTest, TheButtonMovesOnAndTheLastPageFinishes) {
  IntroShown s;
  ui::Harness h = s.show(s.intro(3));
  h.update();
  EXPECT_TRUE(h.find(Query::text("Title 1")).has_value());
  EXPECT_TRUE(h.find(Query::label("1 / 3")).has_value());
  h.tap(Query::label("Next"));
  h.update();
  EXPECT_TRUE(h.find(Query::text("Title 2")).has_value());
  EXPECT_TRUE(h.find(Query::label("Skip")).has_value());
  h.tap(Query::label("Next"));
  h.update();
  // The last page: no skip, the warning read out, the agreeing label.
  EXPECT_FALSE(h.find(Query::label("Skip")).has_value());
  EXPECT_TRUE(h.find(Query::label("3 / 3")).has_value());
  // Reaching the last page does not finish by itself; `done` goes to 1 with the tap on the
  // agreeing button.
  EXPECT_EQ(s.done, 0);
  h.tap(Query::label("I agree"));
  EXPECT_EQ(s.done, 1);
}

TEST(ChatRulesIntroTest, SkipRunsOnSkipOrElseFinishes) {
  for (const bool withSkip : {true, false}) {
    SCOPED_TRACE(withSkip);
    IntroShown s;
    ui::Harness h = s.show(s.intro(3, withSkip));
    h.update();
    h.tap(Query::label("Skip"));
    EXPECT_EQ(s.skipped, withSkip ? 1 : 0);
    EXPECT_EQ(s.done, withSkip ? 0 : 1);
    // Escape on the whole introduction takes the same way out as the Skip button. The same counter
    // goes from 1 to 2, so the sum is 2 with or without a skip action.
    h.activate(Query::testId("intro"), ui::kEscapeAction);
    EXPECT_EQ(s.skipped + s.done, 2);
  }
}

TEST(ChatRulesIntroTest, ASwipeToTheLeftMovesOnAndToTheRightComesBack) {
  IntroShown s;
  ui::Harness h = s.show(s.intro(3));
  h.update();
  // Drags from (200, 400) in two moves over a tenth of a second. The caller passes later start
  // times for later drags, so that they read as separate gestures on one clock.
  const auto drag = [&](double dx, double at) {
    h.input().pointerDown({200, 400}, at);
    h.input().pointerMove({200 + dx / 2, 400}, at + 0.05);
    h.input().pointerMove({200 + dx, 400}, at + 0.1);
    h.input().pointerUp({200 + dx, 400}, at + 0.15);
    h.update();
  };
  drag(-100, 10);
  EXPECT_TRUE(h.find(Query::text("Title 2")).has_value());
  // 40 points is under the 60 a swipe needs, so the second page must still be there for the drag
  // back that follows.
  drag(-40, 11);  // too short
  EXPECT_TRUE(h.find(Query::text("Title 2")).has_value());
  drag(100, 12);
  EXPECT_TRUE(h.find(Query::text("Title 1")).has_value());
}

// With no pages the button already carries the last page's label, and one tap finishes. Nothing is
// left to skip, so that button is gone.
TEST(ChatRulesIntroTest, WithNoPagesOnlyTheWayOutRemains) {
  IntroShown s;
  ui::Harness h = s.show(s.intro(0));
  h.update();
  EXPECT_FALSE(h.find(Query::label("Skip")).has_value());
  h.tap(Query::label("I agree"));
  EXPECT_EQ(s.done, 1);
}

}  // namespace
}  // namespace MarvaneChat
