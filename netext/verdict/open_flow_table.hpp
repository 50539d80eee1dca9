#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "netext/rules/block_reason.hpp"
#include "netext/rules/filter_rules.hpp"
#include "netext/verdict/app_network_rules.hpp"
#include "netext/verdict/flow_facts.hpp"
#include "netext/verdict/flow_verdict.hpp"
#include "netext/wire/flow_id.hpp"

namespace netext::verdict {

// Whether one of the flow's names, normalised, is the normalised `target` or a name below it.
bool openFlowCarries(const OpenFlow& flow, std::string_view target);

// Every flow the filter let through, with what is known of it and a handle through which it
// can be dropped later, so that open connections can be cut when the rules tighten or a host
// turns out to be adult. Bounded: when full, the flow opened first is forgotten (it can then no
// longer be cut). A plain value without a lock; its owner guards it.
template <class Handle>
class OpenFlows {
 public:
  static constexpr std::size_t defaultCapacity = 16384;

  // A flow to cut, and why.
  struct Cut {
    Handle handle;
    rules::BlockReason reason;
  };

  // A capacity of zero would evict nothing and let the table grow without bound; one flow is
  // the least a table holds.
  explicit OpenFlows(std::size_t capacity = defaultCapacity)
      : capacity_(std::max<std::size_t>(capacity, 1)) {
    // Room for a full table of the usual size up front: registering a flow never rehashes it.
    flows_.reserve(std::min(capacity_, defaultCapacity));
  }

  std::size_t count() const noexcept { return flows_.size(); }
  bool isOpen(const wire::FlowID& id) const { return flows_.contains(id); }
  std::optional<OpenFlow> flow(const wire::FlowID& id) const {
    const auto found = flows_.find(id);
    if (found == flows_.end()) return std::nullopt;
    return found->second.flow;
  }

  // Registers an open flow, or replaces what is known of it; a flow registered again keeps its
  // place in line.
  void opened(const wire::FlowID& id, OpenFlow flow, Handle handle) {
    if (!flows_.contains(id)) {
      order_.push_back(id);
      if (flows_.size() >= capacity_) evictOldest();
    }
    flows_.insert_or_assign(id, Entry{std::move(flow), std::move(handle)});
    compact();
  }

  // Forgets a closed flow. Its place in line is cleared later, by compaction.
  void closed(const wire::FlowID& id) { flows_.erase(id); }

  // Removes and returns every open flow that the present rules no longer let through.
  // `familyAdult` runs while the caller holds its lock on the table, so it must not take it.
  std::vector<Cut> toCut(const FlowVerdict& verdict, const rules::FilterRules& rules,
                         const AppNetworkRules& apps,
                         const std::function<bool(std::string_view)>& familyAdult) {
    return cutWhere(
        [&](const OpenFlow& flow) { return verdict.rejudge(flow, rules, apps, familyAdult); });
  }

  // Removes and returns every open flow that carries the name or a name below it. A name that
  // does not normalise cuts nothing.
  std::vector<Cut> toCut(std::string_view named, rules::BlockReason reason) {
    const auto target = wire::HostName::normalised(named);
    if (!target) return {};
    return cutWhere([&](const OpenFlow& flow) -> std::optional<rules::BlockReason> {
      if (openFlowCarries(flow, *target)) return reason;
      return std::nullopt;
    });
  }

  std::size_t capacity() const noexcept { return capacity_; }
  // How many flows were forgotten because the table was full.
  std::size_t forgotten() const noexcept { return forgotten_; }
  // Identifiers in the order they were first opened, closed ones included until compaction.
  const std::vector<wire::FlowID>& order() const noexcept { return order_; }
  // The index in order() of the oldest entry not yet looked at for eviction.
  std::size_t head() const noexcept { return head_; }

 private:
  struct Entry {
    OpenFlow flow;
    Handle handle;
  };

  // Drops exactly one still-open flow, the one opened first; closed flows on the way are
  // passed over. The flow itself is not touched.
  void evictOldest() {
    while (head_ < order_.size()) {
      const wire::FlowID id = order_[head_];
      ++head_;
      if (flows_.erase(id) > 0) {
        ++forgotten_;
        return;
      }
    }
  }

  // Closed flows stay in `order` so that closing costs nothing; the list is rebuilt only when
  // it has grown past four times the larger of 1024 and the open flows.
  void compact() {
    if (order_.size() <= 4 * std::max<std::size_t>(flows_.size(), 1024)) return;
    std::erase_if(order_, [&](const wire::FlowID& id) { return !flows_.contains(id); });
    head_ = 0;
  }

  // Asks for the memory of an entry (the first lines of its flow, and the link to the next
  // entry just before it) before it is read.
  template <class Item>
  static void prefetchEntry(const Item& item) noexcept {
    // An address, not a pointer into the entry: a prefetch reads nothing and never faults.
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(&item) - sizeof(void*);
    for (std::size_t offset = 0; offset < std::min<std::size_t>(sizeof(Item), 256); offset += 64) {
      __builtin_prefetch(reinterpret_cast<const void*>(at + offset));
    }
  }
  // Asks for the text of a flow's names, held apart from the entry, before they are read.
  static void prefetchNames(const OpenFlow& flow) noexcept {
    for (const auto* text : {&flow.facts.host, &flow.facts.signingID, &flow.learnedName}) {
      if (*text) __builtin_prefetch((*text)->data());
    }
  }

  // Entries lie scattered in memory and judging one reads its flow and its names, so the walk
  // fetches ahead: the entry after next, and the names of the next (whose entry is in by then).
  template <class Judge>
  std::vector<Cut> cutWhere(Judge&& judge) {
    std::vector<Cut> cuts;
    if (!flows_.empty()) prefetchEntry(*flows_.begin());
    for (auto it = flows_.begin(); it != flows_.end();) {
      if (const auto next = std::next(it); next != flows_.end()) {
        prefetchNames(next->second.flow);
        if (const auto after = std::next(next); after != flows_.end()) {
          prefetchEntry(*after);
        }
      }
      if (const auto reason = judge(it->second.flow)) {
        cuts.push_back(Cut{std::move(it->second.handle), *reason});
        it = flows_.erase(it);
      } else {
        ++it;
      }
    }
    return cuts;
  }

  std::unordered_map<wire::FlowID, Entry, wire::FlowIDHash> flows_;
  std::vector<wire::FlowID> order_;
  std::size_t head_ = 0;
  std::size_t capacity_;
  std::size_t forgotten_ = 0;
};

}  // namespace netext::verdict
