#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "netext/filter/flow_handle.hpp"
#include "netext/provider/family_service.hpp"
#include "netext/provider/provider_authority.hpp"
#include "netext/verdict/flow_facts.hpp"
#include "netext/verdict/flow_verdict.hpp"
#include "netext/verdict/open_flow_table.hpp"
#include "netext/wire/flow_id.hpp"
#include "platform/log/logger.hpp"
#include "platform/queue/executor.hpp"

namespace netext::filter {

// The connections the content filter let through, and their cutting once the rules no longer
// allow them. A verdict is given once, when a flow starts; a connection that was allowed stays
// open after the rules change. So every flow let through is registered here, and all of them
// are judged again after each change of the rules, once a minute while site or app schedules
// are in force, and for each host the family resolvers call adult. A flow to cut is dropped
// through its provider, recorded as a block, and the pass writes one summary line to the log.
//
// All re-judging and cutting runs on the queue given, one pass at a time, never on the
// caller's thread. The table is guarded by the registry lock, held only while it is read or
// changed; while a pass holds it, the family lookups' known answers are asked (registry lock
// first, family lock second), so FamilyService::knownAnswer must never reach back into this
// class. The rules snapshot is taken before the registry lock, and dropping, recording and
// logging happen after it is released.
//
// The program makes one and hands it to the filter provider, the family lookups and the owner
// of the enforced state. It must not be destroyed from inside its own work; destroying it stops
// the minute tick and waits for a pass under way, and work still queued then does nothing.
class OpenConnections {
 public:
  using Registry = verdict::OpenFlows<FlowHandle>;

  // The label of the serial queue the program gives it.
  static constexpr std::string_view queueLabel = "in.corvella.marvane.cut";
  // How often the schedules are looked at.
  static constexpr double minuteSeconds = 60;

  // Starts the minute tick on `queue`, the first one minute from now. The logger's sink and
  // subsystem are used with the category "filter".
  OpenConnections(provider::ProviderAuthority& authority, provider::FamilyService& family,
                  platform::Executor& queue, const platform::Logger& logger,
                  std::shared_ptr<const verdict::FlowVerdict> verdict,
                  std::size_t capacity = Registry::defaultCapacity);
  ~OpenConnections();
  OpenConnections(const OpenConnections&) = delete;
  OpenConnections& operator=(const OpenConnections&) = delete;

  // The provider's side of the table, each under the registry lock. A flow let through is
  // registered (again, with a learned name, when its start was read); a closed flow is
  // forgotten. When the table is full, the flow opened first is forgotten and can no longer be
  // cut.
  void opened(const wire::FlowID& id, verdict::OpenFlow flow, FlowHandle handle);
  void closed(const wire::FlowID& id);

  std::size_t count() const;
  std::size_t forgotten() const;
  std::optional<verdict::OpenFlow> flow(const wire::FlowID& id) const;

  // Queues a re-judging of every open flow by the present rules and returns at once; `after`
  // names what changed for the log ("a policy change", "rules v7", "a door", "a site's rest").
  // Takes no lock, so it may be called with any lock held.
  void recheck(std::string after);

  // Queues the cutting of every open flow that carries the name or a name below it, which the
  // family resolvers have just called adult, and returns at once. Takes no lock.
  void familyAnswer(std::string named);

 private:
  // Keeps queued work from running once the instance is gone: each task takes the mutex and
  // looks at `alive`; the destructor clears it under the same mutex.
  struct Life {
    std::mutex mutex;
    bool alive = true;
  };

  void post(std::function<void()> work);
  void minute();
  void rejudge(const provider::ProviderSnapshot& snapshot, std::string_view after);
  void cut(const std::vector<Registry::Cut>& cuts, std::string_view after,
           std::optional<std::size_t> stillOpen);

  provider::ProviderAuthority& authority_;
  provider::FamilyService& family_;
  platform::Executor& queue_;
  const platform::Logger logger_;
  const std::shared_ptr<const verdict::FlowVerdict> verdict_;

  mutable std::mutex registryMutex_;
  Registry registry_;

  std::shared_ptr<Life> life_ = std::make_shared<Life>();
  platform::TimerHandle timer_;
};

}  // namespace netext::filter
