#pragma once

// The Unicode library's formatters that Formatters keeps, one per kind, locale and pattern, for
// the files of platform/text that write with them. Nothing outside platform/text includes it.
//
// Every call on the cache and on the formatters it hands out happens under its mutex: most of
// the library's formatters keep working state (a calendar, a buffer) that a format call changes.

#include <unicode/locid.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>

namespace platform::text::internal {

// The locale of a BCP 47 tag ("pt-BR") or a Unicode library name ("de_DE"); the process's
// default locale for the empty text and for a tag the library cannot read.
icu::Locale localeNamed(std::string_view name);

class FormatterCache {
 public:
  std::unique_lock<std::mutex> lock() { return std::unique_lock(mutex_); }

  // The formatter of `kind` for the locale and pattern, made by `make(status)` at its first use
  // and kept; null while `make` fails (the next call tries again). The caller holds lock().
  template <class Formatter, class Make>
  Formatter* get(std::string_view kind, const icu::Locale& locale, std::string_view pattern,
                 const Make& make) {
    auto& slot = kept_[Key(kind, locale.getName(), pattern)];
    if (!slot) {
      UErrorCode status = U_ZERO_ERROR;
      std::unique_ptr<Formatter> made(make(status));
      if (U_FAILURE(status) || !made) return nullptr;
      slot = std::shared_ptr<Formatter>(std::move(made));
    }
    return static_cast<Formatter*>(slot.get());
  }

 private:
  using Key = std::tuple<std::string, std::string, std::string>;  // kind, locale, pattern

  std::mutex mutex_;
  std::map<Key, std::shared_ptr<void>> kept_;
};

}  // namespace platform::text::internal
