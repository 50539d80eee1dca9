#pragma once

// Who the typing notch draws and whether it is up, smoothed from the jittery stream of typing
// updates: a newcomer shows after 0.15 s, a person who stopped goes 0.7 s later, and once up the
// pill stays at least 1.2 s after it came and 0.8 s after the last person stopped. A plain
// value over times the caller passes in; at most one step waits at a time.
//
//   MVChatTypingFlow flow;
//   flow.react(typists, now);                 // after every change of the list
//   if (flow.pending) sleep until flow.pending->due, then flow.fire(thatTime);

#include <optional>
#include <string>
#include <vector>

namespace MarvaneChat {

struct MVChatTypist {
  std::string id;
  std::string name;
  std::string initials;
  std::optional<int> hue{};
  std::optional<std::string> photo{};
  friend bool operator==(const MVChatTypist&, const MVChatTypist&) = default;
};

struct MVChatTypingFlow {
  // The one waiting step: come up, drop those who stopped, or go down.
  struct Step {
    enum class Kind { reveal, prune, hide };
    Kind kind = Kind::reveal;
    double due = 0;                     // seconds on the caller's clock
    std::vector<MVChatTypist> typists;  // prune: who still types
    friend bool operator==(const Step&, const Step&) = default;
  };

  static constexpr double revealAfter = 0.15;
  static constexpr double pruneAfter = 0.7;
  static constexpr double staysUp = 1.2;
  static constexpr double staysAfterLast = 0.8;

  std::vector<MVChatTypist> shown;
  bool visible = false;
  std::optional<double> shownAt{};
  std::optional<Step> pending{};
  // Counts the steps scheduled, so a caller can tell a new one from the one it waits for.
  int scheduled = 0;

  // Those drawn keep their places with their newest details; newcomers go to the end.
  static std::vector<MVChatTypist> merged(const std::vector<MVChatTypist>& shown,
                                          const std::vector<MVChatTypist>& current);

  // The list changed (or first showed) at `now`: the waiting step is dropped and the next one
  // scheduled.
  void react(const std::vector<MVChatTypist>& typists, double now);
  // Carries out the waiting step once it is due at `now`; false when nothing was due.
  bool fire(double now);

  friend bool operator==(const MVChatTypingFlow&, const MVChatTypingFlow&) = default;

 private:
  void schedule(Step::Kind kind, double due, std::vector<MVChatTypist> typists = {});
};

// The opacity of dot `index` (0 to 2) at `seconds`: a smoothstep pulse from 0.28 to 1 and back
// over 1.04 s, each dot 0.13 s behind the one before; 0.7 when still.
double typingDotOpacity(double seconds, int index);
inline constexpr double kTypingDotStill = 0.7;

// The overflow bubble's text for `count` people: "+" and the count less the two faces drawn,
// at most 9.
std::string typingOverflow(std::size_t count);

}  // namespace MarvaneChat
