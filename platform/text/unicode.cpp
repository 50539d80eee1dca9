#include "platform/text/unicode.hpp"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>

#include "platform/text/internal/icu_text.hpp"

namespace platform::text {
namespace {

using internal::utf8;

// The Unicode library takes lengths and offsets as int32_t.
std::int32_t checkedLength(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("text longer than 2^31 - 1 bytes");
  }
  return static_cast<std::int32_t>(text.size());
}

bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Holds the well-formed form of a text: a view of the input when it is
// well-formed already, else a repaired copy.
class WellFormed {
 public:
  explicit WellFormed(std::string_view text) {
    if (isValidUtf8(text)) {
      view_ = text;
    } else {
      repaired_ = repairedUtf8(text);
      view_ = repaired_;
    }
  }
  WellFormed(const WellFormed&) = delete;
  WellFormed& operator=(const WellFormed&) = delete;

  std::string_view view() const { return view_; }
  std::int32_t length() const { return static_cast<std::int32_t>(view_.size()); }
  const char* data() const { return view_.data(); }

 private:
  std::string repaired_;
  std::string_view view_;
};

void check(UErrorCode status, const char* what) {
  // Failures here mean memory or the library's data is missing, not bad text.
  if (U_FAILURE(status)) throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

// Byte offsets of the boundaries between user-perceived characters, starting
// with 0 and ending with the length. The text must be well-formed.
std::vector<std::int32_t> characterBoundaries(const WellFormed& text) {
  std::vector<std::int32_t> bounds{0};
  if (text.length() == 0) return bounds;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> iterator(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  check(status, "character break iterator");
  UText* utext = utext_openUTF8(nullptr, text.data(), text.length(), &status);
  check(status, "UTF-8 text");
  iterator->setText(utext, status);
  if (U_SUCCESS(status)) {
    for (std::int32_t end = iterator->next(); end != icu::BreakIterator::DONE;
         end = iterator->next()) {
      bounds.push_back(end);
    }
  }
  iterator.reset();
  utext_close(utext);
  check(status, "character break iterator");
  return bounds;
}

std::string normalized(const icu::Normalizer2& normalizer, std::string_view text) {
  const WellFormed wellFormed(text);
  std::string out;
  icu::StringByteSink<std::string> sink(&out, wellFormed.length());
  UErrorCode status = U_ZERO_ERROR;
  normalizer.normalizeUTF8(0, icu::StringPiece(wellFormed.data(), wellFormed.length()), sink,
                           nullptr, status);
  check(status, "normalisation");
  return out;
}

const icu::Normalizer2& nfc() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
  check(status, "NFC");
  return *normalizer;
}

const icu::Normalizer2& nfd() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normalizer = icu::Normalizer2::getNFDInstance(status);
  check(status, "NFD");
  return *normalizer;
}

icu::UnicodeString utf16(const WellFormed& text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.length()));
}

}  // namespace

bool isValidUtf8(std::string_view text) {
  const std::int32_t length = checkedLength(text);
  const char* bytes = text.data();
  for (std::int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    if (c < 0) return false;
  }
  return true;
}

std::string repairedUtf8(std::string_view text) {
  const std::int32_t length = checkedLength(text);
  const char* bytes = text.data();
  std::string out;
  out.reserve(text.size());
  for (std::int32_t i = 0; i < length;) {
    const std::int32_t start = i;
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    if (c < 0) {
      out += "\xEF\xBF\xBD";  // U+FFFD
    } else {
      out.append(bytes + start, static_cast<std::size_t>(i - start));
    }
  }
  return out;
}

bool isWhiteSpace(char32_t codePoint) {
  return codePoint <= 0x10FFFF && u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

std::string trimmed(std::string_view text) {
  const WellFormed wellFormed(text);
  const char* bytes = wellFormed.data();
  const std::int32_t length = wellFormed.length();
  std::int32_t begin = 0;
  while (begin < length) {
    std::int32_t next = begin;
    UChar32 c;
    U8_NEXT(bytes, next, length, c);
    if (!u_isUWhiteSpace(c)) break;
    begin = next;
  }
  std::int32_t end = length;
  while (end > begin) {
    std::int32_t previous = end;
    UChar32 c;
    U8_PREV(bytes, begin, previous, c);
    if (!u_isUWhiteSpace(c)) break;
    end = previous;
  }
  return std::string(wellFormed.view().substr(static_cast<std::size_t>(begin),
                                              static_cast<std::size_t>(end - begin)));
}

std::string lowercased(std::string_view text) {
  checkedLength(text);
  if (isAscii(text)) {
    std::string out(text);
    for (char& c : out) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
  }
  const WellFormed wellFormed(text);
  return utf8(utf16(wellFormed).toLower(icu::Locale::getRoot()));
}

std::string uppercased(std::string_view text) {
  checkedLength(text);
  if (isAscii(text)) {
    std::string out(text);
    for (char& c : out) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
  }
  const WellFormed wellFormed(text);
  return utf8(utf16(wellFormed).toUpper(icu::Locale::getRoot()));
}

std::size_t characterCount(std::string_view text) {
  checkedLength(text);
  if (isAscii(text)) {
    // Among ASCII characters only CR LF forms one cluster of two.
    std::size_t count = text.size();
    for (std::size_t i = 1; i < text.size(); ++i) {
      if (text[i - 1] == '\r' && text[i] == '\n') --count;
    }
    return count;
  }
  const WellFormed wellFormed(text);
  return characterBoundaries(wellFormed).size() - 1;
}

std::vector<std::string> characters(std::string_view text) {
  const WellFormed wellFormed(text);
  const std::vector<std::int32_t> bounds = characterBoundaries(wellFormed);
  std::vector<std::string> out;
  out.reserve(bounds.size() - 1);
  for (std::size_t i = 1; i < bounds.size(); ++i) {
    out.emplace_back(wellFormed.view().substr(static_cast<std::size_t>(bounds[i - 1]),
                                              static_cast<std::size_t>(bounds[i] - bounds[i - 1])));
  }
  return out;
}

std::vector<std::size_t> characterOffsets(std::string_view text) {
  checkedLength(text);
  std::vector<std::size_t> out;
  out.reserve(text.size() + 1);
  if (isAscii(text) || !isValidUtf8(text)) {
    out.push_back(0);
    // Among ASCII characters only CR LF forms one cluster of two.
    for (std::size_t i = 1; i <= text.size(); ++i)
      if (i == text.size() || text[i - 1] != '\r' || text[i] != '\n') out.push_back(i);
    return out;
  }
  const WellFormed wellFormed(text);
  for (std::int32_t b : characterBoundaries(wellFormed)) out.push_back(static_cast<std::size_t>(b));
  return out;
}

std::string prefix(std::string_view text, std::size_t count) {
  const WellFormed wellFormed(text);
  const std::vector<std::int32_t> bounds = characterBoundaries(wellFormed);
  const std::size_t end = bounds[std::min(count, bounds.size() - 1)];
  return std::string(wellFormed.view().substr(0, end));
}

std::string toNFC(std::string_view text) { return normalized(nfc(), text); }

std::string toNFD(std::string_view text) { return normalized(nfd(), text); }

bool canonicallyEqual(std::string_view a, std::string_view b) {
  if (a == b) return true;
  return toNFC(a) == toNFC(b);
}

std::strong_ordering canonicalCompare(std::string_view a, std::string_view b) {
  // UTF-8 byte order is code point order.
  return toNFC(a) <=> toNFC(b);
}

}  // namespace platform::text
