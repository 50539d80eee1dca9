// The composer's who, where and audience strip: what each item shows and in which colours, how
// it is read, the made-up name's explanation, the audience's choices, still menus, and the
// strip wrapping.

#include "agent/screens/threads/thread_paper_line.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/threads/tests/thread_room_test_support.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneThreads {
namespace {

using MarvaneDesign::MVThreadIcon;
using Shown = MVThreadPaperLine::Place::Shown;
using ui::Query;

// Serves twice: it is the explanation's text, and it is the label by which the tests find the mark
// that opens it. The escaped bytes are a curly apostrophe in UTF-8.
const std::string kSentence =
    "You\xE2\x80\x99ll post under a made-up name. Every thread gets a new name.";

// What is drawn, in contrast to what is read aloud below. The two differ when several drawn pieces
// are joined into one phrase.
std::vector<std::string> paperLineTexts(ui::Harness& h) {
  return testing::drawnTexts(h.displayList());
}

std::vector<std::string> paperLineReading(ui::Harness& h) {
  return testing::readingOrder(h.accessibilityTree());
}

// Starts out public. Passing a null function makes the audience a fixed label, any other makes it
// a control. The three texts of a choice are, in order, what is read, what is drawn and the hint,
// as the tests on "Public on the web" and "Public" show.
MVThreadPaperLine::Audience audience(std::function<void(bool)> choose) {
  return {.isPublic = true,
          .open = {"Public on the web", "Public", "Anyone can read it"},
          .members = {"Members only", "Members only", "Only members can read it"},
          .choose = std::move(choose)};
}

// Comparing the whole list rules out a stray separator: the dot belongs between two items, and
// here there is one.
TEST(ThreadPaperLine, TheWhoAloneIsOneElementWithoutADot) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVThreadPaperLine{.who = MVThreadPaperLine::Who::named("Quiet Cedar")},
                         {.size = {400, 100}});
  EXPECT_EQ(paperLineTexts(h), std::vector<std::string>{"Quiet Cedar"});
  EXPECT_EQ(paperLineReading(h), std::vector<std::string>{"Quiet Cedar"});
  // The name starts no further left than 4 + 12 = 16; more room is allowed.
  EXPECT_GE(h.get(Query::text("Quiet Cedar")).frame().x, 4 + 12);
}

TEST(ThreadPaperLine, AMadeUpNamesMarkOpensItsExplanationAndOnlyEverOpensIt) {
  ui::testkit::ViewFixture f;
  // With a choice beside it the mark is an element of its own.
  ui::Harness h = f.show(MVThreadPaperLine{.who = MVThreadPaperLine::Who::unnamed(kSentence),
                                           .audience = audience([](bool) {})},
                         {.size = {400, 100}});
  const ui::Rect mark = h.get(Query::label(kSentence)).frame();
  // The touch area is pinned exactly, 44 by 44 at 4 from the leading edge.
  EXPECT_EQ(mark, ui::Rect(4, 0, 44, 44));
  EXPECT_TRUE(h.host().presentations().empty());
  h.tap(Query::label(kSentence));
  // The open state changes with the press, but the list of presentations is read only after an
  // update, so each step here is followed by one.
  h.update();
  ASSERT_EQ(h.host().presentations().size(), 1u);
  // If the press toggled instead of opening, this second one would leave the list empty.
  h.tap(Query::label(kSentence));  // a second press keeps it open
  h.update();
  ASSERT_EQ(h.host().presentations().size(), 1u);
  // Closes it from outside through the presentation's own binding. The strip must follow that and
  // not open it again on the next update.
  h.host().presentations()[0].isPresented.set(false);
  h.update();
  EXPECT_TRUE(h.host().presentations().empty());
}

// A place that can be picked reads as a control: its label is "Community" and its content is the
// value. One that can't be picked reads its content as the label and has no value.
TEST(ThreadPaperLine, ThePlaceShowsItsPromptNameOrLoadingBarInItsColours) {
  struct Case {
    Shown shown;
    bool pickable;
    // The first of these is the colour of the words, not the words themselves. Null means that no
    // words are drawn and the loading bar is expected in their place.
    const char *words, *read, *value;
  } cases[] = {
      {Shown::none("Pick a community"), true, "#5640C2", "Community", "Pick a community"},
      {Shown::none("Pick a community"), false, "#5640C2", "Pick a community", ""},
      {Shown::named("Sleep"), true, "#19171F", "Community", "Sleep"},
      {Shown::named("Sleep"), false, "#3E3B4A", "Sleep", ""},
      {Shown::unnamed(), true, nullptr, "Community", "Loading"},
      {Shown::unnamed(), false, nullptr, "Loading", ""},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    int picks = 0;
    MVThreadPaperLine::Place place{.label = "Community", .shown = c.shown};
    // Leaving the function unset is what makes the place fixed, so it is assigned only in the
    // pickable rows.
    if (c.pickable) place.pick = [&] { ++picks; };
    // A choosable audience beside it keeps the strip's items apart.
    ui::Harness h = f.show(MVThreadPaperLine{.who = MVThreadPaperLine::Who::unnamed(kSentence),
                                             .place = place,
                                             .audience = audience([](bool) {})},
                           {.size = {500, 100}, .reduceMotion = true});
    // Found by what is read, which is "Community" in the pickable rows and the content itself in
    // the others.
    const auto& element = h.get(Query::label(c.read)).element();
    EXPECT_EQ(element.value, c.value) << c.read;
    if (c.words) {
      EXPECT_EQ(h.get(Query::text(c.shown.words)).textColor()->hex(), c.words);
    } else {
      std::size_t bars = 0;
      // The loading bar has no text to look for, so it is recognised by its size, 96 by 12, and
      // must be drawn exactly once.
      for (const auto& item : h.displayList())
        if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
          if (fill->path.bounds().size() == ui::Size(96, 12)) ++bars;
      EXPECT_EQ(bars, 1u);
    }
    if (c.pickable) {
      h.tap(Query::label("Community"));
      EXPECT_EQ(picks, 1);
    }
  }
}

// Covers both forms of the same audience: with no function to call it is plain text in a softer
// ink, with one it is a control that opens a picker.
TEST(ThreadPaperLine, TheAudienceIsALabelFixedAndAChoiceOtherwise) {
  ui::testkit::ViewFixture f;
  ui::Harness fixed = f.show(MVThreadPaperLine{.who = MVThreadPaperLine::Who::named("Fern"),
                                               .audience = audience(nullptr)},
                             {.size = {400, 100}});
  // The middle entry is the dot between the two items, drawn but not an element to be read by
  // itself.
  EXPECT_EQ(paperLineTexts(fixed), (std::vector<std::string>{"Fern", "\xC2\xB7", "Public"}));
  EXPECT_EQ(fixed.get(Query::text("Public")).textColor()->hex(), "#3E3B4A");
  // Nothing to choose: one phrase.
  EXPECT_EQ(paperLineReading(fixed).size(), 1u);

  // Declared ahead of the harness because the callback holds a reference to it.
  std::vector<bool> chosen;
  ui::Harness open =
      f.show(MVThreadPaperLine{.who = MVThreadPaperLine::Who::named("Fern"),
                               .audience = audience([&](bool v) { chosen.push_back(v); })},
             {.size = {400, 100}});
  const auto& control = open.get(Query::label("Public on the web")).element();
  EXPECT_EQ(control.hint, "Anyone can read it");
  EXPECT_EQ(open.get(Query::text("Public")).textColor()->hex(), "#19171F");
  open.tap(Query::label("Public on the web"));
  open.update();
  ASSERT_EQ(open.host().presentations().size(), 1u);
  // The picker in the popover: members only, then it closes; the strip still shows public
  // until the caller passes the new value.
  ui::Harness picker(open.host().presentations()[0].content, f.options({300, 200}));
  picker.tap(Query::text("Members only"));
  open.update();
  // False stands for members only, the opposite of isPublic, and it is reported a single time.
  EXPECT_EQ(chosen, std::vector<bool>{false});
  EXPECT_TRUE(open.host().presentations().empty());
  EXPECT_EQ(open.count(Query::text("Public")), 1u);
}

// Stilling the menus changes behaviour and not looks: the audience keeps the ink of a control that
// can be chosen, not the softer one of the fixed label.
TEST(ThreadPaperLine, WhereMenusAreStillTheAudienceShowsItsFaceAndOpensNothing) {
  ui::testkit::ViewFixture f;
  ui::EnvironmentValues env;
  env.set<MarvaneDesign::mvThreadMenusStill>(true);
  std::vector<bool> chosen;
  ui::Harness h =
      f.show(MVThreadPaperLine{.who = MVThreadPaperLine::Who::unnamed(kSentence),
                               .audience = audience([&](bool v) { chosen.push_back(v); })},
             {.size = {400, 100}, .environment = env});
  EXPECT_EQ(h.get(Query::text("Public")).textColor()->hex(), "#19171F");
  h.tap(Query::label("Public on the web"));
  h.update();
  EXPECT_TRUE(h.host().presentations().empty());
  // The who explanation still works.
  h.tap(Query::label(kSentence));
  h.update();
  // The earlier tap on the audience left the list empty, so this one entry is the explanation.
  EXPECT_EQ(h.host().presentations().size(), 1u);
}

// At 220 wide the mark, the place and the audience don't fit side by side. The order of the items
// stays the same, and the audience, being last, is the one that must move down.
TEST(ThreadPaperLine, WrapsOntoASecondRowAndRunsFromTheRightInARightToLeftLayout) {
  for (const auto direction :
       {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(
        MVThreadPaperLine{
            .who = MVThreadPaperLine::Who::unnamed(kSentence),
            .place = MVThreadPaperLine::Place{.label = "Community",
                                              .shown = Shown::named("Stress and anxiety"),
                                              .pick = [] {}},
            .audience = audience([](bool) {})},
        {.size = {220, 200}, .direction = direction});
    const ui::Rect mark = h.get(Query::label(kSentence)).frame();
    const ui::Rect audienceAt = h.get(Query::label("Public on the web")).frame();
    // Compares tops only, so the height of the first row may change without breaking this.
    EXPECT_GT(audienceAt.y, mark.y);  // on a second row
    EXPECT_GE(audienceAt.height, 44);
    if (direction == ui::LayoutDirection::rightToLeft) {
      // Mirrored, the same inset of 4 is kept from the right edge, which puts the mark's far side
      // at 216.
      EXPECT_EQ(mark.maxX(), 220 - 4);
    } else {
      EXPECT_EQ(mark.x, 4);
    }
  }
}

}  // namespace
}  // namespace MarvaneThreads
