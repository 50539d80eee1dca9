#pragma once

// The agent's best view of the policy in force. The network extension owns the policy; the
// agent takes, in this order, the extension's last answer, the guardian's root-owned copy, or
// the default document.
//
//   AgentPolicy policy(source, store, paths);
//   policy.refresh();                        // at start, every 30 s, on each policy change
//   if (uninstallLockHolds(policy.current(), clock.now())) ...
//
// Used on one thread (the agent's main loop); `refresh` hands its answer back there through
// the executor it is given.

#include <sys/types.h>

#include <ctime>
#include <functional>
#include <memory>
#include <optional>

#include "agent/services/shell/agent_store.hpp"
#include "lib/ipc/net_service_client.hpp"
#include "lib/ipc/root_owned_file.hpp"
#include "lib/policy/policy_document.hpp"
#include "platform/core/bytes.hpp"
#include "platform/paths/paths.hpp"
#include "platform/queue/executor.hpp"

namespace MarvaneShell {

// Where the agent asks for the policy: the network extension's service.
class PolicySource {
 public:
  virtual ~PolicySource() = default;
  // Asks once; `done` gets the reply's bytes, or nothing (no service, refused, timed out),
  // on any thread.
  virtual void askPolicy(std::function<void(std::optional<platform::Bytes>)> done) = 0;
};

// The extension's service through its client, bounded by the agent's 5-second time-out.
class NetServicePolicySource final : public PolicySource {
 public:
  explicit NetServicePolicySource(MacIPC::NetServiceClient& client) : client_(client) {}
  void askPolicy(std::function<void(std::optional<platform::Bytes>)> done) override;

 private:
  MacIPC::NetServiceClient& client_;
};

class AgentPolicy {
 public:
  // `main` is the thread the policy is used on; `attributes` judges the guardian's copy.
  AgentPolicy(PolicySource& source, AgentStore store, platform::Paths paths,
              platform::Executor& main,
              MacIPC::RootOwnedFile::AttributeReader attributes =
                  MacIPC::RootOwnedFile::fileSystemAttributes);
  AgentPolicy(const AgentPolicy&) = delete;
  AgentPolicy& operator=(const AgentPolicy&) = delete;

  // Never fails. Before the first answer the guardian's copy is looked at on each call, but
  // read and decoded again only when the file (or its folder) changed.
  MacPolicy::PolicyDocument current();

  // The guardian's copy: "policy.json" in the guardian folder, when owned by root and written
  // by root alone, and decodable; else nothing.
  std::optional<MacPolicy::PolicyDocument> readRootPolicy();

  // Asks the extension once. A decodable answer becomes the policy in force for good (until a
  // newer one) and its bytes, unchanged, the mirror; anything else changes nothing. Answers
  // apply in the order they arrive.
  void refresh();
  // The same, then `done` on the main thread once the answer was applied or none came (a
  // refresh whose policy is gone calls nothing).
  void refresh(std::function<void()> done);

  bool answered() const { return fromAuthority_.has_value(); }

 private:
  // What identifies one state of the guardian's copy and its folder: a change of content,
  // owner or mode changes one of these.
  struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    ino_t folderInode = 0;
    timespec folderChanged{};
  };
  static std::optional<FileStamp> stamp(const platform::Paths& paths);
  static bool same(const FileStamp& a, const FileStamp& b);
  void apply(const platform::Bytes& bytes);

  PolicySource& source_;
  AgentStore store_;
  platform::Paths paths_;
  platform::Executor& main_;
  MacIPC::RootOwnedFile::AttributeReader attributes_;
  std::optional<MacPolicy::PolicyDocument> fromAuthority_;
  // The last reading of the guardian's copy and the file state it was read from.
  std::optional<FileStamp> rootStamp_;
  std::optional<MacPolicy::PolicyDocument> rootPolicy_;
  // Lets an answer arriving after this object is gone do nothing.
  std::shared_ptr<AgentPolicy*> self_;
};

}  // namespace MarvaneShell
