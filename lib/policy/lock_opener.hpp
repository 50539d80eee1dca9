#pragma once

// The opener of a lock, as kept in the lock section of the policy: the form
// of the secret, a random salt and the digest of the secret after a number of
// salted SHA-256 rounds, the card's tag and when it was made. The secret
// itself is never stored.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/date.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacPolicy {

struct LockOpener {
  enum class Form {
    key,   // a 10-character key typed by the user
    card,  // the 25-character secret of a card, presented as the card's text
  };

  // Bytes a salt decodes to, and a digest, when the opener can check a proof.
  static constexpr std::size_t saltSize = 16;
  static constexpr std::size_t digestSize = 32;

  Form form = Form::key;
  std::string salt;    // standard Base64 of the salt bytes
  std::string digest;  // standard Base64 of the digest
  std::int64_t rounds = 1;
  std::optional<std::string> tag;  // a card's tag; none for a key
  std::optional<platform::Date> madeAt;

  LockOpener() = default;
  LockOpener(Form form, std::string salt, std::string digest, std::int64_t rounds,
             std::optional<std::string> tag = std::nullopt,
             std::optional<platform::Date> madeAt = std::nullopt)
      : form(form),
        salt(std::move(salt)),
        digest(std::move(digest)),
        rounds(rounds),
        tag(std::move(tag)),
        madeAt(madeAt) {}

  // True when a proof can be tested against this opener: salt and digest are
  // present and decode strictly to 16 and 32 bytes, and rounds is positive.
  bool canCheck() const;

  // The copy that may leave the network extension: salt and digest emptied,
  // so no client holds the material to test candidate secrets.
  LockOpener forClients() const;

  bool operator==(const LockOpener& other) const;
};

inline constexpr platform::RawValueTable<LockOpener::Form, 2> kLockOpenerFormWords{{
    {LockOpener::Form::key, "key"},
    {LockOpener::Form::card, "card"},
}};
constexpr const auto& rawValueTable(LockOpener::Form) { return kLockOpenerFormWords; }

// JSON form: "form", "salt", "digest", "rounds" always; "tag" and "madeAt"
// when present. Reading is lenient field by field: only a value that is not
// an object fails; a missing, null or ill-typed field takes its fallback.
void to_json(platform::json::Json& out, const LockOpener& opener);
void from_json(const platform::json::Json& in, LockOpener& opener);

}  // namespace MacPolicy
