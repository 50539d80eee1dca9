#include "lib/policy/lock_secret.hpp"

#include <openssl/crypto.h>

#include <charconv>
#include <utility>
#include <vector>

#include "platform/crypto/constant_time.hpp"
#include "platform/crypto/random.hpp"
#include "platform/json/base64.hpp"
#include "platform/text/unicode.hpp"

namespace MacPolicy::LockSecret {
namespace {

using platform::crypto::SecretBytes;

platform::ByteView bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool inAlphabet(char c) { return alphabet.find(c) != std::string_view::npos; }

bool allInAlphabet(std::string_view text) {
  for (char c : text) {
    if (!inAlphabet(c)) return false;
  }
  return true;
}

// Overwrites a copy of a secret held in a string before it is released.
void wipe(std::string& text) {
  if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

// A working copy of text that may hold a secret, overwritten when it goes.
struct WipedText {
  std::string text;
  ~WipedText() { wipe(text); }
};

// `count` random alphabet characters: each drawn byte modulo 32 (256 is a
// multiple of 32, so every character is equally likely).
SecretBytes drawSecret(std::size_t count, const RandomSource& random) {
  auto secret = SecretBytes::zeroed(count);
  random(secret.mutableView());
  for (auto& byte : secret.mutableView()) {
    byte = static_cast<std::uint8_t>(alphabet[byte % alphabet.size()]);
  }
  return secret;
}

platform::Bytes drawSalt(const RandomSource& random) {
  platform::Bytes salt(saltBytes);
  random(salt);
  return salt;
}

LockOpener openerFor(LockOpener::Form form, const SecretBytes& secret, const platform::Bytes& salt,
                     std::int64_t rounds, platform::Date now) {
  const auto computed = digest(secret.textView(), salt, rounds);
  LockOpener opener;
  opener.form = form;
  opener.salt = platform::json::base64Encode(salt);
  opener.digest = platform::json::base64Encode(computed);
  opener.rounds = rounds;
  opener.madeAt = now;
  return opener;
}

// SecretBytes built from segments of text, without a std::string copy.
SecretBytes joined(std::initializer_list<std::string_view> segments) {
  std::size_t size = 0;
  for (auto segment : segments) size += segment.size();
  auto out = SecretBytes::zeroed(size);
  auto* cursor = out.mutableView().data();
  for (auto segment : segments) {
    std::copy(segment.begin(), segment.end(), cursor);
    cursor += segment.size();
  }
  return out;
}

// A decimal integer with an optional leading sign, in the 64-bit range.
std::optional<std::int64_t> decimal(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    digits.remove_prefix(1);
  }
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  // from_chars takes a leading minus but not a plus.
  const std::string_view parsed = text.front() == '+' ? digits : text;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(parsed.data(), parsed.data() + parsed.size(), value);
  if (error != std::errc() || end != parsed.data() + parsed.size()) return std::nullopt;
  return value;
}

std::vector<std::string_view> splitAtColons(std::string_view text) {
  std::vector<std::string_view> segments;
  std::size_t start = 0;
  while (true) {
    const auto colon = text.find(':', start);
    if (colon == std::string_view::npos) {
      segments.push_back(text.substr(start));
      return segments;
    }
    segments.push_back(text.substr(start, colon - start));
    start = colon + 1;
  }
}

}  // namespace

void systemRandom(std::span<std::uint8_t> out) { platform::crypto::fillRandom(out); }

MadeKey makeKey(platform::Date now, std::int64_t rounds, const RandomSource& random) {
  const auto secret = drawSecret(keyLength, random);
  const auto salt = drawSalt(random);
  auto opener = openerFor(LockOpener::Form::key, secret, salt, rounds, now);
  const auto key = secret.textView();
  auto shown = joined({key.substr(0, 4), "-", key.substr(4, 4), "-", key.substr(8, 2)});
  return MadeKey{std::move(shown), std::move(opener)};
}

MadeCard makeCard(platform::Date now, std::int64_t rounds, const RandomSource& random) {
  const auto secret = drawSecret(secretLength, random);
  const auto salt = drawSalt(random);
  auto opener = openerFor(LockOpener::Form::card, secret, salt, rounds, now);
  const std::string cardTag = tag(salt);
  opener.tag = cardTag;
  const std::string version = std::to_string(cardVersion);
  auto payload = joined({cardPrefix, version, ":", cardTag, ":", secret.textView()});
  return MadeCard{std::move(payload), std::move(opener)};
}

platform::crypto::Sha256Digest digest(std::string_view secret, platform::ByteView salt,
                                      std::int64_t rounds) {
  platform::crypto::Sha256 hasher;
  auto current = hasher.update(salt).update(bytesOf(secret)).finish();
  for (std::int64_t round = 1; round < rounds; ++round) {
    current = hasher.update(current).update(salt).finish();
  }
  return current;
}

std::string format(std::string_view key) {
  const auto characters = platform::text::characters(key);
  if (characters.size() != keyLength) return std::string(key);
  std::string grouped;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (i == 4 || i == 8) grouped += '-';
    grouped += characters[i];
  }
  return grouped;
}

std::string tag(platform::ByteView bytes) {
  platform::crypto::Sha256 hasher;
  const auto hashed = hasher.update(bytesOf("tag")).update(bytes).finish();
  std::string out;
  for (std::size_t i = 0; i < tagLength; ++i) out += alphabet[hashed[i] % alphabet.size()];
  return out;
}

std::optional<std::string> normalize(std::string_view typed) {
  WipedText upper{platform::text::uppercased(typed)};
  WipedText key;
  // Whole user-perceived characters: a letter with a combining mark is not
  // the letter, and is dropped with the rest.
  for (auto& character : platform::text::characters(upper.text)) {
    if (character.size() == 1 && inAlphabet(character.front())) key.text += character.front();
    wipe(character);
  }
  if (key.text.size() != keyLength) return std::nullopt;
  return std::exchange(key.text, {});
}

CardRead read(std::string_view card) {
  const WipedText trimmed{platform::text::trimmed(card)};
  const auto segments = splitAtColons(trimmed.text);
  if (segments.size() != 3) return {CardRead::NotCard{}};
  const std::string_view head = segments[0];
  if (!head.starts_with(cardPrefix)) return {CardRead::NotCard{}};
  const auto version = decimal(head.substr(cardPrefix.size()));
  if (!version || *version <= 0) return {CardRead::NotCard{}};
  if (*version > cardVersion) return {CardRead::Newer{*version}};
  const std::string_view cardTag = segments[1];
  const std::string_view secret = segments[2];
  if (cardTag.size() != tagLength || secret.size() != secretLength || !allInAlphabet(cardTag) ||
      !allInAlphabet(secret)) {
    return {CardRead::NotCard{}};
  }
  return {CardRead::Card{std::string(cardTag), std::string(secret)}};
}

Look look(std::string_view text, const LockOpener& opener) {
  if (opener.form == LockOpener::Form::key) {
    auto key = normalize(text);
    if (!key) return {Look::Incomplete{}};
    return {Look::Candidate{std::move(*key)}};
  }
  auto card = read(text);
  if (std::holds_alternative<CardRead::Newer>(card.value)) return {Look::Newer{}};
  auto* valid = std::get_if<CardRead::Card>(&card.value);
  if (valid == nullptr) return {Look::NotCard{}};
  if (opener.tag && *opener.tag != valid->tag) {
    wipe(valid->secret);
    return {Look::OtherCard{valid->tag}};
  }
  return {Look::Candidate{std::move(valid->secret)}};
}

bool opens(std::string_view text, const LockOpener& opener) {
  if (!opener.canCheck()) return false;
  const auto salt = platform::json::base64Decode(opener.salt);
  const auto expected = platform::json::base64Decode(opener.digest);
  if (!salt || !expected) return false;
  auto seen = look(text, opener);
  auto* candidate = std::get_if<Look::Candidate>(&seen.value);
  if (candidate == nullptr) return false;
  const auto computed = digest(candidate->secret, *salt, opener.rounds);
  wipe(candidate->secret);
  return platform::crypto::constantTimeEqual(computed, *expected);
}

}  // namespace MacPolicy::LockSecret
