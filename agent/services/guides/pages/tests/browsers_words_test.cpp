// The browser words: the headline's rules in order, the row lines by the policy's requirement,
// the Safari row and page words, the door and cover words, the spoken step, and the look-up
// rules themselves (a translation that reorders its values, English where the table has none,
// the list joined by the language or by commas).

#include "agent/services/guides/pages/browsers_words.hpp"

#include <gtest/gtest.h>

namespace MarvaneGuides {
namespace {

using MacBrowsers::BoardMark;
using MacBrowsers::LockedBrowser;
using Board = MarvaneBrowsers::BrowsersBoard;
using Steps = MacBrowsers::SafariSteps;
using Ask = MacBrowsers::BrowserDoor::Ask;
using Kind = Board::Line::Kind;

// Lists as "A, B and C", as an English list formatter gives them.
std::string englishList(const std::vector<std::string>& names) {
  // The first name is tested before the last, so a single name gets no " and " in front. Three
  // names become "Safari", then ", Chrome", then " and Firefox". An empty list gives an empty
  // text.
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i)
    out += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return out;
}

// The helpers build the smallest values a rule needs, and each test then changes the field it is
// about. The words come from an empty table, so the expected texts are the English ones.
class BrowsersWordsTest : public ::testing::Test {
 protected:
  // Sets the head and the mark only; the other fields keep their defaults until a test sets them.
  Steps safari(Steps::Head head, BoardMark mark) {
    Steps steps;
    steps.head = head;
    steps.mark = mark;
    return steps;
  }
  // A board with nothing left to do: protection on, Safari on, the browsers read and no rows. A
  // need in the headline therefore comes from what the test adds.
  Board board() {
    Board b;
    b.protection = {Board::Protection::Kind::on, true};
    b.safari = safari(Steps::Head::on, BoardMark::on);
    b.browsersRead = true;
    return b;
  }
  // The two trailing fields stay empty, since the headline tests need just the browser, its mark
  // and its line.
  Board::Row row(LockedBrowser browser, BoardMark mark, Kind line) {
    return {browser, mark, {line}, std::nullopt, std::nullopt};
  }

  // Must stay above words_, which is constructed from it: members are initialised in the order
  // they are declared.
  MarvaneCore::StringTable empty_;
  BrowsersWords words_{empty_, englishList};
};

// One board is changed step by step, so each expectation also depends on what the earlier blocks
// left in it. Keep the order when adding a case.
TEST_F(BrowsersWordsTest, HeadlineRulesInOrder) {
  Board b = board();
  b.rows = {row(LockedBrowser::chrome, BoardMark::on, Kind::connected),
            row(LockedBrowser::firefox, BoardMark::on, Kind::connected)};
  EXPECT_EQ(words_.headline(b), "Safari, Chrome and Firefox");
  // Without rows Safari stands alone, with no separator or "and" left over.
  b.rows.clear();
  EXPECT_EQ(words_.headline(b), "Safari");

  // One need replaces the list of working browsers: Safari is still on but is no longer named.
  b.rows = {row(LockedBrowser::chrome, BoardMark::setUp, Kind::notConnected)};
  EXPECT_EQ(words_.headline(b), "Chrome · Connect Marvane");
  EXPECT_EQ(words_.firstNeedLine(b), "Chrome · Connect Marvane");

  // Only the first need keeps its instruction. The others follow as names after "also", with
  // browser protection behind the browsers: Chrome leads, then Brave and Browser protection.
  b.rows.push_back(row(LockedBrowser::brave, BoardMark::setUp, Kind::addAndConnect));
  b.protection = {Board::Protection::Kind::setUp};
  EXPECT_EQ(words_.headline(b), "Chrome · Connect Marvane · also Brave and Browser protection");

  // Checking wins over needs.
  b.safari = safari(Steps::Head::checking, BoardMark::checking);
  EXPECT_EQ(words_.headline(b), "Checking your browsers");
  // The needs are still on the board, but while it is checking there is no first need to show, and
  // the result is an empty text.
  EXPECT_EQ(words_.firstNeedLine(b), "");

  // The store edition with Safari on says so whatever else needs doing.
  Board store = board();
  // The Chrome row is marked setUp, which on the other edition would lead the headline as a need.
  store.edition = MacHealth::MacEdition::store;
  store.rows = {row(LockedBrowser::chrome, BoardMark::setUp, Kind::storeEdition)};
  EXPECT_EQ(words_.headline(store), "Safari · add Marvane to your other browsers yourself");
}

TEST_F(BrowsersWordsTest, RowLinesFollowTheRequirement) {
  const auto line = [&](Board::Line l, bool required) {
    // Fixes the browser to Edge, so the cases differ only in the line and in whether the policy
    // requires the extension.
    return words_.rowLine(l, LockedBrowser::edge, required);
  };
  // A count of one goes unsaid, while three is added as "3 profiles".
  EXPECT_EQ(line({Kind::connected, 1}, false), "Connected · follows this Mac");
  EXPECT_EQ(line({Kind::connected, 3}, false), "Connected · follows this Mac · 3 profiles");
  EXPECT_EQ(line({Kind::notConnected}, false),
            "Marvane is in Edge. Connect it, so this Mac knows it’s running and it blocks your "
            "words too.");
  // The same line as the case before, now required: the text changes from what connecting adds to
  // what stays shut until it is done.
  EXPECT_EQ(line({Kind::notConnected}, true),
            "Marvane is in Edge. Connect it: until then Edge opens only Marvane’s page and its "
            "store.");
  // The line carries the store whose copy is to be kept, and the text takes the store's name from
  // it.
  EXPECT_EQ(line(Board::Line::twoCopies(MacBrowsers::BrowserLinks::Store::edgeAddOns), false),
            "Marvane is in Edge more than once. Keep the one from Edge Add-ons and remove the "
            "others on its Extensions page.");
  // Brave is sent to the Chrome Web Store. This edition can't see whether the extension is there,
  // so the row also says that it can't check.
  EXPECT_EQ(words_.rowLine({Kind::storeEdition}, LockedBrowser::brave, false),
            "Add Marvane from the Chrome Web Store. This edition can’t check it’s there.");
  EXPECT_EQ(words_.rowNeedLine({Kind::storeEdition}), "Needs a look");
  EXPECT_EQ(words_.actionTitle({Board::Action::Kind::addFromStore, LockedBrowser::firefox}),
            "Add Marvane to Firefox");
}

// Goes from the weakest rule to the strongest. `next` stays everyWebsite throughout, so each later
// line shows that its own field wins over it.
TEST_F(BrowsersWordsTest, SafariRowAndNeed) {
  Steps steps = safari(Steps::Head::partly, BoardMark::setUp);
  steps.next = Steps::Step::everyWebsite;
  steps.notHeardYet = true;
  EXPECT_EQ(words_.safariRowLine(steps, false),
            "On in Safari’s settings · open Safari once to finish");
  // With Safari heard from, the unfinished step decides, and the row and the need use the same
  // words.
  steps.notHeardYet = false;
  EXPECT_EQ(words_.safariRowLine(steps, false), "Let it into every website");
  EXPECT_EQ(words_.safariNeedLine(steps), "Let it into every website");
  // Wins over the step's own line, though both are about website access.
  steps.someWebsitesOnly = true;
  EXPECT_EQ(words_.safariRowLine(steps, false), "Works only on the websites you allowed");
  // `look` wins even with someWebsitesOnly still set. Here the two texts differ: the row says
  // "each Safari profile", the need just "each profile".
  steps.look = Steps::Look::profiles;
  EXPECT_EQ(words_.safariRowLine(steps, false), "Switch Marvane on in each Safari profile");
  EXPECT_EQ(words_.safariNeedLine(steps), "Switch Marvane on in each profile");
  // With everything on, the second argument only decides whether private windows are mentioned.
  const Steps on = safari(Steps::Head::on, BoardMark::on);
  EXPECT_EQ(words_.safariRowLine(on, true), "On · every website · private windows too");
  EXPECT_EQ(words_.safariRowLine(on, false), "On · every website");
}

// Having nothing to say must come back as an empty optional, so a caller can leave the line out
// instead of drawing an empty one.
TEST_F(BrowsersWordsTest, ThingsWithoutAText) {
  EXPECT_FALSE(words_.markWord(BoardMark::none));
  for (auto kind : {Board::Protection::Kind::on, Board::Protection::Kind::checking,
                    Board::Protection::Kind::notInEdition})
    EXPECT_FALSE(words_.protectionNote({kind}));
  EXPECT_FALSE(words_.otherBrowsersText(Board::OtherBrowsers::unknown));
  EXPECT_FALSE(words_.safariStepNote(Steps::Step::switchOn, true));
  EXPECT_FALSE(words_.safariStepNote(Steps::Step::everyWebsite, false));
  // This step reads the same before and after it is done; a change to one title has to be made in
  // both switches.
  EXPECT_EQ(words_.safariStepTitle(Steps::Step::everyWebsite),
            words_.safariStepDoneTitle(Steps::Step::everyWebsite));
  for (auto look : {Steps::Look::checkSettings, Steps::Look::anotherMarvane, Steps::Look::profiles})
    EXPECT_EQ(words_.safariLookAction(look), "Open Safari’s settings");
  // When private windows are needed, the sentence that calls the step optional must be gone.
  EXPECT_EQ(words_.safariStepDetail(Steps::Step::privateWindows, true),
            "Tick Allow in Private Browsing.");
  EXPECT_EQ(*words_.safariStepNote(Steps::Step::privateWindows, true),
            "Needed for Private windows in Block the workarounds");
}

// A part with a count of zero is left out when the other has something. With both at zero the
// sites stay, so the sentence still has an object: "your 0 sites". A browser the words don't know,
// like vivaldi, is shown exactly as it was given.
TEST_F(BrowsersWordsTest, AdoptedNotes) {
  EXPECT_EQ(words_.adoptedText({.browser = "chrome", .sites = 3, .keywords = 2}),
            "Marvane for Mac now has your 3 sites and 2 words from Chrome.");
  EXPECT_EQ(words_.adoptedText({.browser = "vivaldi", .sites = 0, .keywords = 0}),
            "Marvane for Mac now has your 0 sites from vivaldi.");
  EXPECT_EQ(words_.adoptedText({.browser = "firefox", .sites = 0, .keywords = 4}),
            "Marvane for Mac now has your 4 words from Firefox.");
}

// The door and the cover describe the same trouble in two places.
TEST_F(BrowsersWordsTest, DoorAndCoverWords) {
  EXPECT_EQ(words_.doorTitle(DoorGuideState::done(), LockedBrowser::firefox),
            "Firefox is protected");
  EXPECT_EQ(words_.coverDetail(Ask::add, LockedBrowser::brave),
            "Marvane isn’t installed in Brave. Add it from the Chrome Web Store and connect it: "
            "it takes a minute.");
  EXPECT_EQ(words_.coverAction(Ask::add, LockedBrowser::brave), "Add Marvane to Brave");
  // For these four the cover must repeat the door's text word for word, so comparing the two
  // methods guards against rewording just one. Ask::add is left out because the cover has its own
  // text for it, checked above.
  for (Ask ask : {Ask::notAnswering, Ask::switchedOff, Ask::allowPermission, Ask::siteAccess})
    EXPECT_EQ(words_.coverDetail(ask, LockedBrowser::chrome),
              words_.doorDetail(DoorGuideState::shutFor(ask), LockedBrowser::chrome));
  EXPECT_EQ(words_.doorDetail(DoorGuideState::shutFor(Ask::allowPermission), LockedBrowser::edge),
            "Edge switched Marvane off until you accept its new permission, the one that lets it "
            "talk to Marvane for Mac. Switch it on in Edge’s extensions and accept it.");
  EXPECT_EQ(words_.coverAction(Ask::siteAccess, LockedBrowser::edge), "Open Marvane’s page");
  EXPECT_EQ(words_.nextPassText("14:05"), "You can open it like this again at 14:05.");
}

// The state is added after a comma only where there is something to say: "Now" for a step being
// worked on, "Done" for a finished one. A skipped step is read as its number alone.
TEST_F(BrowsersWordsTest, SpokenSteps) {
  using M = MarvaneDesign::MVWideStepMark;
  EXPECT_EQ(words_.stepSpoken(2, 3, M::skipped), "Step 2 of 3");
  EXPECT_EQ(words_.stepSpoken(1, 3, M::working), "Step 1 of 3, Now");
  EXPECT_EQ(words_.stepSpoken(3, 3, M::done), "Step 3 of 3, Done");
}

// Uses a table with a few entries on purpose, so translated and missing texts meet in one
// sentence.
TEST(BrowsersWordsLookUpTest, TranslationsListsAndNamesThatStayEnglish) {
  // The keys are the English texts with their placeholders. A translation may number its values to
  // move them: %3$@ puts the browser, the third value, at the front.
  const MarvaneCore::StringTable german({
      {"%@ is protected", "%@ ist geschützt"},
      {"Step %lld of %lld", "Schritt %1$lld von %2$lld"},
      {"Marvane for Mac now has your %@ and %@ from %@.", "Aus %3$@: %1$@ und %2$@."},
      {"%lld sites", "%lld Seiten"},
  });
  const BrowsersWords words(german);  // no list formatter: commas
  EXPECT_EQ(words.protectedTitle(LockedBrowser::chrome), "Chrome ist geschützt");
  EXPECT_EQ(words.stepSpoken(1, 2, MarvaneDesign::MVWideStepMark::later), "Schritt 1 von 2");
  // The sentence and its parts are looked up separately. "%lld sites" has an entry and becomes "5
  // Seiten"; "%lld words" has none and stays English inside the German sentence.
  EXPECT_EQ(words.adoptedText({.browser = "edge", .sites = 5, .keywords = 1}),
            "Aus Edge: 5 Seiten und 1 words.");
  EXPECT_EQ(words.browserList({LockedBrowser::chrome, LockedBrowser::edge, LockedBrowser::brave}),
            "Chrome, Edge, Brave");
  // An empty list joins to an empty text, without a stray comma.
  EXPECT_EQ(words.browserList({}), "");
  // A formatter that cannot join falls back to commas too.
  const BrowsersWords failing(german,
                              [](const std::vector<std::string>&) { return std::string(); });
  // An empty result from the formatter counts as a failure, since the list has names in it;
  // otherwise they would vanish from the page. The order given by the caller is kept.
  EXPECT_EQ(failing.browserList({LockedBrowser::firefox, LockedBrowser::chrome}),
            "Firefox, Chrome");
}

}  // namespace
}  // namespace MarvaneGuides
