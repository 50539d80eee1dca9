#pragma once

// The rules of moving a blocked tab to the block page are the rest room's
// (agent/services/rest/block_page_redirect.hpp): which blocks move a tab, which names are
// hosts, whether a tab shows a blocked site or the error page a blocked connection left, how
// often redirects may start and which sites are remembered.
//
//   if (auto host = BlockPageRedirect::normalisedHost(event.host)) memory.remember(*host, now);
//   if (limiter.allow(host, now)) startAttempts(host);

#include "agent/services/rest/block_page_redirect.hpp"

namespace MarvaneBlockPage {

namespace BlockPageRedirect = MarvaneRest::BlockPageRedirect;

}  // namespace MarvaneBlockPage
