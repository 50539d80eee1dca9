#pragma once

// The usage ledger's file, "usage.json" in the shared folder: read once when the agent starts
// and replaced whole at every save.
//
//   UsageLedgerFile file(sharedFolder, logFor("usage"));
//   UsageLedger usage = file.load();   // at start, before the first save
//   file.save(usage);
//
// The folder is the user's to write, so whatever stands at the name and does not read as a
// ledger (damaged bytes, a file over the cap, a folder, a link) is moved aside as
// "usage.json.damaged…" and logged: the saves can then write again, and nothing that stood
// there is lost without a copy.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include "agent/services/rest/usage_ledger.hpp"
#include "platform/log/logger.hpp"

namespace MarvaneRest {

// Whether the ledger's file keeps what it is given: `failing` once what stood there did not read
// as a ledger at start, or while saves fail.
enum class LedgerState : bool { kept, failing };

class UsageLedgerFile {
 public:
  static constexpr std::string_view fileName = "usage.json";
  static constexpr std::size_t maxSize = 4 * 1024 * 1024;

  // Nothing is logged without a log.
  explicit UsageLedgerFile(std::filesystem::path folder,
                           std::optional<platform::Logger> log = std::nullopt);

  std::filesystem::path path() const { return folder_ / fileName; }

  // The saved ledger; empty when there is none or it did not read. The temporaries of saves
  // that a kill cut short are removed first: the agent alone writes this file.
  UsageLedger load() const;
  // Replaces the file whole and atomically; false when it could not be written, logged once
  // until a save succeeds again.
  bool save(const UsageLedger& ledger);
  LedgerState state() const {
    return damaged_ || failing_ ? LedgerState::failing : LedgerState::kept;
  }

 private:
  void moveAside(std::string_view why) const;

  std::filesystem::path folder_;
  std::optional<platform::Logger> log_;
  bool failing_ = false;
  mutable bool damaged_ = false;
};

}  // namespace MarvaneRest
