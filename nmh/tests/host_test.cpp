// The host around its session: what reaches the extension, which files are stored and which
// notifications announce them, and how each way of ending leaves the beat.
#include "nmh/host.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lib/browsers/native_framing.hpp"
#include "lib/ipc/notifications.hpp"
#include "nmh/testing/memory_output.hpp"
#include "nmh/tests/host_fixture.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/notify/testing/fake_notifier.hpp"

namespace nmh {
namespace {

namespace fs = std::filesystem;
using MacBrowsers::HostCaller;
using MacBrowsers::LockedBrowser;
using MacIPC::BrowserNudge;
using platform::Bytes;
using Lines = std::vector<std::string>;

// The names that beats, requests and usage records are announced under, taken from the enum's raw
// values so that posts() can compare them with what the notifier recorded.
const std::string kBeatNudge(MacIPC::rawValue(BrowserNudge::beat));
const std::string kRequestsNudge(MacIPC::rawValue(BrowserNudge::requests));
const std::string kUsageNudge(MacIPC::rawValue(BrowserNudge::usage));

// One message as it arrives on the host's input: the JSON text behind its length header.
Bytes frame(std::string_view json) {
  return MacBrowsers::NativeFraming::frame(platform::toBytes(json));
}

// Joins framed messages into one buffer, so that a single received() call meets them all. The
// tests on order, and on what is dropped once the host has ended, depend on that.
Bytes frames(std::initializer_list<std::string_view> messages) {
  Bytes out;
  for (auto message : messages) {
    const auto one = frame(message);
    out.insert(out.end(), one.begin(), one.end());
  }
  return out;
}

// Runs a real Host on a temporary folder, with output, notifications and time held in memory. The
// host is declared last and so destroyed first, before the parts it was built with; scratch stands
// before files because the paths are built from it.
class HostTest : public ::testing::Test {
 protected:
  // Only the beats folder is made here; the folders for requests and usage are left for the host.
  // The policy is on disk before the host is built.
  HostTest()
      : files{.policy = scratch.path() / "guardian" / "policy.json",
              .doors = scratch.path() / "shared" / "doors.json",
              .sitesToday = scratch.path() / "shared" / "sites-today.json",
              .beats = scratch.path() / "shared" / "beats",
              .requests = scratch.path() / "shared" / "requests",
              .usage = scratch.path() / "shared" / "usage"} {
    fs::create_directories(files.beats);
    testing::writePolicy(files.policy, testing::samplePolicy(3));
    restart();
  }

  // A new host on the same files, output and notifier.
  void restart(HostCaller caller = {LockedBrowser::chrome,
                                    MacBrowsers::MarvaneExtension{}.chromeID},
               MacIPC::RootOwnedFile::AttributeReader attributes =
                   MacIPC::RootOwnedFile::fileSystemAttributes) {
    // emplace destroys the previous host before it builds the new one. Output and notifier keep
    // what they recorded earlier.
    host.emplace(std::move(caller), MacBrowsers::MarvaneExtension{},
                 Host::Parts{.files = files,
                             .output = output,
                             .notifier = notifier,
                             .clock = clock,
                             .calendar = platform::Calendar::utc(),
                             .attributes = std::move(attributes)});
  }

  void send(const Bytes& bytes) { host->received(bytes); }
  Lines sentTypes() const { return testing::types(output.messages()); }
  // The default name joins the fixture's browser and the profile "work" that most greetings give.
  // Empty when the file is missing.
  std::optional<MacBrowsers::NativeMessage::Beat> beatFile(std::string name = "chrome.work.json") {
    return testing::readBeat(files.beats / name);
  }
  std::size_t posts(const std::string& name) const {
    const auto all = notifier.posted();
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), name));
  }

  testing::ScratchFolder scratch;
  HostFiles files;
  testing::MemoryOutput output;
  platform::notify::FakeNotifier notifier;
  // Time moves only through advance(), so beat times can be compared for equality.
  platform::ManualClock clock{platform::Date(1'743'400'000.0)};
  std::optional<Host> host;
};

TEST_F(HostTest, TwoMessagesOfOneReadAreHandledInOrderWithFreshReads) {
  send(frames(
      {R"({"type":"hello","v":1,"profile":"work"})", R"({"type":"beat","v":1,"state":"on"})"}));
  // All three messages answer the greeting; the beat after it gets no reply.
  EXPECT_EQ(sentTypes(), (Lines{"welcome", "policy", "lock"}));
  const auto beat = beatFile();
  ASSERT_TRUE(beat);
  EXPECT_EQ(beat->state, "on");
  EXPECT_FALSE(beat->closedAt);
  EXPECT_FALSE(host->ended());
}

TEST_F(HostTest, AMessageSplitOverReadsIsHandledOnceWhenComplete) {
  const Bytes whole = frame(R"({"type":"hello","v":1,"profile":"work"})");
  // The cuts fall at bytes 2 and 9: first half of the four-byte header, then the rest of it with
  // five bytes of JSON, then the remainder. Nothing may be sent or stored before the last part.
  send(Bytes(whole.begin(), whole.begin() + 2));
  send(Bytes(whole.begin() + 2, whole.begin() + 9));
  EXPECT_TRUE(output.messages().empty());
  EXPECT_FALSE(beatFile());
  send(Bytes(whole.begin() + 9, whole.end()));
  EXPECT_EQ(sentTypes(), (Lines{"welcome", "policy", "lock"}));
  EXPECT_TRUE(beatFile());
}

TEST_F(HostTest, AnOverlongLengthClosesWithoutHandlingTheMessageBeforeIt) {
  send(frame(R"({"type":"hello","v":1,"profile":"work"})"));
  const auto told = output.messages().size();
  // Moves time past the greeting, so the closing time checked below can't be mistaken for that of
  // the first beat.
  clock.advance(5);
  Bytes chunk = frame(R"({"type":"beat","v":1,"state":"paused"})");
  // Low byte first: 1 + 0 × 256 + 1 × 65,536. No body follows, so the header alone has to end the
  // host.
  const Bytes tooLong{0x01, 0x00, 0x01, 0x00};  // 65,537
  chunk.insert(chunk.end(), tooLong.begin(), tooLong.end());
  send(chunk);
  EXPECT_TRUE(host->ended());
  EXPECT_EQ(output.messages().size(), told);
  const auto beat = beatFile();
  ASSERT_TRUE(beat);
  // The greeting named no state, so "paused" would show up here if the valid beat in front of the
  // header had been handled.
  EXPECT_FALSE(beat->state) << "the beat before the bad header was not handled";
  EXPECT_EQ(beat->closedAt, clock.now());
}

TEST_F(HostTest, EndOfInputBeforeAnyBeatWritesNoBeat) {
  // Without a greeting there is no beat to close, so no file appears and nothing is announced.
  host->inputEnded();
  EXPECT_TRUE(host->ended());
  EXPECT_TRUE(testing::namesIn(files.beats).empty());
  EXPECT_TRUE(notifier.posted().empty());
}

TEST_F(HostTest, BeatsOfOneStateAreAnnouncedOnceAndTheClosingBeatAgain) {
  send(frame(R"({"type":"hello","v":1,"profile":"work","state":"on"})"));
  clock.advance(30);
  send(frame(R"({"type":"beat","v":1,"state":"on"})"));
  // The time in the file moved on by 30 seconds while the count stays at one, because the state is
  // still "on". The change to "paused" makes it two and the closing beat three.
  EXPECT_EQ(beatFile()->at, clock.now()) << "every beat rewrites the file";
  EXPECT_EQ(posts(kBeatNudge), 1u);
  send(frame(R"({"type":"beat","v":1,"state":"paused"})"));
  EXPECT_EQ(posts(kBeatNudge), 2u);
  host->inputEnded();
  EXPECT_EQ(posts(kBeatNudge), 3u);
  EXPECT_EQ(beatFile()->closedAt, clock.now());
}

TEST_F(HostTest, EveryRequestAndUsageRecordIsAnnounced) {
  auto policy = testing::samplePolicy(3);
  // The usage records below name example.com, so the policy gets a limit rule for that site.
  policy.sites = {MacPolicy::PolicyDocument::SiteRule(
      "example.com", MacPolicy::PolicyDocument::AppRule::Kind::limit, 30)};
  testing::writePolicy(files.policy, policy);
  send(frame(R"({"type":"hello","v":1,"profile":"work"})"));
  const std::string open = R"({"type":"open","v":1,"page":"browsers"})";
  const std::string usage =
      R"({"type":"usage","v":1,"day":"2025-03-31","host":"example.com","seconds":60})";
  // Each message is sent twice with the same content. Duplicates are not merged: two files and two
  // notifications of each kind must result.
  send(frames({open, open, usage, usage}));
  EXPECT_EQ(posts(kRequestsNudge), 2u);
  EXPECT_EQ(posts(kUsageNudge), 2u);
  EXPECT_EQ(testing::namesIn(files.requests).size(), 2u);
  EXPECT_EQ(testing::namesIn(files.usage).size(), 2u);
}

TEST_F(HostTest, ARequestOrUsageRecordTheFileSystemRefusesIsStillAnnounced) {
  auto policy = testing::samplePolicy(3);
  policy.sites = {MacPolicy::PolicyDocument::SiteRule(
      "example.com", MacPolicy::PolicyDocument::AppRule::Kind::limit, 30)};
  testing::writePolicy(files.policy, policy);
  // Files where the folders belong: no folder can be made and no record written.
  testing::writeText(files.requests, "not a folder");
  // With both paths taken by plain files, the announcement can't depend on the write having
  // worked.
  testing::writeText(files.usage, "not a folder");
  send(frames({R"({"type":"hello","v":1,"profile":"work"})",
               R"({"type":"open","v":1,"page":"browsers"})",
               R"({"type":"usage","v":1,"day":"2025-03-31","host":"example.com","seconds":60})"}));
  EXPECT_EQ(posts(kRequestsNudge), 1u);
  EXPECT_EQ(posts(kUsageNudge), 1u);
  EXPECT_FALSE(host->ended()) << "a failed write ends nothing";
  EXPECT_TRUE(fs::is_regular_file(files.requests));
}

TEST_F(HostTest, AnExitStepEndsAtOnceAndDropsTheRestOfTheRead) {
  // The goodbye stands between two states in one read. If the host went on with the rest, the file
  // would say "paused" instead of "on".
  send(frames({R"({"type":"hello","v":1,"profile":"work","state":"on"})", R"({"type":"bye","v":1})",
               R"({"type":"beat","v":1,"state":"paused"})"}));
  EXPECT_TRUE(host->ended());
  const auto beat = beatFile();
  ASSERT_TRUE(beat);
  EXPECT_EQ(beat->state, "on");
  EXPECT_FALSE(beat->closedAt) << "a session that asked to end leaves no closing beat";
  // The end of input usually follows a goodbye. On a host that has already ended it must not add a
  // closing time.
  host->inputEnded();
  EXPECT_FALSE(beatFile()->closedAt);
}

TEST_F(HostTest, SomeoneElsesExtensionIsNotServed) {
  // A caller with no known browser and a foreign extension ID. The greeting itself is well formed,
  // so only the caller can be the reason for the silence.
  restart(HostCaller{std::nullopt, std::string(32, 'a')});
  send(frame(R"({"type":"hello","v":1})"));
  EXPECT_TRUE(host->ended());
  EXPECT_TRUE(output.messages().empty());
  EXPECT_TRUE(testing::namesIn(files.beats).empty());
}

TEST_F(HostTest, AClosedOutputEndsTheHostWithItsClosingBeat) {
  // Closed before the greeting, so the first reply already fails. The greeting's beat is still
  // stored and announced, and the closing one follows.
  output.close();
  send(frames({R"({"type":"hello","v":1,"profile":"work"})", R"({"type":"beat","v":1})"}));
  EXPECT_TRUE(host->ended());
  const auto beat = beatFile();
  ASSERT_TRUE(beat);
  EXPECT_EQ(beat->closedAt, clock.now());
  EXPECT_EQ(posts(kBeatNudge), 2u) << "the hello's beat, then the closing one";
  EXPECT_EQ(output.writes(), 0u);
}

TEST_F(HostTest, AClosedOutputDuringAPushEndsTheHost) {
  send(frame(R"({"type":"hello","v":1,"profile":"work"})"));
  output.close();
  // A new version gives the push something to send; with an unchanged policy it would send nothing
  // and never meet the closed output.
  testing::writePolicy(files.policy, testing::samplePolicy(4));
  host->pushPolicy();
  EXPECT_TRUE(host->ended());
  EXPECT_TRUE(beatFile()->closedAt);
}

TEST_F(HostTest, ABeatThatCouldNotBeStoredIsToldWithTheNextOne) {
  // A plain file in place of the folder makes the first beat's write fail, and a beat that was not
  // stored is not announced.
  fs::remove_all(files.beats);
  testing::writeText(files.beats, "not a folder");
  send(frame(R"({"type":"hello","v":1,"profile":"work","state":"on"})"));
  EXPECT_EQ(posts(kBeatNudge), 0u);
  fs::remove(files.beats);
  fs::create_directories(files.beats);
  send(frame(R"({"type":"beat","v":1,"state":"on"})"));
  // The state is "on" both times, yet this beat is announced: only a stored beat counts as told.
  EXPECT_EQ(posts(kBeatNudge), 1u);
  EXPECT_EQ(beatFile()->state, "on");
}

TEST_F(HostTest, PushesCarryOnlyWhatChangedAndNothingBeforeTheGreeting) {
  testing::writeText(files.doors, R"({"browsers":{"chrome":{"at":1,"open":false}}})");
  // Both files hold something to send, but before the greeting the pushes must stay silent.
  host->pushPolicy();
  host->pushDoors();
  EXPECT_TRUE(output.messages().empty());

  send(frame(R"({"type":"hello","v":1,"profile":"work"})"));
  // The door state held back above now arrives with the greeting's replies. That makes four
  // messages, which the repeated pushes leave unchanged.
  EXPECT_EQ(sentTypes(), (Lines{"welcome", "policy", "lock", "door"}));
  host->pushPolicy();
  host->pushDoors();
  EXPECT_EQ(output.messages().size(), 4u) << "nothing changed";

  testing::writePolicy(files.policy, testing::samplePolicy(4));
  host->pushPolicy();
  testing::writeText(files.doors, R"({"browsers":{"chrome":{"at":2,"open":true}}})");
  host->pushDoors();
  const auto sent = output.messages();
  ASSERT_EQ(sent.size(), 6u);
  // Indexes 4 and 5 are the first messages after those four, one for each changed file.
  EXPECT_EQ(testing::types({sent[4], sent[5]}), (Lines{"policy", "door"}));
  // The door's "at" value from the file is not passed on to the extension.
  EXPECT_EQ(platform::toString(sent[5]), R"({"open":true,"type":"door","v":1})");
  EXPECT_TRUE(testing::namesIn(files.requests).empty()) << "a push writes no file";
}

TEST_F(HostTest, APolicyCopyThatIsNotRootsAloneCountsAsNone) {
  restart({LockedBrowser::chrome, MacBrowsers::MarvaneExtension{}.chromeID},
          [](const fs::path& path) {
            auto attributes = MacIPC::RootOwnedFile::fileSystemAttributes(path);
            // Keeps the file's real attributes except the owner, which becomes an ordinary user
            // instead of root (0). The greeting is then answered by the welcome alone, without
            // policy or lock.
            if (attributes) attributes->owner = 501;
            return attributes;
          });
  send(frame(R"({"type":"hello","v":1})"));
  EXPECT_EQ(testing::texts(output.messages()), (Lines{R"({"type":"welcome","v":1})"}));
}

TEST_F(HostTest, UnreadableInputFilesCountAsAbsent) {
  // One file is not JSON at all; the other parses but holds just a numeric day. Neither may stop
  // the greeting's three replies.
  testing::writeText(files.doors, "{not json");
  testing::writeText(files.sitesToday, R"({"day":1})");
  send(frame(R"({"type":"hello","v":1})"));
  EXPECT_EQ(sentTypes(), (Lines{"welcome", "policy", "lock"}));
}

}  // namespace
}  // namespace nmh
