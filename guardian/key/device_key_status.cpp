#include "guardian/key/device_key_status.hpp"

#include <cctype>

#include "platform/json/json.hpp"

namespace MacKey::DeviceKeyStatus {
namespace {

namespace json = platform::json;

bool digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
long long daysFromCivil(int year, int month, int day) {
  year -= month <= 2;
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const long long yearOfEra = year - era * 400;
  const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

int daysIn(int year, int month) {
  static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : lengths[month - 1];
}

template <class T>
std::optional<T> optionalField(const json::Json& object, std::string_view key) {
  return json::readOptional<T>(object, key);
}

}  // namespace

std::optional<platform::Date> internetDate(std::string_view text) {
  int year, month, day, hour, minute, second;
  if (text.size() < 20 || !digits(text, 0, 4, year) || text[4] != '-' ||
      !digits(text, 5, 2, month) || text[7] != '-' || !digits(text, 8, 2, day) ||
      (text[10] != 'T' && text[10] != 't') || !digits(text, 11, 2, hour) || text[13] != ':' ||
      !digits(text, 14, 2, minute) || text[16] != ':' || !digits(text, 17, 2, second)) {
    return std::nullopt;
  }
  if (month < 1 || month > 12 || day < 1 || day > daysIn(year, month) || hour > 23 || minute > 59 ||
      second > 59) {
    return std::nullopt;
  }
  std::size_t at = 19;
  double fraction = 0;
  if (at < text.size() && text[at] == '.') {
    double scale = 0.1;
    const std::size_t start = ++at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
      fraction += (text[at] - '0') * scale;
      scale /= 10;
      ++at;
    }
    if (at == start) return std::nullopt;
  }
  int offset = 0;
  const auto zone = text.substr(at);
  if (zone == "Z" || zone == "z") {
    offset = 0;
  } else {
    int zoneHour, zoneMinute;
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || !digits(zone, 1, 2, zoneHour) ||
        zone[3] != ':' || !digits(zone, 4, 2, zoneMinute) || zoneHour > 23 || zoneMinute > 59) {
      return std::nullopt;
    }
    offset = (zoneHour * 60 + zoneMinute) * 60 * (zone[0] == '-' ? -1 : 1);
  }
  const double seconds = static_cast<double>(daysFromCivil(year, month, day)) * 86400.0 +
                         hour * 3600.0 + minute * 60.0 + second - offset + fraction;
  return platform::Date(seconds);
}

std::optional<Status> read(platform::ByteView body) {
  try {
    const auto root = json::parse(body);
    json::requireObject(root, "status");
    const auto data = root.find("data");
    if (data == root.end()) return std::nullopt;
    json::requireObject(*data, "data");
    const auto state = json::read<std::string>(*data, "state");
    const auto until = optionalField<std::string>(*data, "sealed_until");
    const auto waitReady = optionalField<std::string>(*data, "wait_ready_at");
    const auto digest = optionalField<std::string>(*data, "envelope_digest");
    const auto passwords = optionalField<std::vector<std::string>>(*data, "passwords");
    const auto reason = optionalField<std::string>(*data, "reason");
    if (state == "sealed") {
      const auto sealedUntil = until ? internetDate(*until) : std::nullopt;
      if (!sealedUntil) return std::nullopt;
      return Status{
          KeyReturn::Sealed{*sealedUntil, waitReady ? internetDate(*waitReady) : std::nullopt},
          digest};
    }
    if (state == "released") {
      if (!passwords || passwords->empty()) return std::nullopt;
      const auto why = reason ? platform::fromRawValue<KeyReturn::Reason>(*reason) : std::nullopt;
      return Status{KeyReturn::Released{KeyReturn::ordered(*passwords),
                                        why.value_or(KeyReturn::Reason::emergency)},
                    std::nullopt};
    }
    return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::string> refusal(platform::ByteView body) {
  try {
    const auto root = json::parse(body);
    json::requireObject(root, "error body");
    return json::read<std::string>(root, "error");
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace MacKey::DeviceKeyStatus
