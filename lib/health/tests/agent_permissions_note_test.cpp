#include "lib/health/agent_permissions_note.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/json/json.hpp"

namespace MacHealth {
namespace {

using platform::Date;
using ::testing::ElementsAre;
using ::testing::Pair;
using P = MacPermission;
using S = PermissionState;

const Date kStart(1'700'000'000.125);
const Date kAgentPermissionsNoteNow(1'700'000'500.0);

AgentPermissionsNote note(std::int32_t pid, std::optional<Date> launchedAt) {
  return AgentPermissionsNote(pid, launchedAt, "812", kAgentPermissionsNoteNow,
                              {{P::accessibility, S::notWorking}, {P::screenRecording, S::off}});
}

std::string text(const AgentPermissionsNote& value) {
  const auto bytes = value.encoded();
  return bytes ? platform::toString(*bytes) : std::string("<nothing>");
}

TEST(PermissionStateTest, FromTwoLooks) {
  struct Case {
    std::optional<bool> fresh;
    bool here;
    PermissionState state;
  };
  const Case cases[] = {
      {std::nullopt, true, S::on}, {std::nullopt, false, S::off}, {false, true, S::off},
      {false, false, S::off},      {true, true, S::on},           {true, false, S::notWorking},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fresh.has_value() << c.fresh.value_or(false) << c.here);
    EXPECT_EQ(permissionState(c.fresh, c.here), c.state);
  }
}

TEST(PermissionStateTest, Words) {
  EXPECT_EQ(rawValue(P::screenRecording), "screen_recording");
  EXPECT_EQ(rawValue(S::notWorking), "not_working");
  EXPECT_EQ(allCases<MacPermission>(), (std::array{P::accessibility, P::screenRecording}));
}

TEST(AgentPermissionsNoteTest, MadeFromStatesHoldsTheirWords) {
  const auto made = note(501, kStart);
  EXPECT_THAT(made.permissions,
              ElementsAre(Pair("accessibility", "not_working"), Pair("screen_recording", "off")));
  EXPECT_EQ(made.state(P::accessibility), S::notWorking);
  EXPECT_EQ(AgentPermissionsNote::fileName, "agent.permissions.json");
}

TEST(AgentPermissionsNoteTest, EncodesWithSortedKeysAndMilliseconds) {
  EXPECT_EQ(text(note(501, kStart)),
            R"({"build":"812","checkedAt":1700000500000,"launchedAt":1700000000125,)"
            R"("permissions":{"accessibility":"not_working","screen_recording":"off"},"pid":501})");
  EXPECT_EQ(text(AgentPermissionsNote(7, std::nullopt, "", Date(1), {})),
            R"({"build":"","checkedAt":1000,"permissions":{},"pid":7})");
}

TEST(AgentPermissionsNoteTest, DecodesWhatItEncodes) {
  for (const auto& value : {note(501, kStart), note(-3, std::nullopt)}) {
    EXPECT_EQ(AgentPermissionsNote::decode(*value.encoded()), value);
  }
}

TEST(AgentPermissionsNoteTest, DecodeGivesNothingForAnInvalidNote) {
  for (const char* bytes : {
           R"({"checkedAt":1,"permissions":{},"pid":1})",
           R"({"build":"1","permissions":{},"pid":1})",
           R"({"build":"1","checkedAt":1,"pid":1})",
           R"({"build":"1","checkedAt":1,"permissions":{}})",
           R"({"build":"1","checkedAt":1,"permissions":{},"pid":4294967296})",
           R"({"build":"1","checkedAt":1,"permissions":{"accessibility":true},"pid":1})",
           R"({"build":"1","checkedAt":1,"launchedAt":"x","permissions":{},"pid":1})",
           R"({"build":"1","checkedAt":1,"permissions":{},"pid":1} trailing)",
           "",
       }) {
    SCOPED_TRACE(bytes);
    EXPECT_FALSE(AgentPermissionsNote::decode(platform::toBytes(bytes)));
  }
}

TEST(AgentPermissionsNoteTest, AnUnknownWordGivesNoState) {
  auto odd = note(501, kStart);
  odd.permissions["accessibility"] = "granted";
  odd.permissions.erase("screen_recording");
  EXPECT_EQ(odd.state(P::accessibility), std::nullopt);
  EXPECT_EQ(odd.state(P::screenRecording), std::nullopt);
  EXPECT_EQ(PermissionReading::of(P::accessibility, odd, RunningAgent{501, kStart}, std::nullopt,
                                  kAgentPermissionsNoteNow),
            PermissionReading::unknown);
}

TEST(PermissionReadingTest, NoRunningAgent) {
  struct Case {
    const char* name;
    std::optional<Date> leftAt;
    PermissionReading reading;
  };
  const Case cases[] = {
      {"never seen leaving", std::nullopt, PermissionReading::agentNotRunning},
      {"left 4 seconds ago", kAgentPermissionsNoteNow.adding(-4), PermissionReading::unknown},
      {"left 4.9 seconds ago", kAgentPermissionsNoteNow.adding(-4.9), PermissionReading::unknown},
      {"left 5 seconds ago", kAgentPermissionsNoteNow.adding(-5),
       PermissionReading::agentNotRunning},
      {"left after now", kAgentPermissionsNoteNow.adding(30), PermissionReading::unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PermissionReading::of(P::accessibility, note(501, kStart), std::nullopt, c.leftAt,
                                    kAgentPermissionsNoteNow),
              c.reading);
  }
}

TEST(PermissionReadingTest, TheNoteMustBelongToTheRunningAgent) {
  struct Case {
    const char* name;
    std::optional<AgentPermissionsNote> note;
    RunningAgent agent;
    PermissionReading reading;
  };
  const Case cases[] = {
      {"no note", std::nullopt, {501, kStart}, PermissionReading::unknown},
      {"another pid", note(501, kStart), {502, kStart}, PermissionReading::unknown},
      {"same run", note(501, kStart), {501, kStart}, PermissionReading::notWorking},
      {"starts 1.5 s apart",
       note(501, kStart),
       {501, kStart.adding(1.5)},
       PermissionReading::notWorking},
      {"starts 2 s apart",
       note(501, kStart),
       {501, kStart.adding(-2)},
       PermissionReading::notWorking},
      {"starts 2.5 s apart",
       note(501, kStart),
       {501, kStart.adding(2.5)},
       PermissionReading::unknown},
      {"starts 2.5 s apart the other way",
       note(501, kStart),
       {501, kStart.adding(-2.5)},
       PermissionReading::unknown},
      {"note without a start",
       note(501, std::nullopt),
       {501, kStart.adding(900)},
       PermissionReading::notWorking},
      {"agent without a start",
       note(501, kStart),
       {501, std::nullopt},
       PermissionReading::notWorking},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PermissionReading::of(P::accessibility, c.note, c.agent, std::nullopt,
                                    kAgentPermissionsNoteNow),
              c.reading);
  }
}

TEST(PermissionReadingTest, TheNotesWordDecides) {
  const RunningAgent agent{501, kStart};
  auto value =
      AgentPermissionsNote(501, kStart, "1", kAgentPermissionsNoteNow, {{P::accessibility, S::on}});
  EXPECT_EQ(
      PermissionReading::of(P::accessibility, value, agent, std::nullopt, kAgentPermissionsNoteNow),
      PermissionReading::on);
  EXPECT_TRUE(
      PermissionReading::of(P::accessibility, value, agent, std::nullopt, kAgentPermissionsNoteNow)
          .isOn());
  EXPECT_EQ(PermissionReading::of(P::screenRecording, value, agent, std::nullopt,
                                  kAgentPermissionsNoteNow),
            PermissionReading::unknown);
  EXPECT_EQ(PermissionReading::of(P::screenRecording, note(501, kStart), agent, std::nullopt,
                                  kAgentPermissionsNoteNow),
            PermissionReading::off);
  for (const PermissionReading reading :
       {PermissionReading::unknown, PermissionReading::agentNotRunning, PermissionReading::off,
        PermissionReading::notWorking}) {
    EXPECT_FALSE(reading.isOn());
  }
}

}  // namespace
}  // namespace MacHealth
