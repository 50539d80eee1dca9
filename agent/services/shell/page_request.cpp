#include "agent/services/shell/page_request.hpp"

namespace MarvaneShell {

void SharedFolderPageRequests::write(const MarvaneCore::PageRequest& request) {
  // The request is a courtesy: without it the main application opens at its own page.
  (void)request.write(folder_());
}

}  // namespace MarvaneShell
