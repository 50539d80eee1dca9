/*
 * Serves the providers' calls from plain members and records what they report, so a test can drive
 * a provider and then read back what it did. One mutex guards the members: the overrides change
 * them under it, and the readers take it again and return copies. A test may therefore read while
 * provider threads are still calling.
 */
#include "netext/provider/testing/fake_provider_authority.hpp"

namespace netext::provider {

FakeProviderAuthority::FakeProviderAuthority(ProviderSnapshot snapshot, std::size_t hostMapCapacity)
    : snapshot_(std::move(snapshot)), hostMap_(hostMapCapacity) {}

void FakeProviderAuthority::setSnapshot(ProviderSnapshot snapshot) {
  std::lock_guard guard(lock_);
  snapshot_ = std::move(snapshot);
}

ProviderSnapshot FakeProviderAuthority::providerSnapshot() {
  std::lock_guard guard(lock_);
  // The inherited keptSnapshot() comes through here too, so each of its calls adds one to the
  // count.
  ++snapshotsTaken_;
  return snapshot_;
}

void FakeProviderAuthority::recordBlock(rules::BlockReason reason, bool fromBrowser,
                                        std::optional<std::string_view> host) {
  std::lock_guard guard(lock_);
  // The view is copied into a string of its own because the record outlives the call. Repeats are
  // kept as well: two blocks of one host give two entries.
  blocks_.push_back({reason, fromBrowser, host ? std::optional<std::string>(*host) : std::nullopt});
}

// One map for every address.
void FakeProviderAuthority::withHostMap(std::string_view,
                                        const std::function<void(rules::HostMap&)>& work) {
  // The work runs with this object's one mutex held, and std::mutex is not recursive, so work must
  // not call back into the fake, not even to read a count.
  std::lock_guard guard(lock_);
  work(hostMap_);
}

void FakeProviderAuthority::dnsProxyStarted() {
  std::lock_guard guard(lock_);
  // An earlier stop reason stays: after a stop with 3 and a new start, a test reads running as
  // true and the reason as 3.
  dnsProxyRunning_ = true;
}

void FakeProviderAuthority::dnsProxyStopped(long reason) {
  std::lock_guard guard(lock_);
  dnsProxyRunning_ = false;
  dnsProxyStopReason_ = reason;
}

void FakeProviderAuthority::filterStarted() {
  std::lock_guard guard(lock_);
  filterRunning_ = true;
}

void FakeProviderAuthority::filterStopped(long reason) {
  std::lock_guard guard(lock_);
  filterRunning_ = false;
  filterStopReason_ = reason;
}

void FakeProviderAuthority::countInSummary(std::string_view name) {
  std::lock_guard guard(lock_);
  ++summary_[std::string(name)];
}

std::vector<FakeProviderAuthority::Block> FakeProviderAuthority::blocks() const {
  std::lock_guard guard(lock_);
  return blocks_;
}

std::optional<bool> FakeProviderAuthority::dnsProxyRunning() const {
  std::lock_guard guard(lock_);
  return dnsProxyRunning_;
}

std::optional<long> FakeProviderAuthority::dnsProxyStopReason() const {
  std::lock_guard guard(lock_);
  return dnsProxyStopReason_;
}

bool FakeProviderAuthority::filterRunning() const {
  std::lock_guard guard(lock_);
  return filterRunning_;
}

std::optional<long> FakeProviderAuthority::filterStopReason() const {
  std::lock_guard guard(lock_);
  return filterStopReason_;
}

int FakeProviderAuthority::summaryCount(std::string_view name) const {
  std::lock_guard guard(lock_);
  // Looks up without inserting, so asking for a name that was never counted gives 0 and leaves the
  // map as it was.
  const auto it = summary_.find(name);
  return it == summary_.end() ? 0 : it->second;
}

int FakeProviderAuthority::snapshotsTaken() const {
  std::lock_guard guard(lock_);
  return snapshotsTaken_;
}

}  // namespace netext::provider
