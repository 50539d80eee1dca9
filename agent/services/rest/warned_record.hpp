#pragma once

// The record of "warned.json" in the agent's folder: the apps whose limit heads-up went out on
// one day, so that each goes out once a day. The folder is the user's to write, so the file is
// outside bytes: a damaged one reads as no heads-ups given.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/bytes.hpp"

namespace MarvaneRest {

struct WarnedRecord {
  static constexpr std::string_view kFile = "warned.json";

  std::string day;
  std::set<std::string> apps;

  // The record the bytes hold; nothing when they hold none.
  static std::optional<WarnedRecord> read(platform::ByteView bytes);
  platform::Bytes encoded() const;

  // The set for today: empty when the file is missing, damaged or of another day.
  static std::set<std::string> today(const std::filesystem::path& folder, std::string_view day);
  // Replaces the file whole; false when it could not be written.
  bool write(const std::filesystem::path& folder) const;
  // Removes the temporaries of writes a kill cut short, before the first write.
  static void removeLeftovers(const std::filesystem::path& folder);
  bool operator==(const WarnedRecord&) const = default;
};

}  // namespace MarvaneRest
