#include "lib/policy/lock_opener.hpp"

#include "lib/policy/text_equality.hpp"
#include "platform/json/base64.hpp"
#include "platform/json/json.hpp"

namespace MacPolicy {

namespace json = platform::json;

namespace {

bool decodesTo(std::string_view base64, std::size_t size) {
  const auto bytes = json::base64Decode(base64);
  return bytes && bytes->size() == size;
}

// Reads a key as T, or nothing when it is missing, null or of another type.
template <class T>
std::optional<T> readLeniently(const json::Json& in, std::string_view key) {
  try {
    return json::readOptional<T>(in, key);
  } catch (const json::DecodeError&) {
    return std::nullopt;
  }
}

}  // namespace

bool LockOpener::canCheck() const {
  return !salt.empty() && !digest.empty() && rounds > 0 && decodesTo(salt, saltSize) &&
         decodesTo(digest, digestSize);
}

LockOpener LockOpener::forClients() const {
  LockOpener copy = *this;
  copy.salt.clear();
  copy.digest.clear();
  return copy;
}

bool LockOpener::operator==(const LockOpener& other) const {
  return form == other.form && sameText(salt, other.salt) && sameText(digest, other.digest) &&
         rounds == other.rounds && sameText(tag, other.tag) && madeAt == other.madeAt;
}

void to_json(json::Json& out, const LockOpener& opener) {
  out = json::Json::object();
  json::write(out, "form", std::string(platform::rawValue(opener.form)));
  json::write(out, "salt", opener.salt);
  json::write(out, "digest", opener.digest);
  json::write(out, "rounds", opener.rounds);
  json::write(out, "tag", opener.tag);
  json::write(out, "madeAt", opener.madeAt);
}

void from_json(const json::Json& in, LockOpener& opener) {
  json::requireObject(in, "opener");
  LockOpener read;
  if (readLeniently<std::string>(in, "form") == "card") read.form = LockOpener::Form::card;
  read.salt = readLeniently<std::string>(in, "salt").value_or("");
  read.digest = readLeniently<std::string>(in, "digest").value_or("");
  read.rounds = readLeniently<std::int64_t>(in, "rounds").value_or(1);
  read.tag = readLeniently<std::string>(in, "tag");
  read.madeAt = readLeniently<platform::Date>(in, "madeAt");
  opener = std::move(read);
}

}  // namespace MacPolicy
