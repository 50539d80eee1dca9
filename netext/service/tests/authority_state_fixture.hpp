#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "lib/policy/continuous_clock_source.hpp"
#include "netext/service/authority_state.hpp"
#include "netext/service/enforced_files.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/fs/file_system_calls.hpp"
#include "platform/log/logger.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace netext::service::testing {

// A temporary extension folder, removed at the end.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "h9-state-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The real system calls, except that renames fail once `failRenamesAfter` of them succeeded
// (negative: never), as a full disk or a broken folder would make them.
class BreakableCalls final : public platform::fs::SystemFileSystemCalls {
 public:
  int rename(const char* from, const char* to) override {
    if (failRenamesAfter >= 0 && renames >= failRenamesAfter) {
      errno = ENOSPC;
      return -1;
    }
    ++renames;
    return SystemFileSystemCalls::rename(from, to);
  }

  int failRenamesAfter = -1;
  int renames = 0;
};

// A snapshot maker that records its calls: the providers' rule sets are not these tests'.
struct SnapshotCalls {
  int count = 0;
  SnapshotMaker maker() {
    return [this](const MacPolicy::PolicyDocument& policy, const rules::RuleBundle*, bool peek) {
      ++count;
      provider::ProviderSnapshot snapshot = AuthorityState::emptySnapshot();
      snapshot.peek = peek;
      snapshot.safeDNS = policy.blocker.safeDNS;
      return snapshot;
    };
  }
};

class StateTest : public ::testing::Test {
 protected:
  StateTest()
      : clock(std::make_shared<platform::ManualClock>()),
        source(std::make_shared<MacPolicy::PlatformClockSource>(clock)),
        state(source),
        files(folder.path() / "Marvane", folder.path(), calls),
        sink(std::make_shared<platform::MemorySink>()),
        log(sink, "in.corvella.marvane.mac.net", "authority") {
    files.prepare();
  }

  std::string readText(std::string_view name) const {
    const auto bytes = files.read(name);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
  }
  bool exists(std::string_view name) const { return std::filesystem::exists(files.path(name)); }
  bool logged(std::string_view text) const {
    for (const auto& line : sink->texts()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  TemporaryFolder folder;
  std::shared_ptr<platform::ManualClock> clock;
  std::shared_ptr<MacPolicy::PlatformClockSource> source;
  AuthorityState state;
  BreakableCalls calls;
  EnforcedFiles files;
  std::shared_ptr<platform::MemorySink> sink;
  platform::Logger log;
  SnapshotCalls snapshots;
};

}  // namespace netext::service::testing

#include "netext/rules/rule_bundle_writer.hpp"
#include "platform/crypto/ed25519.hpp"

namespace netext::service::testing {

// Signs rule bundles with a key made for the test.
class BundleSigner {
 public:
  BundleSigner() : pair_(platform::crypto::ed25519::generateKeyPair()) {}

  platform::Bytes publicKey() const {
    return platform::Bytes(pair_.publicKey.begin(), pair_.publicKey.end());
  }
  std::vector<platform::Bytes> keys() const { return {publicKey()}; }

  // A bundle of the version whose suffix section holds `hosts` made-up hosts.
  platform::Bytes bundle(std::uint64_t version, int hosts = 1) const {
    rules::RuleBundleWriter writer(version, 1'700'000'000'000, rules::SipHash24{0x1234, 0x5678});
    for (int i = 0; i < hosts; ++i) {
      writer.suffixHosts.insert("blocked" + std::to_string(i) + ".example");
    }
    return writer.build(pair_.privateKey);
  }

 private:
  platform::crypto::ed25519::KeyPair pair_;
};

}  // namespace netext::service::testing
