#pragma once

// A request from the agent to the main application to show a page (or run a menu command),
// handed over as "page-request.json" in the shared folder just before the agent opens it.
//
//   SharedFolderPageRequests requests(sharedFolder);
//   requests.write(MarvaneCore::PageRequest{.command = "urgeSOS", .at = now});
//
// The request is the core's one form (agent/core/page_request.hpp), which the main
// application's navigation reads.

#include <filesystem>
#include <functional>

#include "agent/core/page_request.hpp"

namespace MarvaneShell {

// Where the agent hands page requests over.
class PageRequests {
 public:
  virtual ~PageRequests() = default;
  // Writes the request whole; failures are ignored (the main application then opens at its
  // own page).
  virtual void write(const MarvaneCore::PageRequest& request) = 0;
};

// "page-request.json" in the shared folder, written atomically.
class SharedFolderPageRequests final : public PageRequests {
 public:
  // `folder` is read at every write (the shared folder may be made late).
  explicit SharedFolderPageRequests(std::function<std::filesystem::path()> folder)
      : folder_(std::move(folder)) {}
  void write(const MarvaneCore::PageRequest& request) override;

 private:
  std::function<std::filesystem::path()> folder_;
};

}  // namespace MarvaneShell
