#pragma once

// The secrets behind a lock opener: making keys and cards, the salted and
// iterated SHA-256 digest that an opener stores, reading what a user types or
// presents, and deciding whether it proves the opener's secret.
//
// Everything here is a pure function except the making of keys and cards,
// which draws from the random source it is given. The policy never holds a
// secret: only its salt and digest.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "lib/policy/lock_opener.hpp"
#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"
#include "platform/crypto/secret_bytes.hpp"
#include "platform/crypto/sha256.hpp"

namespace MacPolicy::LockSecret {

// Every character of a key, a card's secret and a card's tag: the digits 2 to
// 9 and the capital letters without I and O, in this order. 32 characters, so
// a random byte modulo 32 picks each one with equal chance.
inline constexpr std::string_view alphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
inline constexpr std::size_t keyLength = 10;
inline constexpr std::size_t secretLength = 25;
inline constexpr std::size_t tagLength = 4;
inline constexpr std::size_t saltBytes = 16;
inline constexpr std::string_view cardPrefix = "KIP";
inline constexpr std::int64_t cardVersion = 1;
// The round count offered to callers of makeKey and makeCard.
inline constexpr std::int64_t defaultRounds = 100000;

// Fills the span with cryptographically secure random bytes. Passed in so
// that tests can make keys and cards from known bytes.
using RandomSource = std::function<void(std::span<std::uint8_t>)>;

// The system's secure generator (throws platform::crypto::CryptoError when it
// cannot deliver; a key is never made from bytes that are not random).
void systemRandom(std::span<std::uint8_t> out);

// A key made for the user: the key grouped for display ("ABCD-EFGH-JK"),
// which is the only copy of the secret, and the opener that checks it.
struct MadeKey {
  platform::crypto::SecretBytes shown;
  LockOpener opener;
};

// A card made for the user: the card's text ("KIP1:TAGS:" and 25 secret
// characters), the only copy of the secret, and the opener that checks it.
struct MadeCard {
  platform::crypto::SecretBytes payload;
  LockOpener opener;
};

// How a card's text reads.
struct CardRead {
  // A card of the current version: a 4-character tag and a 25-character
  // secret, all from the alphabet.
  struct Card {
    std::string tag;
    std::string secret;
    friend bool operator==(const Card&, const Card&) = default;
  };
  // The text starts like a card of a later version.
  struct Newer {
    std::int64_t version = 0;
    friend bool operator==(const Newer&, const Newer&) = default;
  };
  // Anything else.
  struct NotCard {
    friend bool operator==(const NotCard&, const NotCard&) = default;
  };

  std::variant<Card, Newer, NotCard> value;
  friend bool operator==(const CardRead&, const CardRead&) = default;
};

// How an offered text reads against an opener, before any digest is computed.
struct Look {
  // Worth checking: the normalised key, or the secret of a card whose tag
  // matches.
  struct Candidate {
    std::string secret;
    friend bool operator==(const Candidate&, const Candidate&) = default;
  };
  // A valid card whose tag differs from the opener's: another card.
  struct OtherCard {
    std::string tag;
    friend bool operator==(const OtherCard&, const OtherCard&) = default;
  };
  // The opener wants a card and the text is not one.
  struct NotCard {
    friend bool operator==(const NotCard&, const NotCard&) = default;
  };
  // The opener wants a card and the text is a card of a later version.
  struct Newer {
    friend bool operator==(const Newer&, const Newer&) = default;
  };
  // The opener wants a key and the text does not give exactly 10 alphabet
  // characters.
  struct Incomplete {
    friend bool operator==(const Incomplete&, const Incomplete&) = default;
  };

  std::variant<Candidate, OtherCard, NotCard, Newer, Incomplete> value;
  friend bool operator==(const Look&, const Look&) = default;
};

// Makes a key of 10 random characters with a fresh salt; the opener's digest
// takes `rounds` rounds and its `madeAt` is `now`.
MadeKey makeKey(platform::Date now, std::int64_t rounds, const RandomSource& random);

// Makes a card of 25 random secret characters with a fresh salt; the tag
// comes from the salt.
MadeCard makeCard(platform::Date now, std::int64_t rounds, const RandomSource& random);

// SHA-256 of salt then secret, then rounds - 1 more times SHA-256 of the
// previous digest then salt. Rounds of 1, 0 or less give the first digest.
platform::crypto::Sha256Digest digest(std::string_view secret, platform::ByteView salt,
                                      std::int64_t rounds);

// Exactly 10 characters come back grouped 4-4-2 with hyphens; any other text
// comes back unchanged. Characters are user-perceived characters.
std::string format(std::string_view key);

// The tag of a card: the first 4 bytes of SHA-256("tag" then bytes), each
// taken modulo 32 into the alphabet.
std::string tag(platform::ByteView bytes);

// The key in typed text: upper-cased, every character outside the alphabet
// dropped; exactly 10 must remain.
std::optional<std::string> normalize(std::string_view typed);

// Reads a card's text (white space at both ends is allowed).
CardRead read(std::string_view card);

// How the text reads against the opener's form and tag.
Look look(std::string_view text, const LockOpener& opener);

// True exactly when the text proves the opener's secret. Costs `rounds`
// SHA-256 computations when the text is a candidate, none otherwise; the
// digests are compared in constant time.
bool opens(std::string_view text, const LockOpener& opener);

}  // namespace MacPolicy::LockSecret
