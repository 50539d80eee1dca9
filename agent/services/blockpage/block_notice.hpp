#pragma once

// The gate that decides which block events become a notice for the user is the rest room's
// (agent/services/rest/block_notice.hpp): only blocks from a browser with one of five reasons
// count; at most six notices a local day, ten minutes apart, none while quiet; every other
// counting block is untold.
//
//   BlockNotice gate;
//   if (gate.shouldPresent("adultList", true, at, "2026-12-19", quiet)) show(untoldBefore);

#include "agent/services/rest/block_notice.hpp"

namespace MarvaneBlockPage {

using MarvaneRest::BlockNotice;

}  // namespace MarvaneBlockPage
