#pragma once

// The handler's Safari status file in the shared folder: read, changed by
// one message and written back whole and atomically, under a lock of this
// process and a file lock shared with every other handler process, so that
// requests handled at the same time never lose each other's changes.
//
//   StatusFile file(shared, "in.corvella.marvane.mac.safari");
//   file.record(message, profile, now);   // then announce the new report
//
// The file is "safari-status." + the handler's bundle identifier + ".json";
// a handler without an identifier keeps "safari-status.json", the name
// older handlers used, which is also read when the named file does not
// read. Nothing here fails: a file that does not read is the empty status,
// a write that fails is dropped.

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "lib/browsers/safari_status.hpp"
#include "lib/ipc/shared_folder.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace safari {

class StatusFile {
 public:
  StatusFile(const MacIPC::SharedFolder& shared, std::optional<std::string> extensionID);

  // Where the status is written; none when the identifier cannot name a
  // file of the shared folder.
  std::optional<std::filesystem::path> path() const;

  // Records the message (SafariBridge::record) into the stored status and
  // writes it back; gives the status as written.
  MacBrowsers::SafariStatus record(const platform::json::Json& message,
                                   const std::optional<std::string>& profile, platform::Date now);

 private:
  MacBrowsers::SafariStatus read(const std::optional<std::filesystem::path>& path) const;

  const MacIPC::SharedFolder& shared_;
  const std::optional<std::string> extensionID_;
  std::mutex mutex_;
};

}  // namespace safari
