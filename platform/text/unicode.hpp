#pragma once

// Unicode operations on UTF-8 text held in std::string.
//
// Ill-formed UTF-8 never crashes and never throws: every function reads each
// maximal ill-formed subsequence (a stray continuation byte, a truncated
// sequence, an overlong form, an encoded surrogate, a value above U+10FFFF)
// as one U+FFFD REPLACEMENT CHARACTER, the practice Unicode recommends. Text
// that comes back is always well-formed UTF-8, so an ill-formed input comes
// back with its bad bytes replaced. Two inputs that differ only in their
// ill-formed bytes therefore read the same.
//
// The one limit: text longer than 2^31 - 1 bytes is refused with
// std::length_error (the Unicode library indexes text with 32-bit integers).
//
// All functions are pure and may be called from any thread.

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

// True when the bytes are well-formed UTF-8.
bool isValidUtf8(std::string_view text);

// The text with every ill-formed subsequence replaced by U+FFFD; well-formed
// text comes back unchanged.
std::string repairedUtf8(std::string_view text);

// True for a code point with the Unicode White_Space property: tab, line
// feed, vertical tab, form feed, carriage return, space, U+0085, no-break
// space, the other space separators, U+2028 and U+2029. Zero-width space
// (U+200B) and the byte order mark (U+FEFF) are not white space.
bool isWhiteSpace(char32_t codePoint);

// The text without the white space and line breaks (isWhiteSpace) at both
// ends; inner white space stays.
std::string trimmed(std::string_view text);

// Full case mapping in the root locale, independent of the user's language:
// one character may map to several ("ß" upper-cases to "SS", "İ" lower-cases
// to "i" followed by U+0307), and a final capital sigma lower-cases to "ς".
std::string lowercased(std::string_view text);
std::string uppercased(std::string_view text);

// The number of user-perceived characters (extended grapheme clusters):
// "e" + U+0301 is one, a flag is one, a family joined with U+200D is one,
// "\r\n" is one.
std::size_t characterCount(std::string_view text);

// The text split into its user-perceived characters, in order.
std::vector<std::string> characters(std::string_view text);

// Byte offsets where the user-perceived characters of the text begin, with the
// text's length last ({0} for the empty text). Each byte of an ill-formed text
// is a character of its own, so that every offset indexes `text` itself.
std::vector<std::size_t> characterOffsets(std::string_view text);

// The first `count` user-perceived characters of the text (all of it when it
// has fewer).
std::string prefix(std::string_view text, std::size_t count);

// Canonical composition (NFC) and canonical decomposition (NFD).
std::string toNFC(std::string_view text);
std::string toNFD(std::string_view text);

// Equality by canonical equivalence: "é" as one code point equals "e"
// followed by U+0301.
bool canonicallyEqual(std::string_view a, std::string_view b);

// An order consistent with canonicallyEqual: the code points of the NFC forms
// compared one by one.
std::strong_ordering canonicalCompare(std::string_view a, std::string_view b);

}  // namespace platform::text
