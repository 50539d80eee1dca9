// The navigation model: places and their numbers, the page stacks with what going back and
// forward brings, the pruning of personal pages, and the single-key JSON form of pages,
// protect pages and picks.

#include "agent/core/mac_page.hpp"

#include <gtest/gtest.h>

#include "agent/core/single_key.hpp"
#include "platform/json/json.hpp"

namespace MarvaneCore {
namespace {

namespace json = platform::json;
using Pages = std::vector<MacPage>;

template <class T>
std::optional<T> decoded(std::string_view text) {
  return json::decode<T>(
      platform::ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}
template <class T>
std::string encoded(const T& value) {
  return json::dump(json::toJson(value));
}
template <class T>
std::string failure(std::string_view text) {
  try {
    json::decodeOrThrow<T>(
        platform::ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  } catch (const json::DecodeError& e) {
    return e.what();
  }
  return "decoded";
}

TEST(MacPlaceTest, NumbersAndSymbols) {
  EXPECT_EQ(MacPlaces::shortcutNumber(MacPlace::today), 1);
  EXPECT_EQ(MacPlaces::shortcutNumber(MacPlace::challenges), 5);
  EXPECT_EQ(MacPlaces::shortcutNumber(MacPlace::partner), 7);
  EXPECT_EQ(MacPlaces::shortcutNumber(MacPlace::settings), 0);
  for (int n : {0, 8, -1, 100}) EXPECT_FALSE(MacPlaces::fromShortcutNumber(n)) << n;
  for (MacPlace p : platform::allCases<MacPlace>()) {
    if (p != MacPlace::settings) {
      EXPECT_EQ(MacPlaces::fromShortcutNumber(MacPlaces::shortcutNumber(p)), p);
    }
  }
  EXPECT_EQ(MacPlaces::systemImage(MacPlace::settings), "gearshape");
  EXPECT_EQ(encoded(MacPlace::slipTracker), "\"slipTracker\"");
  EXPECT_FALSE(decoded<MacPlace>("\"Today\""));
}

TEST(MacPageTest, PlacesAndKinds) {
  EXPECT_EQ(MacPage::of(MacPage::Kind::garden).place(), MacPlace::journey);
  EXPECT_EQ(MacPage::thread("t").place(), MacPlace::community);
  EXPECT_EQ(MacPage::safari().place(), MacPlace::protect);
  EXPECT_EQ(MacPage::of(MacPage::Kind::challengeResults).place(), MacPlace::challenges);
  EXPECT_TRUE(MacPage::people(false).isPersonal());
  EXPECT_TRUE(MacPage::of(MacPage::Kind::threadsMine).isPersonal());
  EXPECT_FALSE(MacPage::learn().isPersonal());
  EXPECT_TRUE(MacPage::lesson("x").isSingleItem());
  EXPECT_FALSE(MacPage::course("x").isSingleItem());
  EXPECT_NE(MacPage::people(false), MacPage::people(true));
}

TEST(MacNavigationTest, GoingToAPageOnTheStackCutsAboveItAndKeepsThemAhead) {
  MacNavigation nav(MacPlace::today);
  nav.setCurrentStack({MacPage::learn(), MacPage::course("A"), MacPage::lesson("B")});
  nav.go(MacPage::learn());
  EXPECT_EQ(nav.currentStack(), Pages{MacPage::learn()});
  EXPECT_EQ(nav.currentAhead(), (Pages{MacPage::course("A"), MacPage::lesson("B")}));
  EXPECT_TRUE(nav.forward());
  EXPECT_EQ(nav.topPage(), MacPage::course("A"));
  // Going to the top page changes nothing.
  const auto before = nav;
  nav.go(MacPage::course("A"));
  EXPECT_EQ(nav, before);
}

TEST(MacNavigationTest, APageNotOnTheStackClearsWhatIsAhead) {
  MacNavigation nav(MacPlace::today);
  nav.setCurrentStack({MacPage::learn(), MacPage::course("A")});
  ASSERT_TRUE(nav.back());
  ASSERT_EQ(nav.currentAhead(), Pages{MacPage::course("A")});
  nav.go(MacPage::course("A"));  // the first page ahead, pushed anew
  EXPECT_EQ(nav.currentStack(), (Pages{MacPage::learn(), MacPage::course("A")}));
  EXPECT_TRUE(nav.currentAhead().empty());
  // Into another place: that place becomes current.
  nav.go(MacPage::browsers(), MacPlace::community);
  EXPECT_EQ(nav.place, MacPlace::community);
  EXPECT_EQ(nav.currentStack(), Pages{MacPage::browsers()});
}

TEST(MacNavigationTest, BackAndForward) {
  MacNavigation nav(MacPlace::today);
  EXPECT_FALSE(nav.back());
  EXPECT_FALSE(nav.forward());
  nav.setCurrentStack({MacPage::learn(), MacPage::course("A")});
  EXPECT_TRUE(nav.back());
  EXPECT_TRUE(nav.back());
  EXPECT_TRUE(nav.currentStack().empty());
  EXPECT_EQ(nav.currentAhead(), (Pages{MacPage::learn(), MacPage::course("A")}));
  EXPECT_FALSE(nav.canGoBack());
  EXPECT_TRUE(nav.canGoForward());
}

TEST(MacNavigationTest, SelectingKeepsStacksAndSelectingAgainPopsToRoot) {
  MacNavigation nav(MacPlace::today);
  nav.setCurrentStack({MacPage::learn(), MacPage::course("A")});
  nav.show(MacPage::of(MacPage::Kind::garden));
  EXPECT_EQ(nav.place, MacPlace::journey);
  nav.select(MacPlace::today);
  EXPECT_EQ(nav.currentStack(), (Pages{MacPage::learn(), MacPage::course("A")}));
  nav.ahead[MacPlace::today] = {MacPage::of(MacPage::Kind::inbox)};
  nav.select(MacPlace::today);
  EXPECT_TRUE(nav.currentStack().empty());
  EXPECT_EQ(nav.currentAhead(),
            (Pages{MacPage::learn(), MacPage::course("A"), MacPage::of(MacPage::Kind::inbox)}));
  EXPECT_EQ(nav.stacks.at(MacPlace::journey), Pages{MacPage::of(MacPage::Kind::garden)});
}

TEST(MacNavigationTest, OpenReplacesThePagesOwnPlaceOnly) {
  MacNavigation nav(MacPlace::today);
  nav.setCurrentStack({MacPage::learn()});
  nav.open(MacPage::thread("T"));
  EXPECT_EQ(nav.place, MacPlace::community);
  EXPECT_EQ(nav.currentStack(), Pages{MacPage::thread("T")});
  EXPECT_TRUE(nav.currentAhead().empty());
  EXPECT_EQ(nav.stacks.at(MacPlace::today), Pages{MacPage::learn()});
}

TEST(MacNavigationTest, SettingTheStack) {
  MacNavigation nav(MacPlace::today);
  nav.setCurrentStack({MacPage::learn(), MacPage::course("A")});
  nav.setCurrentStack({MacPage::learn()});
  EXPECT_EQ(nav.currentAhead(), Pages{MacPage::course("A")});
  nav.setCurrentStack({MacPage::learn(), MacPage::of(MacPage::Kind::badges)});
  EXPECT_TRUE(nav.currentAhead().empty());
  nav.setStack({}, MacPlace::journey);  // not current: nothing
  EXPECT_EQ(nav.currentStack().size(), 2u);
  EXPECT_FALSE(nav.stacks.count(MacPlace::journey));
}

TEST(MacNavigationTest, PruningPersonalPages) {
  MacNavigation nav(MacPlace::today);
  nav.stacks[MacPlace::today] = {MacPage::learn(), MacPage::people(true),
                                 MacPage::of(MacPage::Kind::badges)};
  nav.ahead[MacPlace::community] = {MacPage::of(MacPage::Kind::threadsMine), MacPage::thread("x")};
  auto kept = nav;
  kept.prunePersonalPages(true);
  EXPECT_EQ(kept, nav);
  nav.prunePersonalPages(false);
  EXPECT_EQ(nav.stacks.at(MacPlace::today), Pages{MacPage::learn()});
  EXPECT_EQ(nav.ahead.at(MacPlace::community), Pages{MacPage::thread("x")});
  EXPECT_EQ(nav.ahead.size(), platform::allCases<MacPlace>().size());
}

TEST(MacPageCodingTest, SingleKeyForms) {
  struct Case {
    MacPage page;
    std::string_view text;
  } cases[] = {
      {MacPage::safari(), R"({"safari":{}})"},
      {MacPage::course("c1"), R"({"course":{"_0":"c1"}})"},
      {MacPage::people(true), R"({"people":{"following":true}})"},
      {MacPage::protect(MacProtectPage::of(MacProtectPage::Kind::sitesKeywords)),
       R"({"protect":{"_0":{"sitesKeywords":{}}}})"},
      {MacPage::protect(MacProtectPage::apps()), R"({"protect":{"_0":{"apps":{}}}})"},
      {MacPage::protect(MacProtectPage::apps(MacAppsPick::site("s.com"))),
       R"({"protect":{"_0":{"apps":{"_0":{"site":{"_0":"s.com"}}}}}})"},
      {MacPage::protect(MacProtectPage::workaround(MacWorkaround::vpnApps)),
       R"({"protect":{"_0":{"workaround":{"_0":"vpnApps"}}}})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(encoded(c.page), c.text);
    EXPECT_EQ(decoded<MacPage>(c.text), c.page) << c.text;
  }
}

TEST(MacPageCodingTest, WhatDecodesAndWhatFails) {
  EXPECT_EQ(decoded<MacPage>(R"({"learn":{},"other":1})"), MacPage::learn());
  EXPECT_EQ(decoded<MacPage>(R"({"learn":{"x":1}})"), MacPage::learn());
  EXPECT_EQ(decoded<MacProtectPage>(R"({"apps":{"_0":null}})"), MacProtectPage::apps());
  const std::string invalid(kInvalidKeys);
  EXPECT_EQ(failure<MacPage>(R"({"learn":{},"shop":{}})"), invalid);
  EXPECT_EQ(failure<MacPage>(R"({"nothing":{}})"), invalid);
  EXPECT_EQ(failure<MacAppsPick>(R"({"app":{"_0":"a"},"site":{"_0":"b"}})"), invalid);
  for (std::string_view bad :
       {R"({"course":{}})", R"({"people":{}})", R"({"learn":1})",
        R"({"protect":{"_0":{"workaround":{"_0":"VPNApps"}}}})",
        R"({"protect":{"_0":{"workaround":{}}}})", R"({"protect":{}})", R"([])"})
    EXPECT_FALSE(decoded<MacPage>(bad)) << bad;
  EXPECT_NE(MacProtectPage::apps(MacAppsPick::app("x")),
            MacProtectPage::apps(MacAppsPick::site("x")));
  EXPECT_EQ(platform::allCases<MacWorkaround>()[0], MacWorkaround::otherBrowsers);
  EXPECT_EQ(platform::allCases<MacWorkaround>()[1], MacWorkaround::vpnApps);
}

TEST(MacPageCodingTest, NavigationMapsAlternatePlacesAndPages) {
  MacNavigation nav(MacPlace::community);
  nav.stacks[MacPlace::today] = {MacPage::learn()};
  const std::string text = encoded(nav);
  EXPECT_EQ(text, R"({"ahead":[],"place":"community","stacks":["today",[{"learn":{}}]]})");
  EXPECT_EQ(decoded<MacNavigation>(text), nav);
  EXPECT_FALSE(decoded<MacNavigation>(R"({"place":"today","stacks":["today",[],"x"],"ahead":[]})"));
  EXPECT_FALSE(decoded<MacNavigation>(R"({"place":"today","stacks":["nowhere",[]],"ahead":[]})"));
  EXPECT_FALSE(decoded<MacNavigation>(R"({"place":"today","stacks":[]})"));
}

TEST(MacWindowMetricsTest, Constants) {
  EXPECT_EQ(MacWindowMetrics::defaultWidth, 1100);
  EXPECT_EQ(MacWindowMetrics::sidebarIdeal, 220);
  EXPECT_LT(MacWindowMetrics::minimumWidth, MacWindowMetrics::defaultWidth);
  EXPECT_GT(MacWindowMetrics::sidebarIdeal, MacWindowMetrics::sidebarMinimum);
  EXPECT_LT(MacWindowMetrics::sidebarIdeal, MacWindowMetrics::sidebarMaximum);
}

}  // namespace
}  // namespace MarvaneCore
