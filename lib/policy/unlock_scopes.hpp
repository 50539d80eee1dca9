#pragma once

#include <set>
#include <string>
#include <string_view>

namespace MacPolicy {

// What an unlock opens. A matching lock proof opens the uninstall lock
// (`lockOpen`); a verified signed unlock opens what its scope text names.
struct UnlockScopes {
  // The uninstall lock may be opened: every loosening applies at once and the
  // uninstall lock may be shortened or removed.
  bool lockOpen = false;
  // The administrator key may be released: a loosening of the key holder
  // applies at once.
  bool keyRelease = false;
  // Field keys whose loosenings apply at once; "*" stands for every field
  // (but never opens the uninstall lock itself; only `lockOpen` does).
  std::set<std::string> loosen;

  // The scopes that open nothing.
  static const UnlockScopes none;

  // The entry of `loosen` that stands for every field.
  static constexpr std::string_view everyField = "*";

  // True when `loosen` lets a loosening under the field key through: it holds
  // "*" or the key itself.
  bool loosens(std::string_view fieldKey) const;

  bool operator==(const UnlockScopes&) const = default;
};

}  // namespace MacPolicy
