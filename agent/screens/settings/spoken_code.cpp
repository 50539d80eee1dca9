/*
 * Puts a blank before each character but the first, so "482" becomes "4 8 2" and an empty code
 * stays empty.
 */
#include "agent/screens/settings/spoken_code.hpp"

#include "agent/screens/settings/key_code.hpp"

namespace MarvaneSettings {

std::string spokenCode(const std::string& code) {
  std::string out;
  for (const auto& character : keyCharacters(code)) {
    if (!out.empty()) out += ' ';
    out += character;
  }
  return out;
}

}  // namespace MarvaneSettings
