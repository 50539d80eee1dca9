// The thread boards' shared samples (the long word, the carousel's cards and their reading,
// the community links) and the boards' own state: shared chip choices, the strip that folds and
// the carousel that opens.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "agent/screens/community/ember_stand_in.hpp"
#include "agent/screens/community/threads_board_bars.hpp"
#include "agent/screens/community/threads_board_chip_rows.hpp"
#include "agent/screens/community/threads_board_choices.hpp"
#include "agent/screens/community/threads_board_communities.hpp"
#include "agent/screens/community/threads_board_consent.hpp"
#include "agent/screens/community/threads_board_crisis.hpp"
#include "agent/screens/community/threads_board_feed_cards.hpp"
#include "agent/screens/community/threads_board_flat_rows.hpp"
#include "agent/screens/community/threads_board_held.hpp"
#include "agent/screens/community/threads_board_mine.hpp"
#include "agent/screens/community/threads_board_most_helpful.hpp"
#include "agent/screens/community/threads_board_posts.hpp"
#include "agent/screens/community/threads_board_report.hpp"
#include "agent/screens/community/threads_board_samples.hpp"
#include "agent/screens/community/threads_board_sort_sheet.hpp"
#include "agent/screens/community/threads_board_top_strips.hpp"
#include "agent/screens/community/threads_board_tree.hpp"
#include "agent/screens/threads/thread_reply_row.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneCommunity {
namespace {

using ui::Query;
namespace Board = MVThreadsBoard;

// These sizes count bytes, not characters. Having no space matters as much as the length: the word
// offers no ordinary place to break, which is what makes it a hard case for a card's layout.
TEST(ThreadsBoardSamples, TheLongWordAndTitleHaveTheirLengths) {
  EXPECT_EQ(Board::longWord().size(), 301u);
  EXPECT_EQ(Board::longWord().find(' '), std::string::npos);
  EXPECT_EQ(Board::longTitle().size(), 114u);
}

TEST(ThreadsBoardSamples, EachCarouselSampleHasItsCardsAndReadings) {
  // The three lists run in parallel, one entry for each card in order. An empty count stands for a
  // card that has no helpful count at all, as the third card of the edges sample does. The last
  // case asks for sample two but right to left, and gets three cards instead of harbor and willow.
  struct Case {
    Board::HelpfulSample sample;
    bool rtl;
    std::vector<std::string> ids;
    std::vector<std::string> counts;
    std::vector<bool> on;
  } cases[] = {
      {Board::HelpfulSample::three,
       false,
       {"harbor", "fern", "harbor2"},
       {"13", "18", "9"},
       {false, true, false}},
      {Board::HelpfulSample::two, false, {"harbor", "willow"}, {"13", "12"}, {false, false}},
      {Board::HelpfulSample::edges,
       false,
       {"long", "word", "none"},
       {"1.2k", "2", ""},
       {true, false, false}},
      {Board::HelpfulSample::two,
       true,
       {"a", "b", "c"},
       {"\xD9\xA1\xD9\xA3", "\xD9\xA1\xD9\xA8", "\xD9\xA9"},
       {false, true, false}},
  };
  for (const Case& c : cases) {
    const auto cards = Board::helpfulCards(c.sample, c.rtl);
    // ASSERT guards the loop, which uses one index for the cards and all three expected lists.
    ASSERT_EQ(cards.size(), c.ids.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
      EXPECT_EQ(cards[i].id, c.ids[i]);
      EXPECT_EQ(cards[i].helpful.value_or(""), c.counts[i]) << cards[i].id;
      EXPECT_EQ(cards[i].on, c.on[i]) << cards[i].id;
      // The stored reading must equal the one built from the card's own fields, so a text changed
      // in a sample without its label is caught here.
      EXPECT_EQ(cards[i].label, Board::helpfulLabel(cards[i].alias, cards[i].time, cards[i].text,
                                                    cards[i].helpful));
    }
  }
  // The samples share their wording: the first card of sample two is the first 59 bytes of the
  // first card of sample three. Changing that longer text can therefore break the shorter one.
  const auto three = Board::helpfulCards(Board::HelpfulSample::three, false);
  EXPECT_EQ(three[0].text.size(), 121u);
  EXPECT_EQ(three[1].text.size(), 111u);
  EXPECT_EQ(Board::helpfulCards(Board::HelpfulSample::two, false)[0].text,
            three[0].text.substr(0, 59));
  const auto edges = Board::helpfulCards(Board::HelpfulSample::edges, false);
  EXPECT_EQ(edges[0].alias.size(), 47u);
  // The reading joins alias, time, text and count with commas. The alias is taken from the card
  // because it is 47 bytes long and its length is already checked above.
  EXPECT_EQ(edges[0].label, edges[0].alias + ", 6d, Short., 1.2k helpful");
  EXPECT_EQ(edges[1].label, "Calm Willow, Just now, " + Board::longWord() + ", 2 helpful");
  // With no count the reading ends at the text, leaving out both the comma and the word "helpful".
  EXPECT_EQ(edges[2].label, "Open Sky, 12 Nov, A count the screen leaves out draws no foot.");
}

TEST(ThreadsBoardSamples, LinksOpenFourCommunitiesInOrder) {
  std::vector<std::string> labels;
  for (const auto& link : Board::communityLinks()) {
    // The id doubles as the title, so two links with one title would also share an id.
    EXPECT_EQ(link.id, link.title);
    labels.push_back(link.label);
  }
  // The whole list is compared at once, so an extra link or a changed order fails as well as a
  // missing one.
  EXPECT_EQ(labels, (std::vector<std::string>{"Open Urges", "Open First 30 days", "Open Sleep",
                                              "Open Relationships"}));
}

// Reads the choice through the selected trait, as a screen reader would. Where several elements
// have the same label, n picks one, counting from 0. The sort tests use it too, with the row's
// full reading as the title.
bool chipChosen(ui::Harness& h, const std::string& title, std::size_t n = 0) {
  return h.get(Query::label(title, n)).element().hasTrait(ui::AccessibilityTrait::selected);
}

TEST(ThreadsBoards, ChipChoicesShareTheirStateAndFixedOnesStay) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVThreadsBoardChipRows{}, {.size = {390, 420}});
  // Rows 1 and 3 share the home choice; row 2's is fixed.
  EXPECT_TRUE(chipChosen(h, "My communities", 0));
  EXPECT_FALSE(chipChosen(h, "My communities", 1));
  EXPECT_TRUE(chipChosen(h, "My communities", 2));
  // The tap lands on the third row, and the first row follows because both read one choice. The
  // second row has "All" chosen as well, but by its fixed value, so it would look the same without
  // the tap.
  h.tap(Query::label("All", 2));
  EXPECT_TRUE(chipChosen(h, "All", 0));
  EXPECT_TRUE(chipChosen(h, "All", 1));
  EXPECT_FALSE(chipChosen(h, "My communities", 2));
  // "New" and "Active" belong to another choice: picking one clears the other.
  h.tap(Query::label("New"));
  EXPECT_TRUE(chipChosen(h, "New"));
  EXPECT_FALSE(chipChosen(h, "Active"));
}

TEST(ThreadsBoards, TheFirstStripFoldsAndTheCarouselOpens) {
  ui::testkit::ViewFixture f;
  ui::Harness strips = f.show(MVThreadsBoardTopStrips{}, {.size = {390, 560}});
  // Two strips start open. Folding the first leaves one open and two folded, so one strip was
  // folded from the start and the tap did not close the other open one.
  EXPECT_EQ(strips.count(Query::label("Hide top this week")), 2u);
  strips.tap(Query::label("Hide top this week", 0));
  EXPECT_EQ(strips.count(Query::label("Hide top this week")), 1u);
  EXPECT_EQ(strips.count(Query::label("Show top this week")), 2u);

  // The two harnesses differ just in how the carousel starts, and open is the default. Its state
  // is read from the header's value, since the label stays "Most helpful, 3 replies" either way.
  ui::Harness folded = f.show(MVThreadsBoardMostHelpful{.open = false}, {.size = {390, 640}});
  ui::Harness open = f.show(MVThreadsBoardMostHelpful{}, {.size = {390, 640}});
  EXPECT_EQ(open.get(Query::label("Most helpful, 3 replies")).element().value, "Expanded");
  EXPECT_EQ(folded.get(Query::label("Most helpful, 3 replies")).element().value, "Collapsed");
  open.tap(Query::label("Most helpful, 3 replies"));
  // The tap changes the harness that started open, which shows that the value passed in sets the
  // start and does not hold it there.
  EXPECT_EQ(open.get(Query::label("Most helpful, 3 replies")).element().value, "Collapsed");
}

TEST(ThreadsBoards, CommunitiesJoinAndLeaveWhileTheSectionCountStays) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVThreadsBoardCommunities{}, {.size = {390, 1500}});
  // The heading's number is part of the sample. It still says 3 after Urges is left, as checked
  // again below, so it must not be taken for a live count of the joined rows.
  EXPECT_EQ(h.count(Query::text("Joined \xC2\xB7 3")), 1u);
  EXPECT_EQ(h.count(Query::label("Joined Urges")), 1u);
  h.tap(Query::label("Joined Urges"));
  // The label itself changes between "Joined" and "Join" here, so the same row has to be looked up
  // by its new reading after a tap.
  EXPECT_EQ(h.count(Query::label("Join Urges")), 1u);
  EXPECT_EQ(h.count(Query::text("Joined \xC2\xB7 3")), 1u);
  h.tap(Query::label("Join Wins"));
  EXPECT_EQ(h.count(Query::label("Joined Wins")), 1u);
  // Sleep was not touched, which shows that each row's membership changes on its own.
  EXPECT_EQ(h.count(Query::label("Joined Sleep")), 1u);
  // The Urdu rows alone, no sections.
  ui::Harness urdu = f.show(MVThreadsBoardCommunities{.rtl = true}, {.size = {390, 300}});
  EXPECT_EQ(urdu.count(Query::text("First visit")), 0u);
  EXPECT_EQ(urdu.count(Query::text("\xD9\x86\xDB\x8C\xD9\x86\xD8\xAF")), 1u);
}

TEST(ThreadsBoards, FlatRowsCountAMarkOnTheirBase) {
  // A mark adds one to the base, so 48 becomes 49. A missing base counts as 0 once marked and
  // shows "1". Without a mark, both a missing base and a base of 0 show nothing, so a row does not
  // carry a bare zero.
  struct Case {
    std::optional<int> base;
    bool marked;
    std::optional<std::string> shown;
  } cases[] = {{48, false, "48"},
               {48, true, "49"},
               {std::nullopt, false, std::nullopt},
               {std::nullopt, true, "1"},
               {0, false, std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(MVThreadsBoardFlatRows::helpfulCount(c.base, c.marked), c.shown);
  ui::testkit::ViewFixture f;
  ui::Harness home = f.show(MVThreadsBoardFlatRows{}, {.size = {390, 1400}});
  // The meadow row starts marked; a press on the cedar row's helpful marks it.
  EXPECT_GT(home.count(Query::text("96")), 0u);
  EXPECT_GT(home.count(Query::text("48")), 0u);
  // There must be no 49 before the tap, or finding one afterwards would not prove that the tap
  // raised the count.
  EXPECT_EQ(home.count(Query::text("49")), 0u);
  home.tap(Query::label("Helpful", 0));
  EXPECT_GT(home.count(Query::text("49")), 0u);
  // The old number has to go as well: the row replaces its 48 and does not show both.
  EXPECT_EQ(home.count(Query::text("48")), 0u);
  // The community page: no places, the river row instead of the pine one.
  ui::Harness community =
      f.show(MVThreadsBoardFlatRows{.page = MVThreadsBoardFlatRows::Page::community},
             {.size = {390, 1400}});
  // The home page is the control for each check: the place link is there and missing from the
  // community page, and the cold shower thread is the other way round.
  EXPECT_EQ(community.count(Query::label("Open Urges")), 0u);
  EXPECT_EQ(home.count(Query::label("Open Urges")), 1u);
  EXPECT_EQ(community.count(Query::text("Cold shower actually worked tonight")), 1u);
  EXPECT_EQ(home.count(Query::text("Cold shower actually worked tonight")), 0u);
}

TEST(ThreadsBoards, FeedCardsJoinFromTheSuggestedCommunities) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVThreadsBoardFeedCards{}, {.size = {390, 1200}});
  // The reading stays "Join" and the name in both states; the trait tells them apart.
  const auto joined = [&](const char* name) {
    return h.get(Query::label(std::string("Join ") + name))
        .element()
        .hasTrait(ui::AccessibilityTrait::selected);
  };
  EXPECT_TRUE(joined("Sleep"));
  EXPECT_FALSE(joined("Urges"));
  // One tap joins Urges and the other leaves Sleep, which started joined. Doing both before
  // checking shows that neither tap undoes the other.
  h.tap(Query::label("Join Urges"));
  h.tap(Query::label("Join Sleep"));
  EXPECT_TRUE(joined("Urges"));
  EXPECT_FALSE(joined("Sleep"));
  EXPECT_EQ(h.count(Query::text("Not now")), 2u);
  EXPECT_EQ(h.count(Query::label("A thread")), 1u);
}

TEST(ThreadsBoards, TheSortSheetKeepsItsSortAndLanguages) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVThreadsBoardSortSheet{}, {.size = {390, 900}});
  // A row is read as its title, a comma and its explanation, so changing either text in the sheet
  // breaks these lookups.
  const std::string active = "Active, Threads with new replies first";
  const std::string fresh = "New, Newest threads first";
  const std::string hindi =
      "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\xA8\xE0\xA5\x8D\xE0\xA4\xA6\xE0\xA5\x80 \xC2\xB7 Hindi";
  EXPECT_TRUE(chipChosen(h, active));
  // The sort is a single choice: taking New clears Active.
  h.tap(Query::label(fresh));
  EXPECT_TRUE(chipChosen(h, fresh));
  EXPECT_FALSE(chipChosen(h, active));
  // Languages are checks instead of a choice, and report "1" or "0" as their value. Clearing Hindi
  // leaves English at "1", so each language keeps its own state.
  EXPECT_EQ(h.get(Query::label(hindi)).element().value, "1");
  h.tap(Query::label(hindi));
  EXPECT_EQ(h.get(Query::label(hindi)).element().value, "0");
  EXPECT_EQ(h.get(Query::label("English, Your app language")).element().value, "1");
}

TEST(ThreadsBoards, ChoicesShareOneSortAndKeepTheirChecks) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVThreadsBoardChoices{}, {.size = {390, 1900}});
  const std::string active = "Active, Threads with new replies first";
  EXPECT_TRUE(chipChosen(h, active));
  // The report reason and the sort rows use one stored choice. Taking "Self-harm" therefore clears
  // Active without choosing New, and no sort is left selected.
  h.tap(Query::text("Self-harm"));
  EXPECT_FALSE(chipChosen(h, active));
  EXPECT_FALSE(chipChosen(h, "New, Newest threads first"));
  EXPECT_EQ(h.get(Query::label("English, Your app language")).element().value, "1");
  // The language checks are stored apart from that choice: English is still "1" after the reason
  // was picked, and changes when it is tapped itself.
  h.tap(Query::label("English, Your app language"));
  EXPECT_EQ(h.get(Query::label("English, Your app language")).element().value, "0");
}

TEST(EmberStandIn, DrawsTheFlameCentredInTheLargestSquareAndSaysNothing) {
  ui::testkit::ViewFixture f;
  // The frame is taller than it is wide on purpose. A square frame could not tell centring from
  // drawing at the top.
  ui::Harness h = f.show(ui::View(MVEmberStandIn{}).frame(80, 93), {.size = {200, 200}});
  EXPECT_TRUE(h.accessibilityTree().children.empty());
  std::vector<std::string> fills;
  // Each fill overwrites these, so they end up holding the transform of the last one drawn.
  double scale = 0, dy = 0;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content)) {
      fills.push_back(std::get<ui::RGBA>(fill->paint).hex());
      scale = item.transform.a;
      dy = item.transform.ty;
    }
  // The order is the order of drawing, so it also fixes which colour lies on top of which.
  EXPECT_EQ(fills, (std::vector<std::string>{"#A08CF3", "#FFFFFF", "#19171F"}));
  // The flame is drawn on a 24-unit square and scaled to the shorter side, 80, which is about
  // 3.33. The 13 points of height left over are split evenly, giving 6.5 above.
  EXPECT_NEAR(scale, 80.0 / 24, 1e-9);
  EXPECT_NEAR(dy, (93.0 - 80) / 2, 1e-9);
}

TEST(ThreadsBoards, TheFirstPostCountsItsHelpfulMark) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVThreadsBoardPosts{}, {.size = {390, 1900}});
  // The post starts marked and its 48 already includes that mark, so pressing the button takes it
  // down to 47 instead of up to 49.
  EXPECT_EQ(h.get(Query::label("Helpful", 0)).element().value, "48");
  EXPECT_TRUE(
      h.get(Query::label("Helpful", 0)).element().hasTrait(ui::AccessibilityTrait::selected));
  h.tap(Query::label("Helpful", 0));
  EXPECT_EQ(h.get(Query::label("Helpful", 0)).element().value, "47");
  // The locked post offers no reply; the one being checked and the removed one no actions.
  EXPECT_EQ(h.count(Query::label("Reply")), 2u);
  EXPECT_GT(h.count(Query::text("Removed by a moderator")), 0u);
  ui::Harness arabic = f.show(MVThreadsBoardPosts{.rtl = true}, {.size = {390, 500}});
  // The alias from the English posts must be gone, which shows that the right-to-left board uses
  // samples of its own.
  EXPECT_EQ(arabic.count(Query::text("Quiet Cedar")), 0u);
}

TEST(ThreadsBoards, TheReportSheetStartsOnSelfHarmAndTakesAnotherReason) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVThreadsBoardReport{}, {.size = {390, 900}});
  // Finds the reason by its visible text and looks it up afresh on each call, so the same helper
  // works before and after the tap.
  const auto chosen = [&](const char* title) {
    return h.get(Query::text(title)).element().hasTrait(ui::AccessibilityTrait::selected);
  };
  EXPECT_TRUE(chosen("Self-harm"));
  // Choosing Spam has to clear the reason the sheet opened with, since a report carries one
  // reason.
  h.tap(Query::text("Spam"));
  EXPECT_TRUE(chosen("Spam"));
  EXPECT_FALSE(chosen("Self-harm"));
  ui::Harness held = f.show(MVThreadsBoardHeld{}, {.size = {390, 800}});
  // The count is tested for more than zero because what matters is that the notice is there, while
  // the button below must exist exactly once.
  EXPECT_GT(held.count(Query::text("Being checked \xC2\xB7 only you can see it")), 0u);
  EXPECT_EQ(held.count(Query::label("See my threads")), 1u);
}

TEST(ThreadsBoards, MineOpensOnlyWhatMayOpenAndCrisisListsItsLines) {
  ui::testkit::ViewFixture f;
  ui::Harness mine = f.show(MVThreadsBoardMine{}, {.size = {390, 1100}});
  // Threads and replies have delete buttons with different readings, three of each, and the
  // heading's number agrees with the threads.
  EXPECT_EQ(mine.count(Query::label("Delete thread")), 3u);
  EXPECT_EQ(mine.count(Query::label("Delete reply")), 3u);
  EXPECT_GT(mine.count(Query::text("Threads \xC2\xB7 3")), 0u);
  ui::Harness crisis = f.show(MVThreadsBoardCrisis{}, {.size = {390, 1000}});
  // The crisis page is checked by three texts: the emergency entry, the one for another country
  // and the way to say all is well for now.
  EXPECT_GT(crisis.count(Query::text("Emergency")), 0u);
  EXPECT_GT(crisis.count(Query::text("In another country")), 0u);
  EXPECT_GT(crisis.count(Query::text("I'm okay for now")), 0u);
}

// Three replies of the tree with the board's actions, on a marked set of their own.
struct TreeRepliesProbe {
  // The marks live in state and are handed to the actions of each row, so a press in one row
  // redraws the counts from the same set.
  ui::View body(ui::Context& ctx) const {
    // The key is the probe's own, which keeps its marks apart from those of the real board.
    static constexpr ui::StateKey<std::set<std::string>> kProbeMarked{"probe-marked"};
    // Fern is marked from the first frame, so both directions can be tested: taking a mark away
    // and adding one.
    const auto marked = ctx.state(kProbeMarked, std::set<std::string>{"fern"});
    using Offers = MVThreadsBoardTree::OffersReply;
    // The id also serves as alias and text, which keeps the rows short and easy to tell apart. It
    // must match the names in the marked set, or a row would not start marked.
    const auto row = [&](const char* id, int base, Offers reply) {
      return ui::View(MarvaneThreads::MVThreadReplyRow{
          .alias = id,
          .text = id,
          .actions = MVThreadsBoardTree::replyActions(id, base, reply, marked)});
    };
    // The order matters to the test below, which reaches the helpful buttons by number: 0 is fern,
    // 1 is sky and 2 is meadow.
    return ui::VStack(
        {row("fern", 17, Offers::yes), row("sky", 0, Offers::yes), row("meadow", 340, Offers::no)});
  }
};

TEST(ThreadsBoards, ReplyActionsCountOnTheirBaseAndOfferReplyWhereAsked) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(TreeRepliesProbe{}, {.size = {390, 800}});
  // Fern shows its base of 17 plus its own mark. Bases leave the reader's mark out here, unlike
  // the first post's 48, which includes it.
  EXPECT_EQ(h.get(Query::label("Helpful", 0)).element().value, "18");
  EXPECT_TRUE(
      h.get(Query::label("Helpful", 0)).element().hasTrait(ui::AccessibilityTrait::selected));
  // An unmarked base of 0 is still reported as "0" in the value, while the flat rows give no count
  // at all for it.
  EXPECT_EQ(h.get(Query::label("Helpful", 1)).element().value, "0");
  EXPECT_EQ(h.get(Query::label("Helpful", 2)).element().value, "340");
  h.tap(Query::label("Helpful", 1));
  EXPECT_EQ(h.get(Query::label("Helpful", 1)).element().value, "1");
  // Pressing fern again removes its mark and returns to the base, after sky has gone from 0 to 1
  // by its own press.
  h.tap(Query::label("Helpful", 0));
  EXPECT_EQ(h.get(Query::label("Helpful", 0)).element().value, "17");
  EXPECT_EQ(h.count(Query::label("More: Share, Report")), 3u);
  // Meadow was built without a reply, so two rows offer one, while the menu with Share and Report
  // is on all three.
  EXPECT_EQ(h.count(Query::label("Reply")), 2u);
}

TEST(ThreadsBoards, TheReplyBarsShareTheirTextsAndTheConsentPageItsChoice) {
  ui::testkit::ViewFixture f;
  ui::Harness bars = f.show(MVThreadsBoardBars{}, {.size = {390, 900}});
  std::size_t drafts = 0;
  // A lambda cannot call itself by name, so the walk is kept in a std::function that it captures
  // by reference. It goes through the whole tree because the drafts may sit at any depth, and it
  // compares values, since a field's typed text is not its label.
  std::function<void(const ui::AccessibilityElement&)> walk =
      [&](const ui::AccessibilityElement& e) {
        if (e.value ==
            "Trying this tonight. Thanks for the idea, it sounds simple enough to stick.")
          ++drafts;
        for (const auto& c : e.children) walk(c);
      };
  walk(bars.accessibilityTree());
  // The same draft must appear in three fields. One bar with a different text would bring the
  // count down to 2.
  EXPECT_EQ(drafts, 3u);
  EXPECT_GT(bars.count(Query::text("Slow mode: one reply a minute here. Next in 0:42")), 0u);

  ui::Harness thread = f.show(MVThreadsBoardConsent{}, {.size = {390, 1100}});
  ui::Harness reply = f.show(MVThreadsBoardConsent{.before = MVThreadsBoardConsent::Before::reply},
                             {.size = {390, 1100}});
  ui::Harness arabic =
      f.show(MVThreadsBoardConsent{.rtl = true, .before = MVThreadsBoardConsent::Before::reply},
             {.size = {390, 900}});
  // The members-only option belongs to starting a thread, which is the page's default; the English
  // page shown before a reply leaves it out.
  EXPECT_EQ(thread.count(Query::label("Keep my threads members-only")), 1u);
  EXPECT_EQ(reply.count(Query::label("Keep my threads members-only")), 0u);
  EXPECT_EQ(arabic.count(Query::label(
                "\xD8\xA7\xD8\xAC\xD8\xB9\xD9\x84 \xD9\x85\xD9\x88\xD8\xA7\xD8\xB6\xD9\x8A"
                "\xD8\xB9\xD9\x8A \xD9\x84\xD9\x84\xD8\xA3\xD8\xB9\xD8\xB6\xD8\xA7\xD8\xA1 "
                "\xD9\x81\xD9\x82\xD8\xB7")),
            1u);
  // The age check starts clear and must be ticked by the person: its value goes from "0" to "1" on
  // the tap.
  EXPECT_EQ(thread.get(Query::label("I'm 18 or older")).element().value, "0");
  thread.tap(Query::label("I'm 18 or older"));
  EXPECT_EQ(thread.get(Query::label("I'm 18 or older")).element().value, "1");
}

}  // namespace
}  // namespace MarvaneCommunity
