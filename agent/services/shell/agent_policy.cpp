#include "agent/services/shell/agent_policy.hpp"

#include <sys/stat.h>

#include "lib/ipc/ipc_message.hpp"
#include "lib/ipc/root_owned_file.hpp"

namespace MarvaneShell {

using MacPolicy::PolicyDocument;

void NetServicePolicySource::askPolicy(std::function<void(std::optional<platform::Bytes>)> done) {
  client_.call(
      MacIPC::NetServiceClient::kAgentTimeoutSeconds,
      [](MacIPC::MarvaneNetService& proxy, MacIPC::DataReply reply) {
        proxy.policyWithReply(std::move(reply));
      },
      std::move(done));
}

AgentPolicy::AgentPolicy(PolicySource& source, AgentStore store, platform::Paths paths,
                         platform::Executor& main,
                         MacIPC::RootOwnedFile::AttributeReader attributes)
    : source_(source),
      store_(std::move(store)),
      paths_(std::move(paths)),
      main_(main),
      attributes_(std::move(attributes)),
      self_(std::make_shared<AgentPolicy*>(this)) {}

PolicyDocument AgentPolicy::current() {
  if (fromAuthority_) return *fromAuthority_;
  if (auto root = readRootPolicy()) return *root;
  return PolicyDocument{};
}

std::optional<PolicyDocument> AgentPolicy::readRootPolicy() {
  const auto now = stamp(paths_);
  if (now && rootStamp_ && same(*now, *rootStamp_)) return rootPolicy_;
  std::optional<PolicyDocument> document;
  const auto file = MacIPC::RootOwnedFile::policy(paths_);
  if (auto bytes = MacIPC::RootOwnedFile::read(file, attributes_))
    document = MacIPC::IPCMessage::decode<PolicyDocument>(*bytes);
  // A file that cannot be stamped is read again next time.
  rootStamp_ = now;
  rootPolicy_ = document;
  return document;
}

void AgentPolicy::refresh() { refresh({}); }

void AgentPolicy::refresh(std::function<void()> done) {
  std::weak_ptr<AgentPolicy*> weak = self_;
  source_.askPolicy(
      [weak, &main = main_, done = std::move(done)](std::optional<platform::Bytes> data) {
        if (!data && !done) return;
        main.post([weak, data = std::move(data), done] {
          const auto self = weak.lock();
          if (!self) return;
          if (data) (*self)->apply(*data);
          if (done) done();
        });
      });
}

void AgentPolicy::apply(const platform::Bytes& bytes) {
  auto document = MacIPC::IPCMessage::decode<PolicyDocument>(bytes);
  if (!document) return;
  fromAuthority_ = std::move(*document);
  store_.writePolicyMirror(bytes);
}

std::optional<AgentPolicy::FileStamp> AgentPolicy::stamp(const platform::Paths& paths) {
  struct stat file {};
  struct stat folder {};
  const auto path = MacIPC::RootOwnedFile::policy(paths);
  if (::lstat(path.c_str(), &file) != 0) return std::nullopt;
  if (::lstat(path.parent_path().c_str(), &folder) != 0) return std::nullopt;
  return FileStamp{.device = file.st_dev,
                   .inode = file.st_ino,
                   .size = file.st_size,
                   .modified = file.st_mtim,
                   .changed = file.st_ctim,
                   .folderInode = folder.st_ino,
                   .folderChanged = folder.st_ctim};
}

bool AgentPolicy::same(const FileStamp& a, const FileStamp& b) {
  const auto equal = [](const timespec& x, const timespec& y) {
    return x.tv_sec == y.tv_sec && x.tv_nsec == y.tv_nsec;
  };
  return a.device == b.device && a.inode == b.inode && a.size == b.size &&
         equal(a.modified, b.modified) && equal(a.changed, b.changed) &&
         a.folderInode == b.folderInode && equal(a.folderChanged, b.folderChanged);
}

}  // namespace MarvaneShell
