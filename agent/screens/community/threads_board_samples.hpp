#pragma once

// The sample builders the thread boards share: the long unbreakable word, the cards of the
// most-helpful carousel and the chip row's community links.
//
//   MVThreadsBoard::helpfulCards(MVThreadsBoard::HelpfulSample::three, false)

#include <optional>
#include <string>
#include <vector>

#include "agent/kit/threads/thread_card.hpp"
#include "agent/screens/threads/thread_chip_row.hpp"
#include "agent/screens/threads/thread_helpful_card.hpp"

namespace MarvaneCommunity::MVThreadsBoard {

// "Unbreakable" 27 times and "word": 301 characters without a break.
const std::string& longWord();
// A thread title of 114 characters, longer than any card or row shows whole.
const std::string& longTitle();

// The reader's own thread while it is checked: no time, counts or action, one pill.
MarvaneDesign::MVThreadCard checkedCard();

enum class HelpfulSample { three, two, edges };
// The carousel's sample cards; right to left, the three Arabic cards whatever the sample.
std::vector<MarvaneThreads::MVThreadMostHelpfulCard> helpfulCards(HelpfulSample sample, bool rtl);
// A card's reading: its alias, time, text and count with " helpful", those present joined by
// ", ".
std::string helpfulLabel(const std::string& alias, const std::optional<std::string>& time,
                         const std::string& text, const std::optional<std::string>& helpful);
// Links to four communities, each read "Open " and its name.
std::vector<MarvaneThreads::MVThreadChipRow::Link> communityLinks();

}  // namespace MarvaneCommunity::MVThreadsBoard
