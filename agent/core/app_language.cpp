#include "agent/core/app_language.hpp"

#include "platform/json/json.hpp"
#include "platform/text/locale.hpp"

namespace MarvaneCore {

const std::array<AppLanguage::Language, 32> AppLanguage::all = {{
    {"en", "English", std::nullopt},
    {"hi", "\u0939\u093F\u0928\u094D\u0926\u0940", "Hindi"},
    {"bn", "\u09AC\u09BE\u0982\u09B2\u09BE", "Bengali"},
    {"ta", "\u0BA4\u0BAE\u0BBF\u0BB4\u0BCD", "Tamil"},
    {"te", "\u0C24\u0C46\u0C32\u0C41\u0C17\u0C41", "Telugu"},
    {"mr", "\u092E\u0930\u093E\u0920\u0940", "Marathi"},
    {"gu", "\u0A97\u0AC1\u0A9C\u0AB0\u0ABE\u0AA4\u0AC0", "Gujarati"},
    {"kn", "\u0C95\u0CA8\u0CCD\u0CA8\u0CA1", "Kannada"},
    {"ml", "\u0D2E\u0D32\u0D2F\u0D3E\u0D33\u0D02", "Malayalam"},
    {"pa", "\u0A2A\u0A70\u0A1C\u0A3E\u0A2C\u0A40", "Punjabi"},
    {"or", "\u0B13\u0B21\u0B3C\u0B3F\u0B06", "Odia"},
    {"ur", "\u0627\u0631\u062F\u0648", "Urdu"},
    {"ar", "\u0627\u0644\u0639\u0631\u0628\u064A\u0629", "Arabic"},
    {"fa", "\u0641\u0627\u0631\u0633\u06CC", "Persian"},
    {"es", "Espa\u00F1ol", "Spanish"},
    {"pt", "Portugu\u00EAs", "Portuguese"},
    {"id", "Bahasa Indonesia", "Indonesian"},
    {"ru", "\u0420\u0443\u0441\u0441\u043A\u0438\u0439", "Russian"},
    {"de", "Deutsch", "German"},
    {"fr", "Fran\u00E7ais", "French"},
    {"ja", "\u65E5\u672C\u8A9E", "Japanese"},
    {"ko", "\uD55C\uAD6D\uC5B4", "Korean"},
    {"tr", "T\u00FCrk\u00E7e", "Turkish"},
    {"vi", "Ti\u1EBFng Vi\u1EC7t", "Vietnamese"},
    {"th", "\u0E44\u0E17\u0E22", "Thai"},
    {"it", "Italiano", "Italian"},
    {"pl", "Polski", "Polish"},
    {"nl", "Nederlands", "Dutch"},
    {"sv", "Svenska", "Swedish"},
    {"ro", "Rom\u00E2n\u0103", "Romanian"},
    {"uk", "\u0423\u043A\u0440\u0430\u0457\u043D\u0441\u044C\u043A\u0430", "Ukrainian"},
    {"zh-Hans", "\u4E2D\u6587", "Chinese"},
}};

namespace {

constexpr std::string_view kEnglish = "en";

std::vector<std::string> supportedTags() {
  std::vector<std::string> tags;
  for (const auto& language : AppLanguage::all) tags.emplace_back(language.tag);
  return tags;
}

}  // namespace

std::optional<AppLanguage::Language> AppLanguage::language(std::string_view tag) {
  for (const auto& entry : all) {
    if (entry.tag == tag) return entry;
  }
  return std::nullopt;
}

std::optional<std::string> AppLanguage::bestMatch(const std::vector<std::string>& preferred) {
  if (preferred.empty()) return std::nullopt;
  static const std::vector<std::string> tags = supportedTags();
  return platform::text::bestLanguageMatch(preferred, tags);
}

std::string AppLanguage::supportedTag(const std::optional<std::string>& tag) {
  if (!tag) return std::string(kEnglish);
  if (language(*tag)) return *tag;
  return bestMatch({*tag}).value_or(std::string(kEnglish));
}

AppLanguage::AppLanguage(Environment environment) : environment_(std::move(environment)) {
  const auto& preferred = environment_.preferredLocalizations;
  launch_ = supportedTag(preferred.empty() ? std::nullopt
                                           : std::optional<std::string>(preferred.front()));
  if (environment_.keepsPin && environment_.groupDefaults) {
    const auto stored = environment_.groupDefaults->string(kPinKey);
    if (stored && language(*stored)) pinned_ = stored;
  }
  current_ = pinned_.value_or(launch_);
}

std::string AppLanguage::current() const {
  const std::lock_guard guard(lock_);
  return current_;
}

std::optional<std::string> AppLanguage::pinned() const {
  const std::lock_guard guard(lock_);
  return pinned_;
}

std::string AppLanguage::launch() const {
  const std::lock_guard guard(lock_);
  return launch_;
}

std::vector<std::string> AppLanguage::systemLanguages() const {
  return environment_.systemLanguages ? environment_.systemLanguages() : std::vector<std::string>{};
}

std::optional<std::string> AppLanguage::phone() const {
  if (pinned()) return bestMatch(systemLanguages());
  return launch();
}

bool AppLanguage::isRightToLeft() const { return platform::text::isRightToLeft(current()); }

std::shared_ptr<const StringTable> AppLanguage::tableLocked(const std::string& tag,
                                                            std::string_view table) const {
  std::pair<std::string, std::string> key(tag, table);
  if (const auto it = bundles_.find(key); it != bundles_.end()) return it->second;
  const auto folder = StringTable::folder(environment_.resources, tag);
  if (!folder) return nullptr;
  auto loaded = std::make_shared<const StringTable>(StringTable::load(*folder, table));
  bundles_.emplace(std::move(key), loaded);
  return loaded;
}

std::shared_ptr<const StringTable> AppLanguage::englishLocked(std::string_view table) const {
  if (auto english = tableLocked(std::string(kEnglish), table)) return english;
  return std::make_shared<const StringTable>();
}

std::shared_ptr<const StringTable> AppLanguage::shownLocked(std::string_view table) const {
  if (current_ != launch_) {
    if (auto shown = tableLocked(current_, table)) return shown;
  }
  if (auto shown = tableLocked(launch_, table)) return shown;
  return englishLocked(table);
}

std::shared_ptr<const StringTable> AppLanguage::bundle(std::string_view table) const {
  const std::lock_guard guard(lock_);
  return shownLocked(table);
}

std::string AppLanguage::locale() const {
  const std::lock_guard guard(lock_);
  if (locale_) return *locale_;
  const std::string& user = environment_.userLocale;
  const std::string userLanguage = platform::text::languageCode(user);
  if (userLanguage == platform::text::languageCode(current_)) {
    locale_ = user;
  } else {
    const std::string region = platform::text::regionCode(user);
    locale_ = region.empty() ? current_ : current_ + "-" + region;
  }
  return *locale_;
}

std::string AppLanguage::localized(std::string_view key, std::string_view table) const {
  std::shared_ptr<const StringTable> shown;
  std::shared_ptr<const StringTable> english;
  {
    const std::lock_guard guard(lock_);
    shown = shownLocked(table);
    english = englishLocked(table);
  }
  if (auto text = shown->find(key)) return *text;
  if (auto text = english->find(key)) return *text;
  return std::string(key);
}

void AppLanguage::storePin(const std::optional<std::string>& tag) {
  if (!environment_.keepsPin) return;
  if (auto& own = environment_.ownDefaults) {
    if (tag) {
      own->set(kAppleLanguagesKey, platform::json::Json::array({*tag}));
    } else {
      own->remove(kAppleLanguagesKey);
    }
  }
  if (auto& group = environment_.groupDefaults) {
    if (tag) {
      group->set(kPinKey, platform::json::Json(*tag));
    } else {
      group->remove(kPinKey);
    }
  }
}

void AppLanguage::pin(const std::optional<std::string>& tag) {
  const bool supported = tag && language(*tag);
  const std::optional<std::string> found = supported ? tag : std::nullopt;
  storePin(found);
  const std::optional<std::string> system = found ? std::nullopt : bestMatch(systemLanguages());
  {
    const std::lock_guard guard(lock_);
    pinned_ = found;
    current_ = found ? *found : system.value_or(launch_);
    locale_.reset();
  }
  if (environment_.announceChange) environment_.announceChange();
}

void AppLanguage::reconcile() {
  std::optional<std::string> found;
  if (environment_.ownDefaults) {
    if (const auto list = environment_.ownDefaults->stringList(kAppleLanguagesKey)) {
      found = bestMatch(*list);
    }
  }
  if (environment_.keepsPin && environment_.groupDefaults) {
    if (found) {
      environment_.groupDefaults->set(kPinKey, platform::json::Json(*found));
    } else {
      environment_.groupDefaults->remove(kPinKey);
    }
  }
  const std::lock_guard guard(lock_);
  pinned_ = found;
  current_ = launch_;
  locale_.reset();
}

}  // namespace MarvaneCore
