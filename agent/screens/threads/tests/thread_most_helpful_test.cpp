// The most-helpful section: the header's marks, what it shows folded and open, how it is
// read, its layouts for each layout family and text size, the carousel's resting place, and
// the reply card.

#include "agent/screens/threads/thread_most_helpful.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/threads/tests/thread_room_test_support.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/scrolling.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneThreads {
namespace {

using HelpfulCard = MVThreadMostHelpful::Card;
using ui::Query;

// Everything is built from the id, so card "a" is found by "Card a" and its words are "Reply a".
// The id is copied, since it is needed again for the text and the label.
HelpfulCard helpfulCard(std::string id, std::string alias = "Fern") {
  return {.id = id, .alias = std::move(alias), .text = "Reply " + id, .label = "Card " + id};
}

// Aliases are compared with the blanks around them taken off, but kept as they were written: " Bo"
// stays with its space and the later "Bo" counts as the same. Blank ones are skipped, and "Di" is
// dropped as the fourth.
TEST(ThreadMostHelpful, TheHeaderTakesTheFirstThreeDistinctAliases) {
  struct Case {
    std::vector<std::string> aliases;
    std::vector<std::string> marks;
  } cases[] = {
      {{"Ann", " Ann ", "", "Bo", "Cy", "Di"}, {"Ann", "Bo", "Cy"}},
      {{" ", "\n"}, {}},
      {{" Bo", "Bo", "Cy"}, {" Bo", "Cy"}},
  };
  for (const Case& c : cases) {
    std::vector<HelpfulCard> cards;
    for (std::size_t i = 0; i < c.aliases.size(); ++i)
      cards.push_back(helpfulCard(std::to_string(i), c.aliases[i]));
    EXPECT_EQ(MVThreadMostHelpful::headerAliases(cards), c.marks);
  }
}

// Plays the caller that owns the open state. The binding holds this, so the section must stay in
// place while a view made from it is in use.
struct HelpfulSection {
  bool open = false;
  ui::Binding<bool> binding() {
    return {[this] { return open; }, [this](bool v) { open = v; }};
  }
};

TEST(ThreadMostHelpful, WithoutCardsItDrawsNothing) {
  ui::testkit::ViewFixture f;
  HelpfulSection s;
  // A title, a count and a label are given, but it is the cards that decide: with none, not even
  // the header is drawn.
  ui::Harness h = f.show(
      ui::View(MVThreadMostHelpful{
                   .title = "Most helpful", .count = "0", .label = "none", .open = s.binding()})
          .accessibilityIdentifier("section"));
  EXPECT_TRUE(h.displayList().empty());
}

TEST(ThreadMostHelpful, TheHeaderTogglesTheCallersValueAndSaysWhetherItIsOpen) {
  ui::testkit::ViewFixture f;
  ui::EnvironmentValues env;
  // Stands in for the word lookup by putting the key in angle brackets. "<Collapsed>" then proves
  // that the view asked for that key, where a fixed word would come without the brackets.
  env.set<MarvaneDesign::mvWords>(
      [](std::string_view key) { return "<" + std::string(key) + ">"; });
  HelpfulSection s;
  // Builds the view afresh from the section's present state. The tap changes only the caller's
  // bool, so the test has to hand the host a new root before the open form can appear.
  const auto make = [&] {
    return ui::View(MVThreadMostHelpful{.title = "Most helpful",
                                        .count = "",
                                        .label = "Most helpful replies",
                                        .cards = {helpfulCard("a"), helpfulCard("b")},
                                        .open = s.binding()});
  };
  ui::Harness h = f.show(make(), {.size = {360, 600}, .environment = env});
  // Looks the header up again on each call, because an element taken before the tap would still
  // hold the old value.
  const auto header = [&] { return h.get(Query::label("Most helpful replies")).element(); };
  EXPECT_EQ(header().value, "<Collapsed>");
  EXPECT_TRUE(has(header().traits, ui::AccessibilityTrait::header));
  EXPECT_FALSE(h.find(Query::label("Card a")).has_value());  // folded: hidden
  // The separator stays with an empty count.
  EXPECT_EQ(h.get(Query::label("Most helpful replies")).linesShown().front(),
            "Most helpful\xC2\xA0\xC2\xB7\xC2\xA0");
  h.tap(Query::label("Most helpful replies"));
  EXPECT_TRUE(s.open);
  // The order matters: first the new root with the changed value, then time for the opening to
  // finish, then the update that applies both.
  h.host().setRoot(f.placed(make()));
  f.clock.advance(1);
  h.update();
  EXPECT_EQ(header().value, "<Expanded>");
  const auto reply = h.get(Query::label("Card a")).element();
  EXPECT_EQ(reply.hint, "<Goes to the reply>");
  // This card was given neither a time nor a helpful count, so there is nothing to read as its
  // value.
  EXPECT_EQ(reply.value, "");
  h.tap(Query::label("Most helpful replies"));
  EXPECT_FALSE(s.open);
}

// The cards' frames when open, for a layout family and text size.
std::vector<ui::Rect> openCards(MarvaneDesign::MVLayout layout, double scale, bool still,
                                double width) {
  // The section starts out open, so no tap is needed, and the window is 2000 high so that stacked
  // cards at large text fit in it.
  ui::testkit::ViewFixture f;
  ui::EnvironmentValues env;
  env.set<MarvaneDesign::mvLayout>(layout);
  env.set<MarvaneDesign::mvThreadSwipesStill>(still);
  HelpfulSection s{.open = true};
  ui::Harness h =
      f.show(MVThreadMostHelpful{.title = "Most helpful",
                                 .count = "3",
                                 .label = "section",
                                 .cards = {helpfulCard("a"), helpfulCard("b"), helpfulCard("c")},
                                 .open = s.binding()},
             {.size = {width, 2000}, .textScale = scale, .environment = env});
  f.clock.advance(1);
  h.update();
  std::vector<ui::Rect> out;
  for (const char* id : {"Card a", "Card b", "Card c"})
    out.push_back(h.get(Query::label(id)).frame());
  // The frames are in the order a, b, c, whatever the layout, so the caller can compare neighbours
  // by index.
  return out;
}

TEST(ThreadMostHelpful, LaysTheCardsOutForTheLayoutAndTextSize) {
  using MarvaneDesign::MVLayout;
  // The scale of the first accessibility text size, where the section gives up the carousel and
  // the columns for a stack.
  const double large = ui::textScale(ui::DynamicTypeSize::accessibility1);
  // Phone: a carousel of 272-point cards from the 16-point margin.
  const auto carousel = openCards(MVLayout::phone, 1, false, 360);
  EXPECT_EQ(carousel[0].x, 16);
  EXPECT_EQ(carousel[0].width, 272);
  // One step is a card and its 8-point gap, 280 in all, so the second card starts at 296 and shows
  // only its first 64 points in the 360 window.
  EXPECT_EQ(carousel[1].x, 16 + 272 + 8);
  // Still: the same row, from the margin, not scrolled.
  const auto still = openCards(MVLayout::phone, 1, true, 360);
  EXPECT_EQ(still[0].x, 16);
  EXPECT_EQ(still[1].x, 16 + 272 + 8);
  // Wide: equal columns across the whole width.
  const auto columns = openCards(MVLayout::wide, 1, false, 800);
  EXPECT_NEAR(columns[0].x, 0, 1e-9);
  // Three columns share the width less two 8-point gaps, about 261.3 each. The thirds are not
  // exact in binary, hence the tolerance.
  EXPECT_NEAR(columns[0].width, (800 - 16) / 3.0, 1e-9);
  EXPECT_EQ(columns[1].y, columns[0].y);
  // The cards in a row are of equal height as well as equal width.
  EXPECT_EQ(columns[1].height, columns[0].height);
  // Large text: stacked, full width, on either family.
  for (MVLayout layout : {MVLayout::phone, MVLayout::wide}) {
    const auto stacked = openCards(layout, large, false, 360);
    EXPECT_GT(stacked[1].y, stacked[0].y + stacked[0].height);
    // The phone keeps its 16-point margins, which leaves 328; the wide family has none here and
    // takes all 360.
    EXPECT_EQ(stacked[0].width, layout == MVLayout::wide ? 360 : 360 - 32);
  }
}

// Follows the snap by moving the clock by hand: a scroll, the quiet time after the last wheel
// step, then the glide, with an update after each wait.
TEST(ThreadMostHelpful, TheCarouselComesToRestWithACardOnTheMargin) {
  ui::testkit::ViewFixture f;
  HelpfulSection s{.open = true};
  ui::Harness h = f.show(MVThreadMostHelpful{.title = "Most helpful",
                                             .count = "4",
                                             .label = "section",
                                             .cards = {helpfulCard("a"), helpfulCard("b"),
                                                       helpfulCard("c"), helpfulCard("d")},
                                             .open = s.binding()},
                         {.size = {360, 800}});
  f.clock.advance(1);
  h.update();
  // Gives a point that is surely over the carousel, so that the wheel goes to it and not to the
  // page around it.
  const ui::Rect first = h.get(Query::label("Card a")).frame();
  // Part way to the second card (its start is 280 on), past the middle: it comes to rest there.
  ASSERT_TRUE(h.input().scroll({first.midX(), first.midY()}, 200, 0, f.clock.now()));
  // The carousel cannot know that the wheel has stopped until this much time has passed without
  // another step. The update then starts the glide, and the next wait must come after it.
  f.clock.advance(ui::kWheelQuiet);
  h.update();
  f.clock.advance(ui::kSnapGlide);
  h.update();
  const ui::Rect second = h.get(Query::label("Card b")).frame();
  // The second card began at 296, so resting at 16 means the row moved a whole step of 280. The
  // scroll gave 200 of that, past the middle at 140, and the snap the other 80.
  EXPECT_NEAR(second.x, 16, 1e-6);
}

TEST(ThreadMostHelpful, OpeningFadesTheCardsInOneAfterAnother) {
  ui::testkit::ViewFixture f;
  HelpfulSection s;
  const auto make = [&] {
    return ui::View(MVThreadMostHelpful{.title = "Most helpful",
                                        .count = "2",
                                        .label = "section",
                                        .cards = {helpfulCard("a"), helpfulCard("b")},
                                        .open = s.binding()});
  };
  ui::Harness h = f.show(make(), {.size = {360, 600}});
  h.tap(Query::label("section"));
  // The clock stands still between the tap and the samples below, so the opening starts at the
  // present time and the offsets are counted from it.
  h.host().setRoot(f.placed(make()));
  h.update();
  // The cards' faces as drawn part way through: their surface's opacity, first card first.
  const auto faces = [&](double at) {
    std::vector<double> alphas;
    for (const auto& item : h.host().presentedList(at))
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        if (const auto rgba = ui::solidColor(fill->paint);
            rgba && rgba->hex().rfind("#FCFCFE", 0) == 0)
          alphas.push_back(rgba->alpha);
    return alphas;
  };
  const auto early = faces(f.clock.now() + 0.05);
  // With a single face, front and back would be the same card and the comparison below would say
  // nothing.
  ASSERT_GE(early.size(), 2u);
  EXPECT_GT(early.front(), 0);
  EXPECT_LT(early.front(), 1);
  EXPECT_LT(early.back(), early.front());  // the second card's spring starts 0.03 s later
  // Two seconds on, the last card, which began latest, has reached full opacity.
  const auto late = faces(f.clock.now() + 2);
  ASSERT_FALSE(late.empty());
  EXPECT_EQ(late.back(), 1);
}

TEST(ThreadMostHelpful, UnderReduceMotionTheChevronsCrossFadeInsteadOfTurning) {
  for (bool reduce : {false, true}) {
    ui::testkit::ViewFixture f;
    HelpfulSection s{.open = true};
    ui::Harness h = f.show(MVThreadMostHelpful{.title = "Most helpful",
                                               .count = "2",
                                               .label = "section",
                                               .cards = {helpfulCard("a"), helpfulCard("b")},
                                               .open = s.binding()},
                           {.size = {360, 600}, .reduceMotion = reduce});
    // The chevrons are the only 18-point glyphs: strokes scaled by 18 / 24.
    std::size_t chevrons = 0;
    // Half a turn makes the scale on both axes negative, 0.75 becoming -0.75. That is why the size
    // test above takes the absolute value and this flag looks at the sign.
    bool turned = false;
    for (const auto& item : h.displayList())
      if (std::holds_alternative<ui::StrokeItem>(item.content) &&
          std::abs(std::abs(item.transform.a) - 18.0 / 24) < 1e-9) {
        ++chevrons;
        turned = turned || item.transform.a < 0 || item.transform.d < 0;
      }
    // With reduced motion both chevrons are in the drawing, to fade from one to the other, and
    // neither is turned. Otherwise there is one, turned while the section is open.
    EXPECT_EQ(chevrons, reduce ? 2u : 1u);
    EXPECT_EQ(turned, !reduce);  // half a turn while open
  }
}

// The alias and the reply make two texts. A time adds two more and a helpful count one, so both
// together give 5; an empty time adds nothing, which leaves 3 in the second case.
TEST(ThreadHelpfulCard, ShowsWhatItHasAndCutsTheReplyToItsLines) {
  struct Case {
    std::optional<std::string> time, helpful;
    int lines;
    std::size_t texts, shownLines;
  } cases[] = {{std::nullopt, std::nullopt, 4, 2, 4},
               {"", "13", 2, 3, 2},
               {"2 h", "13", 0, 5, 1},  // fewer than one line is one
               {"2 h", std::nullopt, -7, 4, 1}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    HelpfulCard shown = helpfulCard("a");
    shown.time = c.time;
    shown.helpful = c.helpful;
    // One unbroken run of 400 letters is far more than four lines at this width, so the number of
    // lines shown comes from the limit and not from the length of the text.
    shown.text = std::string(400, 'w');
    ui::Harness h = f.show(MVThreadHelpfulCard{shown, c.lines}, {.size = {272, 800}});
    std::size_t texts = 0;
    for (const auto& item : h.displayList())
      texts += std::holds_alternative<ui::TextItem>(item.content);
    EXPECT_EQ(texts, c.texts);
    // The query still finds the reply by its full words although it is cut when drawn; linesShown
    // counts what is left. A limit of 0 or -7 gives one line.
    EXPECT_EQ(h.get(Query::text(shown.text)).linesShown().size(), c.shownLines);
  }
}

}  // namespace
}  // namespace MarvaneThreads
