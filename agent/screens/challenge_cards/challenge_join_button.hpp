#pragma once

// The big key with which a user joins a challenge. The caller does the joining and says which
// phase it is in; the key reports taps (only while idle or failed) and turns each change of
// phase into motion, colour and haptics: while joining a golden ball hops over three small
// keys; joined, the key turns green, pops, draws a tick beside the `joined` words, throws a
// ring and a small burst and rumbles; failed, it flashes red and shakes. Every moment comes
// from one phase clock on the motion clock, so a frozen time draws any moment still, and once
// a phase has settled the key shows where its motion ends. Reduce motion shows end states.
//
//   MVChallengeJoinButton{.title = "Join challenge", .joined = "You're in",
//                         .joining = "Joining", .phase = phase, .action = join}

#include <functional>
#include <string>

#include "agent/screens/challenge_cards/join_motion.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVChallengeJoinButton {
  std::string title{};    // the key's words, and what it is read as
  std::string joined{};   // beside the tick once joined; its value and announcement then
  std::string joining{};  // its value while joining, never drawn
  MVJoinPhase phase = MVJoinPhase::idle;
  bool compact = false;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
