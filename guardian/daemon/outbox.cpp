#include "guardian/daemon/outbox.hpp"

#include <utility>

#include "lib/ipc/ipc_message.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/move_aside.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/log/log_argument.hpp"

namespace guardian {

using MacHealth::Heartbeat;
using platform::logPublic;

Outbox::Outbox(std::filesystem::path file, const platform::Clock& clock, platform::Logger log)
    : file_(std::move(file)), clock_(clock), log_(std::move(log)) {
  load();
}

void Outbox::load() {
  auto read = platform::fs::readFileIfPresent(
      file_, {.owner = 0, .forbiddenModeBits = 0077, .maxSize = kMaxFileSize});
  if (!read) log_.error("outbox: %{public}s", {logPublic(read.error().what())});
  const auto bytes = std::move(read).valueOr(std::nullopt);
  if (bytes) {
    if (auto events = MacIPC::IPCMessage::decode<std::vector<Heartbeat::Event>>(*bytes)) {
      pending_ = std::move(*events);
      if (pending_.size() > kLimit) pending_.erase(pending_.begin(), pending_.end() - kLimit);
      return;
    }
  } else if (!std::filesystem::exists(std::filesystem::symlink_status(file_))) {
    return;
  }
  // Kept aside rather than overwritten, so nothing stored is lost unread.
  try {
    if (platform::fs::moveAside(file_)) log_.error("outbox: set aside an unreadable file");
  } catch (const platform::fs::FsError& failure) {
    log_.error("outbox: %{public}s", {logPublic(failure.what())});
  }
}

void Outbox::save() {
  try {
    platform::fs::createFolder(file_.parent_path(), {.mode = 0755, .owner = 0, .group = 0});
    platform::fs::writeFileAtomically(file_, MacIPC::IPCMessage::encode(pending_),
                                      {.mode = 0600, .owner = 0, .group = 0});
  } catch (const std::exception& failure) {
    log_.error("outbox: %{public}s", {logPublic(failure.what())});
  }
}

void Outbox::add(MacHealth::TamperEvent kind, std::optional<std::string> detail) {
  pending_.push_back(
      Heartbeat::Event{std::string(platform::rawValue(kind)), clock_.now(), std::move(detail)});
  if (pending_.size() > kLimit) pending_.erase(pending_.begin(), pending_.end() - kLimit);
  save();
}

bool Outbox::flush(PolicyReader& reader, double timeoutSeconds) {
  if (pending_.empty()) return true;
  const auto sent = pending_;
  const auto taken = reader.report(sent, timeoutSeconds);
  if (!taken || *taken == 0) return false;
  pending_.erase(pending_.begin(),
                 pending_.begin() + static_cast<std::ptrdiff_t>(std::min(*taken, pending_.size())));
  save();
  return pending_.empty();
}

}  // namespace guardian
