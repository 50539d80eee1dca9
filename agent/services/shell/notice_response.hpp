#pragma once

// What the agent does when the user answers one of its notices.
//
//   if (auto open = MarvaneShell::respond(response, now)) opener.openMainApp(open->request);

#include <optional>
#include <string_view>

#include "agent/services/shell/page_request.hpp"
#include "platform/core/date.hpp"
#include "platform/notices/notice_center.hpp"

namespace MarvaneShell {

inline constexpr std::string_view kBlockCategory = "in.corvella.marvane.block";
inline constexpr std::string_view kSafariCategory = "in.corvella.marvane.safari";

// Open the main application in front, at the request's page when there is one.
struct OpenMainApp {
  std::optional<MarvaneCore::PageRequest> request;
  bool operator==(const OpenMainApp&) const = default;
};

// The Safari notice opens the Safari page; a block notice's "help" opens the urge help, a click
// on the notice itself only brings the main application forward; everything else does nothing.
std::optional<OpenMainApp> respond(const platform::notices::NoticeResponse& response,
                                   platform::Date now);

}  // namespace MarvaneShell
