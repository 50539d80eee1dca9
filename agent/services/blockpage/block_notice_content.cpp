// The block notice itself: its category with two actions, its content, and how it is shown.

#include "agent/media/media_uuid.hpp"
#include "agent/services/blockpage/block_notice_listener.hpp"

namespace MarvaneBlockPage {

namespace notices = platform::notices;

// The category's identifier is the link between these actions and a notice: noticeContent must
// carry the same kCategory for the two buttons to appear. The titles are localized at this call,
// so a changed language needs another one.
void BlockNoticeListener::registerCategory(notices::NoticeCenter& center,
                                           const MarvaneCore::AppLanguage& language) {
  center.setCategories({{.identifier = std::string(kCategory),
                         .actions = {{.identifier = "ok", .title = language.localized("OK")},
                                     {.identifier = "help",
                                      .title = language.localized("I need help"),
                                      .foreground = true}}}});
}

// Sharing one thread identifier groups the block notices together. The text names neither the site
// nor the reason.
notices::NoticeContent BlockNoticeListener::noticeContent(
    const MarvaneCore::AppLanguage& language) {
  return {.title = "Marvane",
          .body = language.localized("That one\u2019s blocked. I\u2019m on guard."),
          .categoryIdentifier = std::string(kCategory),
          .threadIdentifier = std::string(kCategory),
          .sound = false,
          .interruptionLevel = notices::InterruptionLevel::active};
}

BlockNoticeListener::Present BlockNoticeListener::showNotice(
    notices::NoticeCenter& center, const MarvaneCore::AppLanguage& language, platform::Logger log) {
  // The returned function keeps references to the center and the language, so both must outlive it
  // and its pending callbacks; the log is copied. The outcome arrives through `told`, which may be
  // empty: no value means shown, a text says why not.
  return [&center, &language, log](std::int64_t untold, std::function<void(NotShown)> told) {
    log.notice("a block notice (%{public}ld untold since the last)", {platform::logPublic(untold)});
    // Permission is asked about for each notice, since the user can change it while the program
    // runs.
    center.authorization([&center, &language, told](notices::Authorization authorization) {
      if (authorization != notices::Authorization::authorized) {
        if (told) told("notifications are not allowed");
        return;
      }
      // Shown only once the server took it: a refusal is no notice told.
      center.add({.identifier = std::string(kRequestPrefix) + MarvaneMedia::newUuidText(),
                  .content = noticeContent(language)},
                 [told](const std::optional<std::string>& error) {
                   if (!told) return;
                   if (error) {
                     told("the notification server refused it (" + *error + ")");
                   } else {
                     // Reported only from the server's answer, so the caller's gate is rolled back
                     // for a refusal as well as for missing permission.
                     told(std::nullopt);
                   }
                 });
    });
  };
}

}  // namespace MarvaneBlockPage
