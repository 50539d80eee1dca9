// The browsers page and the Safari page, laid out with fixed text metrics: what shows for a
// board or a checklist, and what each press hands back.

#include <gtest/gtest.h>

#include "agent/services/guides/pages/browsers_page.hpp"
#include "agent/services/guides/pages/safari_page.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneGuides {
namespace {

using MacBrowsers::BoardMark;
using MacBrowsers::LockedBrowser;
using Board = MarvaneBrowsers::BrowsersBoard;
using Steps = MacBrowsers::SafariSteps;
using A = Board::Action;

// One fixture serves both pages. Presses on the browsers page collect in actions_ across all
// harnesses of a test, so a test that expects none has to check before its first successful tap.
class PagesTest : public ::testing::Test {
 protected:
  // The baseline is a Mac with nothing to fix: protection and Safari on, the browser list read and
  // no rows set. requireMarvane holds false here, which is not the same as holding no value; tests
  // change just the fields they are about.
  Board board() {
    Board b;
    b.protection = {Board::Protection::Kind::on, true};
    b.safari.head = Steps::Head::on;
    b.safari.mark = BoardMark::on;
    b.browsersRead = true;
    b.requireMarvane = false;
    return b;
  }
  // The defaults give a page with no busy buttons, no notes and no hold. Passing `held` stands for
  // a hold on the switch, and the text is the line shown for it.
  ui::Harness browsers(Board b, std::vector<A> busy = {},
                       std::map<LockedBrowser, std::string> notes = {},
                       std::optional<std::string> held = std::nullopt) {
    return ui::Harness(
        ui::View(BrowsersPageContent{b,
                                     {},
                                     std::move(busy),
                                     std::move(notes),
                                     std::move(held),
                                     [this](const BrowsersPageAction& a) { actions_.push_back(a); },
                                     words_}),
        fixture_.options({900, 1400}));
  }
  bool shows(ui::Harness& h, const std::string& text) {
    return h.find(ui::Query::text(text)).has_value();
  }

  ui::testkit::Fixture fixture_;
  MarvaneCore::StringTable table_;
  BrowsersWords words_{table_};
  std::vector<BrowsersPageAction> actions_;
};

TEST_F(PagesTest, TheStoreEditionShowsTheProtectionCardAlone) {
  Board b = board();
  b.edition = MacHealth::MacEdition::store;
  b.protection = {Board::Protection::Kind::notInEdition};
  // Clears the value altogether, where false would mean a switch that exists and is off.
  b.requireMarvane.reset();
  auto h = browsers(b);
  EXPECT_TRUE(shows(h, "Not in this edition"));
  EXPECT_FALSE(shows(h, "Marvane in every browser"));
  EXPECT_FALSE(shows(h, "Set up browser protection"));
}

TEST_F(PagesTest, TheHoldLineAndTheSwitch) {
  Board b = board();
  b.requireMarvane = false;
  auto loose = browsers(b, {}, {}, "Held until Friday");
  // A hold text alone is not enough: the line stays hidden while the switch is off and appears
  // once requireMarvane is true.
  EXPECT_FALSE(shows(loose, "Held until Friday"));
  b.requireMarvane = true;
  auto held = browsers(b, {}, {}, "Held until Friday");
  EXPECT_TRUE(shows(held, "Held until Friday"));
  held.tap(ui::Query::label("Marvane in every browser", 1));
  EXPECT_TRUE(actions_.empty()) << "a held switch flipped";
  // The same board without the hold shows that it was the hold that stopped the tap.
  // requireMarvane is still true, so a press asks for false.
  auto free = browsers(b);
  free.tap(ui::Query::label("Marvane in every browser", 1));
  // Stops the test here on a wrong count, because the next line would otherwise read past the end
  // of the vector.
  ASSERT_EQ(actions_.size(), 1u);
  EXPECT_EQ(actions_[0], BrowsersPageAction::doorSwitch(false));
}

TEST_F(PagesTest, RowsTheirButtonsNotesAndBusyActions) {
  Board b = board();
  // This state gives the protection card the "Put it back" button tapped further down.
  b.protection = {Board::Protection::Kind::partlyRemoved};
  b.rows = {{LockedBrowser::firefox,
             BoardMark::needsLook,
             {Board::Line::Kind::reopenToFinish},
             A{A::Kind::reopen, LockedBrowser::firefox},
             A{A::Kind::openExtensions, LockedBrowser::firefox}},
            {LockedBrowser::chrome, BoardMark::on, Board::Line::connected(1), std::nullopt,
             std::nullopt}};
  // The busy entry equals the first action of the Firefox row, which is how the page knows which
  // button to hold back. The note is keyed by browser and takes the place of Chrome's own status
  // line, so "Connected · follows this Mac" must be gone.
  auto h = browsers(b, {A{A::Kind::reopen, LockedBrowser::firefox}},
                    {{LockedBrowser::chrome, "Chrome quit just now."}});
  EXPECT_TRUE(shows(h, "Chrome quit just now."));
  EXPECT_FALSE(shows(h, "Connected · follows this Mac"));
  EXPECT_TRUE(shows(h, "On"));  // the chrome row has no actions: its pill shows
  h.tap(ui::Query::label("Reopen Firefox"));
  EXPECT_TRUE(actions_.empty()) << "a busy button ran";
  h.tap(ui::Query::label("Put it back"));
  h.tap(ui::Query::text("Safari"));
  // Three taps but two actions: the one on the busy Reopen button left nothing behind.
  ASSERT_EQ(actions_.size(), 2u);
  EXPECT_EQ(actions_[0], BrowsersPageAction::cardAction(Board::CardAction::putBack));
  EXPECT_EQ(actions_[1], BrowsersPageAction::openSafari());
}

TEST_F(PagesTest, NoOtherBrowsersOnlyOnceTheyWereRead) {
  Board b = board();
  // Neither board has rows, so browsersRead alone decides: an empty list counts as "none on this
  // Mac" after a read, while before one it says nothing yet.
  auto read = browsers(b);
  EXPECT_TRUE(shows(read, "No other browsers on this Mac"));
  b.browsersRead = false;
  auto unread = browsers(b);
  EXPECT_FALSE(shows(unread, "No other browsers on this Mac"));
}

// Three marks are mapped to the health layer: checking becomes unknown, so it is not reported as a
// fault; needsLook becomes degraded and names "browsers"; none becomes unavailable with the
// edition as its reason.
TEST_F(PagesTest, LayerStates) {
  EXPECT_EQ(browsersLayerState(BoardMark::checking), MacHealth::LayerState::unknown());
  EXPECT_EQ(browsersLayerState(BoardMark::needsLook), MacHealth::LayerState::degraded("browsers"));
  EXPECT_EQ(browsersLayerState(BoardMark::none),
            MacHealth::LayerState::unavailable(MacHealth::Unavailability::notInEdition));
}

class SafariPageTest : public PagesTest {
 protected:
  // The state before any setup: Safari's extension is off and the first step, switching it on, is
  // next. The test that uses it moves on from here.
  Steps fresh() {
    Steps s;
    s.head = Steps::Head::off;
    s.mark = BoardMark::setUp;
    s.next = Steps::Step::switchOn;
    return s;
  }
};

// Holds the steps in state so a test can change them under a page that keeps its own state.
struct SafariHolder {
  // Shared with the test, which writes new progress through its own copy of the pointer.
  std::shared_ptr<Steps> steps;
  BrowsersWords words;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<int> kTick{"tick"};
    ctx.state(kTick, 0);
    // Reads the steps anew on each run of the body, so the page gets the values as they are at
    // that moment.
    return ui::View(SafariPageContent{*steps, false, std::nullopt, {}, words});
  }
};

TEST_F(SafariPageTest, TheNextStepOpensAndTappingTogglesIt) {
  // The page opens the row named by `next` without a tap. Tapping that open row closes it, and
  // tapping another row opens that one instead.
  auto steps = std::make_shared<Steps>(fresh());
  ui::Harness h(ui::View(SafariHolder{steps, words_}), fixture_.options({900, 1400}));
  const std::string switchOnHow = "In Safari’s settings, open Extensions and tick Marvane.";
  EXPECT_TRUE(shows(h, switchOnHow));
  h.tap(ui::Query::text("Switch Marvane on in Safari"));
  EXPECT_FALSE(shows(h, switchOnHow)) << "the open row did not close";
  h.tap(ui::Query::text("Try it"));
  EXPECT_TRUE(shows(h, "Test in Safari"));

  // The step gets done: the choice is dropped, the next step opens, its done title is spoken.
  steps->done[0] = true;
  // Switching on is the first step, so done[0], switchedOn, head and next move together; changing
  // just one would describe progress that does not fit itself.
  steps->switchedOn = true;
  steps->head = Steps::Head::partly;
  steps->next = Steps::Step::everyWebsite;
  // The steps changed behind the pointer, so the root is set again and updated to run the body
  // with them. The holder has the same type as before, and the page keeps its state and can tell
  // what has just been done.
  h.host().setRoot(ui::View(SafariHolder{steps, words_}));
  h.update();
  EXPECT_FALSE(shows(h, "Test in Safari"));
  EXPECT_TRUE(shows(h, "Allowed it already? Open Safari once and this ticks."));
  // A count of one also shows that opening and closing rows by hand announced nothing.
  ASSERT_EQ(fixture_.announcer.announced.size(), 1u);
  EXPECT_EQ(fixture_.announcer.announced[0].first, "Safari says it’s on");
}

}  // namespace
}  // namespace MarvaneGuides
