#include "agent/screens/challenge_cards/samples/join_samples.hpp"

#include <string>

#include "agent/kit/challenge/challenge_keyframes.hpp"
#include "agent/screens/challenge_cards/challenge_join_button.hpp"
#include "agent/screens/challenge_cards/create_name_field.hpp"
#include "agent/ui/layout.hpp"

namespace MarvaneChallengeCards::look {

using namespace MarvaneDesign;

namespace {

ui::View joinKey(MVJoinPhase phase, bool compact, double ms) {
  return ui::View(MVChallengeJoinButton{.title = "Join challenge",
                                        .joined = "You're in",
                                        .joining = "Joining",
                                        .phase = phase,
                                        .compact = compact,
                                        .action = [] {}})
      .environment<MVChallengeFrozenKey>(ms);
}

// One phase at its moments, the full key above the compact one at each.
ui::View joinPhase(MVJoinPhase phase, std::vector<double> moments) {
  std::vector<ui::View> rows;
  for (const double ms : moments)
    rows.push_back(ui::HStack({.spacing = 24}, {joinKey(phase, false, ms).frame(240, std::nullopt),
                                                joinKey(phase, true, ms)}));
  return ui::VStack({.spacing = 28}, std::move(rows)).padding(24);
}

// The name field holding a suggestion, one the person typed with its counter, and an empty
// one with its prompt, the middle one focused.
ui::View nameFields() {
  const auto field = [](std::string name, bool suggested, bool focused) {
    return ui::View(MVCreateNameField{.text = ui::Binding<std::string>::constant(std::move(name)),
                                      .label = "Name",
                                      .placeholder = "Name your challenge",
                                      .suggested = suggested,
                                      .mark = "suggested",
                                      .count = "13/40",
                                      .edit = "Edit",
                                      .focused = ui::Binding<bool>::constant(focused)});
  };
  return ui::VStack({.spacing = 4}, {field("Evenings off", true, false),
                                     field("Morning walks", false, true), field("", false, false)})
      .padding(ui::Edges::horizontal(), 16);
}

}  // namespace

std::vector<ui::samples::SampleView> joinSamples() {
  return {
      {"challenge-cards-join-idle", {420, 110}, [] { return joinPhase(MVJoinPhase::idle, {0}); }},
      {"challenge-cards-join-joining",
       {420, 330},
       [] {
         return joinPhase(MVJoinPhase::joining, {150, 300, 600, 1300});
       }},
      {"challenge-cards-join-joined",
       {420, 330},
       [] {
         return joinPhase(MVJoinPhase::joined, {150, 300, 600, 1300});
       }},
      {"challenge-cards-name-fields", {360, 320}, nameFields},
      {"challenge-cards-join-failed",
       {420, 250},
       [] {
         return joinPhase(MVJoinPhase::failed, {0, 150, 640});
       }},
  };
}

}  // namespace MarvaneChallengeCards::look
