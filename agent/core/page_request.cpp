/*
 * Hands a page request from one writer to one reader through a file with a fixed name in a shared
 * folder. write encodes the request and stores it atomically, and take reads the file, removes it
 * and returns the request if it decodes and is fresh. With a single file name, a newer request
 * replaces one not yet taken.
 */
#include "agent/core/page_request.hpp"

#include <system_error>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace MarvaneCore {

namespace json = platform::json;

// The age is negative when the stamp lies ahead of now, which is tolerated up to maxAhead. Both
// limits are inclusive.
bool PageRequest::isFresh(platform::Date now) const {
  const double age = now.since(at);
  return age >= -maxAhead && age <= maxAge;
}

void to_json(json::Json& out, const PageRequest& request) {
  out = json::Json::object();
  json::write(out, "page", request.page);
  json::write(out, "command", request.command);
  json::write(out, "pane", request.pane);
  json::write(out, "settingsPage", request.settingsPage);
  json::write(out, "at", request.at);
}

void from_json(const json::Json& in, PageRequest& request) {
  json::requireObject(in, "page request");
  request.page = json::readOptional<MacPage>(in, "page");
  request.command = json::readOptional<std::string>(in, "command");
  request.pane = json::readOptional<std::string>(in, "pane");
  request.settingsPage = json::readOptional<std::string>(in, "settingsPage");
  request.at = json::read<platform::Date>(in, "at");
  // The accepted range includes earliestStamp and excludes endOfStamps.
  if (request.at < PageRequest::earliestStamp || !(request.at < PageRequest::endOfStamps))
    throw json::DecodeError("page request: at lies outside 2001 to 2100");
}

std::optional<platform::Bytes> PageRequest::jsonData() const {
  auto bytes = json::encode(*this);
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

std::optional<PageRequest> PageRequest::fromJSON(platform::ByteView bytes) {
  // Checked before decoding, so oversized input isn't parsed; exactly kMaxFileSize still passes.
  if (bytes.size() > kMaxFileSize) return std::nullopt;
  return json::decode<PageRequest>(bytes);
}

bool PageRequest::write(const std::filesystem::path& folder,
                        const std::optional<platform::Logger>& log) const {
  const auto bytes = jsonData();
  if (!bytes) {
    if (log) log->error("couldn't encode the page request");
    return false;
  }
  try {
    platform::fs::writeFileAtomically(folder / fileName, *bytes);
    return true;
  } catch (const platform::fs::FsError& error) {
    if (log)
      log->error("couldn't write the page request: %{public}s",
                 {platform::logPublic(error.what())});
    return false;
  }
}

std::optional<PageRequest> PageRequest::take(const std::filesystem::path& folder,
                                             platform::Date now) {
  const auto path = folder / fileName;
  const auto read = platform::fs::readFileIfPresent(path, {.maxSize = kMaxFileSize});
  const bool tooLarge = !read && read.error().kind() == platform::fs::FsErrorKind::tooLarge;
  // A missing file or another read error ends here with nothing removed. A file that is too large
  // goes on, so that it is removed as well.
  if (!tooLarge && (!read || !*read)) return std::nullopt;
  std::error_code ignored;
  // Removal comes before decoding, so a broken or stale request is used up too instead of being
  // met on every call. The error_code overload reports a failed removal without throwing, and the
  // request is still returned.
  std::filesystem::remove(path, ignored);
  if (tooLarge) return std::nullopt;
  auto request = fromJSON(**read);
  if (!request || !request->isFresh(now)) return std::nullopt;
  return request;
}

}  // namespace MarvaneCore
