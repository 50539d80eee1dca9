/*
 * Asks the notice centre for its authorization and posts the restart notice from the answer's
 * callback; any answer but authorized ends there without a notice.
 */
#include "agent/services/shell/safari_notice.hpp"

#include "agent/services/shell/notice_response.hpp"

namespace MarvaneShell {

void postSafariRestartNotice(platform::notices::NoticeCenter& notices) {
  // The callback holds the centre by reference, so the centre must still exist when the answer
  // arrives.
  notices.authorization([&notices](platform::notices::Authorization authorization) {
    if (authorization != platform::notices::Authorization::authorized) return;
    notices.add({.identifier = std::string(kSafariCategory),
                 .content = {.title = "Marvane",
                             .body = "Safari needs a restart for Marvane.",
                             .categoryIdentifier = std::string(kSafariCategory),
                             .threadIdentifier = std::string(kSafariCategory),
                             .sound = false,
                             .interruptionLevel = platform::notices::InterruptionLevel::active}},
                {});
  });
}

}  // namespace MarvaneShell
