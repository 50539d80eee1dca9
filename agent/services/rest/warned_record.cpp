#include "agent/services/rest/warned_record.hpp"

#include <vector>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace MarvaneRest {

namespace {

constexpr std::size_t kMaxWarnedRecord = 4 * 1024 * 1024;

}  // namespace

void to_json(platform::json::Json& out, const WarnedRecord& record) {
  out = platform::json::Json::object();
  platform::json::write(out, "day", record.day);
  platform::json::write(out, "apps",
                        std::vector<std::string>(record.apps.begin(), record.apps.end()));
}

void from_json(const platform::json::Json& in, WarnedRecord& record) {
  platform::json::requireObject(in, "warned record");
  record.day = platform::json::read<std::string>(in, "day");
  const auto apps = platform::json::read<std::vector<std::string>>(in, "apps");
  record.apps = std::set<std::string>(apps.begin(), apps.end());
}

std::optional<WarnedRecord> WarnedRecord::read(platform::ByteView bytes) {
  return platform::json::decode<WarnedRecord>(bytes);
}

platform::Bytes WarnedRecord::encoded() const { return platform::json::encode(*this); }

std::set<std::string> WarnedRecord::today(const std::filesystem::path& folder,
                                          std::string_view day) {
  const auto bytes = platform::fs::readFileIfPresent(folder / kFile, {.maxSize = kMaxWarnedRecord});
  if (!bytes || !*bytes) return {};
  const auto record = read(**bytes);
  if (!record || record->day != day) return {};
  return record->apps;
}

void WarnedRecord::removeLeftovers(const std::filesystem::path& folder) {
  try {
    platform::fs::removeTemporaryFilesOf(folder / kFile);
  } catch (const platform::fs::FsError&) {
    // A folder that cannot be listed cannot be written either; the writes say so.
  }
}

bool WarnedRecord::write(const std::filesystem::path& folder) const {
  const auto bytes = encoded();
  if (bytes.empty()) return false;
  try {
    platform::fs::writeFileAtomically(folder / kFile, bytes);
    return true;
  } catch (const std::exception&) {
    // The next heads-up tries again.
    return false;
  }
}

}  // namespace MarvaneRest
