/*
 * Turns a page request into JSON and back, and passes it through a file in a given folder. Writing
 * encodes first and then replaces the file. Taking reads the file, deletes it, and only then
 * decodes the request and checks its age, so a request that is refused as stale is not left for
 * the next call.
 */
#include "agent/services/guides/navigation/page_request.hpp"

#include <system_error>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace MarvaneGuides {

namespace json = platform::json;

MacPageRequest MacPageRequest::make(std::optional<MacPage> page, std::optional<MacCommand> command,
                                    std::optional<std::string> pane,
                                    std::optional<std::string> settingsPage, platform::Date at) {
  // The values follow the field order, so nullopt fills command until the next statement sets it.
  MacPageRequest request{std::move(page), std::nullopt, std::move(pane), std::move(settingsPage),
                         at};
  if (command) request.command = std::string(platform::rawValue(*command));
  return request;
}

std::optional<MacCommand> MacPageRequest::commandValue() const {
  if (!command) return std::nullopt;
  return platform::fromRawValue<MacCommand>(*command);
}

bool MacPageRequest::isFresh(platform::Date now) const {
  // Both limits are inclusive: an age of 60 seconds or of -5 still counts, while 61 or -6 does
  // not.
  const double age = now.since(at);
  return age >= -maxAhead && age <= maxAge;
}

void to_json(json::Json& out, const MacPageRequest& request) {
  out = json::Json::object();
  json::write(out, "page", request.page);
  json::write(out, "command", request.command);
  json::write(out, "pane", request.pane);
  json::write(out, "settingsPage", request.settingsPage);
  json::write(out, "at", request.at);
}

void from_json(const json::Json& in, MacPageRequest& request) {
  json::requireObject(in, "page request");
  request.page = json::readOptional<MacPage>(in, "page");
  request.command = json::readOptional<std::string>(in, "command");
  request.pane = json::readOptional<std::string>(in, "pane");
  request.settingsPage = json::readOptional<std::string>(in, "settingsPage");
  request.at = json::read<platform::Date>(in, "at");
  // The range is half open: the 2001 stamp itself is accepted, the 2100 stamp is refused.
  if (request.at < MacPageRequest::earliestStamp || !(request.at < MacPageRequest::endOfStamps))
    throw json::DecodeError("page request: at lies outside 2001 to 2100");
}

std::optional<platform::Bytes> MacPageRequest::jsonData() const {
  auto bytes = json::encode(*this);
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

std::optional<MacPageRequest> MacPageRequest::fromJSON(platform::ByteView bytes) {
  // Repeats the size limit for bytes that did not come through take(); exactly 65536 bytes still
  // pass.
  if (bytes.size() > kMaxFileSize) return std::nullopt;
  return json::decode<MacPageRequest>(bytes);
}

void MacPageRequest::write(const std::filesystem::path& folder,
                           const std::optional<platform::Logger>& log) const {
  const auto bytes = jsonData();
  if (!bytes) {
    if (log) log->error("couldn't encode the page request");
    return;
  }
  try {
    platform::fs::writeFileAtomically(folder / fileName, *bytes);
  } catch (const platform::fs::FsError& error) {
    if (log)
      log->error("couldn't write the page request: %{public}s",
                 {platform::logPublic(error.what())});
  }
}

std::optional<MacPageRequest> MacPageRequest::take(const std::filesystem::path& folder,
                                                   platform::Date now) {
  const auto path = folder / fileName;
  const auto read = platform::fs::readFileIfPresent(path, {.maxSize = kMaxFileSize});
  // An oversized file is singled out because it must still be deleted, whereas a missing file or
  // another read error returns at once.
  const bool tooLarge = !read && read.error().kind() == platform::fs::FsErrorKind::tooLarge;
  if (!tooLarge && (!read || !*read)) return std::nullopt;
  std::error_code ignored;
  // Removal precedes decoding so that a damaged request is cleared away too; a failed removal does
  // not stop the request from being used.
  std::filesystem::remove(path, ignored);
  if (tooLarge) return std::nullopt;
  auto request = fromJSON(**read);
  if (!request || !request->isFresh(now)) return std::nullopt;
  return request;
}

}  // namespace MarvaneGuides
