#pragma once

// What the host tests share: a temporary folder laid out as the host's
// files, a policy, and helpers to read what the host left there.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/browsers/native_beat.hpp"
#include "lib/ipc/root_owned_file.hpp"
#include "lib/policy/policy_document.hpp"
#include "nmh/host_files.hpp"
#include "platform/core/bytes.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/json/json.hpp"

namespace nmh::testing {

using ScratchFolder = platform::fs::testing::TemporaryFolder;

inline MacPolicy::PolicyDocument samplePolicy(std::int64_t version) {
  MacPolicy::PolicyDocument document;
  document.version = version;
  document.blocker.adult = true;
  document.lists.sites = {"bad.com"};
  return document;
}

// The guardian's copy of the policy, written as the guardian writes it.
inline void writePolicy(const std::filesystem::path& file,
                        const MacPolicy::PolicyDocument& policy) {
  MacIPC::RootOwnedFile::write(platform::json::encode(policy), file);
}

inline void writeText(const std::filesystem::path& file, std::string_view text) {
  platform::fs::createFolder(file.parent_path());
  platform::fs::writeFileAtomically(file, platform::toBytes(text));
}

inline std::optional<MacBrowsers::NativeMessage::Beat> readBeat(const std::filesystem::path& file) {
  const auto bytes = platform::fs::readFileIfPresent(file).value();
  if (!bytes) return std::nullopt;
  return MacBrowsers::NativeMessage::Beat::decode(*bytes);
}

// The names in a folder, none when it is missing.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  if (!std::filesystem::exists(folder)) return {};
  return platform::fs::listFolder(folder).value();
}

inline std::vector<std::string> texts(const std::vector<platform::Bytes>& messages) {
  std::vector<std::string> out;
  for (const auto& message : messages) out.push_back(platform::toString(message));
  return out;
}

// The "type" of each message, in order.
inline std::vector<std::string> types(const std::vector<platform::Bytes>& messages) {
  std::vector<std::string> out;
  for (const auto& message : messages) {
    const auto json = platform::json::parse(message);
    out.push_back(json.value("type", std::string("?")));
  }
  return out;
}

}  // namespace nmh::testing
