/*
 * Builds views of the join button and of the join and create flows' parts from fixed texts and
 * numbers. joinSamples pairs a name and a size with a function, and that function fills plain
 * structs, stacks them and pads the result. Moving parts are held by putting a number of
 * milliseconds in the environment under MVChallengeFrozenKey. Nothing here keeps state: bindings
 * are constants and the actions do nothing, so each view depends only on the values written in its
 * builder.
 */
#include "agent/screens/challenge_cards/samples/join_samples.hpp"

#include <string>

#include "agent/kit/challenge/challenge_keyframes.hpp"
#include "agent/kit/challenge/parts/seed_glyph.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/challenge_cards/challenge_day_count.hpp"
#include "agent/screens/challenge_cards/challenge_door.hpp"
#include "agent/screens/challenge_cards/challenge_join_button.hpp"
#include "agent/screens/challenge_cards/challenge_new_button.hpp"
#include "agent/screens/challenge_cards/challenge_problem.hpp"
#include "agent/screens/challenge_cards/challenge_ticket.hpp"
#include "agent/screens/challenge_cards/challenge_toast.hpp"
#include "agent/screens/challenge_cards/create_name_field.hpp"
#include "agent/screens/challenge_cards/create_top_bar.hpp"
#include "agent/screens/challenge_cards/day1_strip.hpp"
#include "agent/screens/challenge_cards/form_row.hpp"
#include "agent/screens/challenge_cards/growth_stage.hpp"
#include "agent/screens/challenge_cards/growth_track.hpp"
#include "agent/screens/challenge_cards/invite_code_boxes.hpp"
#include "agent/screens/challenge_cards/invite_code_field.hpp"
#include "agent/screens/challenge_cards/invite_ticket.hpp"
#include "agent/screens/challenge_cards/paste_key.hpp"
#include "agent/screens/challenge_cards/pick_chosen.hpp"
#include "agent/screens/challenge_cards/pick_row.hpp"
#include "agent/screens/challenge_cards/round_step_key.hpp"
#include "agent/screens/challenge_cards/step_strip.hpp"
#include "agent/screens/challenge_cards/step_strip_text.hpp"
#include "agent/ui/layout.hpp"

namespace MarvaneChallengeCards::look {

using namespace MarvaneDesign;

namespace {

// All three captions are passed whatever the phase, so the wording for every join sample is set
// here once. The moment goes in through the environment, which is set on a View, so the struct is
// wrapped in one first.
ui::View joinKey(MVJoinPhase phase, bool compact, double ms) {
  // Designated initialisers must follow the order in which the struct declares its fields, here
  // and in the builders below, or the code does not compile.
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
  // Each moment gives one row, with both keys at the same ms so that the two shapes can be
  // compared. Only the full key is given a width, and its height is left open.
  for (const double ms : moments)
    rows.push_back(ui::HStack({.spacing = 24}, {joinKey(phase, false, ms).frame(240, std::nullopt),
                                                joinKey(phase, true, ms)}));
  // Four moments take 3 gaps of 28 and two paddings of 24, 132 in all, so the 330 set in
  // joinSamples leaves about 49 for each row. A longer list of moments needs a larger size there.
  return ui::VStack({.spacing = 28}, std::move(rows)).padding(24);
}

// The name field holding a suggestion, one the person typed with its counter, and an empty
// one with its prompt, the middle one focused.
ui::View nameFields() {
  // All three fields get the same count string. Its 13 is the length of "Morning walks", so change
  // the two together.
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
  // number repeats the digits that stand in text, as 365 does in "365 days", so both change
  // together. canLess and canMore are set by hand and not worked out from the number.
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

// The create flow's settings: two form rows, two pick rows (one chosen), the day-one strip with
// its second day chosen, and the step strip at its lower limit.
ui::View createRows() {
  // selected counts from zero, so 1 is Tue 4, the day after the Monday 3 March of the first row.
  // The chosen pick row is marked by its trail view, which the other row leaves out. In the step
  // strip the bool after each label turns that side on or off.
  return ui::VStack({.spacing = 8},
                    {MVFormRow{.icon = MVChallengeIcon::calendar,
                               .label = "Starts",
                               .value = "Monday 3 March",
                               .divider = true,
                               .action = [] {}},
                     MVFormRow{.icon = MVFormRow::iconForSymbol("globe"),
                               .label = "Who can join",
                               .value = "Anyone with the code",
                               .action = [] {}},
                     MVPickRow{.icon = MVChallengeIcon::users,
                               .title = "Friends I invite",
                               .action = [] {},
                               .trail = MVPickChosen{.value = "Chosen"}},
                     MVPickRow{.icon = MVChallengeIcon::lock, .title = "Only me", .action = [] {}},
                     MVDay1Strip{.days = {{"Today", "3", "Today"},
                                          {"Tue", "4", "Tuesday"},
                                          {"Wed", "5", "Wednesday"},
                                          {"Thu", "6", "Thursday"}},
                                 .selected = 1,
                                 .onPick = [](int) {}},
                     MVStepStrip{.fewer = {"Fewer", false, [] {}},
                                 .more = {"More", true, [] {}},
                                 .value = MVStepStripText{.text = "1 seed a week", .number = "1"}}})
      .padding(16);
}

// The invite ticket with a head of two lines over the code, and a stub with the paste key.
ui::View inviteTicket() {
  // The ticket takes its head and stub as ready views, so their contents are put together here.
  // The key's title comes from the caller too, which lets a paste key read "Copy the code".
  return ui::View(
             MVInviteTicket{.head = ui::VStack(
                                {.spacing = 12},
                                {ui::Text("Ask a friend to join you for thirty clean days")
                                     .font(mvFont(MVFace::nunitoBlack, 17, ui::TextStyle::headline))
                                     .foregroundStyle(MVColor::text)
                                     .multilineTextAlignment(ui::TextAlignment::center),
                                 MVInviteCodeBoxes{.code = "K7Q2MX",
                                                   .look = InviteCodeRules::Look::ticket,
                                                   .label = "Invite code"}}),
                            .stub = MVPasteKey{.title = "Copy the code", .action = [] {}}})
      .padding(16);
}

// The growth stage held still with a stand-in sprout on its ground.
ui::View growthStage() {
  // The plant is passed in as a view, and the frozen time is set around the whole stage, under the
  // same key that joinKey uses.
  return ui::View(MVGrowthStage{.height = 190,
                                .top = 40,
                                .overlap = 10,
                                .stage = 2,
                                .plant = MVChallengeGlyph{.icon = MVChallengeIcon::sprout,
                                                          .size = 96,
                                                          .stroke = 2,
                                                          .color = MVColor::leafInk}})
      .environment<MVChallengeFrozenKey>(2000.0);
}

// The growth track a third of the way, 30 days chosen, in both directions.
ui::View growthTracks() {
  // stops, fraction, selected and stopFraction have to agree. 30 has index 2, stopFraction gives 2
  // / 4.0 = 0.5, and fraction is 0.5, so the position falls on the chosen stop. The 4 is the
  // number of stops less one: with a sixth stop it must become 5, or the last would land at 1.25.
  const std::vector<int> stops{7, 14, 30, 60, 90};
  // Both rows share every value but the direction, so a difference between them comes from the
  // direction alone. nearest answers 30 whatever it is given.
  const auto row = [stops](ui::LayoutDirection d) {
    return ui::View(MVGrowthTrack{.stops = stops,
                                  .fraction = 0.5,
                                  .selected = 30,
                                  .stopFraction = [](int i) { return i / 4.0; },
                                  .nearest = [](double) { return 30; },
                                  .label = [](int v) { return std::to_string(v) + "d"; },
                                  .onPick = [](int) {}})
        .environment(&ui::EnvironmentValues::layoutDirection, d);
  };
  return ui::VStack({.spacing = 12},
                    {row(ui::LayoutDirection::leftToRight), row(ui::LayoutDirection::rightToLeft)})
      .padding(12);
}

// The step keys on and off, large and small, one held down.
ui::View stepKeys() {
  MVRoundStepKey off = MVRoundStepKey::simple("minus", "Fewer", false, 48, [] {});
  // The sizes add up to 184, the 3 gaps to 48 and the padding to 32, which makes 264 of the 280
  // this sample is given, so a fifth key needs a wider sample.
  return ui::HStack({.spacing = 16}, {MVRoundStepKey::simple("plus", "More", true, 48, [] {}), off,
                                      MVRoundStepKey::simple("plus", "More", true, 44, [] {}),
                                      MVRoundStepKey::simple("minus", "Fewer", false, 44, [] {})})
      .padding(16);
}

// The join page's pieces: the way in, the code field part typed, the boxes with a problem and
// on a ticket, the paste key, the new-challenge key, a ticket, both toasts and the notice.
ui::View joinPieces() {
  using Look = InviteCodeRules::Look;
  // K7Q is the first three of the six characters, which suits a field still being typed in, while
  // both sets of boxes get a full code. One ticket struct serves as the door's art, as a piece of
  // its own and as the notice's face, at widths 56, 100 and 40.
  return ui::VStack(
             {.spacing = 14},
             {MVChallengeDoor{.title = "Join with a code",
                              .line = "A friend sent you six letters",
                              .artBackground = MVColor::skyTint,
                              .art = MVChallengeTicket{.code = "K7Q", .width = 56},
                              .action = [] {}},
              MVInviteCodeField{.code = ui::Binding<std::string>::constant("K7Q"),
                                .label = "Invite code",
                                .typing = true},
              MVInviteCodeBoxes{.code = "K7Q2MZ", .look = Look::problem, .label = "Invite code"},
              MVInviteCodeBoxes{.code = "K7Q2MX", .look = Look::ticket, .label = "Invite code"},
              ui::HStack(
                  {.spacing = 12},
                  {MVPasteKey{.title = "Paste", .action = [] {}},
                   MVChallengeNewButton{.title = "New", .label = "New challenge", .action = [] {}},
                   MVChallengeTicket{.code = "K7Q", .width = 100}}),
              ui::HStack(
                  {.spacing = 8},
                  {MVChallengeToast{.kind = MVChallengeToast::Kind::done, .text = "Copied"},
                   MVChallengeToast{.kind = MVChallengeToast::Kind::failed, .text = "Try again"}}),
              MVChallengeProblem{.title = "That code has ended",
                                 .line = "Ask whoever sent it for a new one.",
                                 .face = MVChallengeTicket{.code = "", .width = 40}}})
      .padding(16);
}

}  // namespace

// samples() adds this list after its own entries and those of listSamples, in the order given
// here. The entries hold functions, not built views: builders without arguments are named
// directly, while joinPhase needs a phase and moments, so a lambda supplies them.
std::vector<ui::samples::SampleView> joinSamples() {
  // {0} is a list holding one moment, not a count, so idle gets a single row at 0 ms.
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
      {"challenge-cards-growth-tracks", {360, 180}, growthTracks},
      {"challenge-cards-create-rows", {390, 520}, createRows},
      {"challenge-cards-invite-ticket", {360, 330}, inviteTicket},
      {"challenge-cards-growth-stage", {390, 240}, growthStage},
      {"challenge-cards-join-pieces", {390, 720}, joinPieces},
      {"challenge-cards-join-failed",
       {420, 250},
       [] {
         // Three moments, so the gaps and padding take 104 of the 250 and leave about 49 for each
         // row.
         return joinPhase(MVJoinPhase::failed, {0, 150, 640});
       }},
  };
}

}  // namespace MarvaneChallengeCards::look
