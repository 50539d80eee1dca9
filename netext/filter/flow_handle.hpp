#pragma once

#include <memory>
#include <utility>

#include "netext/verdict/browser_identity.hpp"
#include "netext/verdict/flow_facts.hpp"
#include "netext/wire/flow_id.hpp"

namespace netext::filter {

struct FlowHandle;

// What the content-filter provider offers for flows it has let through: cutting one later. The
// provider tells its flow source to drop the flow in both directions; a flow that has already
// closed is ignored.
class FlowCutter {
 public:
  virtual ~FlowCutter() = default;
  virtual void drop(const FlowHandle& flow) = 0;
};

// How an open flow is reached when it must be cut: the provider that let it through, held
// weakly because the provider may be gone by then (the flow can then no longer be dropped, but
// its cut is still recorded), the flow's identifier at its source, and whether a browser owns
// it, as told by the facts it was judged by (the table keeps the facts themselves once, with the
// flow).
struct FlowHandle {
  FlowHandle(std::weak_ptr<FlowCutter> provider, wire::FlowID id, const verdict::FlowFacts& facts)
      : provider(std::move(provider)),
        id(id),
        fromBrowser(verdict::BrowserIdentity::isBrowser(facts.signingID)) {}

  std::weak_ptr<FlowCutter> provider;
  wire::FlowID id;
  bool fromBrowser = false;
};

}  // namespace netext::filter
