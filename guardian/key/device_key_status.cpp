#include "guardian/key/device_key_status.hpp"

#include "platform/json/json.hpp"
#include "platform/text/internet_date.hpp"

namespace MacKey::DeviceKeyStatus {
namespace {

namespace json = platform::json;

template <class T>
std::optional<T> optionalField(const json::Json& object, std::string_view key) {
  return json::readOptional<T>(object, key);
}

// The backend writes its dates with or without a fraction of a second.
std::optional<platform::Date> backendDate(const std::string& text) {
  return platform::text::readInternetDate(text, platform::text::SecondFractions::allowed);
}

}  // namespace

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
      const auto sealedUntil = until ? backendDate(*until) : std::nullopt;
      if (!sealedUntil) return std::nullopt;
      return Status{
          KeyReturn::Sealed{*sealedUntil, waitReady ? backendDate(*waitReady) : std::nullopt},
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
