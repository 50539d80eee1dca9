#include <unicode/coll.h>
#include <unicode/stringpiece.h>

#include "platform/text/formatters.hpp"
#include "platform/text/internal/formatter_cache.hpp"

namespace platform::text {
namespace {

std::weak_ordering orderOf(int comparison) {
  if (comparison < 0) return std::weak_ordering::less;
  if (comparison > 0) return std::weak_ordering::greater;
  return std::weak_ordering::equivalent;
}

}  // namespace

std::weak_ordering Formatters::standardCompare(std::string_view a, std::string_view b,
                                               std::string_view locale) const {
  const icu::Locale resolved = internal::localeNamed(locale);
  const auto lock = cache_->lock();
  auto* collator = cache_->get<icu::Collator>("standard", resolved, "", [&](UErrorCode& status) {
    icu::Collator* made = icu::Collator::createInstance(resolved, status);
    if (made) {
      // Secondary strength ignores letter case and width and counts accents.
      made->setStrength(icu::Collator::SECONDARY);
      made->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    }
    return made;
  });
  if (!collator) return orderOf(a.compare(b));
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult result =
      collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                            icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
  return U_FAILURE(status) ? orderOf(a.compare(b)) : orderOf(result);
}

}  // namespace platform::text
