/*
 * Checks how a board becomes asks and coverage, and how hidden asks come back. The helpers build a
 * board that gives no ask by itself, with browsers read and both protection and Safari on, so a
 * result can be traced to the part a test changes. Rows are written by hand instead of coming from
 * BrowsersBoard::make, which keeps the row rule out of the results. The later tests cover the ids,
 * the cycle of hiding, closing and reopening, and the JSON form.
 */
#include "agent/core/browsers/browser_asks.hpp"

#include <gtest/gtest.h>

namespace MarvaneBrowsers {
namespace {

using Board = BrowsersBoard;
using Mark = BoardMark;
using LK = Board::Line::Kind;
using AK = Board::Action::Kind;
using Head = SafariSteps::Head;
using Look = SafariSteps::Look;
using Coverage = BrowserAsks::Coverage;
using Facts = std::map<LockedBrowser, BrowserFacts>;

const SafariSteps kSafariOn{.head = Head::on, .mark = Mark::on};

// The edition stays direct by default, so browsersRead and the protection both have to be set
// here; left at their defaults, either would turn the coverage to checking.
Board readBoard(std::vector<Board::Row> rows, SafariSteps safari = kSafariOn) {
  Board board;
  board.browsersRead = true;
  board.protection = {Board::Protection::Kind::on};
  board.rows = std::move(rows);
  board.safari = safari;
  return board;
}

// BrowserAsks::make looks at the mark only to skip none and otherwise goes by the line, so
// needsLook serves as the default for most cases.
Board::Row row(LockedBrowser b, LK line, std::optional<Board::Action> primary = {},
               Mark mark = Mark::needsLook) {
  return {b, mark, {line}, primary, {}};
}

Facts running(std::initializer_list<LockedBrowser> browsers) {
  Facts facts;
  // Running is the one sign of use given; beats stay empty and copies unread.
  for (const auto b : browsers) facts[b] = {.installed = true, .running = true};
  return facts;
}

TEST(BrowserAsksMaking, RowsToAsks) {
  const auto chrome = LockedBrowser::chrome;
  // The row has no primary, so the expected addFromStore action can only come from the fallback in
  // rowAsk.
  const auto asks = BrowserAsks::make(readBoard({row(chrome, LK::addAndConnect, {}, Mark::setUp)}),
                                      running({chrome}), {});
  ASSERT_EQ(asks.asks.size(), 1u);
  EXPECT_EQ(asks.asks.front(), (BrowserAsks::Ask{{chrome},
                                                 BrowserAsks::Kind::needsMarvane,
                                                 Board::Action{AK::addFromStore, chrome},
                                                 Board::Line{LK::addAndConnect}}));
  EXPECT_EQ(asks.coverage, Coverage::notYet);

  struct Case {
    const char* name;
    Board::Row row;
    std::size_t asks;
    Coverage coverage;
  };
  const Board::Action connect{AK::connect, chrome};
  // Asks and coverage are checked together because no asks can go with each coverage: paused gives
  // notYet, connected gives covered and a checking row gives checking.
  const Case cases[] = {
      {"paused holds the coverage", row(chrome, LK::paused), 0, Coverage::notYet},
      {"store edition does nothing", row(chrome, LK::storeEdition, {}, Mark::on), 0,
       Coverage::covered},
      {"not connected without action", row(chrome, LK::notConnected), 0, Coverage::notYet},
      {"not connected with action", row(chrome, LK::notConnected, connect), 1, Coverage::notYet},
      {"switched off opens extensions", row(chrome, LK::switchedOff), 1, Coverage::notYet},
      {"connected", row(chrome, LK::connected, {}, Mark::on), 0, Coverage::covered},
      {"checking row", row(chrome, LK::checking, {}, Mark::checking), 0, Coverage::checking},
  };
  for (const auto& c : cases) {
    const auto made = BrowserAsks::make(readBoard({c.row}), running({chrome}), {});
    EXPECT_EQ(made.asks.size(), c.asks) << c.name;
    EXPECT_EQ(made.coverage, c.coverage) << c.name;
  }
  const auto off =
      BrowserAsks::make(readBoard({row(chrome, LK::switchedOff)}), running({chrome}), {});
  // The row was made without a button, so this action was built from its browser.
  EXPECT_EQ(off.asks.front().action,
            BrowserAsks::Action(Board::Action{AK::openExtensions, chrome}));
  EXPECT_EQ(off.asks.front().kind, BrowserAsks::Kind::needsLook);
}

TEST(BrowserAsksMaking, SignsOfUseHidesAndChecking) {
  const auto chrome = LockedBrowser::chrome;
  const auto firefox = LockedBrowser::firefox;
  const auto board =
      readBoard({row(chrome, LK::checking, {}, Mark::checking), row(firefox, LK::switchedOff)});
  // Firefox has its ask, yet Chrome's checking still decides the coverage.
  const auto both = BrowserAsks::make(board, running({chrome, firefox}), {});
  EXPECT_EQ(both.coverage, Coverage::checking);
  EXPECT_EQ(both.asks.size(), 1u);

  // Hiding removes Chrome's checking mark along with Firefox's ask, and with Safari on nothing is
  // left to hold back covered.
  EXPECT_EQ(BrowserAsks::make(board, running({chrome, firefox}), {"firefox", "chrome"}).coverage,
            Coverage::covered);

  // Installed but not running, without beats or readable copies, shows no use; with no facts at
  // all, rows make no asks either.
  Facts idle{{firefox, {.installed = true}}};
  EXPECT_TRUE(BrowserAsks::make(readBoard({row(firefox, LK::switchedOff)}), idle, {}).asks.empty());
  EXPECT_TRUE(
      BrowserAsks::make(readBoard({row(firefox, LK::switchedOff)}), std::nullopt, {}).asks.empty());
}

TEST(BrowserAsksMaking, SafariAsks) {
  const auto chrome = LockedBrowser::chrome;
  const auto rows = std::vector{row(chrome, LK::switchedOff)};
  // Chrome's row makes an ask too, so the order shows: the silent Safari is put first, and its
  // checkSettings look becomes safariSettings.
  const auto silent = BrowserAsks::make(
      readBoard(rows, {.head = Head::silent, .look = Look::checkSettings, .mark = Mark::needsLook}),
      running({chrome}), {});
  ASSERT_EQ(silent.asks.size(), 2u);
  EXPECT_EQ(silent.asks.front(),
            (BrowserAsks::Ask{BrowserAsks::Browser::safari(), BrowserAsks::Kind::needsLook,
                              BrowserAsks::SafariAction::safariSettings, std::nullopt}));

  // The partly head does not count as missing, so even a setUp mark gives needsLook, and this ask
  // goes behind Chrome's.
  const auto partly = BrowserAsks::make(
      readBoard(rows, {.head = Head::partly, .mark = Mark::setUp}), running({chrome}), {});
  EXPECT_EQ(partly.asks.back().action, BrowserAsks::Action(BrowserAsks::SafariAction::safariPage));
  EXPECT_EQ(partly.asks.back().kind, BrowserAsks::Kind::needsLook);

  // Missing facts silence the rows but not Safari, whose ask depends only on the board and the
  // hidden ids.
  const auto lost =
      BrowserAsks::make(readBoard({}, {.head = Head::lost, .mark = Mark::off}), std::nullopt, {});
  ASSERT_EQ(lost.asks.size(), 1u);
  EXPECT_EQ(lost.asks.back().kind, BrowserAsks::Kind::needsMarvane);
  EXPECT_EQ(lost.asks.back().id(), "safari");
  EXPECT_TRUE(BrowserAsks::make(readBoard({}, {.head = Head::lost, .mark = Mark::off}),
                                std::nullopt, {"safari"})
                  .asks.empty());
}

TEST(BrowserAsksMaking, CoverageAndProtection) {
  // The two results have separate causes: unread browsers give checking, while the removed profile
  // sets protectionLost even though no ask exists.
  Board removed = readBoard({});
  removed.browsersRead = false;
  removed.protection = {Board::Protection::Kind::removed};
  const auto asks = BrowserAsks::make(removed, std::nullopt, {});
  EXPECT_EQ(asks.coverage, Coverage::checking);
  EXPECT_TRUE(asks.protectionLost);

  // The browsers are just as unread here, but the store edition does not wait for them, so the
  // result is covered.
  Board store = readBoard({});
  store.edition = MacHealth::MacEdition::store;
  store.browsersRead = false;
  store.protection = {Board::Protection::Kind::notInEdition};
  EXPECT_EQ(BrowserAsks::make(store, std::nullopt, {}),
            (BrowserAsks{{}, Coverage::covered, false}));
  EXPECT_EQ(BrowserAsks::checking(), (BrowserAsks{{}, Coverage::checking, false}));
}

TEST(BrowserAsksBrowser, IdsAndNames) {
  EXPECT_EQ(BrowserAsks::Browser::fromID("safari"), BrowserAsks::Browser::safari());
  EXPECT_EQ(BrowserAsks::Browser::fromID("edge")->displayName(), "Edge");
  // Ids are case-sensitive, so the display name Edge is not accepted in place of edge.
  EXPECT_FALSE(BrowserAsks::Browser::fromID("Edge"));
  EXPECT_EQ(BrowserAsks::Browser{LockedBrowser::brave}.id(), "brave");
}

TEST(BrowserAskHiding, UntilClosedAndOpenedAgain) {
  BrowserAskHides hides;
  // The first update changes nothing, as Chrome is still running since it was hidden. The empty
  // set records it as closed, which counts as a change although the ask stays hidden, and its
  // return erases the entry.
  hides.hide("chrome", true);
  EXPECT_FALSE(hides.update({"chrome"}));
  EXPECT_TRUE(hides.update({}));
  EXPECT_EQ(hides.hidden.at("chrome"), true);
  EXPECT_TRUE(hides.update({"chrome"}));
  EXPECT_TRUE(hides.hidden.empty());

  // Hidden while closed, the entry starts at true, so seeing Edge run once is enough to show its
  // ask again.
  hides.hide("edge", false);
  EXPECT_EQ(hides.ids(), std::set<std::string>{"edge"});
  EXPECT_TRUE(hides.update({"edge"}));
  EXPECT_TRUE(hides.hidden.empty());
}

TEST(BrowserAskHiding, Coding) {
  const auto one =
      platform::json::decode<BrowserAskHides>(platform::toBytes(R"({"hidden":{"chrome":false}})"));
  ASSERT_TRUE(one);
  EXPECT_EQ(one->ids(), std::set<std::string>{"chrome"});
  // In turn a missing key, a number for the flag and an array for the map: each fails the decoding
  // instead of giving an empty record.
  for (const auto* bad : {"{}", R"({"hidden":{"chrome":1}})", R"({"hidden":[]})"}) {
    EXPECT_FALSE(platform::json::decode<BrowserAskHides>(platform::toBytes(bad))) << bad;
  }
  // Encoding has to give back the very text decoded above.
  EXPECT_EQ(platform::toString(platform::json::encode(*one)), R"({"hidden":{"chrome":false}})");
}

}  // namespace
}  // namespace MarvaneBrowsers
