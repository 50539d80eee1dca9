#include "agent/services/shell/page_request.hpp"

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/json/json.hpp"

namespace MarvaneShell {

namespace json = platform::json;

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
  request.page = json::readOptional<std::string>(in, "page");
  request.command = json::readOptional<std::string>(in, "command");
  request.pane = json::readOptional<std::string>(in, "pane");
  request.settingsPage = json::readOptional<std::string>(in, "settingsPage");
  request.at = json::read<platform::Date>(in, "at");
}

void SharedFolderPageRequests::write(const PageRequest& request) {
  try {
    platform::fs::writeFileAtomically(folder_() / PageRequest::kFileName, json::encode(request));
  } catch (const platform::fs::FsError&) {
    // The request is a courtesy: without it the main application opens at its own page.
  }
}

}  // namespace MarvaneShell
