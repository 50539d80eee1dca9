// The thread page's bottom bars: when a reply can go, the send button in each state, the wait
// notice, the growing field, the sides in right to left, the locked bar and the foot both wear.

#include <gtest/gtest.h>

#include <memory>

#include "agent/screens/threads/tests/thread_room_test_support.hpp"
#include "agent/screens/threads/thread_locked_bar.hpp"
#include "agent/screens/threads/thread_reply_bar.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneThreads {
namespace {

using ui::Query;

// canSend is called without building a bar, so the rule is checked apart from drawing. Blank means
// Unicode white space too, and words with blanks around them still count as words.
TEST(ThreadReplyBar, CanSendOnlyWordsWithNothingRunningOrToWaitFor) {
  struct Case {
    const char* text;
    bool sending;
    std::optional<std::string> wait;
    bool can;
  } cases[] = {
      {"", false, std::nullopt, false},
      {"  \n\t ", false, std::nullopt, false},
      {"\xC2\xA0\xE2\x80\xA8", false, std::nullopt, false},  // no-break space, line separator
      {"Thanks", false, std::nullopt, true},
      {"  Thanks\n", false, std::nullopt, true},
      {"Thanks", true, std::nullopt, false},
      {"Thanks", false, "", false},  // an empty notice still holds it back
      {"Thanks", false, "Wait 2 min", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MVThreadReplyBar::canSend(c.text, c.sending, c.wait), c.can) << c.text;
}

// The text sits behind a shared pointer that both binding closures copy, so it lives as long as
// any bar made from it. onSend holds a plain this, so the BarShown must outlive the harness and
// must not be moved once a bar has been made.
struct BarShown {
  std::shared_ptr<std::string> text = std::make_shared<std::string>();
  int sends = 0;
  MVThreadReplyBar bar(bool sending = false, std::optional<std::string> wait = std::nullopt) {
    return {.text = ui::Binding<std::string>([t = text] { return *t; },
                                             [t = text](std::string v) { *t = std::move(v); }),
            .alias = "Quiet Cedar",
            .placeholder = "Write a reply",
            .sendLabel = "Send",
            .sending = sending,
            .wait = std::move(wait),
            .onSend = [this] { ++sends; }};
  }
};

// The send disc: 32 points round.
bool isSendDisc(const ui::Rect& r) { return r.width == 32 && r.height == 32; }

// Dimmed and disabled are separate: while sending, the disc is drawn at full opacity, yet the
// button is marked not enabled and a tap sends nothing. The empty, blank and waiting states are
// both dimmed and disabled.
TEST(ThreadReplyBar, TheSendButtonInEachState) {
  struct Case {
    const char* name;
    std::string text;
    bool sending;
    std::optional<std::string> wait;
    double opacity;
    int sends;
  } cases[] = {{"empty", "", false, std::nullopt, 0.45, 0},
               {"blank", "  \n", false, std::nullopt, 0.45, 0},
               {"ready", "Thanks", false, std::nullopt, 1, 1},
               {"sending", "Thanks", true, std::nullopt, 1, 0},
               {"waiting", "Thanks", false, "Wait 2 min", 0.45, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::testkit::ViewFixture f;
    BarShown shown;
    *shown.text = c.text;
    ui::Harness h = f.show(shown.bar(c.sending, c.wait), {.size = {380, 300}});
    // The disc is picked out of the drawing by its 32-point size, so no other item in the bar may
    // have exactly those bounds.
    EXPECT_DOUBLE_EQ(testing::drawnOpacity(h.displayList(), isSendDisc), c.opacity);
    EXPECT_EQ(h.get(Query::label("Send")).element().hasTrait(ui::AccessibilityTrait::notEnabled),
              c.sends == 0);
    // The tap is made in the disabled states too, to show that the action itself is held back and
    // not just the look.
    h.tap(Query::label("Send"));
    EXPECT_EQ(shown.sends, c.sends);
    EXPECT_EQ(h.count(Query::text("Wait 2 min")), c.wait ? 1u : 0u);
  }
}

TEST(ThreadReplyBar, AnEmptyWaitStillShowsTheHintAndItIsReRead) {
  ui::testkit::ViewFixture f;
  BarShown shown;
  *shown.text = "Thanks";
  // The empty notice comes first: it has no words to find, so the field's place is the only sign
  // that the hint row is there.
  for (std::string wait : {"", "Wait 2 min"}) {
    ui::Harness h = f.show(shown.bar(false, wait), {.size = {380, 300}});
    // The hint row stands above the input row, whatever its words.
    const auto field = h.get(Query::label("Write a reply")).frame();
    // The sum is 26 points: with the hint row above it, the field must start lower than that.
    EXPECT_GT(field.y, 8 + 8 + 10) << wait;
    if (!wait.empty()) {
      EXPECT_TRUE(
          h.get(Query::label(wait)).element().hasTrait(ui::AccessibilityTrait::updatesFrequently));
    }
  }
}

TEST(ThreadReplyBar, TheFieldGrowsToFiveLinesThenScrolls) {
  ui::testkit::ViewFixture f;
  BarShown shown;
  // Lines are made with hard breaks, so 3 gives "a\na\na" and the count does not hang on where the
  // width wraps. The text is set before show because the bar reads it through the binding.
  auto heightWith = [&](int lines) {
    std::string text = "a";
    for (int i = 1; i < lines; ++i) text += "\na";
    *shown.text = text;
    ui::Harness h = f.show(shown.bar(), {.size = {380, 400}});
    return h.get(Query::label("Write a reply")).frame().height;
  };
  const double one = heightWith(1), two = heightWith(2), five = heightWith(5);
  EXPECT_GT(two, one);
  // The line height is measured, not written down: one more line adds two - one, so five lines
  // stand four such steps above one. This holds for whatever font the fixture uses.
  EXPECT_DOUBLE_EQ(five - one, 4 * (two - one));
  // Six and twelve lines keep the height of five, which shows that the cap is on the field and
  // that it does not creep up with longer text.
  EXPECT_DOUBLE_EQ(heightWith(6), five);
  EXPECT_DOUBLE_EQ(heightWith(12), five);
}

TEST(ThreadReplyBar, TheMarkLeadsAndTheSendButtonTrailsInEitherDirection) {
  for (auto direction : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    ui::testkit::ViewFixture f;
    BarShown shown;
    ui::Harness h = f.show(shown.bar(), {.size = {380, 300}, .direction = direction});
    const auto field = h.get(Query::label("Write a reply")).frame();
    const auto send = h.get(Query::label("Send")).frame();
    // The frame that takes the tap is 44 by 48, larger than the 32-point disc drawn in it.
    EXPECT_DOUBLE_EQ(send.width, 44);
    EXPECT_DOUBLE_EQ(send.height, 48);
    if (direction == ui::LayoutDirection::leftToRight) {
      // 8 of foot, 14 of inset, the 20-point mark, 10 of spacing.
      EXPECT_DOUBLE_EQ(field.x, 8 + 14 + 20 + 10);
      // The button's frame ends at 370, 10 points in from the window's edge.
      EXPECT_DOUBLE_EQ(send.maxX(), 380 - 8 - 2);
    } else {
      // The same insets counted from the right: the field ends at 380 - 52 = 328 and the button
      // starts at 10. Both sides must change together if an inset does.
      EXPECT_DOUBLE_EQ(field.maxX(), 380 - (8 + 14 + 20 + 10));
      EXPECT_DOUBLE_EQ(send.x, 8 + 2);
    }
  }
}

TEST(ThreadLockedBar, WrapsLongWordsCentredAndReadsAsOne) {
  ui::testkit::ViewFixture f;
  const std::string words =
      "Replies are closed on this thread because it is older than thirty days";
  ui::Harness shortBar = f.show(MVThreadLockedBar{"Replies are closed"}, {.size = {380, 200}});
  // One line gives the bar its least height of 48; the wrapped bar below must be taller, so the
  // height is a minimum and not fixed.
  EXPECT_DOUBLE_EQ(shortBar.get(Query::label("Replies are closed")).frame().height, 48);
  // The narrow window and the larger text together force the words to wrap. The label query finds
  // the whole sentence as one element, however many lines it takes.
  ui::Harness h = f.show(MVThreadLockedBar{words}, {.size = {240, 300}, .textScale = 1.5});
  const auto& text = h.get(Query::text(words));
  EXPECT_GT(text.linesShown().size(), 1u);
  EXPECT_GT(h.get(Query::label(words)).frame().height, 48);
  EXPECT_EQ(text.textColor()->hex(), "#565266");
}

TEST(ThreadFoot, BothBarsStandOnTheNearlyOpaqueFootUnderAHairline) {
  for (auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    BarShown shown;
    // Both bars are wrapped as plain views so that one loop puts them through the same checks,
    // which keeps their foot from drifting apart.
    for (ui::View bar : {ui::View(shown.bar()), ui::View(MVThreadLockedBar{"Closed"})}) {
      ui::Harness h = f.show(bar, {.size = {380, 200}, .appearance = scheme});
      // Keeps only the solid fills as wide as the window, each written as colour, slash and whole
      // height, such as "#DBD8E6/1" for the light hairline. Narrower fills, like the send disc,
      // fall out.
      std::vector<std::string> wide;
      for (const auto& item : h.displayList())
        if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
          if (const auto* rgba = std::get_if<ui::RGBA>(&fill->paint);
              rgba && fill->path.bounds().width == 380)
            wide.push_back(rgba->hex() + "/" + std::to_string(int(fill->path.bounds().height)));
      // Exactly two: the foot first, then the hairline drawn over it. It is an ASSERT because the
      // lines below index into the list.
      ASSERT_EQ(wide.size(), 2u);
      const bool light = scheme == ui::ColorScheme::light;
      // Nine characters are the hash, the colour and its alpha; F0 is 240 of 255, about 0.94. The
      // height is cut off because the check is on the colour alone. The hairline is compared
      // whole, so it must be opaque and 1 point high.
      EXPECT_EQ(wide[0].substr(0, 9), light ? "#FCFCFEF0" : "#202023F0");
      EXPECT_EQ(wide[1], light ? "#DBD8E6/1" : "#37363C/1");
    }
  }
}

}  // namespace
}  // namespace MarvaneThreads
