#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "platform/desktop/app_identity.hpp"
#include "platform/desktop/app_identity_entries.hpp"

namespace platform::desktop {

// Identities a test gives to processes by pid. Thread-safe.
class FakeAppIdentities final : public AppIdentities {
 public:
  void set(pid_t pid, const AppIdentity& identity);
  std::optional<AppIdentity> identify(const RunningApp& app) override;

 private:
  std::mutex mutex_;
  std::map<pid_t, AppIdentity> identities_;
};

// A catalogue of desktop entries a test writes out in full; the entries are kept in id order.
class FixedDesktopEntries final : public DesktopEntries {
 public:
  explicit FixedDesktopEntries(DesktopEntryList entries);
  std::shared_ptr<const DesktopEntryList> entries() override { return entries_; }

 private:
  std::shared_ptr<const DesktopEntryList> entries_;
};

}  // namespace platform::desktop
