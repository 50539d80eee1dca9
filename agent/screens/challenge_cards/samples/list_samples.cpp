/*
 * Builds views of the challenge list's parts from fixed texts and numbers. Small helpers make the
 * pieces that recur, such as identities, faces and the run bar, and the card builders put those
 * into larger structs. listSamples wraps each builder's view in withStills, which sets the
 * mascot's pictures in the environment for the faces inside, so a new sample that shows faces
 * should go through it too. The one shared object is the constant bundle that withStills reads.
 */
#include "agent/screens/challenge_cards/samples/list_samples.hpp"

#include <string>
#include <vector>

#include "agent/kit/challenge/unknown_face.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/screens/challenge_cards/challenge_active_card.hpp"
#include "agent/screens/challenge_cards/challenge_faces.hpp"
#include "agent/screens/challenge_cards/challenge_finished_row.hpp"
#include "agent/screens/challenge_cards/challenge_pill.hpp"
#include "agent/screens/challenge_cards/challenge_run_bar.hpp"
#include "agent/screens/challenge_cards/challenge_upcoming_card.hpp"
#include "agent/screens/challenge_cards/flag_badge.hpp"
#include "agent/screens/ember/ember_bundle.hpp"
#include "agent/screens/ember/ember_environment.hpp"
#include "agent/screens/ember/ember_still.hpp"
#include "agent/ui/layout.hpp"

namespace MarvaneChallengeCards::look {

using namespace MarvaneDesign;

namespace {

// Held once for the file, so each call of withStills reads the same folder.
const MarvaneEmber::EmberBundle kListSamplesBundle{MARVANE_EMBER_BUNDLE};

// The mascot's stills from its bundle, as the agent's root hands them down.
ui::View withStills(ui::View v) {
  return v.environment<MarvaneEmber::emberPictures>(
      MarvaneEmber::picturesIn(kListSamplesBundle.folder));
}

// The samples' participants have no pictures: each shows the kit's face for one without, the
// mascot's flicker still cut off at the circle.
ui::View sampleFace(int) {
  // The index goes unused, since the faces are all alike, but the parameter is there for the face
  // callback in sampleFaces. The 28 matches the size given there, so change both together.
  return MVChallengeUnknownFace{
      .size = 28, .mascot = MarvaneEmber::MVEmberStill{.stage = MarvaneCore::EmberStage::flicker}};
}

ui::View sampleFaces(int count) {
  // The limit stays at 3 whatever the count, so pills shows a group below it with 2 and one above
  // it with 7.
  return MVChallengeFaces{.count = count, .size = 28, .limit = 3, .face = sampleFace};
}

// official sets three fields at once: the kind text and both flags. The struct is returned
// unwrapped so that a caller can put it in a card or call withChevron on it, as identities does.
MVChallengeIdentity sampleIdentity(std::string name, MVChallengeHue hue, bool official = false) {
  return {.name = std::move(name),
          .kind = official ? "Official · public" : "Private · 30 days",
          .official = official,
          .isPublic = official,
          .hue = hue,
          .tileSize = 44,
          .nameSize = 17,
          .nameLines = 2,
          .nameLine = 1.15};
}

ui::View identities() {
  std::vector<ui::View> rows{
      sampleIdentity("Thirty clean days", MVChallengeHue::leaf, true).withChevron()};
  const std::vector<std::pair<std::string, MVChallengeHue>> named{
      {"Evenings off", MVChallengeHue::sky},
      {"No phone in bed", MVChallengeHue::coral},
      {"Sunrise walks", MVChallengeHue::sun},
      {"A long name for a challenge that needs two lines", MVChallengeHue::grape}};
  for (const auto& [name, hue] : named) rows.push_back(sampleIdentity(name, hue));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 14},
                    std::move(rows))
      .padding(16);
}

ui::View pills() {
  using T = MVChallengePillTone;
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
             {ui::HStack({.spacing = 8}, {MVChallengePill{.tone = T::standing, .text = "Standing"},
                                          MVChallengePill{.tone = T::seed, .text = "2 seeds"},
                                          MVChallengePill{.tone = T::off, .text = "Off today"}}),
              ui::HStack({.spacing = 8}, {MVChallengePill{.tone = T::done, .text = "Done"},
                                          MVChallengePill{.tone = T::soon, .text = "In 4 days"},
                                          MVChallengePill{.tone = T::neutral, .text = "12 in"}}),
              ui::HStack({.spacing = 16}, {sampleFaces(2), sampleFaces(7)})})
      .padding(16);
}

ui::View sampleBar(int today) {
  // The second clean run ends the day before today: 12 gives {11, 11} and 30 gives {11, 29}. today
  // must be at least 12, since 11 would give {11, 10}, a run that ends before it starts. Today
  // itself is in neither clean nor slips.
  return MVChallengeRunBar{.days = 30,
                           .today = today,
                           .clean = {{1, 9}, {11, today - 1}},
                           .slips = {10},
                           .height = 10,
                           .tone = MVPalette::leaf500,
                           .quietFrom = std::nullopt,
                           .caret = true};
}

// lastDay switches the day, the days left and the bar together: day 12 of 30 leaves 18. The
// strings in peopleNumbers repeat digits from people, each with its colour, and sampleFaces gets
// the same 12, so keep them in step. Returning the struct lets rollingCard change it before it
// becomes a view.
MVChallengeActiveCard sampleActive(bool lastDay) {
  return {.identity = sampleIdentity("Evenings off", MVChallengeHue::sky),
          .day = lastDay ? "Day 30" : "Day 12",
          .of = "of 30",
          .left = lastDay ? "Last day" : "18 days left",
          .lastDay = lastDay,
          .people = "12 in · 3 seeds today",
          .peopleNumbers = {{"12", MVColor::leafInk}, {"3", MVColor::sunInk}},
          .bar = sampleBar(lastDay ? 30 : 12),
          .faces = sampleFaces(12),
          .pill = MVChallengePill{.tone = MVChallengePillTone::standing, .text = "Standing"},
          .label = "Evenings off, day 12 of 30",
          .action = [] {}};
}

ui::View activeCards() {
  return ui::VStack({.spacing = 16}, {sampleActive(false), sampleActive(true)}).padding(16);
}

// The day and the days left part way through their roll.
ui::View rollingCard() {
  // Starts from the ordinary card, whose "Day 12" and "18 days left" are where the rolls end. The
  // From texts are one day earlier, 11 and 19, and both rolls stand at 0.3 so that they move in
  // step.
  MVChallengeActiveCard card = sampleActive(false);
  card.dayFrom = "Day 11";
  card.dayRoll = 0.3;
  card.leftFrom = "19 days left";
  card.leftRoll = 0.3;
  return ui::View(card).padding(16);
}

ui::View upcomingCard() {
  // The window covers 30 days: 29 from 3 to 31 March and one in April. Only the 4 is given a
  // colour, and it matches the count of faces.
  return ui::View(MVChallengeUpcomingCard{
                      .identity = sampleIdentity("Sunrise walks", MVChallengeHue::sun),
                      .window = "Starts Monday 3 March, ends Tuesday 1 April",
                      .people = "4 in · 2 invited",
                      .peopleNumbers = {{"4", MVColor::leafInk}},
                      .pill = "In 4 days",
                      .label = "Sunrise walks, starts Monday",
                      .faces = sampleFaces(4),
                      .action = [] {}})
      .padding(16);
}

ui::View finishedRows() {
  // The days go only to the badge. The lead and the line carry their own numbers, so a best run of
  // 40 is written three times in its row and has to be changed in all three.
  const auto row = [](MVFinishedLead lead, std::string name, std::string line, long long days) {
    return ui::View(MVChallengeFinishedRow{.lead = lead,
                                           .name = std::move(name),
                                           .line = std::move(line),
                                           .trail = MVFlagBadge{.days = days, .size = 36},
                                           .action = [] {}});
  };
  return ui::VStack(
             {.spacing = 0},
             {row(MVFinishedLead::best(40), "Evenings off", "Best run 40 days", 40),
              row(MVFinishedLead::trophy(), "Thirty clean days", "Finished all 30", 30),
              row(MVFinishedLead::ended(), "No phone in bed", "Ended after 6 days", 6),
              row(MVFinishedLead::best(120), "A year of mornings", "Best run 120 days", 120)})
      .padding(ui::Edges::horizontal(), 16);
}

}  // namespace

// The builders are called inside lambdas because withStills needs a finished view to wrap.
std::vector<ui::samples::SampleView> listSamples() {
  return {
      {"challenge-cards-identities", {360, 380}, [] { return withStills(identities()); }},
      {"challenge-cards-pills-and-faces", {360, 160}, [] { return withStills(pills()); }},
      {"challenge-cards-active", {380, 420}, [] { return withStills(activeCards()); }},
      {"challenge-cards-active-rolling", {380, 220}, [] { return withStills(rollingCard()); }},
      {"challenge-cards-upcoming", {380, 220}, [] { return withStills(upcomingCard()); }},
      {"challenge-cards-finished-rows", {380, 300}, [] { return withStills(finishedRows()); }},
  };
}

}  // namespace MarvaneChallengeCards::look
