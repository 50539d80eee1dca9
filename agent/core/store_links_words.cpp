#include "agent/core/store_links_words.hpp"

#include "agent/core/app_language.hpp"
#include "agent/core/store_links_view.hpp"

namespace MarvaneCore::StoreLinksWords {

std::optional<std::string> shareAllMessage(const StoreList& list, const AppLanguage& language) {
  return StoreLinksView::shareAllText(
      list, language.localized(kIntro),
      [&](const std::string& name, const std::string& link) {
        return formatLocalized(language.localized(kLine), {name, link});
      },
      [&](const std::string& link) { return formatLocalized(language.localized(kHub), {link}); });
}

std::string readyLine(const StoreList& list, bool more, const AppLanguage& language) {
  const auto count = StoreLinksView::readyCount(list);
  return readyLine(count.ready, count.all, more, language);
}

std::string readyLine(std::int64_t ready, std::int64_t all, bool more,
                      const AppLanguage& language) {
  if (ready >= all) return language.localized(kReadyEverywhere);
  std::string line =
      formatLocalized(language.localized(kReadyOf), {std::to_string(ready), std::to_string(all)});
  if (more) line += " \u00B7 " + language.localized(kMoreComing);
  return line;
}

}  // namespace MarvaneCore::StoreLinksWords
