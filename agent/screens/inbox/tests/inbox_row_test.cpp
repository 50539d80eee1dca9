// The inbox row: its frame at two widths and at a larger text size, its colours by token in
// both appearances, the lines it shows and what assistive technologies read, its press look
// and tick, and the lead's own action.

#include "agent/screens/inbox/inbox_row.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneInbox {
namespace {

using MarvaneDesign::MVInboxAccent;
using MarvaneDesign::MVInboxGlyph;
using MarvaneDesign::MVInboxLead;
namespace MVColor = MarvaneDesign::MVColor;
using ui::Query;

// A sample row is shown at its own height, and its frames, colours and spoken element are read
// back under the id "row". Tests that need another row change a copy of the sample before showing
// it. The counters `faces` and `opened` record the lead's action and the row's own press
// separately, so a test can tell which of the two ran. The haptics record belongs to the fixture
// and lasts through all the harnesses of one test.
struct InboxRowTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  int faces = 0;
  int opened = 0;

  // Leaves `onFace` unset, so the sample's lead is plain until a test gives it an action.
  static MVInboxRow row(std::optional<std::string> message = "See you at the meeting.") {
    return {.lead = MVInboxLead::tile(MVInboxGlyph::heart, MVInboxAccent::danger),
            .title = "Ana liked your post",
            .message = std::move(message),
            .time = "5m",
            .unread = true,
            .newLabel = "New"};
  }

  // The id is put on whatever view is passed, so a bare row and a button round a row are both
  // found as "row". Without the fixed vertical size, a row could take up the 300 offered and the
  // height checks would say nothing about its content.
  ui::Harness show(const ui::View& v, ui::testkit::ShowOptions shown = {.size = {360, 300}}) {
    // As a list shows it: at its own height.
    return f.show(
        v.accessibilityIdentifier("row").fixedSize({.horizontal = false, .vertical = true}),
        std::move(shown));
  }
};

TEST_F(InboxRowTest, TheTextColumnTakesTheSpareWidthBetweenLeadAndTime) {
  // The title starts at 70 at both widths while the time ends at 346 and then at 266, so the
  // column between them takes the whole difference.
  for (const double width : {360.0, 280.0}) {
    SCOPED_TRACE(width);
    ui::Harness h = show(row(), {.size = {width, 300}});
    const ui::Rect frame = h.get(Query::testId("row")).frame();
    EXPECT_EQ(frame.width, width);
    // 14 inset, the 44-point lead, 12 of spacing.
    EXPECT_EQ(h.get(Query::text("Ana liked your post")).frame().x, 14 + 44 + 12);
    // The time ends at the inset and sits 2 below the row's top padding.
    const ui::Rect time = h.get(Query::text("5m")).frame();
    EXPECT_EQ(time.maxX(), width - 14);
    EXPECT_EQ(time.y, 12 + 2);
    EXPECT_EQ(h.get(Query::testId("unread-dot")).frame().size(), (ui::Size{9, 9}));
    EXPECT_EQ(h.get(Query::testId("unread-dot")).frame().y, time.maxY() + 8);
    // A lower bound only: the lead and the padding make 68, and taller text may push the row past
    // it.
    EXPECT_GE(frame.height, 44 + 2 * 12);
    EXPECT_EQ(h.get(Query::testId("row")).frame().y, 0);
  }
}

TEST_F(InboxRowTest, LargerTextGrowsTheTitleButTheTimeIsNeverCut) {
  // There is no message, so the title is the only text that can wrap.
  const MVInboxRow long_ = {
      .lead = MVInboxLead::tile(MVInboxGlyph::bell, MVInboxAccent::info),
      .title = "A title long enough to wrap over more than two lines of the row",
      .time = "Yesterday"};
  ui::Harness plain = show(long_);
  ui::Harness big = show(long_, {.size = {360, 300}, .textScale = 1.5});
  EXPECT_DOUBLE_EQ(big.get(Query::text("Yesterday")).font()->size,
                   1.5 * plain.get(Query::text("Yesterday")).font()->size);
  for (ui::Harness* h : {&plain, &big}) {
    // The title stops at two lines at both text sizes. The row's growth checked below therefore
    // comes from taller lines and not from more of them.
    EXPECT_EQ(h->get(Query::text(long_.title)).linesShown().size(), 2u);
    const auto time = h->get(Query::text("Yesterday")).linesShown();
    // One line that still holds the full word: the time is neither wrapped nor shortened, even at
    // 1.5 times the size.
    ASSERT_EQ(time.size(), 1u);
    EXPECT_EQ(time[0], "Yesterday");
  }
  EXPECT_GT(big.get(Query::testId("row")).frame().height,
            plain.get(Query::testId("row")).frame().height);
}

TEST_F(InboxRowTest, ItsColoursComeFromTheTokensInBothAppearances) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    SCOPED_TRACE(static_cast<int>(scheme));
    ui::Harness h = show(row(), {.size = {360, 300}, .appearance = scheme});
    EXPECT_EQ(h.get(Query::text("Ana liked your post")).textColor()->hex(),
              MVColor::text.resolve(scheme).hex());
    EXPECT_EQ(h.get(Query::text("See you at the meeting.")).textColor()->hex(),
              MVColor::text3.resolve(scheme).hex());
    EXPECT_EQ(h.get(Query::text("5m")).textColor()->hex(), MVColor::text3.resolve(scheme).hex());
    // A literal and not a resolved token, because the dot keeps the same colour in both
    // appearances.
    EXPECT_EQ(h.get(Query::testId("unread-dot")).fillColor()->hex(), "#A08CF3");
    EXPECT_EQ(h.get(Query::testId("row")).fillColor()->hex(),
              MVColor::surface.resolve(scheme).hex());
  }
}

TEST_F(InboxRowTest, TheSpokenLabelJoinsTheShownTextsAndTheValueSaysUnread) {
  // The parts are joined with ". " and keep their own punctuation, so "See you." gives two full
  // stops in a row. A blank message or an empty time is left out together with its separator.
  // Blankness is only a test: "  spaced  " is spoken with its spaces untrimmed.
  struct Case {
    std::optional<std::string> message;
    std::string time;
    bool unread;
    std::string label;
    std::string value;
  } cases[] = {
      {"See you.", "5m", true, "Ana liked your post. See you.. 5m", "New"},
      {" \n\t ", "5m", false, "Ana liked your post. 5m", ""},
      {std::nullopt, "", true, "Ana liked your post", "New"},
      {"  spaced  ", "", false, "Ana liked your post.   spaced  ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    MVInboxRow r = row(c.message);
    r.time = c.time;
    r.unread = c.unread;
    ui::Harness h = show(r);
    const ui::AccessibilityElement& e = h.get(Query::testId("row")).element();
    EXPECT_EQ(e.label, c.label);
    // The value is the row's `newLabel` while it is unread and empty otherwise, so the state is
    // spoken apart from the label.
    EXPECT_EQ(e.value, c.value);
    EXPECT_TRUE(e.actions.empty());  // no lead action without onFace
    EXPECT_EQ(h.count(Query::testId("unread-dot")), c.unread ? 1u : 0u);
    EXPECT_EQ(h.count(Query::text(" \n\t ")), 0u);  // a blank message is not drawn
  }
}

TEST_F(InboxRowTest, ALeadWithAnActionIsAButtonAndACustomAction) {
  MVInboxRow r = row();
  // Setting `onFace` is what makes the lead pressable and adds the custom action; `faceLabel`
  // gives that action its name.
  r.onFace = [this] { ++faces; };
  r.faceLabel = "Open Ana's profile";
  ui::Harness h = show(r);
  const ui::AccessibilityElement& e = h.get(Query::testId("row")).element();
  ASSERT_EQ(e.actions.size(), 1u);
  EXPECT_EQ(e.actions[0].name, "Open Ana's profile");
  // Runs the action by its name, as assistive technologies do, with no pointer involved.
  h.activate(Query::testId("row"), "Open Ana's profile");
  EXPECT_EQ(faces, 1);
  // The lead itself is pressable: a tap at its middle runs the same action.
  ui::InputRouter input(h.host());
  // The lead's middle is 14 of inset plus half of 44 across, so 36, and 12 of padding plus the
  // same half down, so 34.
  input.pointerDown({14 + 22, 34}, 0);
  input.pointerUp({14 + 22, 34}, 0.05);
  h.update();
  // One run from the named action and one from the tap.
  EXPECT_EQ(faces, 2);
}

TEST_F(InboxRowTest, PressingTheRowSinksItsBackgroundAndTicksOnceOnTheWayDown) {
  // The style draws the pressed look and plays the tick, so the row has to sit inside a button for
  // either to be seen.
  const ui::View button = ui::Button(row(), [this] { ++opened; }).buttonStyle(mvInboxRowPress());
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    SCOPED_TRACE(static_cast<int>(scheme));
    // The fixture is shared by both passes. Without this, the tick of the light pass would still
    // be in the list and the exact match in the dark pass would fail.
    f.haptics.played.clear();
    ui::Harness h = show(button, {.size = {360, 300}, .appearance = scheme});
    // Holds the press without letting go, so the sunk colour can be read while it lasts.
    h.press(Query::testId("row"));
    EXPECT_EQ(h.get(Query::testId("row")).fillColor()->hex(), MVColor::sunk.resolve(scheme).hex());
    EXPECT_EQ(f.haptics.played, (std::vector{ui::HapticFeedback::selection}));
    h.release(Query::testId("row"));
    EXPECT_EQ(h.get(Query::testId("row")).fillColor()->hex(),
              MVColor::surface.resolve(scheme).hex());
    EXPECT_EQ(f.haptics.played.size(), 1u);  // none on release
  }
  ui::Harness h = show(button);
  h.tap(Query::testId("row"));
  // `opened` is not reset after the loop, so 1 also means that the held presses and releases above
  // did not run the action.
  EXPECT_EQ(opened, 1);
}

TEST_F(InboxRowTest, RightToLeftTheLeadStandsAtTheRightEdge) {
  ui::Harness h = show(row(), {.size = {360, 300}, .direction = ui::LayoutDirection::rightToLeft});
  // The mirror of the left-to-right layout: the title now ends at 290, which is 70 in from the
  // right, and the time starts at the left inset.
  EXPECT_EQ(h.get(Query::text("Ana liked your post")).frame().maxX(), 360 - 14 - 44 - 12);
  EXPECT_EQ(h.get(Query::text("5m")).frame().x, 14);
}

TEST(InboxRowPairs, TheSpecialPairsAreTheSparkleTheQuoteAndTheSuccessfulShield) {
  // The glyph alone does not decide: the shield is special with success but not with brand. Nor
  // does the accent alone, as the heart with success shows.
  struct Case {
    MVInboxGlyph glyph;
    MVInboxAccent accent;
    bool special;
  } cases[] = {{MVInboxGlyph::sparkle, MVInboxAccent::neutral, true},
               {MVInboxGlyph::quote, MVInboxAccent::danger, true},
               {MVInboxGlyph::shield, MVInboxAccent::success, true},
               {MVInboxGlyph::shield, MVInboxAccent::brand, false},
               {MVInboxGlyph::heart, MVInboxAccent::success, false}};
  for (const Case& c : cases)
    EXPECT_EQ(MVInboxRow::isSpecialPair(c.glyph, c.accent), c.special)
        << static_cast<int>(c.glyph) << " " << static_cast<int>(c.accent);
}

}  // namespace
}  // namespace MarvaneInbox
