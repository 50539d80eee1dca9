/*
 * Declares an owner of the enforced state that lives wholly in memory, with a reader beside the
 * overrides for most of what they record. Provider calls come in through the overrides and tests
 * read through the const methods, both under one lock. A test can change the snapshot midway with
 * setSnapshot, and later calls get the new one.
 */
#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "netext/provider/provider_authority.hpp"

namespace netext::provider {

// A stand-in owner for tests of the providers: hands out the snapshot a test sets and keeps
// every call for the test to read. Thread-safe, since providers call from their own threads.
class FakeProviderAuthority final : public ProviderAuthority {
 public:
  struct Block {
    rules::BlockReason reason;
    bool fromBrowser = false;
    std::optional<std::string> host;
    // Lets a test compare a recorded block, or the whole vector, with the expected value in one
    // step.
    friend bool operator==(const Block&, const Block&) = default;
  };

  explicit FakeProviderAuthority(ProviderSnapshot snapshot, std::size_t hostMapCapacity = 50000);

  void setSnapshot(ProviderSnapshot snapshot);

  ProviderSnapshot providerSnapshot() override;
  void recordBlock(rules::BlockReason reason, bool fromBrowser,
                   std::optional<std::string_view> host) override;
  void withHostMap(std::string_view address,
                   const std::function<void(rules::HostMap&)>& work) override;
  void dnsProxyStarted() override;
  void dnsProxyStopped(long reason) override;
  void filterStarted() override;
  void filterStopped(long reason) override;
  void countInSummary(std::string_view name) override;

  std::vector<Block> blocks() const;
  std::optional<bool> dnsProxyRunning() const;
  std::optional<long> dnsProxyStopReason() const;
  bool filterRunning() const;
  std::optional<long> filterStopReason() const;
  int summaryCount(std::string_view name) const;
  int snapshotsTaken() const;

 private:
  // Mutable so that the const readers can lock it.
  mutable std::mutex lock_;
  ProviderSnapshot snapshot_;
  rules::HostMap hostMap_;
  std::vector<Block> blocks_;
  // Empty until the first start or stop, so a test can tell "never reported" from "stopped";
  // filterRunning_ starts as false and does not tell them apart.
  std::optional<bool> dnsProxyRunning_;
  std::optional<long> dnsProxyStopReason_;
  bool filterRunning_ = false;
  std::optional<long> filterStopReason_;
  // The transparent comparison lets summaryCount search by string_view without building a string.
  std::map<std::string, int, std::less<>> summary_;
  int snapshotsTaken_ = 0;
};

}  // namespace netext::provider
