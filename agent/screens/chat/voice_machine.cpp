/*
 * Turns voice-note events into commands for the player, changing the machine's state on the way.
 * The handle method first drops events that need a current note when there is none, then visits
 * the step that matches the event. Asking for a note sets the loading phase at once, but play and
 * pause requests for the current note leave the phase alone: it follows when the engine reports
 * back through a control event. The describe functions just name values and touch no state.
 */
#include "agent/screens/chat/voice_machine.hpp"

namespace MarvaneChat {
namespace {

using Commands = std::vector<MVVoiceCommandValue>;

// Loading counts as running, so a press, an interruption or a lost route also pauses a note that
// has not sounded yet.
bool isRunning(MVVoicePhase phase) {
  return phase == MVVoicePhase::loading || phase == MVVoicePhase::playing;
}

// The note leaves: no current note, idle, no resume.
void leaveNote(MVVoiceMachine& m) {
  m.current.reset();
  m.phase = MVVoicePhase::idle;
  m.resumeAfterInterruption = false;
}

// One overload per event. The methods are const, yet they change the machine, because the member
// is a reference. An event type added to the variant needs an overload here or the visit will not
// compile.
struct MachineStep {
  MVVoiceMachine& m;

  Commands operator()(const MVVoiceEvent::InterruptionEnded& e) const {
    // Read, then cleared whatever the outcome, so one interruption can resume the note once at
    // most.
    const bool wanted = m.resumeAfterInterruption;
    m.resumeAfterInterruption = false;
    if (m.current && e.shouldResume && wanted) return {MVVoiceCommand::Play{}};
    return {};
  }
  Commands operator()(const MVVoiceEvent::Asked& e) const {
    // Asking for the current note toggles it: Pause while loading or playing, Play when paused.
    // With no current note the comparison is false and a load follows.
    if (m.current == e.url) {
      if (isRunning(m.phase)) return {MVVoiceCommand::Pause{}};
      return {MVVoiceCommand::Play{}};
    }
    // Another note takes over directly, with no Release for the one before: Load is the sole
    // command. An earlier failure is forgotten so the note can be tried again, and a resume owed
    // to the old note is dropped.
    m.current = e.url;
    m.phase = MVVoicePhase::loading;
    m.failures.erase(e.url);
    m.resumeAfterInterruption = false;
    return {MVVoiceCommand::Load{e.url}};
  }
  // The remaining events need a current note; the caller checks it.
  Commands operator()(const MVVoiceEvent::Control& e) const {
    switch (e.control) {
      case MVVoiceTimeControl::paused:
        m.phase = MVVoicePhase::paused;
        return {};
      case MVVoiceTimeControl::waiting:
        m.phase = MVVoicePhase::loading;
        return {};
      case MVVoiceTimeControl::playing:
        m.phase = MVVoicePhase::playing;
        // Sent on each report of playing, so also after a pause or a wait; carrying it out must
        // bear repeats.
        return {MVVoiceCommand::MarkPlayed{*m.current}};
    }
    return {};
  }
  Commands operator()(const MVVoiceEvent::Failed&) const {
    // Must come before leaveNote, which empties current.
    m.failures.insert(*m.current);
    leaveNote(m);
    return {MVVoiceCommand::Release{}};
  }
  Commands operator()(const MVVoiceEvent::Ended&) const {
    // A copy, not a reference: leaveNote resets current, and the address is still needed for
    // ForgetPlace.
    const std::string old = *m.current;
    leaveNote(m);
    // The order matters. Release keeps the note's place, so forgetting has to come after it, or
    // the finished note would start from its end next time.
    return {MVVoiceCommand::Release{}, MVVoiceCommand::ForgetPlace{old}};
  }
  Commands operator()(const MVVoiceEvent::InterruptionBegan&) const {
    // Taken from the phase before the pause works through, so a note the listener had paused does
    // not start by itself afterwards.
    m.resumeAfterInterruption = isRunning(m.phase);
    return {MVVoiceCommand::Pause{}};
  }
  Commands operator()(const MVVoiceEvent::OldRouteGone&) const {
    if (isRunning(m.phase)) return {MVVoiceCommand::Pause{}};
    return {};
  }
  Commands operator()(const MVVoiceEvent::ServicesReset&) const {
    // The rebuilt backend does not play, so the phase is set to match, and the resume flag is
    // cleared so that the end of an interruption will not start it.
    m.phase = MVVoicePhase::paused;
    m.resumeAfterInterruption = false;
    return {MVVoiceCommand::Rebuild{*m.current}};
  }
  Commands operator()(const MVVoiceEvent::Stopped&) const {
    leaveNote(m);
    return {MVVoiceCommand::Release{}};
  }
};

}  // namespace

std::vector<MVVoiceCommandValue> MVVoiceMachine::handle(const MVVoiceEventValue& event) {
  // Asked can start from nothing, and InterruptionEnded checks for a note itself. The other steps
  // read the current address or set a phase, which without a note would break the rule that no
  // current note means idle.
  const bool needsNote = !std::holds_alternative<MVVoiceEvent::Asked>(event) &&
                         !std::holds_alternative<MVVoiceEvent::InterruptionEnded>(event);
  if (needsNote && !current) return {};
  return std::visit(MachineStep{*this}, event);
}

// Commands that carry an address print it after the name, as in "markPlayed a"; the rest act on
// the current backend and print the name alone.
std::string describe(const MVVoiceCommandValue& command) {
  struct Name {
    std::string operator()(const MVVoiceCommand::Load& c) const { return "load " + c.url; }
    std::string operator()(const MVVoiceCommand::ForgetPlace& c) const {
      return "forgetPlace " + c.url;
    }
    std::string operator()(const MVVoiceCommand::Rebuild& c) const { return "rebuild " + c.url; }
    std::string operator()(const MVVoiceCommand::MarkPlayed& c) const {
      return "markPlayed " + c.url;
    }
    std::string operator()(const MVVoiceCommand::Play&) const { return "play"; }
    std::string operator()(const MVVoiceCommand::Pause&) const { return "pause"; }
    std::string operator()(const MVVoiceCommand::Release&) const { return "release"; }
  };
  return std::visit(Name{}, command);
}

// Events other than Asked carry no address, since they concern the current note. An interruption's
// end adds "resume" when the event allows it.
std::string describe(const MVVoiceEventValue& event) {
  struct Name {
    std::string operator()(const MVVoiceEvent::Asked& e) const { return "asked " + e.url; }
    std::string operator()(const MVVoiceEvent::Control& e) const {
      switch (e.control) {
        case MVVoiceTimeControl::paused:
          return "control paused";
        case MVVoiceTimeControl::waiting:
          return "control waiting";
        case MVVoiceTimeControl::playing:
          return "control playing";
      }
      // Reached just for a value outside the three enumerators, so the function still returns a
      // string.
      return "control";
    }
    std::string operator()(const MVVoiceEvent::InterruptionEnded& e) const {
      return e.shouldResume ? "interruptionEnded resume" : "interruptionEnded";
    }
    std::string operator()(const MVVoiceEvent::Failed&) const { return "failed"; }
    std::string operator()(const MVVoiceEvent::Ended&) const { return "ended"; }
    std::string operator()(const MVVoiceEvent::InterruptionBegan&) const {
      return "interruptionBegan";
    }
    std::string operator()(const MVVoiceEvent::OldRouteGone&) const { return "oldRouteGone"; }
    std::string operator()(const MVVoiceEvent::ServicesReset&) const { return "servicesReset"; }
    std::string operator()(const MVVoiceEvent::Stopped&) const { return "stopped"; }
  };
  return std::visit(Name{}, event);
}

}  // namespace MarvaneChat
