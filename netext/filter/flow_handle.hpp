#pragma once

#include <memory>

#include "netext/core/flow_facts.hpp"
#include "netext/core/flow_id.hpp"

namespace netext {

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
// its cut is still recorded), the flow's identifier at its source, and the facts it was judged
// by, which tell whether a browser owns it.
struct FlowHandle {
  std::weak_ptr<FlowCutter> provider;
  MacFilterCore::FlowID id;
  MacFilterCore::FlowFacts facts;
};

}  // namespace netext
