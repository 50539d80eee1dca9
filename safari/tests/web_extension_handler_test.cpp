/*
 * Drives the handler through a fixture that stands in for its surroundings: begin() hands it a
 * message, service.answer() supplies the policy reply, and work.runUntilIdle() runs the queued
 * answers. Because recording happens inside begin() and answering only on the work queue, the
 * tests can look at the status file and the notifications between the two. The first group covers
 * policies, usage records and overlapping requests; the second builds its own fixtures to compare
 * status file names and starting contents.
 */
#include "safari/web_extension_handler.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "lib/browsers/safari_status.hpp"
#include "platform/fs/folders.hpp"
#include "safari/tests/handler_fixture.hpp"

namespace safari {
namespace {

namespace json = platform::json;
using MacBrowsers::SafariStatus;

constexpr const char* kReport = "in.corvella.marvane.mac.safari-report";
constexpr const char* kUsage = "in.corvella.marvane.mac.browser-usage";

// Adult blocking on, one keyword, and a daily limit for example.com.
constexpr const char* kPolicy =
    R"({"schema":"policy/v1","version":4,"blocker":{"adult":true},"lists":{"keywords":["w"]},)"
    R"("sites":[{"host":"example.com","kind":"limit","limitMinutes":30,"windows":[]}]})";
constexpr const char* kOtherPolicy =
    R"({"schema":"policy/v1","version":5,"blocker":{"adult":false}})";

class WebExtensionHandlerTest : public ::testing::Test, public testing::HandlerFixture {
 protected:
  // Reads the file anew at each call. Contents that do not decode come back as a default
  // SafariStatus, so a broken file shows up as missing values.
  SafariStatus status() const {
    return json::decode<SafariStatus>(
               platform::toBytes(testing::readText(*handler.statusFile().path())))
        .value_or(SafariStatus{});
  }
  std::vector<std::string> usageFiles() const {
    const auto usage = folder() / "usage";
    return std::filesystem::exists(usage) ? platform::fs::listFolder(usage).value()
                                          : std::vector<std::string>{};
  }
};

TEST_F(WebExtensionHandlerTest, RecordsAtOnceThenAnswersFromTheServicesPolicy) {
  begin(R"({"type":"catch","reason":"adult_url","id":"c1"})", "Work");
  // Before the service answers: the status is on disk and announced, no reply yet.
  EXPECT_EQ(status().catchIDs, std::vector<std::string>{"c1"});
  EXPECT_EQ(status().extensionID, "in.corvella.marvane.mac.safari");
  EXPECT_TRUE(status().profiles.contains("Work"));
  EXPECT_EQ(notifier.posted(), std::vector<std::string>{kReport});
  // One ask, with the handler's kServiceTimeout of 2 seconds. Running the queue next gives no
  // reply, as the answer is posted only when the service calls back.
  EXPECT_EQ(service.timeouts, std::vector<double>{2});
  work.runUntilIdle();
  EXPECT_TRUE(replies.empty());

  service.answer(kPolicy);
  work.runUntilIdle();
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].at("on"), true);
  EXPECT_EQ(replies[0].at("words"), json::parse(R"(["w"])"));
  EXPECT_TRUE(replies[0].contains("siteRules"));
  EXPECT_FALSE(replies[0].contains("today")) << "no sites-today.json";
  EXPECT_TRUE(
      std::filesystem::exists(folder() / "safari-status.in.corvella.marvane.mac.safari.json"));
}

TEST_F(WebExtensionHandlerTest, WithoutAnyPolicyTheAnswerProtectsAndAllowsOnlyOwnSites) {
  begin("{}");
  service.answer(std::nullopt);
  work.runUntilIdle();
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0], json::parse(R"({"v":1,"on":true,"words":[],"sites":[],"media":false,)"
                                    R"("allow":["corvella.in","marvane.corvella.in"]})"));
}

TEST_F(WebExtensionHandlerTest, FallsBackToTheLastPolicyThisProcessObtained) {
  begin("{}");
  service.answer(kPolicy);
  begin("{}");
  service.answer(std::nullopt);  // no reply in time
  begin("{}");
  service.answer("not a policy");  // a reply that is no policy leaves the last one in place
  begin("{}");
  service.answer(kOtherPolicy);
  begin("{}");
  service.answer(std::nullopt);
  work.runUntilIdle();
  ASSERT_EQ(replies.size(), 5u);
  // The answers run in the order the service replied: kPolicy gives true, and both the missing and
  // the unusable reply keep it; kOtherPolicy gives false, and the last missing reply keeps that.
  const std::vector<bool> on{true, true, true, false, false};
  for (std::size_t i = 0; i < on.size(); ++i) {
    EXPECT_EQ(replies[i].at("on"), on[i]) << i;
    EXPECT_TRUE(replies[i].contains("youtube")) << i << ": answered with a policy";
  }
}

TEST_F(WebExtensionHandlerTest, AUsageMessageStoresItsRecordAndTellsTheAgent) {
  testing::writeText(folder() / "sites-today.json",
                     R"({"day":"2025-03-31","sites":[{"host":"example.com","usedSeconds":60,)"
                     R"("limitSeconds":1800,"browsers":{"safari":60}}]})");
  begin(R"({"type":"usage","v":1,"day":"2025-03-31","host":"www.example.com","seconds":30})");
  begin(R"({"type":"usage","v":1,"day":"2025-03-31","host":"www.example.com","seconds":30})");
  service.answer(kPolicy);
  service.answer(kPolicy);
  work.runUntilIdle();
  ASSERT_EQ(replies.size(), 2u);
  // The reply repeats the 60 seconds of sites-today.json without adding the 30 just reported, and
  // leaves out the split by browser.
  EXPECT_EQ(replies[0].at("today"),
            json::parse(R"({"day":"2025-03-31","sites":[{"host":"example.com",)"
                        R"("limitSeconds":1800,"usedSeconds":60}]})"));
  // Two records made in the same millisecond are both kept.
  const auto files = usageFiles();
  EXPECT_EQ(files, (std::vector<std::string>{"safari.default.1743379200000.0.json",
                                             "safari.default.1743379200000.1.json"}));
  const auto record = json::parse(testing::readText(folder() / "usage" / files[0]));
  EXPECT_EQ(record.at("host"), "example.com");
  EXPECT_EQ(record.at("browser"), "safari");
  // Both begin() calls announce at once, while the usage notices wait for the queue, hence two of
  // one kind and then two of the other.
  EXPECT_EQ(notifier.posted(), (std::vector<std::string>{kReport, kReport, kUsage, kUsage}));
}

TEST_F(WebExtensionHandlerTest, RefusedUsageWritesNothingButIsAnswered) {
  // Each message breaks one condition: a host the policy does not limit, a day two days before the
  // accepted one, or 121 seconds where 30 passes.
  for (const auto* message : {
           R"({"type":"usage","v":1,"day":"2025-03-31","host":"other.example","seconds":30})",
           R"({"type":"usage","v":1,"day":"2025-03-29","host":"example.com","seconds":30})",
           R"({"type":"usage","v":1,"day":"2025-03-31","host":"example.com","seconds":121})",
       }) {
    begin(message);
    service.answer(kPolicy);
  }
  work.runUntilIdle();
  EXPECT_EQ(replies.size(), 3u);
  EXPECT_TRUE(usageFiles().empty());
  for (const auto& name : notifier.posted()) EXPECT_EQ(name, kReport);

  // Without any policy nothing is limited.
  HandlerFixture fresh;
  // This needs a separate handler, since the one above holds kPolicy as its last policy and would
  // fall back to it.
  fresh.begin(R"({"type":"usage","v":1,"day":"2025-03-31","host":"example.com","seconds":30})");
  fresh.finish();
  EXPECT_EQ(fresh.replies.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(fresh.folder() / "usage"));
}

TEST_F(WebExtensionHandlerTest, OverlappingRequestsAreEachRecordedAndAnsweredOnce) {
  begin(R"({"type":"catch","reason":"adult_url","id":"first"})");
  begin(R"({"type":"catch","reason":"adult_url","id":"second"})");
  // Only the second request is answered here, and its policy becomes the handler's last one. When
  // the first then gets nothing from the service, it uses that shared policy, so both replies have
  // `on` false.
  service.answerLast(kOtherPolicy);  // the later request is answered first
  work.runUntilIdle();
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].at("on"), false);
  service.answer(std::nullopt);
  work.runUntilIdle();
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[1].at("on"), false) << "the policy the other request obtained";
  EXPECT_EQ(status().catchIDs, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(status().catches.size(), 2u);
}

TEST_F(WebExtensionHandlerTest, ConcurrentRequestsOfOneProcessLoseNoChange) {
  constexpr int kThreads = 4;
  constexpr int kEach = 5;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([this, t] {
      for (int i = 0; i < kEach; ++i) {
        // Ids run from "0-0" to "3-4", 4 × 5 = 20 distinct ones, so an update overwritten by
        // another thread shows as a smaller count.
        const std::string id = std::to_string(t) + "-" + std::to_string(i);
        handler.beginRequest(
            {.message = json::parse(R"({"type":"catch","reason":"page_text","id":")" + id + "\"}")},
            [](json::Json) {});
      }
    });
  }
  // Recording is finished when beginRequest returns, so after the joins the file must be complete
  // although no request has been answered.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(status().catchIDs.size(), static_cast<std::size_t>(kThreads * kEach));
  finish();
}

// Inherits no handler, as these tests choose the extension identifier or prepare the folder before
// the first message.
class HandlerFilesTest : public ::testing::Test {};

TEST_F(HandlerFilesTest, EachHandlerKeepsItsOwnFileAndOneWithoutAnIdentifierTheOldOne) {
  testing::HandlerFixture store("in.corvella.marvane.Safari");
  testing::HandlerFixture direct("in.corvella.marvane.mac.safari");
  testing::HandlerFixture nameless(std::nullopt);
  for (auto* fixture : {&store, &direct, &nameless}) fixture->begin(R"({"allSites":true})");
  EXPECT_TRUE(
      std::filesystem::exists(store.folder() / "safari-status.in.corvella.marvane.Safari.json"));
  EXPECT_TRUE(std::filesystem::exists(direct.folder() /
                                      "safari-status.in.corvella.marvane.mac.safari.json"));
  // The whole listing is compared, so an extra file with some other name would fail here too; the
  // lock file stays beside the status.
  EXPECT_EQ(platform::fs::listFolder(nameless.folder()).value(),
            (std::vector<std::string>{".safari-status.json.lock", "safari-status.json"}));
  for (auto* fixture : {&store, &direct, &nameless}) {
    fixture->finish();
    EXPECT_EQ(fixture->replies.size(), 1u);
  }
}

TEST_F(HandlerFilesTest, AStatusKeptUnderTheOldNameIsTakenOverOnceAndLeftAsItWas) {
  testing::HandlerFixture fixture;
  const std::string legacy = R"({"allSites":true,"testPassedAt":1000,"catchIDs":["old"]})";
  testing::writeText(fixture.folder() / "safari-status.json", legacy);
  fixture.begin(R"({"type":"catch","reason":"adult_url","id":"new"})");
  fixture.clock.advance(1);
  // A second request shows that the takeover is not repeated: copying the old file again would
  // lose "new" from catchIDs.
  fixture.begin(R"({"page":true})");
  const auto named = json::decode<SafariStatus>(platform::toBytes(
      testing::readText(fixture.folder() / "safari-status.in.corvella.marvane.mac.safari.json")));
  ASSERT_TRUE(named);
  EXPECT_TRUE(named->allSites);
  EXPECT_EQ(named->testPassedAt, platform::Date(1));
  EXPECT_EQ(named->catchIDs, (std::vector<std::string>{"old", "new"}));
  EXPECT_TRUE(named->lastPageAt);
  EXPECT_EQ(testing::readText(fixture.folder() / "safari-status.json"), legacy);
  fixture.finish();
}

TEST_F(HandlerFilesTest, AnUnreadableStatusStartsAfreshAndAnUnusableNameWritesNothing) {
  testing::HandlerFixture fixture;
  // `catches` holds a string here, so the file does not decode; the message is still recorded,
  // over fresh values.
  testing::writeText(fixture.folder() / "safari-status.in.corvella.marvane.mac.safari.json",
                     R"({"catches":"broken"})");
  fixture.begin(R"({"beat":true,"tabs":2})");
  const auto status = json::decode<SafariStatus>(platform::toBytes(
      testing::readText(fixture.folder() / "safari-status.in.corvella.marvane.mac.safari.json")));
  ASSERT_TRUE(status);
  EXPECT_EQ(status->beatTabs, 2);

  // The identifier becomes part of the file name, and this one would lead out of the folder.
  // path() is then empty and not even a lock file appears, but the request still gets its reply.
  testing::HandlerFixture odd("x/../../escape");
  EXPECT_FALSE(odd.handler.statusFile().path());
  odd.begin("{}");
  EXPECT_TRUE(platform::fs::listFolder(odd.folder()).value().empty());
  EXPECT_EQ(odd.notifier.posted(), std::vector<std::string>{kReport}) << "announced even so";
  for (auto* each : {&fixture, &odd}) {
    each->finish();
    EXPECT_EQ(each->replies.size(), 1u);
  }
}

}  // namespace
}  // namespace safari
