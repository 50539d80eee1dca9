#pragma once

// Hands one block notice to the desktop's notification server: only when notices may be shown
// at all, never asking, each under a fresh identifier so that notices never replace one
// another. A failure is swallowed.

#include <functional>
#include <string>

#include "platform/notices/notice_center.hpp"

namespace MarvaneRest {

inline constexpr std::string_view kBlockNoticePrefix = "in.corvella.marvane.block.";

// `content` builds the notice's words and category; `uuid` gives a new UUID's text.
void postBlockNotice(platform::notices::NoticeCenter& center,
                     const std::function<platform::notices::NoticeContent()>& content,
                     const std::function<std::string()>& uuid);

}  // namespace MarvaneRest
