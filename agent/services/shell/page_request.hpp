#pragma once

// A request from the agent to the main application to show a page (or run a menu command),
// handed over as "page-request.json" in the shared folder just before the agent opens it.
//
//   SharedFolderPageRequests requests(sharedFolder);
//   requests.write(PageRequest{.command = "urgeSOS", .at = now});
//
// The main application's navigation owns the full form of this request; the agent only writes
// it, so this is the least of it: the four optional fields and the moment it was made.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MarvaneShell {

struct PageRequest {
  static constexpr std::string_view kFileName = "page-request.json";

  std::optional<std::string> page = std::nullopt;
  std::optional<std::string> command = std::nullopt;  // a menu command, such as "urgeSOS"
  std::optional<std::string> pane = std::nullopt;
  std::optional<std::string> settingsPage = std::nullopt;
  platform::Date at;

  bool operator==(const PageRequest&) const = default;
};

// Keys "page", "command", "pane", "settingsPage" (each left out when absent) and "at"
// (milliseconds since 1970).
void to_json(platform::json::Json& out, const PageRequest& request);
void from_json(const platform::json::Json& in, PageRequest& request);

// Where the agent hands page requests over.
class PageRequests {
 public:
  virtual ~PageRequests() = default;
  // Writes the request whole; failures are ignored (the main application then opens at its
  // own page).
  virtual void write(const PageRequest& request) = 0;
};

// "page-request.json" in the shared folder, written atomically.
class SharedFolderPageRequests final : public PageRequests {
 public:
  // `folder` is read at every write (the shared folder may be made late).
  explicit SharedFolderPageRequests(std::function<std::filesystem::path()> folder)
      : folder_(std::move(folder)) {}
  void write(const PageRequest& request) override;

 private:
  std::function<std::filesystem::path()> folder_;
};

}  // namespace MarvaneShell
