#pragma once

// The notice that asks the user to restart Safari: one fixed identifier, so a newer notice takes
// the place of an older one; shown only while notices can be shown.

#include "platform/notices/notice_center.hpp"

namespace MarvaneShell {

void postSafariRestartNotice(platform::notices::NoticeCenter& notices);

}  // namespace MarvaneShell
