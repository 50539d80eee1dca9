/*
 * Checks the voice machine as plain state: each event changes the machine in place and returns the
 * commands to carry out, with no engine involved. A table pairs a starting machine and an event
 * with the machine and commands expected afterwards, and a second test runs interruptions as
 * sequences, where one event's result feeds the next. Asking to pause or play leaves the phase as
 * it was; a later Control event from the engine moves it.
 */
#include "agent/screens/chat/voice_machine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MarvaneChat {
namespace {

using Phase = MVVoicePhase;
using TC = MVVoiceTimeControl;

// Builds a machine with each field stated. Because resume defaults to false, an expected machine
// that leaves it out also demands that the flag was cleared.
MVVoiceMachine at(std::optional<std::string> current, Phase phase,
                  std::set<std::string> failures = {}, bool resume = false) {
  return MVVoiceMachine{.current = std::move(current),
                        .phase = phase,
                        .failures = std::move(failures),
                        .resumeAfterInterruption = resume};
}

// Turns commands into text in the order they were returned, so a row can check the order as well
// as the content, as in "release" before "forgetPlace a".
std::vector<std::string> names(const std::vector<MVVoiceCommandValue>& commands) {
  std::vector<std::string> out;
  for (const auto& c : commands) out.push_back(describe(c));
  return out;
}

// One transition. The rule text is printed with a failed check, since the rows share one loop and
// the line of the check would not tell them apart.
struct MachineRow {
  const char* rule;
  MVVoiceMachine before;
  MVVoiceEventValue event;
  MVVoiceMachine after;
  std::vector<std::string> commands;
};

// Every row of the transition table, and the notes beside it.
TEST(VoiceMachineTest, EachEventInEachStateGivesItsStateAndCommands) {
  // A machine with no note and no failures, used both as a start and as the expected result once a
  // note has ended or stopped.
  const MVVoiceMachine none;
  // Some rules span several rows. The end of an interruption clears the resume flag whether or not
  // it plays, and asking for another note clears it too. Asking for a failed note removes only
  // that note from the failures, so "b" stays there while "a" is retried. An interruption pauses
  // even a paused note but sets the flag only for a playing one, whereas a lost route sends
  // nothing when already paused. A services reset sets the paused phase directly, without waiting
  // for a Control event.
  const std::vector<MachineRow> rows = {
      {"interruption ended, resume advised and wanted",
       at("a", Phase::paused, {}, true),
       MVVoiceEvent::InterruptionEnded{true},
       at("a", Phase::paused),
       {"play"}},
      {"interruption ended, resume not wanted",
       at("a", Phase::paused),
       MVVoiceEvent::InterruptionEnded{true},
       at("a", Phase::paused),
       {}},
      {"interruption ended, resume not advised",
       at("a", Phase::paused, {}, true),
       MVVoiceEvent::InterruptionEnded{false},
       at("a", Phase::paused),
       {}},
      {"interruption ended without a note", none, MVVoiceEvent::InterruptionEnded{true}, none, {}},
      {"asked again while loading pauses",
       at("a", Phase::loading),
       MVVoiceEvent::Asked{"a"},
       at("a", Phase::loading),
       {"pause"}},
      {"asked again while playing pauses",
       at("a", Phase::playing),
       MVVoiceEvent::Asked{"a"},
       at("a", Phase::playing),
       {"pause"}},
      {"asked again while paused plays",
       at("a", Phase::paused),
       MVVoiceEvent::Asked{"a"},
       at("a", Phase::paused),
       {"play"}},
      {"asked first", none, MVVoiceEvent::Asked{"a"}, at("a", Phase::loading), {"load a"}},
      {"asked for another only loads it",
       at("a", Phase::playing, {}, true),
       MVVoiceEvent::Asked{"b"},
       at("b", Phase::loading),
       {"load b"}},
      {"asked for a failed note retries it",
       at(std::nullopt, Phase::idle, {"a", "b"}),
       MVVoiceEvent::Asked{"a"},
       at("a", Phase::loading, {"b"}),
       {"load a"}},
      {"control without a note", none, MVVoiceEvent::Control{TC::playing}, none, {}},
      {"failed without a note", none, MVVoiceEvent::Failed{}, none, {}},
      {"control paused",
       at("a", Phase::playing),
       MVVoiceEvent::Control{TC::paused},
       at("a", Phase::paused),
       {}},
      {"control waiting goes back to loading",
       at("a", Phase::playing),
       MVVoiceEvent::Control{TC::waiting},
       at("a", Phase::loading),
       {}},
      {"control playing marks it played",
       at("a", Phase::loading),
       MVVoiceEvent::Control{TC::playing},
       at("a", Phase::playing),
       {"markPlayed a"}},
      {"failed",
       at("a", Phase::loading, {}, true),
       MVVoiceEvent::Failed{},
       at(std::nullopt, Phase::idle, {"a"}),
       {"release"}},
      {"ended releases, then forgets the place",
       at("a", Phase::playing),
       MVVoiceEvent::Ended{},
       none,
       {"release", "forgetPlace a"}},
      {"interruption began while playing",
       at("a", Phase::playing),
       MVVoiceEvent::InterruptionBegan{},
       at("a", Phase::playing, {}, true),
       {"pause"}},
      {"interruption began while paused still pauses",
       at("a", Phase::paused),
       MVVoiceEvent::InterruptionBegan{},
       at("a", Phase::paused),
       {"pause"}},
      {"route gone while loading",
       at("a", Phase::loading),
       MVVoiceEvent::OldRouteGone{},
       at("a", Phase::loading),
       {"pause"}},
      {"route gone while paused",
       at("a", Phase::paused),
       MVVoiceEvent::OldRouteGone{},
       at("a", Phase::paused),
       {}},
      {"services reset rebuilds paused",
       at("a", Phase::playing, {}, true),
       MVVoiceEvent::ServicesReset{},
       at("a", Phase::paused),
       {"rebuild a"}},
      {"stopped", at("a", Phase::playing), MVVoiceEvent::Stopped{}, none, {"release"}},
      {"stopped without a note", none, MVVoiceEvent::Stopped{}, none, {}},
  };
  for (const auto& row : rows) {
    // Works on a copy, so the row's starting machine stays untouched and no row depends on the one
    // before it.
    MVVoiceMachine machine = row.before;
    const auto commands = machine.handle(row.event);
    // State and commands are checked separately without stopping, so one run reports each row that
    // differs.
    EXPECT_EQ(machine, row.after) << row.rule;
    EXPECT_EQ(names(commands), row.commands) << row.rule;
  }
}

TEST(VoiceMachineTest, AnInterruptionThatFoundTheNotePausedNeverResumesIt) {
  MVVoiceMachine machine = at("a", Phase::paused);
  // The pause is sent, but the flag stays false because the note was not playing. That is why the
  // advised resume that follows returns no command.
  EXPECT_EQ(names(machine.handle(MVVoiceEvent::InterruptionBegan{})),
            std::vector<std::string>{"pause"});
  EXPECT_TRUE(machine.handle(MVVoiceEvent::InterruptionEnded{true}).empty());

  // Starts again from a fresh machine, so nothing carries over from the paused case.
  machine = at("a", Phase::playing);
  // The commands are ignored here; what matters is that the flag is now set. The phase is still
  // playing, as no Control event follows.
  machine.handle(MVVoiceEvent::InterruptionBegan{});
  EXPECT_EQ(names(machine.handle(MVVoiceEvent::InterruptionEnded{true})),
            std::vector<std::string>{"play"});
  // The flag is used up by one resume, so a second end of interruption without a new beginning
  // would not play the note.
  EXPECT_FALSE(machine.resumeAfterInterruption);
}

}  // namespace
}  // namespace MarvaneChat
