#pragma once

// Small text helpers the readers share.

#include <string>
#include <string_view>
#include <vector>

namespace MacKey::TextLines {

// Lines split at every newline character (LF, CR, CR LF once, VT, FF, U+0085,
// U+2028, U+2029); empty lines kept.
std::vector<std::string_view> split(std::string_view text);

// The text without blanks and tabs at either end.
std::string_view trimBlanks(std::string_view text);

// The text without white space or newline characters at either end.
std::string_view trimSpace(std::string_view text);

// ASCII lower case.
std::string lowered(std::string_view text);

bool contains(std::string_view text, std::string_view part);

}  // namespace MacKey::TextLines
