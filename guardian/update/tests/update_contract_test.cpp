/*
 * Pins the written forms of the update's shared values and the clock rules that judge them. A
 * status has a file form of its own, written by encoded() and read back by UpdateStatus::read,
 * with its time as text; install replies and records go through general JSON coders that sort keys
 * and write times as numbers. The expected strings are compared whole, so a changed key order or
 * number format fails here. No updater, queue or file takes part: values are built in place and
 * measured against a fixed instant.
 */
#include <gtest/gtest.h>

#include <string>

#include "guardian/update/guardian_update.hpp"
#include "guardian/update/install_record.hpp"
#include "guardian/update/update_status.hpp"
#include "lib/ipc/ipc_message.hpp"

namespace MacUpdate {
namespace {

using Phase = UpdateStatus::Phase;
using platform::Date;

std::string text(const platform::Bytes& updateContractBytes) {
  return std::string(updateContractBytes.begin(), updateContractBytes.end());
}
platform::Bytes updateContractBytes(std::string_view text) {
  return platform::Bytes(text.begin(), text.end());
}

// A fixed instant, so that the cases at exact limits don't depend on when the test runs.
const Date kNow(1'750'000'000);

// Only downloading, checking and installing can be busy, and both limits are exclusive: 599
// seconds either way still counts, 600 doesn't. A status left behind by a stopped process
// therefore can't block installs for good.
TEST(UpdateStatusBusy, BusyPhasesHoldForTenMinutesEitherSideOfNow) {
  struct Case {
    Phase phase;
    double setSecondsAgo;
    bool busy;
  };
  const Case cases[] = {
      {Phase::downloading, 599, true},
      {Phase::downloading, 600, false},
      {Phase::checking, 0, true},
      {Phase::installing, 10, true},
      {Phase::installing, 601, false},
      {Phase::failed, 1, false},
      {Phase::installed, 1, false},
      {Phase::idle, 1, false},
      // A time stamp ahead of now (a clock set back) counts while it lies less than the
      // status's lifetime ahead, and is stale beyond.
      {Phase::downloading, -60, true},
      {Phase::checking, -599, true},
      {Phase::checking, -600, false},
      {Phase::installing, -3 * 86400, false},
      {Phase::failed, -60, false},
  };
  for (const auto& c : cases) {
    // The sign is turned round: 599 gives a stamp 599 seconds before kNow, and -60 gives one 60
    // seconds after it.
    UpdateStatus status{.phase = c.phase, .at = kNow.adding(-c.setSecondsAgo)};
    EXPECT_EQ(status.isBusy(kNow), c.busy)
        << platform::rawValue(c.phase) << " set " << c.setSecondsAgo << " s ago";
  }
}

TEST(UpdateStatusFile, IdleHasOnlyPhaseAndTheFirstInstantOfYearOne) {
  // Fields without a value are left out, not written as null.
  EXPECT_EQ(text(UpdateStatus::idle().encoded()),
            R"({"phase":"idle","at":"0001-01-01T00:00:00Z"})");
  EXPECT_EQ(UpdateStatus::read(UpdateStatus::idle().encoded()), UpdateStatus::idle());
}

TEST(UpdateStatusFile, FieldsInOrderAndBackAgain) {
  const UpdateStatus status{.phase = Phase::downloading,
                            .version = "1.4.2",
                            .build = 412,
                            .progress = 0.25,
                            .at = Date(1'740'821'400)};
  // The order is that of the struct's fields, not the alphabet, and the absent reason leaves no
  // key. 1740821400 seconds is 09:30:00 UTC on 1 March 2025, written without a fraction.
  EXPECT_EQ(
      text(status.encoded()),
      R"({"phase":"downloading","version":"1.4.2","build":412,"progress":0.25,"at":"2025-03-01T09:30:00Z"})");
  EXPECT_EQ(UpdateStatus::read(status.encoded()), status);
}

TEST(UpdateStatusFile, RefusesOtherForms) {
  // One wrong field refuses the whole status, even when the others are good: a reason that is a
  // number isn't dropped, it makes read return nothing.
  for (const char* refused : {
           R"({"phase":"idle","at":"2025-03-01T09:30:00.5Z"})",   // a fraction of a second
           R"({"phase":"resting","at":"2025-03-01T09:30:00Z"})",  // not a phase word
           R"({"phase":"idle","at":1740821400000})",              // milliseconds
           R"({"at":"2025-03-01T09:30:00Z"})",                    // no phase
           R"({"phase":"failed","reason":5,"at":"2025-03-01T09:30:00Z"})",
           "",
           "[]",
       }) {
    EXPECT_FALSE(UpdateStatus::read(updateContractBytes(refused))) << refused;
  }
}

TEST(InstallReplyCoding, SortedKeysAndMillisecondsWhereTheFileHasText) {
  // Inside a reply the same instant becomes 1740821400 × 1000 = 1740821400000, the number that
  // UpdateStatus::read refuses as "at". The two forms can't be exchanged, so a reply needs
  // IPCMessage::decode.
  const GuardianUpdate::InstallReply reply{.outcome = GuardianUpdate::InstallReply::Outcome::busy,
                                           .status = {.phase = Phase::failed,
                                                      .version = "1.2",
                                                      .build = 7,
                                                      .progress = 1,
                                                      .reason = "download",
                                                      .at = Date(1'740'821'400)}};
  const auto encoded = MacIPC::IPCMessage::encode(reply);
  // A progress of 1 is written as 1.0, so it stays recognisable as a fraction and not a count.
  EXPECT_EQ(
      text(encoded),
      R"({"outcome":"busy","status":{"at":1740821400000,"build":7,"phase":"failed","progress":1.0,"reason":"download","version":"1.2"}})");
  EXPECT_EQ(MacIPC::IPCMessage::decode<GuardianUpdate::InstallReply>(encoded), reply);
}

// A request without a build decodes to nothing; no default build is put in its place.
TEST(InstallRequestCoding, BuildIsRequired) {
  EXPECT_EQ(MacIPC::IPCMessage::decode<GuardianUpdate::InstallRequest>(
                updateContractBytes(R"({"build":7})")),
            GuardianUpdate::InstallRequest{7});
  EXPECT_FALSE(
      MacIPC::IPCMessage::decode<GuardianUpdate::InstallRequest>(updateContractBytes("{}")));
  EXPECT_FALSE(MacIPC::IPCMessage::decode<GuardianUpdate::InstallRequest>(updateContractBytes("")));
}

// The rules apply in order. An installed build of at least 12 wins, even 5000 seconds on; past
// 1800 seconds the install has timed out, running or not; before that a running job waits, and one
// that isn't running waits only while less than 30 seconds from the start.
TEST(InstallRecordOutcome, FollowsBuildJobAndClock) {
  const InstallRecord record{.version = "1.5", .build = 12, .from = 10, .started = kNow};
  using O = InstallRecord::Outcome;
  struct Case {
    // Empty when no installed build could be told; such a case is judged by job and clock alone.
    std::optional<std::int64_t> installed;
    bool running;
    double after;
    O outcome;
  };
  const Case cases[] = {
      {10, true, 1800, O::waiting},
      {10, false, 1800, O::failed},
      {10, true, 1800.5, O::timedOut},
      {10, false, 1800.5, O::timedOut},
      {10, false, 29, O::waiting},
      {10, false, 30, O::failed},
      {13, false, 5000, O::installed},
      {12, true, 1, O::installed},
      {std::nullopt, true, 10, O::waiting},
      {std::nullopt, false, 5000, O::timedOut},
      // The clock set back under a start: the grace holds as far ahead as it reaches; beyond
      // it only a running job waits.
      {10, false, -29, O::waiting},
      {10, false, -30, O::failed},
      {10, false, -100, O::failed},
      {10, true, -100, O::waiting},
  };
  for (const auto& c : cases) {
    // The -1 appears only in the failure message, for an absent build; outcome() itself gets the
    // empty optional.
    EXPECT_EQ(record.outcome(c.installed, c.running, kNow.adding(c.after)), c.outcome)
        << "installed " << c.installed.value_or(-1) << " running " << c.running << " after "
        << c.after;
  }
}

// A record has a third form of time: seconds since the start of 2001, fraction kept, so 1.5 comes
// back as exactly 1.5.
TEST(InstallRecordCoding, StartedInSecondsSince2001) {
  const InstallRecord record{
      .version = "1.5", .build = 12, .from = 10, .started = Date::fromSecondsSince2001(1.5)};
  EXPECT_EQ(text(platform::json::encode(record)),
            R"({"build":12,"from":10,"started":1.5,"version":"1.5"})");
  EXPECT_EQ(platform::json::decode<InstallRecord>(platform::json::encode(record)), record);
}

}  // namespace
}  // namespace MacUpdate
