/*
 * Checks how Board::make turns policy, lock-in read-back and browser facts into rows, a protection
 * card and an overall mark. The helpers build facts relative to one fixed moment, and rowFor
 * passes a single installed browser through make and hands back its row. The whole-board tests
 * call make with several browsers, or fill a Board by hand so that mark, needs and
 * needingAttention are tested apart from make.
 */
#include "agent/core/browsers/browsers_board.hpp"

#include <gtest/gtest.h>

namespace MarvaneBrowsers {
namespace {

using platform::Date;
using Board = BrowsersBoard;
using Mark = BoardMark;
using Line = Board::Line;
using LK = Line::Kind;
using AK = Board::Action::Kind;
using MacHealth::MacEdition;

// Beat ages count back from this fixed moment, so limits such as 90 against 91 seconds come out
// the same whenever the tests run.
const Date kBrowsersBoardNow(1'800'000'000);

// A negative age puts the beat after the fixed moment: beat(-100) lies 100 seconds ahead of it.
// Leaving the state out gives "on", while passing nullopt gives a beat with no state, which is a
// case of its own below. Site access and private windows keep the struct's defaults unless a test
// sets them.
NativeMessage::Beat beat(double age, std::optional<std::string> profile = std::nullopt,
                         std::optional<std::string> state = "on") {
  NativeMessage::Beat b;
  b.browser = "chrome";
  b.at = kBrowsersBoardNow.adding(-age);
  b.profile = std::move(profile);
  b.state = std::move(state);
  return b;
}

// The two flags at the end go by position. True then false makes a copy that counts as enabled;
// the paused copy further down has them the other way round and gets the allowPermission line.
MarvaneCopy enabledCopy(std::string profile, std::string version = "1.3.0") {
  return {std::move(profile), MarvaneCopy::Source::chromeWebStore, std::move(version), true, false};
}

LockInReadBack::Result installed() { return {{LockInReadBack::State::Kind::installed}, {}, 1}; }

// Sets installed itself, so the facts a test passes in can leave it out. The lock-in is always the
// installed one with no restart pending; tests that need another read-back call Board::make
// directly.
Board::Row rowFor(LockedBrowser browser, BrowserFacts facts, bool privateWindowsOff = false) {
  facts.installed = true;
  const auto board =
      Board::make({.policy = PolicyFacts{.privateWindowsOff = privateWindowsOff},
                   .lockIn = installed(),
                   .browsers = std::map<LockedBrowser, BrowserFacts>{{browser, facts}}},
                  kBrowsersBoardNow);
  // EXPECT_EQ records a failure and carries on, so the return below still has to handle an empty
  // vector, where front() would be undefined behaviour.
  EXPECT_EQ(board.rows.size(), 1u);
  return board.rows.empty() ? Board::Row{} : board.rows.front();
}

Board::Action act(AK kind, LockedBrowser b) { return {kind, b}; }

// These compare whole rows, with the fields by position: browser, mark, line and then two actions,
// where empty braces mean no action. A change to any one field fails the example.
TEST(BrowsersBoardRows, WorkedExamples) {
  // Chrome running, two fresh beats from two profiles, one enabled copy.
  auto a = beat(5, "default");
  auto b = beat(10, "work");
  for (auto* x : {&a, &b}) {
    x->siteAccess = true;
    x->incognitoAllowed = true;
  }
  // Two profiles sent beats but the count is 1, in step with the single enabled copy.
  // ConnectedProfileCount below has three beats and two copies and expects 2.
  EXPECT_EQ(
      rowFor(LockedBrowser::chrome,
             {.running = true, .beats = {a, b}, .copies = std::vector{enabledCopy("Default")}}),
      (Board::Row{LockedBrowser::chrome, Mark::on, Line::connected(1), {}, {}}));

  // Brave installed, not running, copies present and empty, no beats.
  EXPECT_EQ(rowFor(LockedBrowser::brave, {.copies = std::vector<MarvaneCopy>{}}),
            (Board::Row{LockedBrowser::brave,
                        Mark::setUp,
                        {LK::addAndConnect},
                        act(AK::addFromStore, LockedBrowser::brave),
                        act(AK::connect, LockedBrowser::brave)}));

  // Firefox running, last beat two minutes old, an enabled copy of 1.3.
  EXPECT_EQ(rowFor(LockedBrowser::firefox, {.running = true,
                                            .beats = {beat(120)},
                                            .copies = std::vector{enabledCopy("p", "1.3")}}),
            (Board::Row{LockedBrowser::firefox,
                        Mark::off,
                        {LK::quiet},
                        act(AK::connect, LockedBrowser::firefox),
                        act(AK::reopen, LockedBrowser::firefox)}));

  // Edge not running, copies unreadable, a day-old beat, no private windows.
  auto old = beat(86400);
  // Site access is granted so that it cannot be what decides the row, which leaves the refused
  // private windows as the thing to look at. The beat's age does not make this row quiet, because
  // Edge is not running; Firefox above is running and turns quiet after 120 seconds.
  old.siteAccess = true;
  old.incognitoAllowed = false;
  EXPECT_EQ(rowFor(LockedBrowser::edge, {.beats = {old}}),
            (Board::Row{LockedBrowser::edge, Mark::needsLook, {LK::privateWindows}, {}, {}}));
}

// Leaving copies out of a case stands for copies that could not be read, which differs from an
// empty vector, where the read worked and found none. The table compares just the kind of line, so
// marks and actions are left to the full rows after the loop.
TEST(BrowsersBoardRows, LinesFromBeatsAndCopies) {
  const auto c = LockedBrowser::chrome;
  struct Case {
    const char* name;
    BrowserFacts facts;
    LK line;
  };
  MarvaneCopy paused{"Default", MarvaneCopy::Source::chromeWebStore, "1.3.0", false, true};
  // Same profile as enabledCopy("Default") but from another store, so the first case shows that
  // two copies clash by profile even when their sources differ.
  MarvaneCopy edgeCopy{"Default", MarvaneCopy::Source::edgeAddOns, "1.3.0", true, false};
  // Several cases fix which fact wins. Ages 90 and 91 hold the quiet limit from both sides with
  // the browser running. One paused and one off beat give paused, so paused outranks off; a beat
  // without a state next to an off one gives connected. A beat from the future counts as no beat,
  // which leaves the enabled copy notConnected.
  const Case cases[] = {
      {"two enabled copies in one profile",
       {.beats = {beat(1)}, .copies = std::vector{enabledCopy("Default"), edgeCopy}},
       LK::twoCopies},
      {"future beat ignored",
       {.beats = {beat(-100)}, .copies = std::vector{enabledCopy("D")}},
       LK::notConnected},
      {"90 s old is not quiet", {.running = true, .beats = {beat(90)}}, LK::connected},
      {"91 s old is quiet", {.running = true, .beats = {beat(91)}}, LK::quiet},
      {"kept out", {.copies = std::vector<MarvaneCopy>{}, .keptOut = true}, LK::keptOut},
      {"waits for permission", {.copies = std::vector{paused}}, LK::allowPermission},
      {"only old copies", {.copies = std::vector{enabledCopy("D", "1.1.0")}}, LK::olderMarvane},
      {"all paused", {.beats = {beat(1, "a", "paused"), beat(2, "b", "paused")}}, LK::paused},
      {"paused and off", {.beats = {beat(1, "a", "paused"), beat(2, "b", "off")}}, LK::paused},
      {"all off", {.beats = {beat(1, "a", "off")}}, LK::switchedOff},
      {"state absent is live",
       {.beats = {beat(1, "a", std::nullopt), beat(2, "b", "off")}},
       LK::connected},
      {"no beats, no copies read", {}, LK::addAndConnect},
  };
  // The name goes into the failure message because the cases share one source line and could not
  // be told apart otherwise.
  for (const auto& k : cases) {
    EXPECT_EQ(rowFor(c, k.facts).line.kind, k.line) << k.name;
  }
  auto noSites = beat(1);
  // A fresh beat is not enough for the on mark: refused site access turns the row to needsLook and
  // offers connect as the first action.
  noSites.siteAccess = false;
  EXPECT_EQ(rowFor(c, {.beats = {noSites}}),
            (Board::Row{c, Mark::needsLook, {LK::siteAccess}, act(AK::connect, c), {}}));
  // Compares the whole line, since twoCopies also carries a store and a check of the kind alone
  // would let a wrong store pass.
  EXPECT_EQ(rowFor(LockedBrowser::brave,
                   {.beats = {beat(1)}, .copies = std::vector{enabledCopy("D"), enabledCopy("D")}})
                .line,
            Line::twoCopies(BrowserLinks::Store::chromeWebStore));
}

// The third beat names no profile. With enabled copies in a and b the count must stay at 2 and not
// rise to 3.
TEST(BrowsersBoardRows, ConnectedProfileCount) {
  const auto row =
      rowFor(LockedBrowser::chrome, {.beats = {beat(1, "a"), beat(2, "b"), beat(3)},
                                     .copies = std::vector{enabledCopy("a"), enabledCopy("b")}});
  EXPECT_EQ(row.line, Line::connected(2));
}

// Refused private windows put the Edge row above on needsLook. Here the policy turns private
// windows off and the read-back says Chrome has that applied, so the same refusal no longer
// matters and the row is plainly connected.
TEST(BrowsersBoardRows, PrivateWindowsHandledByTheLockIn) {
  auto b = beat(1);
  b.incognitoAllowed = false;
  LockInReadBack::Result lockIn = installed();
  lockIn.browsers[LockedBrowser::chrome] = {LockInReadBack::BrowserState::Kind::applied};
  BrowserFacts facts{.installed = true, .beats = {b}};
  const std::map<LockedBrowser, BrowserFacts> browsers{{LockedBrowser::chrome, facts}};
  const auto handled = Board::make(
      {.policy = PolicyFacts{.privateWindowsOff = true}, .lockIn = lockIn, .browsers = browsers},
      kBrowsersBoardNow);
  EXPECT_EQ(handled.rows.front().line, Line::connected(1));
  // The same facts with a restart pending: the unfinished restart takes the line over from
  // connected, and reopening becomes the first action.
  const auto restart = Board::make({.policy = PolicyFacts{.privateWindowsOff = true},
                                    .lockIn = lockIn,
                                    .needsRestart = {LockedBrowser::chrome},
                                    .browsers = browsers},
                                   kBrowsersBoardNow);
  EXPECT_EQ(restart.rows.front(), (Board::Row{LockedBrowser::chrome,
                                              Mark::setUp,
                                              {LK::reopenToFinish},
                                              act(AK::reopen, LockedBrowser::chrome),
                                              {}}));
}

// Gives every browser a beat one second old, then marks Edge as not installed, so boards built
// from this also show that an absent browser gets no row. The loop takes in new enumerators by
// itself; StoreEdition's count of 3 has to be looked at again when one is added.
std::map<LockedBrowser, BrowserFacts> allInstalled() {
  std::map<LockedBrowser, BrowserFacts> browsers;
  for (const auto b : platform::allCases<LockedBrowser>()) {
    browsers[b] = {.installed = true, .beats = {beat(1)}};
  }
  browsers[LockedBrowser::edge].installed = false;
  return browsers;
}

// The fresh beats and requireMarvane are there to be overruled: in the store edition the rows
// still say storeEdition, and the requirement does not reach the board.
TEST(BrowsersBoardWhole, StoreEdition) {
  const auto board = Board::make({.edition = MacEdition::store,
                                  .policy = PolicyFacts{.requireMarvane = true},
                                  .browsers = allInstalled(),
                                  .safari = {.head = SafariSteps::Head::on, .mark = Mark::on}},
                                 kBrowsersBoardNow);
  EXPECT_EQ(board.protection.kind, Board::Protection::Kind::notInEdition);
  // ASSERT rather than EXPECT, because the lines below index into rows and must not run when there
  // are fewer than three.
  ASSERT_EQ(board.rows.size(), 3u);
  EXPECT_EQ(board.rows[0].browser, LockedBrowser::chrome);
  EXPECT_EQ(board.rows[1].browser, LockedBrowser::brave);
  EXPECT_EQ(board.rows[2].browser, LockedBrowser::firefox);
  for (const auto& row : board.rows) {
    EXPECT_EQ(
        row,
        (Board::Row{
            row.browser, Mark::none, {LK::storeEdition}, act(AK::addFromStore, row.browser), {}}));
  }
  EXPECT_FALSE(board.requireMarvane);
  // The rows carry Mark::none, which does not pull the whole board down, so Safari's on decides.
  EXPECT_EQ(board.mark(), Mark::on);
}

// Without a lock-in result the rows stay on checking even though their beats are fresh, and the
// board's mark follows them.
TEST(BrowsersBoardWhole, NoReadBackYet) {
  const auto board = Board::make(
      {.browsers = allInstalled(), .safari = {.head = SafariSteps::Head::on, .mark = Mark::on}},
      kBrowsersBoardNow);
  EXPECT_EQ(board.protection.kind, Board::Protection::Kind::checking);
  for (const auto& row : board.rows) EXPECT_EQ(row.line.kind, LK::checking);
  EXPECT_EQ(board.mark(), Mark::checking);
  // A known loss outranks an unfinished check: Safari's off shows through although the rows are
  // still checking.
  const auto lostSafari = Board::make(
      {.browsers = allInstalled(), .safari = {.head = SafariSteps::Head::lost, .mark = Mark::off}},
      kBrowsersBoardNow);
  EXPECT_EQ(lostSafari.mark(), Mark::off);
}

TEST(BrowsersBoardWhole, ProtectionCard) {
  using K = LockInReadBack::State::Kind;
  using P = Board::Protection::Kind;
  // The policy is optional on purpose. Nullopt means no policy is known, while PolicyFacts{} is a
  // known policy that does not ask for the lock-in, and the card can differ between the two.
  const auto card = [](LockInReadBack::State state, std::optional<PolicyFacts> policy) {
    return Board::make({.policy = policy, .lockIn = LockInReadBack::Result{state, {}, {}}},
                       kBrowsersBoardNow)
        .protection;
  };
  // A missing lock-in reads two ways: when the policy asks for it, it was removed and can be put
  // back; when the policy does not, it has yet to be set up.
  const auto removed = card({K::missing}, PolicyFacts{.lockIn = true});
  EXPECT_EQ(removed.kind, P::removed);
  EXPECT_EQ(removed.mark(), Mark::off);
  EXPECT_EQ(removed.action(), Board::CardAction::putBack);
  EXPECT_TRUE(removed.needsAdministrator());
  EXPECT_EQ(card({K::missing}, PolicyFacts{}).kind, P::setUp);
  // For otherChoice the flag in the read-back picks the card: false gives privateWindowsStillOpen,
  // true gives privateWindowsStillOff.
  const auto open = card({.kind = K::otherChoice, .privateWindowsOff = false}, PolicyFacts{});
  EXPECT_EQ(open.kind, P::privateWindowsStillOpen);
  EXPECT_EQ(open.action(), Board::CardAction::installUpdate);
  EXPECT_EQ(card({.kind = K::otherChoice, .privateWindowsOff = true}, PolicyFacts{}).kind,
            P::privateWindowsStillOff);
  // With no policy there is no choice to differ from, so the same read-back counts as on and its
  // private-windows flag is carried into the card.
  EXPECT_EQ(card({.kind = K::otherChoice, .privateWindowsOff = true}, std::nullopt),
            (Board::Protection{P::on, true}));
  EXPECT_EQ(card({K::installed}, PolicyFacts{.privateWindowsOff = true}),
            (Board::Protection{P::on, true}));
  EXPECT_EQ(card({K::outdated}, std::nullopt).kind, P::updateReady);
  EXPECT_EQ(card({K::partial}, std::nullopt).mark(), Mark::off);
  EXPECT_FALSE(card({K::installed}, std::nullopt).needsAdministrator());
}

// Fills the board by hand, so these checks cover how the mark and the lists follow from the
// fields, whatever make would have produced.
TEST(BrowsersBoardWhole, NeedsMarkAndNames) {
  Board board;
  board.browsersRead = true;
  board.protection = {Board::Protection::Kind::on};
  board.safari = {.head = SafariSteps::Head::partly, .mark = Mark::setUp};
  const Board::Row quiet{LockedBrowser::chrome, Mark::off, {LK::quiet}, {}, {}};
  const Board::Row sites{LockedBrowser::firefox, Mark::needsLook, {LK::siteAccess}, {}, {}};
  // The rows go in with the milder one first, and needs() must return off, then needsLook, then
  // Safari's setUp. The order therefore comes from the marks and not from the position in rows.
  board.rows = {sites, quiet};
  EXPECT_EQ(board.needs(), (std::vector<Board::Need>{{quiet}, {sites}, {board.safari}}));
  EXPECT_EQ(board.mark(), Mark::off);

  // One row still checking outranks Safari's setUp; once the rows are cleared, setUp is what
  // remains.
  board.rows = {Board::Row{LockedBrowser::chrome, Mark::checking, {LK::checking}, {}, {}}};
  EXPECT_EQ(board.mark(), Mark::checking);
  board.rows.clear();
  EXPECT_EQ(board.mark(), Mark::setUp);

  // Safari comes first in the names although Chrome's off is the graver mark, so this list is
  // ordered differently from needs().
  board.safari = {.head = SafariSteps::Head::partly, .mark = Mark::needsLook};
  board.rows = {Board::Row{LockedBrowser::chrome, Mark::off, {LK::quiet}, {}, {}}};
  EXPECT_EQ(board.needingAttention(), (std::vector<std::string>{"Safari", "Chrome"}));

  board.safari = {.head = SafariSteps::Head::on, .mark = Mark::on};
  board.rows.clear();
  EXPECT_EQ(board.mark(), Mark::on);
  // Unread browsers hold back an on mark: nothing else changed since the check before, yet the
  // board returns to checking.
  board.browsersRead = false;
  EXPECT_EQ(board.mark(), Mark::checking);
}

// The adult block decides whether this is known at all. With it off the answer is unknown even if
// otherBrowsersOff is set; with it on, otherBrowsersOff makes the difference between torOnly and
// closed.
TEST(BrowsersBoardWhole, OtherBrowsersAndPolicy) {
  using O = Board::OtherBrowsers;
  EXPECT_EQ(Board::make({}, kBrowsersBoardNow).otherBrowsers, O::unknown);
  EXPECT_EQ(Board::make({.policy = PolicyFacts{.adultOn = false, .otherBrowsersOff = true}},
                        kBrowsersBoardNow)
                .otherBrowsers,
            O::unknown);
  EXPECT_EQ(Board::make({.policy = PolicyFacts{.adultOn = true}}, kBrowsersBoardNow).otherBrowsers,
            O::torOnly);
  const auto closed = Board::make(
      {.policy = PolicyFacts{.requireMarvane = true, .adultOn = true, .otherBrowsersOff = true}},
      kBrowsersBoardNow);
  EXPECT_EQ(closed.otherBrowsers, O::closed);
  EXPECT_EQ(closed.requireMarvane, true);
  EXPECT_FALSE(Board::make({}, kBrowsersBoardNow).requireMarvane);

  // Two fields are set here but three are expected true: privateWindowsOff has to come from the
  // policy's own defaults or follow from those two.
  MacPolicy::PolicyDocument policy;
  policy.browsers.lockIn = true;
  policy.blocker.adult = true;
  EXPECT_EQ(PolicyFacts::from(policy),
            (PolicyFacts{.lockIn = true, .privateWindowsOff = true, .adultOn = true}));
}

}  // namespace
}  // namespace MarvaneBrowsers
