#include <unicode/listformatter.h>
#include <unicode/unistr.h>

#include "platform/text/formatters.hpp"
#include "platform/text/internal/formatter_cache.hpp"
#include "platform/text/internal/icu_text.hpp"

namespace platform::text {
namespace {

std::string joinedWithCommas(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) {
    if (!out.empty()) out += ", ";
    out += item;
  }
  return out;
}

}  // namespace

std::string Formatters::list(const std::vector<std::string>& items, std::string_view locale) const {
  if (items.empty()) return {};
  std::vector<icu::UnicodeString> texts;
  texts.reserve(items.size());
  for (const auto& item : items) texts.push_back(icu::UnicodeString::fromUTF8(item));
  const icu::Locale resolved = internal::localeNamed(locale);
  const auto lock = cache_->lock();
  auto* format = cache_->get<icu::ListFormatter>("list", resolved, "", [&](UErrorCode& status) {
    return icu::ListFormatter::createInstance(resolved, ULISTFMT_TYPE_AND, ULISTFMT_WIDTH_WIDE,
                                              status);
  });
  if (!format) return joinedWithCommas(items);
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString out;
  format->format(texts.data(), static_cast<int32_t>(texts.size()), out, status);
  return U_FAILURE(status) || out.isEmpty() ? joinedWithCommas(items) : internal::utf8(out);
}

}  // namespace platform::text
