#include "netext/service/enforced_files.hpp"

#include <unistd.h>

#include <cerrno>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/move_aside.hpp"
#include "platform/fs/safe_reader.hpp"

namespace netext::service {

namespace {

// Larger state files than this are not ours (the rule bundle is the largest).
constexpr std::size_t kMaxFileSize = 256 * 1024 * 1024;

}  // namespace

EnforcedFiles::EnforcedFiles(std::filesystem::path folder, std::filesystem::path top,
                             platform::fs::FileSystemCalls& calls, std::optional<uid_t> owner)
    : folder_(std::move(folder)),
      top_(std::move(top)),
      calls_(calls),
      owner_(owner.value_or(::geteuid())) {}

EnforcedFiles::Preparation EnforcedFiles::prepare() const {
  Preparation prepared;
  if (auto untrusted = firstUntrustedFolder(folder_, top_, owner_)) {
    prepared.refusal = refuse(std::move(*untrusted));
  }
  try {
    platform::fs::settleFolder(folder_,
                               {.mode = 0700, .owner = std::nullopt, .group = std::nullopt});
  } catch (const platform::fs::FsError&) {
    return prepared;
  }
  try {
    platform::fs::removeTemporaryFiles(folder_);
  } catch (const platform::fs::FsError&) {
    // Leftovers only take room; the folder itself is usable.
  }
  prepared.usable = true;
  return prepared;
}

// Whoever could write the folder (or one above it) may have deleted, swapped or planted any of
// its files, so none is used in place: the folder goes aside whole, as found, and a new one gets
// copies of the files the owner alone wrote.
EnforcedFiles::FolderRefusal EnforcedFiles::refuse(UntrustedFolder untrusted) const {
  FolderRefusal refusal{std::move(untrusted)};
  try {
    takeBackFoldersAbove(folder_, top_, owner_);
    refusal.aside = platform::fs::moveAside(folder_);
    platform::fs::createFolder(folder_, {.mode = 0700, .owner = owner_});
  } catch (const platform::fs::FsError&) {
    return refusal;
  }
  if (refusal.aside) keepTrusted(*refusal.aside, refusal);
  return refusal;
}

void EnforcedFiles::keepTrusted(const std::filesystem::path& aside, FolderRefusal& refusal) const {
  // What was there as a link, or as anything but a folder, is not looked into.
  const auto status = platform::fs::statNoFollow(aside);
  if (!status || !*status || (*status)->type != platform::fs::FileType::directory) return;
  const auto names = platform::fs::listFolder(aside);
  if (!names) return;
  for (const auto& name : *names) {
    // A file that is not trusted (or gone) is left where it is.
    const auto bytes = platform::fs::readFileIfPresent(aside / name, trusted());
    const bool kept = bytes && *bytes && write(name, **bytes);
    (kept ? refusal.kept : refusal.left).push_back(name);
  }
}

platform::fs::ReadRequirements EnforcedFiles::trusted() const {
  return {.owner = owner_, .forbiddenModeBits = 0022, .maxSize = kMaxFileSize};
}

std::optional<platform::Bytes> EnforcedFiles::read(std::string_view name) const {
  return find(name).bytes;
}

EnforcedFiles::Found EnforcedFiles::find(std::string_view name) const {
  auto bytes = platform::fs::readFileIfPresent(path(name), trusted());
  if (!bytes) return {std::nullopt, true};
  return {std::move(bytes).value(), false};
}

bool EnforcedFiles::write(std::string_view name, platform::ByteView bytes) const {
  try {
    platform::fs::AtomicFileWriter(calls_).write(path(name), bytes, {.mode = 0600});
    return true;
  } catch (const platform::fs::FsError&) {
    return false;
  }
}

bool EnforcedFiles::remove(std::string_view name) const {
  return calls_.unlink(path(name).c_str()) == 0 || errno == ENOENT;
}

bool EnforcedFiles::move(std::string_view from, std::string_view to) const {
  return calls_.rename(path(from).c_str(), path(to).c_str()) == 0;
}

bool EnforcedFiles::change(const FileChange& change) const {
  return change.bytes ? write(change.name, *change.bytes) : remove(change.name);
}

bool EnforcedFiles::apply(const std::vector<FileChange>& changes) const {
  bool all = true;
  for (const auto& each : changes) all = change(each) && all;
  return all;
}

bool EnforcedFiles::commit(const std::vector<FileChange>& changes) const {
  std::vector<FileChange> undo;
  for (const auto& each : changes) {
    FileChange before{each.name, read(each.name)};
    if (!change(each)) {
      // Newest first, so a file changed twice ends with its first bytes.
      for (auto it = undo.rbegin(); it != undo.rend(); ++it) change(*it);
      return false;
    }
    undo.push_back(std::move(before));
  }
  return true;
}

}  // namespace netext::service
