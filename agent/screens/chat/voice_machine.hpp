#pragma once

// Which voice note is current, what it is doing, which notes failed and whether to resume after
// an interruption: one pure value that turns each event into the commands the player carries
// out, in order. It touches no engine, clock or storage.
//
//   MVVoiceMachine machine;
//   auto commands = machine.handle(MVVoiceEvent::Asked{url});   // {Load{url}}
//   commands = machine.handle(MVVoiceEvent::Control{MVVoiceTimeControl::playing});
//   // {MarkPlayed{url}}, machine.phase == MVVoicePhase::playing

#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace MarvaneChat {

enum class MVVoicePhase { idle, loading, playing, paused };

// The engine's clock as the backend reports it: held, wanting to play but waiting, or running.
enum class MVVoiceTimeControl { paused, waiting, playing };

// What the machine reacts to. A note is named by its address.
struct MVVoiceEvent {
  struct Asked {
    std::string url;
    friend bool operator==(const Asked&, const Asked&) = default;
  };
  struct Control {
    MVVoiceTimeControl control = MVVoiceTimeControl::paused;
    friend bool operator==(const Control&, const Control&) = default;
  };
  struct InterruptionEnded {
    bool shouldResume = false;
    friend bool operator==(const InterruptionEnded&, const InterruptionEnded&) = default;
  };
  struct Failed {
    friend bool operator==(const Failed&, const Failed&) = default;
  };
  struct Ended {
    friend bool operator==(const Ended&, const Ended&) = default;
  };
  struct InterruptionBegan {
    friend bool operator==(const InterruptionBegan&, const InterruptionBegan&) = default;
  };
  struct OldRouteGone {
    friend bool operator==(const OldRouteGone&, const OldRouteGone&) = default;
  };
  struct ServicesReset {
    friend bool operator==(const ServicesReset&, const ServicesReset&) = default;
  };
  struct Stopped {
    friend bool operator==(const Stopped&, const Stopped&) = default;
  };
  using Value = std::variant<Asked, Control, InterruptionEnded, Failed, Ended, InterruptionBegan,
                             OldRouteGone, ServicesReset, Stopped>;
};
using MVVoiceEventValue = MVVoiceEvent::Value;

// What the player must do.
struct MVVoiceCommand {
  // A fresh backend for the note, started at its place, playing.
  struct Load {
    std::string url;
    friend bool operator==(const Load&, const Load&) = default;
  };
  struct ForgetPlace {
    std::string url;
    friend bool operator==(const ForgetPlace&, const ForgetPlace&) = default;
  };
  // A fresh backend at the present position, not playing.
  struct Rebuild {
    std::string url;
    friend bool operator==(const Rebuild&, const Rebuild&) = default;
  };
  struct MarkPlayed {
    std::string url;
    friend bool operator==(const MarkPlayed&, const MarkPlayed&) = default;
  };
  struct Play {
    friend bool operator==(const Play&, const Play&) = default;
  };
  // Keeps the position as the place, then pauses.
  struct Pause {
    friend bool operator==(const Pause&, const Pause&) = default;
  };
  // Keeps the place, drops the backend and clears the desktop's media controls.
  struct Release {
    friend bool operator==(const Release&, const Release&) = default;
  };
  using Value = std::variant<Load, ForgetPlace, Rebuild, MarkPlayed, Play, Pause, Release>;
};
using MVVoiceCommandValue = MVVoiceCommand::Value;

struct MVVoiceMachine {
  // Whenever current is none, phase is idle and resumeAfterInterruption is false.
  std::optional<std::string> current;
  MVVoicePhase phase = MVVoicePhase::idle;
  std::set<std::string> failures;  // left when asked for again
  bool resumeAfterInterruption = false;

  // Steps the machine; the commands to carry out, in order. An event that makes no sense now
  // changes nothing and asks for nothing.
  std::vector<MVVoiceCommandValue> handle(const MVVoiceEventValue& event);

  friend bool operator==(const MVVoiceMachine&, const MVVoiceMachine&) = default;
};

// A short name of a command or an event, for logs and test messages ("load a", "asked a").
std::string describe(const MVVoiceCommandValue& command);
std::string describe(const MVVoiceEventValue& event);

}  // namespace MarvaneChat
