#pragma once

// The facts the block page shows ("blockpage-facts.json" in the shared folder, written by the
// main application) are read by the rest room's reader
// (agent/services/rest/block_page_redirect.hpp): the page uses only the start of the current
// streak.
//
//   if (auto facts = BlockPageFacts::read(shared.url())) days = facts->streakDays(now);

#include "agent/services/rest/block_page_redirect.hpp"

namespace MarvaneBlockPage {

using MarvaneRest::BlockPageFacts;

}  // namespace MarvaneBlockPage
