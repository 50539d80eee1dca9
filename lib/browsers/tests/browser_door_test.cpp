#include "lib/browsers/browser_door.hpp"

#include <gtest/gtest.h>

namespace MacBrowsers {
namespace {

using BrowserDoor::Ask;
using BrowserDoor::State;
using platform::Date;

const Date kNow(1'800'000'000);

NativeMessage::Beat beatAt(double secondsBeforeNow) {
  NativeMessage::Beat beat;
  beat.browser = "chrome";
  beat.at = kNow.adding(-secondsBeforeNow);
  return beat;
}

NativeMessage::Beat beatWith(std::optional<std::string> state, std::optional<bool> siteAccess,
                             bool closed = false) {
  auto beat = beatAt(10);
  beat.state = std::move(state);
  beat.siteAccess = siteAccess;
  if (closed) beat.closedAt = kNow.adding(-5);
  return beat;
}

MarvaneCopy copy(std::optional<std::string> version, bool enabled = true,
                 MarvaneCopy::Source source = MarvaneCopy::Source::chromeWebStore,
                 bool paused = false) {
  return {"Default", source, std::move(version), enabled, paused};
}

BrowserDoor::Inputs required() { return {.requireMarvane = true, .adultOn = true}; }

struct DoorCase {
  const char* name;
  BrowserDoor::Inputs inputs;
  State expected;
};

TEST(BrowserDoorDecision, Table) {
  using Copies = std::vector<MarvaneCopy>;
  auto with = [](auto change) {
    auto in = required();
    change(in);
    return in;
  };
  const DoorCase cases[] = {
      {"kept out opens with nothing", with([](auto& in) { in.keptOut = true; }), State::open()},
      {"not required opens", with([](auto& in) { in.requireMarvane = false; }), State::open()},
      {"never heard, copies unreadable", with([](auto& in) { in.since = kNow; }),
       State::shut(Ask::add)},
      {"beat exactly 90 s old is fresh", with([](auto& in) { in.beats = {beatAt(90)}; }),
       State::open()},
      {"beat 90.001 s old is stale", with([](auto& in) { in.beats = {beatAt(90.001)}; }),
       State::shut(Ask::notAnswering)},
      {"beat 90 s ahead is fresh", with([](auto& in) { in.beats = {beatAt(-90)}; }), State::open()},
      {"beat further ahead is not", with([](auto& in) {
         in.beats = {beatAt(-90.001)};
         in.since = kNow.adding(-10);
       }),
       State::settling(kNow.adding(110))},
      {"stale, since 119 s ago settles", with([](auto& in) {
         in.beats = {beatAt(500)};
         in.since = kNow.adding(-119);
       }),
       State::settling(kNow.adding(1))},
      {"stale, since exactly 120 s ago", with([](auto& in) {
         in.beats = {beatAt(500)};
         in.since = kNow.adding(-120);
       }),
       State::shut(Ask::notAnswering)},
      {"stale, since in the future", with([](auto& in) {
         in.beats = {beatAt(500)};
         in.since = kNow.adding(1);
       }),
       State::shut(Ask::notAnswering)},
      {"stale, since now settles", with([](auto& in) {
         in.beats = {beatAt(500)};
         in.since = kNow;
       }),
       State::settling(kNow.adding(120))},
      {"fresh live beat with no copy at all", with([](auto& in) {
         in.beats = {beatWith("on", std::nullopt)};
         in.copies = Copies{};
       }),
       State::open()},
      {"closed fresh beat dropped: permission", with([](auto& in) {
         in.beats = {beatWith("on", std::nullopt, true)};
         in.copies = Copies{copy("1.3.0", false, MarvaneCopy::Source::chromeWebStore, true)};
       }),
       State::shut(Ask::allowPermission)},
      {"closed fresh beat dropped: switched off", with([](auto& in) {
         in.beats = {beatWith("on", std::nullopt, true)};
         in.copies = Copies{copy("1.3.0", false)};
       }),
       State::shut(Ask::switchedOff)},
      {"closed fresh beat kept with an enabled copy", with([](auto& in) {
         in.beats = {beatWith("on", std::nullopt, true)};
         in.copies = Copies{copy("1.3.0")};
       }),
       State::open()},
      {"adult blocker off opens fresh beats", with([](auto& in) {
         in.adultOn = false;
         in.beats = {beatWith("off", false)};
       }),
       State::open()},
      {"no live state", with([](auto& in) { in.beats = {beatWith("off", true)}; }),
       State::shut(Ask::switchedOff)},
      {"paused counts as live",
       with([](auto& in) { in.beats = {beatWith("paused", std::nullopt)}; }), State::open()},
      {"state words are exact", with([](auto& in) { in.beats = {beatWith("On", true)}; }),
       State::shut(Ask::switchedOff)},
      {"no site access", with([](auto& in) {
         in.beats = {beatWith("on", false), beatWith(std::nullopt, false)};
       }),
       State::shut(Ask::siteAccess)},
      {"one live beat with site access opens", with([](auto& in) {
         in.beats = {beatWith("on", false), beatWith("on", true)};
       }),
       State::open()},
      {"copies read, none", with([](auto& in) { in.copies = Copies{}; }), State::shut(Ask::add)},
      {"only an old enabled copy asks for an update",
       with([](auto& in) { in.copies = Copies{copy("1.1.9")}; }), State::shut(Ask::update)},
      {"old copy beside a disabled new one", with([](auto& in) {
         in.copies = Copies{copy("1.1.9"), copy("1.4.0", false)};
       }),
       State::shut(Ask::update)},
      {"1.2 connects, never heard", with([](auto& in) { in.copies = Copies{copy("1.2")}; }),
       State::shut(Ask::connect)},
      {"no version connects", with([](auto& in) { in.copies = Copies{copy(std::nullopt)}; }),
       State::shut(Ask::connect)},
      {"unreadable version connects", with([](auto& in) { in.copies = Copies{copy("1.x")}; }),
       State::shut(Ask::connect)},
      {"old development copy connects, heard before", with([](auto& in) {
         in.copies = Copies{copy("0.1", true, MarvaneCopy::Source::development)};
         in.beats = {beatAt(1000)};
       }),
       State::shut(Ask::notAnswering)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BrowserDoor::decide(c.inputs, kNow), c.expected) << c.name;
  }
}

TEST(BrowserDoorDecision, AskNamesAndShutness) {
  EXPECT_EQ(BrowserDoor::name(Ask::notAnswering), "notAnswering");
  EXPECT_EQ(BrowserDoor::name(Ask::allowPermission), "allowPermission");
  EXPECT_TRUE(State::shut(Ask::add).isShut());
  EXPECT_FALSE(State::settling(kNow).isShut());
  EXPECT_FALSE(State::open().isShut());
  EXPECT_EQ(State::shut(Ask::siteAccess).ask(), Ask::siteAccess);
  EXPECT_NE(State::settling(kNow), State::settling(kNow.adding(1)));
}

}  // namespace
}  // namespace MacBrowsers
