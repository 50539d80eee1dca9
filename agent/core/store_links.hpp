#pragma once

// The store-links document: on which platforms the product can be had,
// whether each is available now or coming, where its store listings are and
// which links go into an invitation. A JSON text goes in with the client
// that asks; a validated StoreList comes out, with everything that fails a
// rule dropped. Each client also has a built-in ("floor") document.
//
//   StoreLinksLogic logic(settings);
//   std::optional<StoreList> list = logic.read(bytes, StoreClient::macosDirect, true);
//   StoreList fallback = logic.floor(StoreClient::macosDirect);
//
// Every link must pass the link test (safeHost): https on one of the known
// hosts, no user, port or fragment, at most 2048 characters of a plain set.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/core/store_links_settings.hpp"
#include "platform/core/bytes.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/json/json_fwd.hpp"

namespace MarvaneCore {

enum class StoreClient { ios, macosStore, macosDirect };
inline constexpr platform::RawValueTable<StoreClient, 3> kStoreClientWords{{
    {StoreClient::ios, "ios"},
    {StoreClient::macosStore, "macos_store"},
    {StoreClient::macosDirect, "macos_direct"},
}};
constexpr const auto& rawValueTable(StoreClient) { return kStoreClientWords; }

// The platform key of the asking device itself ("ios" or "mac").
std::string_view thisPlatform(StoreClient client);
// The two App Store clients: their lists carry no Android entry or Google Play link.
bool onAppStore(StoreClient client);
// The "s" query values of the client's share links ("mac-direct", "mac-direct-all").
std::string_view shareQuery(StoreClient client);
std::string shareAllQuery(StoreClient client);

enum class StoreFamily { phone, computer, browser };
inline constexpr platform::RawValueTable<StoreFamily, 3> kStoreFamilyWords{{
    {StoreFamily::phone, "phone"},
    {StoreFamily::computer, "computer"},
    {StoreFamily::browser, "browser"},
}};
constexpr const auto& rawValueTable(StoreFamily) { return kStoreFamilyWords; }

enum class StoreStatus { live, soon };
inline constexpr platform::RawValueTable<StoreStatus, 2> kStoreStatusWords{{
    {StoreStatus::live, "live"},
    {StoreStatus::soon, "soon"},
}};
constexpr const auto& rawValueTable(StoreStatus) { return kStoreStatusWords; }

// Links are kept as their validated text, which is also their absolute text.
struct StoreLink {
  std::string store;
  std::string url;
  std::string href;
  std::string shareHref;
  auto operator<=>(const StoreLink&) const = default;
};

struct StorePlatform {
  std::string key;
  StoreFamily family = StoreFamily::phone;
  std::string name;
  StoreStatus status = StoreStatus::soon;
  std::vector<StoreLink> links;
  std::vector<std::string> devices;

  const std::string& id() const { return key; }
  auto operator<=>(const StorePlatform&) const = default;
};

struct StoreList {
  std::string version;
  std::string shareURL;
  std::string shareAllURL;
  std::vector<StorePlatform> platforms;
  bool fromServer = false;
  auto operator<=>(const StoreList&) const = default;
};

class StoreLinksLogic {
 public:
  static constexpr std::int64_t schema = 1;
  static constexpr std::size_t maxURL = 2048;
  static constexpr std::size_t maxName = 40;

  // The document's JSON one to one; every field optional.
  struct RawLink {
    std::optional<std::string> store;
    std::optional<std::string> url;
    std::optional<std::string> href;
    std::optional<std::string> shareHref;
  };
  struct RawPlatform {
    std::optional<std::string> platform;
    std::optional<std::string> family;
    std::optional<std::string> name;
    std::optional<std::string> status;
    std::optional<std::vector<std::optional<std::string>>> devicePlatforms;
    std::optional<std::vector<std::optional<RawLink>>> links;
  };
  struct RawList {
    std::optional<std::int64_t> schema;
    std::optional<std::string> version;
    std::optional<std::vector<std::optional<RawPlatform>>> platforms;
    std::optional<std::string> shareURL;
    std::optional<std::string> shareAllURL;
  };

  explicit StoreLinksLogic(StoreLinksSettings settings = {});

  // The validated list, or none when the document is unusable.
  std::optional<StoreList> read(platform::ByteView bytes, StoreClient client,
                                bool fromServer) const;
  // The client's built-in list. Throws std::logic_error only when the
  // settings make the built-in document fail its own rules.
  StoreList floor(StoreClient client) const;
  // The client's built-in document.
  std::string floorDocument(StoreClient client) const;

  std::optional<StoreLink> link(const std::optional<RawLink>& raw) const;
  // The lower-cased host of an acceptable link; the link test.
  std::optional<std::string> safeHost(const std::optional<std::string>& text) const;
  // Whether the text is an acceptable link to the product site's get page.
  bool safeHub(const std::optional<std::string>& text) const;

  // Host name to store word.
  const std::map<std::string, std::string>& hosts() const { return hosts_; }
  std::string defaultShareURL(StoreClient client) const;
  std::string defaultShareAllURL(StoreClient client) const;

 private:
  std::optional<StorePlatform> accept(const RawPlatform& raw, StoreClient client) const;

  StoreLinksSettings settings_;
  std::map<std::string, std::string> hosts_;
};

void from_json(const platform::json::Json& in, StoreLinksLogic::RawLink& value);
void from_json(const platform::json::Json& in, StoreLinksLogic::RawPlatform& value);
void from_json(const platform::json::Json& in, StoreLinksLogic::RawList& value);

}  // namespace MarvaneCore
