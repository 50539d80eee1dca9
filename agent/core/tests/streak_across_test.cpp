#include "agent/core/streak_across.hpp"

#include <gtest/gtest.h>

#include "platform/json/json.hpp"

namespace MarvaneCore {
namespace {

using namespace StreakAcross;

Device device(std::optional<std::string> platform, std::optional<std::string> os = std::nullopt,
              std::optional<std::string> name = std::nullopt) {
  return Device{.id = std::nullopt, .platform = platform, .name = name, .model = "m", .os = os};
}

TEST(StreakAcrossKind, FromPlatformOsAndName) {
  struct Case {
    Device device;
    Kind kind;
  };
  const Case cases[] = {
      {device("iOS"), Kind::phone},
      {device("ANDROID"), Kind::phone},
      {device("MacOS"), Kind::mac},
      {device("macos"), Kind::mac},
      {device("Brave"), Kind::browser},
      {device("windows"), Kind::windows},
      {device("linux"), Kind::other},
      {device(std::nullopt, "Android"), Kind::phone},
      {device(std::nullopt, std::nullopt, "FireFox"), Kind::browser},
      {device(std::nullopt, std::nullopt, "Pixel"), Kind::other},
      {device(std::nullopt), Kind::other},
      {device("linux", "ios"), Kind::phone},
      {device("chrome", "android"), Kind::browser},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kind(c.device), c.kind)
        << c.device.platform.value_or("-") << "/" << c.device.os.value_or("-");
  }
  EXPECT_EQ(browserName(device("edge")), "Edge");
  EXPECT_EQ(browserName(device("x", std::nullopt, "OPERA")), "Opera");
  EXPECT_EQ(browserName(device("x")), "Chrome");
}

TEST(StreakAcrossKeepers, OtherDevicesThatKeepOrGuard) {
  auto row = [](const char* id, bool self, bool keeps, std::optional<bool> guarding) {
    return Listed{Device{.id = id, .platform = {}, .name = {}, .model = {}, .os = {}}, self, keeps,
                  guarding};
  };
  const std::vector<Listed> rows = {
      row("me", false, true, true),         row("a", true, true, true),
      row("b", false, false, std::nullopt), row("c", false, false, true),
      row("d", false, true, false),         row("e", false, false, false)};
  const auto found = keepers(rows, "me");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].id, "c");
  EXPECT_EQ(found[1].id, "d");
}

TEST(StreakAcrossChange, WhatChangedWhileAway) {
  const Device other{.id = "x", .platform = "ios", .name = {}, .model = {}, .os = {}};
  const Device mine{.id = "me", .platform = "macos", .name = {}, .model = {}, .os = {}};
  const Previous slipByOther{"s1", 500, "slip", other};
  EXPECT_EQ(change(std::nullopt, "s2", slipByOther, "me"), std::nullopt);
  EXPECT_EQ(change("s1", "s1", slipByOther, "me"), std::nullopt);
  EXPECT_EQ(change("s1", std::nullopt, std::nullopt, "me"), (Change{Told::changed, {}, {}}));
  EXPECT_EQ(change("s0", "s2", slipByOther, "me"), (Change{Told::changed, {}, {}}));
  EXPECT_EQ(change("s1", "s2", slipByOther, "me"), (Change{Told::reset, other, 500}));
  EXPECT_EQ(change("s1", "s2", Previous{"s1", 9, "protection_off", std::nullopt}, "me"),
            (Change{Told::off, std::nullopt, 9}));
  EXPECT_EQ(change("s1", "s2", Previous{"s1", std::nullopt, "other", other}, "me"),
            (Change{Told::changed, other, std::nullopt}));
  EXPECT_EQ(change("s1", "s2", Previous{"s1", 1, "slip", mine}, "me"), std::nullopt);
}

TEST(StreakAcrossChange, AnEndingThatCameTooLate) {
  const Device other{.id = "x", .platform = {}, .name = {}, .model = {}, .os = {}};
  const Device mine{.id = "me", .platform = {}, .name = {}, .model = {}, .os = {}};
  EXPECT_EQ(alreadyChange("s1", Previous{"s1", 1, {}, mine}, "me"), std::nullopt);
  EXPECT_EQ(alreadyChange("s1", std::nullopt, "me"), (Change{Told::already, {}, {}}));
  EXPECT_EQ(alreadyChange("s1", Previous{"s1", 7, {}, other}, "me"),
            (Change{Told::already, other, 7}));
  EXPECT_EQ(alreadyChange("s0", Previous{"s1", 7, {}, other}, "me"),
            (Change{Told::already, {}, {}}));
  EXPECT_EQ(alreadyChange(std::nullopt, Previous{"s1", 7, {}, mine}, "me"),
            (Change{Told::already, {}, {}}));
}

TEST(StreakAcrossQueue, ResetsKeepTheNewestTwenty) {
  std::vector<Op> queue;
  for (int i = 0; i < 20; ++i) {
    queue.push_back(
        Op{.kind = "x", .streakId = {}, .at = i, .opId = std::to_string(i), .reason = {}});
  }
  const auto next = queueReset(queue, "s1", 99, "new");
  ASSERT_EQ(next.size(), 20u);
  EXPECT_EQ(next.front().opId, "1");
  EXPECT_EQ(next.back(), (Op{"reset", "s1", 99, "new", std::nullopt}));

  EXPECT_EQ(queueReset({}, "  ", 1, "a").back().streakId, std::nullopt);
  EXPECT_EQ(queueReset({}, "local-7", 1, "a").back().streakId, std::nullopt);
  EXPECT_EQ(queueReset({}, " s ", 1, "a").back().streakId, " s ");
  const auto twice = queueReset(queueReset({}, "s1", 1, "a"), "s1", 2, "b");
  EXPECT_EQ(twice[0].streakId, "s1");
  EXPECT_EQ(twice[1].streakId, std::nullopt);
}

TEST(StreakAcrossQueue, EndsAreNotTrimmed) {
  std::vector<Op> queue(20, Op{"x", {}, 0, "o", {}});
  const auto next = queueEnd(queue, "s1", 5, "end");
  ASSERT_EQ(next.size(), 21u);
  EXPECT_EQ(next.back(), (Op{"end", std::nullopt, 5, "end", "protection_off"}));
  EXPECT_EQ(queueEnd({}, "s1", 5, "e").back().streakId, "s1");
}

TEST(StreakAcrossEndTarget, FirstMatchWins) {
  EXPECT_EQ(endTarget("s1", "f", "d", "me", false), EndTarget{Named{"s1"}});
  EXPECT_EQ(endTarget("local-1", std::nullopt, "d", "me", true), EndTarget{Nothing{}});
  EXPECT_EQ(endTarget("local-1", "f", "d", "me", false), EndTarget{Unnamed{}});
  EXPECT_EQ(endTarget(std::nullopt, "f", "me", "me", true), EndTarget{Named{"f"}});
  EXPECT_EQ(endTarget(std::nullopt, "f", "other", "me", true), EndTarget{Nothing{}});
  EXPECT_EQ(endTarget(std::nullopt, "f", std::nullopt, "me", true), EndTarget{Nothing{}});
}

TEST(StreakAcrossCoding, KeysAndStrictWords) {
  namespace json = platform::json;
  EXPECT_EQ(json::dump(json::toJson(Op{"reset", {}, 5, "o1", {}})),
            R"({"at":5,"kind":"reset","opId":"o1"})");
  EXPECT_EQ(json::dump(json::toJson(Change{Told::off, std::nullopt, std::nullopt})),
            R"({"told":"off"})");
  auto decodeChange = [](const std::string& text) {
    return json::decode<Change>(platform::Bytes(text.begin(), text.end()));
  };
  EXPECT_EQ(decodeChange(R"({"told":"reset","device":{"id":null,"os":"ios"},"at":3})"),
            (Change{Told::reset,
                    Device{.id = {}, .platform = {}, .name = {}, .model = {}, .os = "ios"}, 3}));
  EXPECT_FALSE(decodeChange(R"({"told":"Reset"})"));
  EXPECT_FALSE(decodeChange(R"({"device":{}})"));
  const std::string badOp = R"({"kind":"end","opId":"o"})";
  EXPECT_FALSE(json::decode<Op>(platform::Bytes(badOp.begin(), badOp.end())));
}

}  // namespace
}  // namespace MarvaneCore
