#include "agent/screens/challenge_cards/samples/join_samples.hpp"

#include <string>

#include "agent/kit/challenge/challenge_keyframes.hpp"
#include "agent/kit/challenge/parts/seed_glyph.hpp"
#include "agent/screens/challenge_cards/challenge_day_count.hpp"
#include "agent/screens/challenge_cards/challenge_join_button.hpp"
#include "agent/screens/challenge_cards/create_name_field.hpp"
#include "agent/screens/challenge_cards/create_top_bar.hpp"
#include "agent/screens/challenge_cards/round_step_key.hpp"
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

// The create flow's head: the top bar with its backdrop half in, and day counts of a short and
// a long sentence (the long one at three quarters), one key of each at its limit.
ui::View dayCounts() {
  const auto count = [](std::string text, std::string number, bool canLess, bool canMore) {
    return ui::View(MVChallengeDayCount{.text = std::move(text),
                                        .number = std::move(number),
                                        .line = "A strong start",
                                        .accessibilityLabel = "A count",
                                        .canLess = canLess,
                                        .canMore = canMore,
                                        .lessLabel = "Fewer days",
                                        .moreLabel = "More days",
                                        .onLess = [](bool) {},
                                        .onMore = [](bool) {},
                                        .onLimit = [] {},
                                        .mark = MVSeedGlyph{.size = 18}});
  };
  return ui::VStack({.spacing = 20}, {MVCreateTopBar{.title = "New challenge",
                                                     .closeLabel = "Close",
                                                     .backdrop = 0.5,
                                                     .onClose = [] {}},
                                      count("30 days", "30", true, true),
                                      count("for 1000000000 days", "1000000000", false, true),
                                      count("365 days", "365", true, false)})
      .padding(ui::Edges::horizontal(), 12);
}

// The step keys on and off, large and small, one held down.
ui::View stepKeys() {
  MVRoundStepKey off = MVRoundStepKey::simple("minus", "Fewer", false, 48, [] {});
  return ui::HStack({.spacing = 16}, {MVRoundStepKey::simple("plus", "More", true, 48, [] {}), off,
                                      MVRoundStepKey::simple("plus", "More", true, 44, [] {}),
                                      MVRoundStepKey::simple("minus", "Fewer", false, 44, [] {})})
      .padding(16);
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
      {"challenge-cards-day-counts", {390, 520}, dayCounts},
      {"challenge-cards-step-keys", {280, 90}, stepKeys},
      {"challenge-cards-join-failed",
       {420, 250},
       [] {
         return joinPhase(MVJoinPhase::failed, {0, 150, 640});
       }},
  };
}

}  // namespace MarvaneChallengeCards::look
