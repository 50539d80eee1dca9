#include "agent/services/rest/usage_ledger_file.hpp"

#include <string>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/move_aside.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log_argument.hpp"

namespace MarvaneRest {

UsageLedgerFile::UsageLedgerFile(std::filesystem::path folder, std::optional<platform::Logger> log)
    : folder_(std::move(folder)), log_(std::move(log)) {}

UsageLedger UsageLedgerFile::load() const {
  try {
    platform::fs::removeTemporaryFilesOf(path());
  } catch (const platform::fs::FsError& error) {
    if (log_)
      log_->error("usage temporaries left: %{public}s", {platform::logPublic(error.what())});
  }
  const auto bytes = platform::fs::readFileIfPresent(path(), {.maxSize = maxSize});
  if (!bytes) {
    moveAside(bytes.error().what());
    return {};
  }
  if (!*bytes) return {};
  auto ledger = platform::json::decode<UsageLedger>(**bytes);
  if (!ledger) {
    moveAside("it does not read as a ledger");
    return {};
  }
  return std::move(*ledger);
}

bool UsageLedgerFile::save(const UsageLedger& ledger) {
  std::optional<std::string> failure;
  const auto bytes = ledger.encoded();
  if (bytes.empty()) failure = "the ledger does not encode";
  try {
    if (!failure) platform::fs::writeFileAtomically(path(), bytes);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  // Every tick saves again; one line says the saves fail until one succeeds.
  if (failure && !failing_ && log_)
    log_->error("usage.json not saved: %{public}s", {platform::logPublic(*failure)});
  failing_ = failure.has_value();
  return !failing_;
}

void UsageLedgerFile::moveAside(std::string_view why) const {
  damaged_ = true;
  try {
    const auto moved = platform::fs::moveAside(path());
    if (log_)
      log_->error("usage.json moved aside to %{public}s (%{public}s); counting starts afresh",
                  {platform::logPublic(moved ? moved->filename().string() : "nowhere"),
                   platform::logPublic(why)});
  } catch (const platform::fs::FsError& error) {
    if (log_)
      log_->error("usage.json (%{public}s) could not be moved aside: %{public}s",
                  {platform::logPublic(why), platform::logPublic(error.what())});
  }
}

}  // namespace MarvaneRest
