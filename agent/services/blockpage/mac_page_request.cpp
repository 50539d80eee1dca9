/*
 * Turns a request for the main application into JSON and stores it in a folder, reporting failure
 * as false.
 */
#include "agent/services/blockpage/mac_page_request.hpp"

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/json/json.hpp"

namespace MarvaneBlockPage {

std::string_view commandWord(MacCommand command) {
  // Any value other than today becomes "urgeSOS", so a new command needs its own case here.
  return command == MacCommand::today ? "today" : "urgeSOS";
}

void to_json(platform::json::Json& out, const MacPageRequest& request) {
  out = platform::json::Json::object();
  platform::json::write(out, "page", request.page);
  // An unset command leaves its key out altogether.
  if (request.command)
    platform::json::write(out, "command", std::string(commandWord(*request.command)));
  platform::json::write(out, "pane", request.pane);
  platform::json::write(out, "settingsPage", request.settingsPage);
  platform::json::write(out, "at", request.at);
}

bool writePageRequest(const std::filesystem::path& folder, const MacPageRequest& request) {
  const platform::Bytes bytes = platform::json::encode(request);
  // Returning before the write keeps an earlier request file from being replaced by an empty one.
  if (bytes.empty()) return false;
  try {
    // Only file system errors become false; other exceptions reach the caller.
    platform::fs::writeFileAtomically(folder / MacPageRequest::kFileName, bytes);
    return true;
  } catch (const platform::fs::FsError&) {
    return false;
  }
}

}  // namespace MarvaneBlockPage
