#include "agent/core/store_links_view.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "agent/core/app_language.hpp"
#include "agent/core/store_links_words.hpp"
#include "agent/core/tests/core_fixture.hpp"

namespace MarvaneCore {
namespace {

using namespace StoreLinksView;
using platform::Date;

const StoreList kDirect = StoreLinksLogic().floor(StoreClient::macosDirect);

std::vector<std::string> rowIds(const Section& section) {
  std::vector<std::string> out;
  for (const auto& row : section.rows) out.push_back(row.platform.key + (row.link ? "+link" : ""));
  return out;
}

TEST(StoreLinksSections, BuiltInDirectListOnAMac) {
  const auto found = sections(kDirect, "mac", {});
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].family, StoreFamily::phone);
  EXPECT_EQ(rowIds(found[0]), (std::vector<std::string>{"android+link", "ios"}));
  EXPECT_EQ(rowIds(found[1]), (std::vector<std::string>{"mac", "windows"}));
  EXPECT_EQ(found[1].rows[0].mark, Mark::thisDevice);
  EXPECT_EQ(rowIds(found[2]),
            (std::vector<std::string>{"chrome+link", "edge+link", "firefox+link", "opera"}));
  EXPECT_EQ(found[1].rows[0].id(), "mac|");
  EXPECT_EQ(found[2].rows[1].id(), "edge|" + kDirect.platforms[5].links[0].url);
}

TEST(StoreLinksSections, SignedInMarksOnlyLiveRowsOfOtherDevices) {
  const auto found = sections(kDirect, "mac", {"brave", "macos", "opera"});
  EXPECT_EQ(found[2].rows[0].mark, Mark::signedIn);    // chrome serves brave
  EXPECT_EQ(found[2].rows[1].mark, Mark::none);        // edge
  EXPECT_EQ(found[2].rows[3].mark, Mark::none);        // opera is coming
  EXPECT_EQ(found[1].rows[0].mark, Mark::thisDevice);  // mac, even though macos is signed in
}

TEST(StoreLinksSections, OneRowPerLinkAndEmptyLists) {
  StoreList list = kDirect;
  list.platforms[5].links.push_back(
      StoreLink{"edge_addons", "https://microsoftedge.microsoft.com/2",
                "https://microsoftedge.microsoft.com/2", "https://microsoftedge.microsoft.com/2"});
  const auto found = sections(list, "mac", {"edge"});
  ASSERT_EQ(found[2].rows.size(), 5u);
  EXPECT_EQ(found[2].rows[1].mark, Mark::signedIn);
  EXPECT_EQ(found[2].rows[2].mark, Mark::signedIn);
  EXPECT_NE(found[2].rows[1].id(), found[2].rows[2].id());

  const StoreList empty{
      .version = "1", .shareURL = "", .shareAllURL = "", .platforms = {}, .fromServer = true};
  EXPECT_TRUE(sections(empty, "mac", {}).empty());
  EXPECT_EQ(readyCount(empty), (ReadyCount{0, 0}));
  EXPECT_FALSE(canShareAll(empty));
  EXPECT_FALSE(canShareAll(std::nullopt));
  EXPECT_FALSE(shareAllText(
      empty, "i", [](auto&, auto&) { return ""; }, [](auto&) { return ""; }));
  EXPECT_EQ(readyCount(kDirect), (ReadyCount{5, 8}));
}

TEST(StoreLinksFresh, FirstLiveMapAndFreshWindow) {
  const Date now(1'800'000'000);
  const FirstLive first = noteLive(std::nullopt, kDirect, now);
  EXPECT_EQ(first.size(), 5u);
  EXPECT_EQ(first.at("chrome"), Date::distantPast());
  EXPECT_EQ(noteLive(first, kDirect, now), first);

  StoreList later = kDirect;
  later.platforms[3].status = StoreStatus::live;  // windows
  later.platforms[3].links = kDirect.platforms[2].links;
  const FirstLive next = noteLive(first, later, now);
  EXPECT_EQ(next.at("windows"), now);
  EXPECT_EQ(next.at("chrome"), Date::distantPast());

  struct Case {
    double seenAgo;
    bool isFresh;
  };
  for (const Case c : {Case{604800, false}, Case{604799, true}, Case{0, true}, Case{-1, false}}) {
    FirstLive map = next;
    map["windows"] = now.adding(-c.seenAgo);
    EXPECT_EQ(fresh(map, later, "mac", now),
              c.isFresh ? std::vector<std::string>{"windows"} : std::vector<std::string>{})
        << c.seenAgo;
  }
  FirstLive mine = next;
  mine["mac"] = now;
  EXPECT_TRUE(fresh(mine, kDirect, "mac", now).empty());
}

TEST(StoreLinksFresh, NewLabel) {
  EXPECT_EQ(newLabel(kDirect, {}), std::nullopt);
  EXPECT_EQ(newLabel(kDirect, {"nope"}), std::nullopt);
  EXPECT_EQ(newLabel(kDirect, {"android"}), "Android");
  EXPECT_EQ(newLabel(kDirect, {"android", "windows"}), "Android, Windows");
  EXPECT_EQ(newLabel(kDirect, {"android", "windows", "ghost", "opera"}), "Android, Windows +1");
}

TEST(StoreLinksNames, CompanionBrowserAndStoreNames) {
  EXPECT_EQ(alsoFor(kDirect.platforms[4], kDirect), "Brave");
  for (std::size_t i = 0; i < kDirect.platforms.size(); ++i) {
    if (i != 4) {
      EXPECT_EQ(alsoFor(kDirect.platforms[i], kDirect), std::nullopt) << i;
    }
  }
  EXPECT_EQ(storeName("edge_addons"), "Edge Add-ons");
  EXPECT_EQ(storeName("opera_addons"), "Opera add-ons");
  EXPECT_EQ(storeName("direct"), std::nullopt);
  EXPECT_EQ(storeName("Google_Play"), std::nullopt);
}

class StoreLinksWordsTest : public ::testing::Test {
 protected:
  StoreLinksWordsTest() {
    std::filesystem::create_directories(home.root.path() / "R/en.lproj");
    std::filesystem::copy_file(testing::shippedResources() / "en.lproj/Localizable.json",
                               home.root.path() / "R/en.lproj/Localizable.json");
    std::filesystem::create_directories(home.root.path() / "R/de.lproj");
    std::ofstream(home.root.path() / "R/de.lproj/Localizable.json")
        << R"({"%lld of %lld ready":"%1$lld von %2$lld bereit","more coming":"weitere folgen"})";
  }
  testing::TemporaryHome home;
  AppLanguage language{{.resources = home.root.path() / "R", .preferredLocalizations = {"en"}}};
};

TEST_F(StoreLinksWordsTest, ShareAllMessageInEnglish) {
  const auto message = StoreLinksWords::shareAllMessage(kDirect, language);
  ASSERT_TRUE(message);
  std::string expected =
      "Hey! I\u2019m using this app to stay focused. Get it on any of your devices:\n\n";
  for (const std::size_t i : {0, 2, 4, 5, 6}) {
    const auto& p = kDirect.platforms[i];
    expected += p.name + ": " + p.links[0].shareHref + (i == 6 ? "" : "\n");
  }
  expected += "\n\nEverything in one place: " + kDirect.shareAllURL;
  EXPECT_EQ(*message, expected);

  StoreList noLinks = kDirect;
  for (auto& p : noLinks.platforms) p.links.clear();
  EXPECT_FALSE(StoreLinksWords::shareAllMessage(noLinks, language));
}

TEST_F(StoreLinksWordsTest, ReadyLineFollowsTheLanguage) {
  EXPECT_EQ(StoreLinksWords::readyLine(4, 7, true, language), "4 of 7 ready \u00B7 more coming");
  EXPECT_EQ(StoreLinksWords::readyLine(4, 7, false, language), "4 of 7 ready");
  EXPECT_EQ(StoreLinksWords::readyLine(7, 7, true, language), "Ready on every device");
  EXPECT_EQ(StoreLinksWords::readyLine(0, 0, true, language), "Ready on every device");
  EXPECT_EQ(StoreLinksWords::readyLine(kDirect, false, language), "5 of 8 ready");
  language.pin("de");
  EXPECT_EQ(StoreLinksWords::readyLine(4, 7, true, language),
            "4 von 7 bereit \u00B7 weitere folgen");
  EXPECT_EQ(StoreLinksWords::readyLine(7, 7, true, language), "Ready on every device");
}

}  // namespace
}  // namespace MarvaneCore
