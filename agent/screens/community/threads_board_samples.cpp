/*
 * Supplies fixed sample data, so that boards using the same cards, title or word agree with each
 * other. Every carousel card goes through one builder, which derives its label from the same
 * alias, time, text and count the card carries. The long word and title are built once and handed
 * out by reference; cards and links are built afresh for each call and belong to the caller.
 */
#include "agent/screens/community/threads_board_samples.hpp"

#include <utility>

namespace MarvaneCommunity::MVThreadsBoard {

namespace {

using Card = MarvaneThreads::MVThreadMostHelpfulCard;

// The strings are owned so that helpfulCard can move them into the card. Ids tell cards apart
// where the alias repeats, as with "harbor" and "harbor2", both Bright Harbor.
struct HelpfulSampleCard {
  const char* id;
  std::string alias;
  std::optional<std::string> time;
  std::string text;
  std::optional<std::string> helpful;
  bool on;
};

// The label is made first because the moves below take the strings it reads; built after them, it
// could lose the alias, time, text or count.
Card helpfulCard(HelpfulSampleCard c) {
  std::string label = helpfulLabel(c.alias, c.time, c.text, c.helpful);
  return {.id = c.id,
          .alias = std::move(c.alias),
          .time = std::move(c.time),
          .text = std::move(c.text),
          .helpful = std::move(c.helpful),
          .on = c.on,
          .label = std::move(label),
          .action = [] {}};
}

// Split so that the sample of two shows the first sentence alone and the sample of three shows
// both. The second part starts with its own space because the two are simply joined.
const char* const kChargerFirst = "I put the charger in the kitchen and bought an alarm clock.";
const char* const kChargerRest = " The first three nights were hard, but now I sleep far better.";

std::vector<Card> arabicHelpfulCards() {
  const std::string first =
      "\xD9\x85\xD9\x8A\xD9\x86\xD8\xA7\xD8\xA1 \xD8\xB3\xD8\xA7\xD8\xB7\xD8\xB9";
  const std::string second = "\xD8\xB3\xD8\xB1\xD8\xAE\xD8\xB3 \xD9\x84\xD8\xB7\xD9\x8A\xD9\x81";
  const std::string hour = "\xD9\xA1 \xD8\xB3";
  return {helpfulCard({"a", first, hour,
                       "\xD9\x88\xD8\xB6\xD8\xB9\xD8\xAA \xD8\xA7\xD9\x84\xD8\xB4\xD8\xA7\xD8\xAD"
                       "\xD9\x86 \xD9\x81\xD9\x8A \xD8\xA7\xD9\x84\xD9\x85\xD8\xB7\xD8\xA8\xD8\xAE "
                       "\xD9\x88\xD9\x85\xD9\x86\xD8\xA8\xD9\x87\xD8\xA7\xD9\x8B \xD8\xA8\xD8\xAC"
                       "\xD8\xA7\xD9\x86\xD8\xA8 \xD8\xA7\xD9\x84\xD8\xB3\xD8\xB1\xD9\x8A\xD8\xB1.",
                       "\xD9\xA1\xD9\xA3", false}),
          helpfulCard({"b", second, hour,
                       "\xD8\xAA\xD9\x85\xD8\xB1\xD9\x8A\xD9\x86 \xD8\xB6\xD8\xBA\xD8\xB7 \xD8\xA8"
                       "\xD8\xAC\xD8\xA7\xD9\x86\xD8\xA8 \xD8\xA7\xD9\x84\xD8\xB3\xD8\xB1\xD9\x8A"
                       "\xD8\xB1 \xD9\x8A\xD8\xB3\xD8\xA7\xD8\xB9\xD8\xAF\xD9\x86\xD9\x8A.",
                       "\xD9\xA1\xD9\xA8", true}),
          helpfulCard({"c", first, "\xD9\xA5\xD9\xA8 \xD8\xAF",
                       "\xD8\xA7\xD9\x84\xD9\x85\xD8\xB4\xD9\x8A \xD9\x87\xD9\x88 "
                       "\xD8\xA7\xD9\x84\xD9\x85\xD9\x87\xD9\x85.",
                       "\xD9\xA9", false})};
}

}  // namespace

// The lambda runs on the first call only, and C++ guards that start against concurrent callers.
const std::string& longWord() {
  static const std::string word = [] {
    std::string w;
    for (int i = 0; i < 27; ++i) w += "Unbreakable";
    return w + "word";
  }();
  return word;
}

const std::string& longTitle() {
  static const std::string title =
      "When the evenings get long and everyone else is asleep, what do you really do with your "
      "hands, and with your head?";
  return title;
}

MarvaneDesign::MVThreadCard checkedCard() {
  return {.alias = "Steady Pine",
          .community = "Stress and anxiety",
          .title = "Exams next week and the urges are louder",
          .pills = {
              {"Being checked \xC2\xB7 only you can see it", MarvaneDesign::MVThreadIcon::clock}}};
}

// The comma goes in front of each added part, so a part that is absent takes its separator with
// it. "Open Sky" with "12 Nov" and no count gives "Open Sky, 12 Nov, A count the screen leaves out
// draws no foot."
std::string helpfulLabel(const std::string& alias, const std::optional<std::string>& time,
                         const std::string& text, const std::optional<std::string>& helpful) {
  std::string label = alias;
  const auto add = [&label](const std::string& part) { label += ", " + part; };
  if (time) add(*time);
  add(text);
  if (helpful) add(*helpful + " helpful");
  return label;
}

std::vector<Card> helpfulCards(HelpfulSample sample, bool rtl) {
  if (rtl) return arabicHelpfulCards();
  switch (sample) {
    case HelpfulSample::two:
      return {helpfulCard({"harbor", "Bright Harbor", "1h", kChargerFirst, "13", false}),
              helpfulCard({"willow", "Calm Willow", "30m",
                           "A podcast with the screen off until I fall asleep. It works on most "
                           "nights, honest.",
                           "12", false})};
    case HelpfulSample::edges:
      return {helpfulCard({"long", "Exceedingly Gentle Evening Meadowlark Wanderers", "6d",
                           "Short.", "1.2k", true}),
              helpfulCard({"word", "Calm Willow", "Just now", longWord(), "2", false}),
              helpfulCard({"none", "Open Sky", "12 Nov",
                           "A count the screen leaves out draws no foot.", std::nullopt, false})};
    // Leaves the switch for the return below it, which also serves any value that matches no case.
    case HelpfulSample::three:
      break;
  }
  // The tree board takes the texts of cards 0 and 1 by index for two of its replies, so the order
  // here matters beyond the carousel.
  return {helpfulCard({"harbor", "Bright Harbor", "1h", std::string(kChargerFirst) + kChargerRest,
                       "13", false}),
          helpfulCard({"fern", "Gentle Fern", "1h",
                       "Ten push-ups next to the bed whenever I reach for the phone at night. "
                       "Silly, but it breaks the loop every time.",
                       "18", true}),
          helpfulCard({"harbor2", "Bright Harbor", "58m", "That works. The walk is the point.", "9",
                       false})};
}

std::vector<MarvaneThreads::MVThreadChipRow::Link> communityLinks() {
  std::vector<MarvaneThreads::MVThreadChipRow::Link> links;
  // One name fills the link's first two fields, so names should stay distinct. The std::string is
  // needed because two plain character pointers can't be added.
  for (const char* name : {"Urges", "First 30 days", "Sleep", "Relationships"})
    links.push_back({name, name, std::string("Open ") + name, [] {}});
  return links;
}

}  // namespace MarvaneCommunity::MVThreadsBoard
