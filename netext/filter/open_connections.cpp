/*
 * Cuts open connections that the present rules, or a family resolver's answer, no longer allow.
 * Work comes from the minute timer, from recheck and from familyAnswer; the latter two go through
 * post. Each pass picks its cuts under the registry lock, releases it and hands the list to cut,
 * which drops, records and logs. Every pass runs with the mutex of life_ held, and the destructor
 * takes that same mutex, so a pass and the destruction never overlap.
 */
#include "netext/filter/open_connections.hpp"

#include <set>
#include <stdexcept>
#include <utility>

#include "netext/family/family_answer.hpp"

namespace netext::filter {

using family::FamilyAnswer;
using rules::BlockReason;
using verdict::OpenFlow;
using wire::FlowID;

namespace {

// The distinct reasons of a cut list by their raw words, in ascending order, joined by ",".
std::string reasonWords(const std::vector<OpenConnections::Registry::Cut>& cuts) {
  // The set both sorts and removes duplicates: cuts with the words b, a, b give "a,b".
  std::set<std::string_view> words;
  for (const auto& cut : cuts) words.insert(platform::rawValue(cut.reason));
  std::string joined;
  for (const std::string_view word : words) {
    if (!joined.empty()) joined += ',';
    joined += word;
  }
  return joined;
}

}  // namespace

OpenConnections::OpenConnections(provider::ProviderAuthority& authority,
                                 provider::FamilyService& family, platform::Executor& queue,
                                 const platform::Logger& logger,
                                 std::shared_ptr<const verdict::FlowVerdict> verdict,
                                 std::size_t capacity)
    : authority_(authority),
      family_(family),
      queue_(queue),
      logger_(logger.withCategory("filter")),
      verdict_(std::move(verdict)),
      registry_(capacity) {
  if (!verdict_) throw std::invalid_argument("OpenConnections needs a flow verdict");
  // The tick holds its own share of life_, so its mutex still exists if the tick runs after the
  // destructor; members are touched only once alive has been seen true.
  timer_ = queue_.scheduleRepeating(minuteSeconds, [this, life = life_] {
    const std::lock_guard guard(life->mutex);
    if (life->alive) minute();
  });
}

OpenConnections::~OpenConnections() {
  // Taking the mutex waits for a pass under way. A pass already holds it, and it is not recursive,
  // so destroying the instance from inside a pass would lock it twice on one thread.
  timer_.cancel();
  const std::lock_guard guard(life_->mutex);
  life_->alive = false;
}

void OpenConnections::opened(const FlowID& id, OpenFlow flow, FlowHandle handle) {
  const std::lock_guard guard(registryMutex_);
  registry_.opened(id, std::move(flow), std::move(handle));
}

void OpenConnections::closed(const FlowID& id) {
  const std::lock_guard guard(registryMutex_);
  registry_.closed(id);
}

std::size_t OpenConnections::count() const {
  const std::lock_guard guard(registryMutex_);
  return registry_.count();
}

std::size_t OpenConnections::forgotten() const {
  const std::lock_guard guard(registryMutex_);
  return registry_.forgotten();
}

std::optional<OpenFlow> OpenConnections::flow(const FlowID& id) const {
  const std::lock_guard guard(registryMutex_);
  return registry_.flow(id);
}

void OpenConnections::recheck(std::string after) {
  // The snapshot is taken when the task runs, not when it is queued, so a recheck that waited
  // judges by the rules in force at that later moment.
  post([this, after = std::move(after)] { rejudge(authority_.providerSnapshot(), after); });
}

void OpenConnections::familyAnswer(std::string named) {
  post([this, named = std::move(named)] {
    std::vector<Registry::Cut> cuts;
    {
      const std::lock_guard guard(registryMutex_);
      cuts = registry_.toCut(named, BlockReason::familyResolver);
    }
    // This path takes no count of the remaining flows, hence no number for the log.
    cut(cuts, "family answer", std::nullopt);
  });
}

void OpenConnections::post(std::function<void()> work) {
  // The mutex stays held for the whole of the work, not just for the look at alive; otherwise the
  // instance could go away halfway through.
  queue_.post([life = life_, work = std::move(work)] {
    const std::lock_guard guard(life->mutex);
    if (life->alive) work();
  });
}

void OpenConnections::minute() {
  const provider::ProviderSnapshot snapshot = authority_.providerSnapshot();
  // Without a site or app schedule the minute changes no verdict: the table is not walked.
  if (snapshot.rules.siteClosedAt().empty() && snapshot.apps.closedAt.empty()) return;
  rejudge(snapshot, "minute");
}

void OpenConnections::rejudge(const provider::ProviderSnapshot& snapshot, std::string_view after) {
  const auto familyAdult = [this](std::string_view name) {
    // Only an adult answer already known counts; any other result leaves the name unmarked for
    // this pass.
    return family_.knownAnswer(name) == FamilyAnswer::adult;
  };
  std::vector<Registry::Cut> cuts;
  std::size_t stillOpen = 0;
  {
    const std::lock_guard guard(registryMutex_);
    cuts = registry_.toCut(*verdict_, snapshot.rules, snapshot.apps, familyAdult);
    // Read under the same lock as the cut list, so no flow registered or closed in between shifts
    // the number.
    stillOpen = registry_.count();
  }
  cut(cuts, after, stillOpen);
}

void OpenConnections::cut(const std::vector<Registry::Cut>& cuts, std::string_view after,
                          std::optional<std::size_t> stillOpen) {
  if (cuts.empty()) return;
  for (const auto& [handle, reason] : cuts) {
    // The handle holds its provider weakly: if it is gone there is nothing to call, and the loop
    // goes on to the record.
    if (const auto provider = handle.provider.lock()) provider->drop(handle);
    // Recorded whether or not the flow could still be dropped.
    authority_.recordBlock(reason, handle.fromBrowser, std::nullopt);
  }
  // -1 in the log means the count was not taken, as after a family answer; 0 means that no flow is
  // left.
  const long remaining = stillOpen ? static_cast<long>(*stillOpen) : -1;
  logger_.notice(
      "cut %{public}ld open connection(s) (%{public}s) after %{public}s; %{public}ld still open",
      {platform::logPublic(static_cast<long>(cuts.size())), platform::logPublic(reasonWords(cuts)),
       platform::logPublic(after), platform::logPublic(remaining)});
}

}  // namespace netext::filter
