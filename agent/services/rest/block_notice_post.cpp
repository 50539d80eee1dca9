/*
 * Reads the authorization first and builds the words and the identifier inside the callback, so a
 * notice that may not be shown costs neither.
 */
#include "agent/services/rest/block_notice_post.hpp"

namespace MarvaneRest {

void postBlockNotice(platform::notices::NoticeCenter& center,
                     const std::function<platform::notices::NoticeContent()>& content,
                     const std::function<std::string()>& uuid) {
  // `center` is held by reference and must outlive the callback.
  center.authorization([&center, content, uuid](platform::notices::Authorization authorization) {
    if (authorization != platform::notices::Authorization::authorized) return;
    center.add({.identifier = std::string(kBlockNoticePrefix) + uuid(), .content = content()}, {});
  });
}

}  // namespace MarvaneRest
