// The desktop new-thread sheet's pieces: the field box's growth, scrolling, focus ring and
// click; the place button's looks and reading; the place grid's columns and picks; the
// audience switch; the notes; the meta line.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/wide_threads/tests/wide_threads_test_support.hpp"
#include "agent/screens/wide_threads/wide_thread_audience.hpp"
#include "agent/screens/wide_threads/wide_thread_field_box.hpp"
#include "agent/screens/wide_threads/wide_thread_meta_line.hpp"
#include "agent/screens/wide_threads/wide_thread_notes.hpp"
#include "agent/screens/wide_threads/wide_thread_place_button.hpp"
#include "agent/screens/wide_threads/wide_thread_place_grid.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideThreads {
namespace {

using MarvaneDesign::MVThreadIcon;
using testing::centre;
using ui::Query;

// Checks the parts of a form for starting a thread, each shown alone in a fresh fixture: a growing
// text box, a place button and grid, an audience switch, notes and a meta line. Most tests walk a
// table of cases, show the view with that case's values, and read frames, colours or texts back
// from the harness. Taps come back through callbacks that capture local counters and lists by
// reference, so those are declared before the harness. The text box's height is checked first as
// plain arithmetic through scrollerHeight and then as drawn.
TEST(WideThreadFieldBox, GrowsFromItsLeastHeightToItsMostThenScrolls) {
  // The measured height is held between the least and the most of 200: 0 rises to 80, 150 stays,
  // 260 falls to 200. Without a least, 40 stays 40. An infinite measure counts as no measure and
  // gives the least, not the most.
  struct Case {
    double measured;
    std::optional<double> least;
    double height;
  } cases[] = {{0, 80, 80},
               {150, 80, 150},
               {260, 80, 200},
               {40, std::nullopt, 40},
               {std::numeric_limits<double>::infinity(), 80, 80}};
  for (const Case& c : cases)
    EXPECT_EQ(MVWideThreadFieldBox::scrollerHeight(c.measured, c.least, 200), c.height)
        << c.measured;
}

// Rows are stacked without spacing, so the height is the number of lines times one line's 16.25,
// which the expected heights below rely on.
ui::View tallField(int lines) {
  std::vector<ui::View> rows;
  for (int i = 0; i < lines; ++i) rows.push_back(ui::Text("Line " + std::to_string(i)));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(rows));
}

TEST(WideThreadFieldBox, TakesItsFieldsHeightAndScrollsOnlyPastTheMost) {
  // The 24 is padding, 12 above and 12 below. One line needs 16.25 + 24 = 40.25 and is raised to
  // 80; six need 121.5 and are kept; twenty need 349 and are held to 200 unless there is no most
  // or the paper is still, when the scroll view goes too.
  struct Case {
    int lines;
    std::optional<double> most;
    bool still;
    double height;
    std::size_t scrollers;
  } cases[] = {
      {1, 200.0, false, 80, 1},                       // at least 80
      {6, 200.0, false, 6 * 16.25 + 24, 1},           // its field's height with padding
      {20, 200.0, false, 200, 1},                     // the most, scrolling
      {20, std::nullopt, false, 20 * 16.25 + 24, 0},  // no most: grows without end
      {20, 200.0, true, 20 * 16.25 + 24, 0},          // still paper: the same
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::EnvironmentValues env;
    env.set<MarvaneDesign::mvThreadPaperStill>(c.still);
    ui::Harness h = f.show(
        MVWideThreadFieldBox{.minHeight = 80, .maxHeight = c.most, .field = tallField(c.lines)},
        {.size = {400, 900}, .environment = env});
    // Another pass before reading, since the box takes its height from what its content measured.
    h.update();
    // The box is found by its fill colour, so exactly one such fill must be drawn for its frame to
    // be read from the first entry.
    const std::vector<ui::Rect> box = testing::fillsOf(h.displayList(), "#E8E6F0");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_DOUBLE_EQ(box[0].height, c.height) << c.lines;
    EXPECT_EQ(box[0].width, 400);
    EXPECT_EQ(h.count(Query::kind("scrollView")), c.scrollers);
    // The first line starts 14 in and 12 down, which are the box's paddings; the 12 is also half
    // of the 24 in the heights above.
    EXPECT_DOUBLE_EQ(h.get(Query::text("Line 0")).frame().x, 14);
    EXPECT_DOUBLE_EQ(h.get(Query::text("Line 0")).frame().y, 12);
  }
}

TEST(WideThreadFieldBox, BringsTheEndIntoViewWhenItsFollowedValueChanges) {
  // Twenty lines overflow the most of 200, while three need 3 * 16.25 + 24 = 72.75 and fit even
  // the least of 80, so the same change must scroll one and leave the other still.
  for (const int lines : {20, 3}) {
    ui::testkit::ViewFixture f;
    auto follow = std::make_shared<std::string>("typed");
    ui::Harness h = f.show(
        ui::GeometryReader([follow, lines](const ui::GeometryProxy&) {
          return ui::View(MVWideThreadFieldBox{
              .minHeight = 80, .maxHeight = 200, .follow = *follow, .field = tallField(lines)});
        }),
        {.size = {400, 900}});
    h.update();
    const std::string last = "Line " + std::to_string(lines - 1);
    const double before = h.get(Query::text(last)).frame().maxY();
    *follow = "typed more";
    // Changing the shared string tells the view nothing by itself; making the surface one taller
    // has the reader build its content again with the new followed value.
    h.host().setSize({400, 901});
    h.update();
    h.update();
    const double after = h.get(Query::text(last)).frame().maxY();
    if (lines == 20) {
      EXPECT_GT(before, 200);  // first shown, the box does not scroll
      // The last line's bottom rests at 188, leaving the 12 of bottom padding visible inside the
      // 200.
      EXPECT_DOUBLE_EQ(after, 200 - 12);
    } else {
      EXPECT_DOUBLE_EQ(after, before);  // it fits: nothing scrolls
    }
  }
}

TEST(WideThreadFieldBox, ShowsItsRingWhileFocusedAndTakesClicksOnItsPadding) {
  for (const bool focused : {false, true}) {
    ui::testkit::ViewFixture f;
    int taps = 0;
    ui::Harness h = f.show(MVWideThreadFieldBox{.focused = focused,
                                                .minHeight = 80,
                                                .onTap = [&] { ++taps; },
                                                .field = ui::Text("Words")},
                           {.size = {400, 200}});
    // Time passes before the strokes are read, so that a ring still fading in or out does not give
    // a value in between.
    f.clock.advance(1);
    h.update();
    std::size_t halos = 0;
    std::string edge;
    double edgeWidth = 0;
    for (const auto& item : h.displayList())
      if (const auto* s = std::get_if<ui::StrokeItem>(&item.content)) {
        // Line width tells the two strokes apart: 8 is the halo, and any other width is taken as
        // the edge. A further stroke in the view would overwrite the edge values read here.
        if (s->style.lineWidth == 8) {
          ++halos;
        } else {
          edge = ui::solidColor(s->paint)->hex();
          edgeWidth = s->style.lineWidth;
        }
      }
    // The halo is drawn whether focused or not; only its opacity changes, so counting strokes
    // cannot show focus and the opacity is worked out below.
    EXPECT_EQ(halos, 1u);
    EXPECT_EQ(edge, focused ? "#A08CF3" : "#E8E6F0");
    EXPECT_EQ(edgeWidth, focused ? 1.5 : 1);
    // Walks the display list with a stack of opacities, each group multiplying its own into the
    // one around it, and takes the top when it meets the halo. Inside a group of 0 the halo reads
    // 1 * 0 = 0.
    const double halo = [&] {
      // The starting 1 stands for no group at all, so a halo outside every group reads as fully
      // opaque and the stack has a top to read.
      std::vector<double> groups{1};
      double seen = 0;
      for (const auto& item : h.displayList()) {
        if (const auto* b = std::get_if<ui::BeginGroup>(&item.content))
          groups.push_back(groups.back() * b->opacity);
        else if (std::holds_alternative<ui::EndGroup>(item.content))
          groups.pop_back();
        else if (const auto* s = std::get_if<ui::StrokeItem>(&item.content);
                 s && s->style.lineWidth == 8)
          seen = groups.back();
      }
      return seen;
    }();
    EXPECT_EQ(halo, focused ? 1 : 0);
    ui::InputRouter input(h.host());
    // The box is 80 high here, so this point is inside it, 10 from the right edge and 10 from the
    // bottom.
    testing::clickAt(input, {390, 70});  // the padding, far from the words
    EXPECT_EQ(taps, 1);
  }
}

TEST(WideThreadPlaceButton, ShowsThePromptThePlaceOrTheLoadingBar) {
  using Shown = MVWideThreadPlaceButton::Shown;
  // The loading case has no colour because it draws a bar instead of words, yet its spoken value
  // is still "Loading".
  struct Case {
    Shown shown;
    std::optional<MVThreadIcon> icon;
    std::string value;
    const char* words;  // the colour of the words shown, or none
  } cases[] = {{Shown::none("Pick a community"), MVThreadIcon::moon, "Pick a community", "#5640C2"},
               {Shown::named("Sleep"), std::nullopt, "Sleep", "#19171F"},
               {Shown::loading(), MVThreadIcon::moon, "Loading", nullptr}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    int opened = 0;
    ui::Harness h = f.show(
        MVWideThreadPlaceButton{
            .icon = c.icon, .shown = c.shown, .label = "Community", .action = [&] { ++opened; }},
        {.size = {400, 100}, .reduceMotion = true});
    const auto& element = h.get(Query::label("Community")).element();
    EXPECT_EQ(element.value, c.value);
    EXPECT_EQ(h.get(Query::label("Community")).frame(), ui::Rect(0, 0, 400, 42));
    if (c.words) {
      EXPECT_EQ(h.get(Query::text(c.shown.words)).textColor()->hex(), c.words);
    } else {
      const auto bar = testing::fillsOf(h.displayList(), "#DBD8E6");
      ASSERT_EQ(bar.size(), 1u);
      EXPECT_EQ(bar[0].size(), ui::Size(96, 12));
    }
    // Tapped in every case, so the button must run its action while loading as well.
    h.tap(Query::label("Community"));
    EXPECT_EQ(opened, 1);
  }
}

TEST(WideThreadPlaceButton, EdgesInBrandWhileThePickerIsOpen) {
  for (const bool open : {false, true}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(MVWideThreadPlaceButton{.shown = MVWideThreadPlaceButton::Shown::named("Sleep"),
                                       .label = "Community",
                                       .open = open},
               {.size = {400, 100}});
    // Only the edge is compared; the place and label stay the same in both passes, so the open
    // flag alone accounts for the change.
    EXPECT_EQ(testing::edgeOf(h.get(Query::label("Community"))), open ? "#A08CF3" : "#E8E6F0");
  }
}

TEST(WideThreadPlaceGrid, LaysItsPlacesInTwoEqualColumnsAndReportsEachPick) {
  ui::testkit::ViewFixture f;
  std::vector<std::string> picks;
  ui::Harness h =
      f.show(MVWideThreadPlaceGrid{.options = {{"sleep", MVThreadIcon::moon, "Sleep"},
                                               {"calm", MVThreadIcon::waves, "Calm"},
                                               {"walks", MVThreadIcon::wind, "Walks"}},
                                   .selected = "calm",
                                   .onPick = [&](const std::string& id) { picks.push_back(id); }},
             {.size = {406, 300}});
  const ui::Rect sleep = h.get(Query::label("Sleep")).frame();
  const ui::Rect calm = h.get(Query::label("Calm")).frame();
  const ui::Rect walks = h.get(Query::label("Walks")).frame();
  // Of the 406, 6 goes to each side and 8 between the columns, leaving (406 - 12 - 8) / 2 = 193
  // for each. The third place wraps to the first column, 36 + 2 below the first row.
  EXPECT_EQ(sleep, ui::Rect(6, 6, 193, 36));
  EXPECT_EQ(calm, ui::Rect(6 + 193 + 8, 6, 193, 36));
  EXPECT_EQ(walks, ui::Rect(6, 6 + 36 + 2, 193, 36));
  EXPECT_TRUE(h.get(Query::label("Calm")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_FALSE(h.get(Query::label("Sleep")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_EQ(h.get(Query::text("Calm")).textColor()->hex(), "#1B1433");
  EXPECT_EQ(h.get(Query::text("Sleep")).textColor()->hex(), "#19171F");
  // A single fill in this colour means that just one of the three places carries the picked mark.
  EXPECT_EQ(testing::fillsOf(h.displayList(), "#A08CF3").size(), 1u);
  // "Calm" is already selected, and tapping it must still be reported.
  h.tap(Query::label("Calm"));
  h.tap(Query::label("Walks"));
  EXPECT_EQ(picks, (std::vector<std::string>{"calm", "walks"}));
}

TEST(WideThreadAudience, MarksTheCurrentRowAndReportsEachClick) {
  for (const bool isPublic : {true, false}) {
    ui::testkit::ViewFixture f;
    std::vector<bool> chosen;
    ui::Harness h =
        f.show(MVWideThreadAudience{.isPublic = isPublic,
                                    .open = {"Public", "Anyone can read it"},
                                    .members = {"Members only", "Only members can read it"},
                                    .choose = [&](bool v) { chosen.push_back(v); }},
               {.size = {500, 200}});
    const auto& pub = h.get(Query::label("Public")).element();
    EXPECT_EQ(pub.hasTrait(ui::AccessibilityTrait::selected), isPublic);
    // The explaining line is given to a screen reader as the row's hint, while the title alone is
    // its label.
    EXPECT_EQ(pub.hint, "Anyone can read it");
    EXPECT_EQ(h.get(Query::text("Public")).textColor()->hex(), isPublic ? "#19171F" : "#3E3B4A");
    EXPECT_EQ(h.get(Query::text("Members only")).textColor()->hex(),
              isPublic ? "#3E3B4A" : "#19171F");
    // Title and line fit side by side, 8 apart.
    EXPECT_DOUBLE_EQ(h.get(Query::text("Anyone can read it")).frame().x,
                     h.get(Query::text("Public")).frame().maxX() + 8);
    EXPECT_GE(h.get(Query::label("Public")).frame().height, 46);
    h.tap(Query::label("Public"));
    h.tap(Query::label("Members only"));
    // Both rows report in both passes, so a tap on the row that is already current is not
    // swallowed.
    EXPECT_EQ(chosen, (std::vector<bool>{true, false}));
  }
}

TEST(WideThreadAudience, PutsALongLineUnderItsTitle) {
  ui::testkit::ViewFixture f;
  const std::string line = "Anyone can read it, even people who do not use the app at all";
  ui::Harness h = f.show(
      MVWideThreadAudience{
          .isPublic = true, .open = {"Public", line}, .members = {"Members only", "Only members"}},
      {.size = {300, 300}});
  // The arrangement that does not fit is measured but not placed: the words shown are the
  // last found.
  const auto shownAt = [&](const std::string& words) {
    // Matches count from 0, so with two of them the last is number 1. There must be at least one
    // match, or there is no last one to take.
    return h.get(Query::text(words, h.count(Query::text(words)) - 1));
  };
  const ui::Rect title = shownAt("Public").frame();
  const auto shown = shownAt(line);
  EXPECT_DOUBLE_EQ(shown.frame().x, title.x);
  // Stacked, the line starts level with the title and 1 below it, where side by side it stood 8 to
  // the right.
  EXPECT_DOUBLE_EQ(shown.frame().y, title.maxY() + 1);
  // All six letters of "Public" at 7.5 each, 45 in total, so the long line takes no width from the
  // title.
  EXPECT_EQ(title.width, 6 * 7.5);  // never cut
}

TEST(WideThreadNotes, ShowTheAliasThenThePrivacyNoteOrTheAnswer) {
  // An answer takes the privacy note's place, while the alias stays first whenever there is one.
  // The link is optional and is read after the answer's text.
  struct Case {
    std::optional<std::string> alias;
    std::optional<MVWideThreadNotes::Answer> answer;
    std::vector<std::string> read;
  } cases[] = {
      {std::nullopt, std::nullopt, {"No names"}},
      {"As Fern", std::nullopt, {"As Fern", "No names"}},
      {"As Fern",
       MVWideThreadNotes::Answer{"Remove contact details", "Why?"},
       {"As Fern", "Remove contact details", "Why?"}},
      {std::nullopt,
       MVWideThreadNotes::Answer{"Remove contact details"},
       {"Remove contact details"}},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    int links = 0;
    ui::Harness h = f.show(MVWideThreadNotes{.alias = c.alias,
                                             .privacy = "No names",
                                             .answer = c.answer,
                                             .onLink = [&] { ++links; }},
                           {.size = {500, 200}});
    EXPECT_EQ(testing::readingOrder(h), c.read);
    if (c.answer) {
      EXPECT_EQ(h.get(Query::text(c.answer->text)).textColor()->hex(), "#B42A31");
      // The link is looked up only when the answer has one; the last case has none, and its
      // reading order shows that nothing is added for it.
      if (c.answer->link) {
        EXPECT_EQ(h.get(Query::text(*c.answer->link)).textColor()->hex(), "#5640C2");
        h.tap(Query::label(*c.answer->link));
        EXPECT_EQ(links, 1);
      }
    }
  }
}

TEST(WideThreadMetaLine, SeparatesOnlyWhatItShowsAndReadsAsOne) {
  // Dots stand only between parts that are shown, one fewer than the parts: with no place, "Fern"
  // and "Members" share one dot instead of two. The bytes C2 B7 are the middle dot in UTF-8.
  struct Case {
    std::optional<std::string> alias;
    std::optional<MVWideThreadMetaLine::Place> place;
    std::optional<MVWideThreadMetaLine::Audience> audience;
    std::vector<std::string> texts;
  } cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, {}},
      {std::nullopt, std::nullopt, MVWideThreadMetaLine::Audience{true, "Public"}, {"Public"}},
      {"Fern",
       std::nullopt,
       MVWideThreadMetaLine::Audience{false, "Members"},
       {"Fern", "\xC2\xB7", "Members"}},
      {"Fern",
       MVWideThreadMetaLine::Place{MVThreadIcon::moon, "Sleep"},
       MVWideThreadMetaLine::Audience{true, "Public"},
       {"Fern", "\xC2\xB7", "Sleep", "\xC2\xB7", "Public"}},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(MVWideThreadMetaLine{.alias = c.alias, .place = c.place, .audience = c.audience},
               {.size = {500, 100}});
    EXPECT_EQ(testing::drawnTexts(h), c.texts);
  }
  ui::testkit::ViewFixture f;
  // At 150 wide the three parts do not fit on one line, so the audience has to drop below the
  // alias instead of being cut.
  ui::Harness narrow =
      f.show(MVWideThreadMetaLine{.alias = "Quiet Cedar",
                                  .place = {{MVThreadIcon::moon, "Sleep and rest"}},
                                  .audience = {{true, "Public"}}},
             {.size = {150, 200}});
  EXPECT_GT(narrow.get(Query::text("Public")).frame().y,
            narrow.get(Query::text("Quiet Cedar")).frame().y);
  // Though it is drawn as several texts on more than one line, a screen reader meets a single
  // element.
  EXPECT_EQ(testing::readingOrder(narrow).size(), 1u);
}

}  // namespace
}  // namespace MarvaneWideThreads
