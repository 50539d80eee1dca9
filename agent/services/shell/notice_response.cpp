#include "agent/services/shell/notice_response.hpp"

namespace MarvaneShell {

std::optional<OpenMainApp> respond(const platform::notices::NoticeResponse& response,
                                   platform::Date now) {
  using platform::notices::NoticeResponse;
  if (response.categoryIdentifier == kSafariCategory)
    return OpenMainApp{MarvaneCore::PageRequest{.page = MarvaneCore::MacPage::safari(), .at = now}};
  if (response.categoryIdentifier != kBlockCategory) return std::nullopt;
  if (response.actionIdentifier == "help")
    return OpenMainApp{MarvaneCore::PageRequest{.command = "urgeSOS", .at = now}};
  if (response.actionIdentifier == NoticeResponse::kDefaultAction) return OpenMainApp{};
  return std::nullopt;
}

}  // namespace MarvaneShell
