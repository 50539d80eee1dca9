/*
 * Turns a store-links document into a validated StoreList, and builds the document each client
 * carries itself. Data goes from bytes to Raw records in which everything is optional, then
 * through accept for platforms and link for their links, and is sorted by family at the end. A bad
 * link or platform is dropped alone; only an undecodable document, a wrong schema, a blank version
 * or a missing platform list rejects the whole. The built-in document takes the same path through
 * read. The constructor fills the host table that the link test uses, and the other methods only
 * read it.
 */
#include "agent/core/store_links.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/json/json.hpp"
#include "platform/text/characters.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneCore {

namespace json = platform::json;

// Both Mac clients share one key, since they differ in where the app came from and not in the
// device.
std::string_view thisPlatform(StoreClient client) {
  return client == StoreClient::ios ? "ios" : "mac";
}

bool onAppStore(StoreClient client) { return client != StoreClient::macosDirect; }

std::string_view shareQuery(StoreClient client) {
  switch (client) {
    case StoreClient::ios:
      return "ios";
    case StoreClient::macosStore:
      return "mac-store";
    case StoreClient::macosDirect:
      return "mac-direct";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new client lacks a case.
  return "ios";
}

std::string shareAllQuery(StoreClient client) { return std::string(shareQuery(client)) + "-all"; }

// Decoding only copies what is there; the rules for links are applied later, in link.
void from_json(const json::Json& in, StoreLinksLogic::RawLink& value) {
  json::requireObject(in, "link");
  value.store = json::readOptional<std::string>(in, "store");
  value.url = json::readOptional<std::string>(in, "url");
  value.href = json::readOptional<std::string>(in, "href");
  value.shareHref = json::readOptional<std::string>(in, "share_href");
}

void from_json(const json::Json& in, StoreLinksLogic::RawPlatform& value) {
  json::requireObject(in, "platform");
  value.platform = json::readOptional<std::string>(in, "platform");
  value.family = json::readOptional<std::string>(in, "family");
  value.name = json::readOptional<std::string>(in, "name");
  value.status = json::readOptional<std::string>(in, "status");
  // The elements are optional as well, and read skips the empty ones here and in links.
  value.devicePlatforms =
      json::readOptional<std::vector<std::optional<std::string>>>(in, "device_platforms");
  value.links =
      json::readOptional<std::vector<std::optional<StoreLinksLogic::RawLink>>>(in, "links");
}

void from_json(const json::Json& in, StoreLinksLogic::RawList& value) {
  json::requireObject(in, "store links");
  value.schema = json::readOptional<std::int64_t>(in, "schema");
  value.version = json::readOptional<std::string>(in, "version");
  value.platforms =
      json::readOptional<std::vector<std::optional<StoreLinksLogic::RawPlatform>>>(in, "platforms");
  value.shareURL = json::readOptional<std::string>(in, "share_url");
  value.shareAllURL = json::readOptional<std::string>(in, "share_all_url");
}

namespace {

// Has no "@", "#", space, quote, backslash or non-ASCII character. httpsHost relies on this:
// without "@" there can be no user or password, and without "#" no fragment. Adding a character
// here means checking httpsHost again.
constexpr std::string_view kLinkCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~:/?&=%+!$()*,;";

// These tests compare plain ASCII ranges, so the locale has no influence on which keys and links
// pass.
bool isLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::string lowercasedAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The host of a link already made of the link characters, when it reads as
// an https address without user, password, port or fragment.
std::optional<std::string> httpsHost(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  const std::string_view scheme = text.substr(0, colon);
  if (!std::isalpha(static_cast<unsigned char>(scheme.front()))) return std::nullopt;
  if (lowercasedAscii(scheme) != "https") return std::nullopt;
  // The scheme alone is not enough: "https:name" has the right scheme but no "//", and the cut at
  // 8 below would then fall inside the name.
  if (!lowercasedAscii(text).starts_with("https://")) return std::nullopt;
  // Percent signs must begin escapes.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    // Both hex digits must lie inside the text, so a link ending in "%2" fails without a read past
    // the end.
    if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2])) return std::nullopt;
  }
  const std::string_view rest = text.substr(8);
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?"));
  // No "@" can reach here; a ":" would start a port.
  if (authority.empty() || authority.find(':') != std::string_view::npos) return std::nullopt;
  // Lower-cased to match the keys of hosts_, which the constructor lower-cases too.
  return lowercasedAscii(authority);
}

// Format characters count as well, because they are invisible or change how the text around them
// is shown. This also refuses names with a zero-width joiner, as in some combined emoji.
bool isControl(char32_t c) {
  const auto category = platform::text::generalCategory(c);
  return category == platform::text::GeneralCategory::control ||
         category == platform::text::GeneralCategory::format;
}

bool isKey(std::string_view key) {
  // The size test comes first, so front() is never called on an empty key.
  if (key.size() < 2 || key.size() > 24 || !isLowerLetter(key.front())) return false;
  return std::all_of(key.begin() + 1, key.end(),
                     [](char c) { return isLowerLetter(c) || isDigit(c) || c == '_'; });
}

bool isName(std::string_view name) {
  // The limit counts characters and not bytes, so a name of 40 accented letters passes although it
  // takes more than 40 bytes.
  if (name.empty() || platform::text::characterCount(name) > StoreLinksLogic::maxName) return false;
  const std::u32string scalars = platform::text::scalars(name);
  return std::none_of(scalars.begin(), scalars.end(), isControl);
}

bool isDeviceWord(std::string_view word) {
  return word.size() >= 2 && word.size() <= 16 &&
         std::all_of(word.begin(), word.end(), isLowerLetter);
}

// A JSON string of a constant text.
std::string jsonText(std::string_view text) { return json::dump(json::Json(std::string(text))); }

}  // namespace

// The table points into settings_, which the initializer has already filled; the parameter itself
// has been moved from.
StoreLinksLogic::StoreLinksLogic(StoreLinksSettings settings) : settings_(std::move(settings)) {
  const std::pair<const std::string*, const char*> table[] = {
      {&settings_.googlePlayHost, "google_play"},
      {&settings_.appStoreHost, "app_store"},
      {&settings_.microsoftStoreHost, "microsoft_store"},
      {&settings_.chromeWebStoreHost, "chrome_web_store"},
      {&settings_.edgeAddonsHost, "edge_addons"},
      {&settings_.firefoxAddonsHost, "firefox_addons"},
      {&settings_.operaAddonsHost, "opera_addons"},
      {&settings_.siteHost, "direct"},
  };
  // emplace keeps the first entry for a host, so if two settings name the same host, the earlier
  // row decides its store word.
  for (const auto& [host, word] : table) hosts_.emplace(lowercasedAscii(*host), word);
}

std::string StoreLinksLogic::defaultShareURL(StoreClient client) const {
  return "https://" + settings_.siteHost + "/get?s=" + std::string(shareQuery(client));
}

std::string StoreLinksLogic::defaultShareAllURL(StoreClient client) const {
  return "https://" + settings_.siteHost + "/get?s=" + shareAllQuery(client);
}

// The order matters: httpsHost expects text made only of the link characters, so that test runs
// before it. A link of exactly 2048 bytes still passes.
std::optional<std::string> StoreLinksLogic::safeHost(const std::optional<std::string>& text) const {
  if (!text || text->empty() || text->size() > maxURL) return std::nullopt;
  if (text->find_first_not_of(kLinkCharacters) != std::string::npos) return std::nullopt;
  auto host = httpsHost(*text);
  // The whole host must match an entry; a subdomain of a known host does not count.
  if (!host || !hosts_.count(*host)) return std::nullopt;
  return host;
}

bool StoreLinksLogic::safeHub(const std::optional<std::string>& text) const {
  const auto host = safeHost(text);
  if (!host || *host != lowercasedAscii(settings_.siteHost)) return false;
  // Only the beginning is compared, without regard to case, so the default "/get?s=mac-direct"
  // fits. Reading *text is valid because safeHost gives no host for an absent text.
  return lowercasedAscii(*text).starts_with("https://" + *host + "/get");
}

// Gives a link only when it has a store word and all three addresses are on one known host. The
// store word is not compared with the host's own word in hosts_.
std::optional<StoreLink> StoreLinksLogic::link(const std::optional<RawLink>& raw) const {
  if (!raw) return std::nullopt;
  const auto host = safeHost(raw->url);
  if (!host) return std::nullopt;
  const std::string store =
      raw->store ? platform::text::trimmedSpacesAndTabs(*raw->store) : std::string();
  if (store.empty()) return std::nullopt;
  // An absent or refused address gives an empty optional, which never equals the host, so both are
  // known to be present when they are read below.
  if (safeHost(raw->href) != host || safeHost(raw->shareHref) != host) return std::nullopt;
  return StoreLink{store, *raw->url, *raw->href, *raw->shareHref};
}

// Checks one platform's own fields and leaves links and devices empty for read to fill.
std::optional<StorePlatform> StoreLinksLogic::accept(const RawPlatform& raw,
                                                     StoreClient client) const {
  StorePlatform out;
  const auto family = raw.family ? platform::fromRawValue<StoreFamily>(*raw.family) : std::nullopt;
  const auto status = raw.status ? platform::fromRawValue<StoreStatus>(*raw.status) : std::nullopt;
  // An unknown family or status word drops this entry only, so a document with a newer word still
  // gives its other platforms.
  if (!family || !status) return std::nullopt;
  out.family = *family;
  out.status = *status;
  out.key = platform::text::trimmedSpacesAndTabs(raw.platform.value_or(""));
  out.name = platform::text::trimmed(raw.name.value_or(""));
  if (!isKey(out.key) || !isName(out.name)) return std::nullopt;
  // Compares the trimmed key, so spaces around "android" make no difference.
  if (onAppStore(client) && out.key == "android") return std::nullopt;
  return out;
}

std::optional<StoreList> StoreLinksLogic::read(platform::ByteView bytes, StoreClient client,
                                               bool fromServer) const {
  const auto raw = json::decode<RawList>(bytes);
  // An absent schema also compares unequal to the constant, so the field is required in effect.
  if (!raw || raw->schema != schema) return std::nullopt;
  const std::string version = platform::text::trimmed(raw->version.value_or(""));
  if (version.empty() || !raw->platforms) return std::nullopt;

  std::set<std::string> claimed;
  std::vector<StorePlatform> platforms;
  for (const auto& entry : *raw->platforms) {
    if (!entry) continue;
    auto accepted = accept(*entry, client);
    // The first accepted entry claims its key and later duplicates are skipped. The claim holds
    // even if that entry is dropped further down for having no links; an entry that accept refuses
    // claims nothing.
    if (!accepted || !claimed.insert(accepted->key).second) continue;
    StorePlatform& p = *accepted;
    // Links are read only for live platforms, so a "soon" entry ends up with none even if the
    // document lists some.
    if (p.status == StoreStatus::live) {
      for (const auto& rawLink : entry->links.value_or(std::vector<std::optional<RawLink>>{})) {
        auto converted = link(rawLink);
        if (!converted) continue;
        const auto host = httpsHost(converted->url);
        // Tests the store word and the host, because link does not tie them together: either one
        // alone marks a Google Play link.
        const bool googlePlay = converted->store == "google_play" ||
                                (host && hosts_.count(*host) && hosts_.at(*host) == "google_play");
        if (onAppStore(client) && googlePlay) continue;
        p.links.push_back(std::move(*converted));
      }
      // A live platform needs at least one link left after filtering, or it is dropped.
      if (p.links.empty()) continue;
    }
    for (const auto& word :
         entry->devicePlatforms.value_or(std::vector<std::optional<std::string>>{})) {
      if (!word || !isDeviceWord(*word)) continue;
      // Keeps each device word once, in the order of first appearance.
      if (std::find(p.devices.begin(), p.devices.end(), *word) == p.devices.end()) {
        p.devices.push_back(*word);
      }
    }
    platforms.push_back(std::move(p));
  }
  // Sorts in the order of the enumerators: phone, computer, browser. The sort is stable, so
  // platforms of one family keep the document's order.
  std::stable_sort(
      platforms.begin(), platforms.end(),
      [](const StorePlatform& a, const StorePlatform& b) { return a.family < b.family; });

  StoreList list;
  list.version = version;
  // A missing or refused share address is replaced by the client's default and does not reject the
  // document.
  list.shareURL = safeHub(raw->shareURL) ? *raw->shareURL : defaultShareURL(client);
  list.shareAllURL = safeHub(raw->shareAllURL) ? *raw->shareAllURL : defaultShareAllURL(client);
  list.platforms = std::move(platforms);
  list.fromServer = fromServer;
  return list;
}

// Writes the JSON as text, piece by piece, with jsonText quoting and escaping each value. What it
// writes must satisfy read, since floor passes it through there.
std::string StoreLinksLogic::floorDocument(StoreClient client) const {
  const StoreLinksSettings& s = settings_;
  const std::string campaign = std::string(shareQuery(client));
  const std::string site = "https://" + s.siteHost + "/get";
  auto linkText = [](std::string_view store, const std::string& url, const std::string& href,
                     const std::string& shareHref) {
    return "{\"store\":" + jsonText(store) + ",\"url\":" + jsonText(url) +
           ",\"href\":" + jsonText(href) + ",\"share_href\":" + jsonText(shareHref) + "}";
  };
  // Adds the campaign parameters with "?" or, when the address already has a query, "&". For the
  // direct Mac client and "-app" the campaign becomes "share-mac-direct-app".
  auto tracked = [&](const std::string& url, std::string_view ending) {
    const char joiner = url.find('?') == std::string::npos ? '?' : '&';
    return url + joiner + "utm_source=" + s.utmSource + "&utm_medium=share&utm_campaign=share-" +
           campaign + std::string(ending);
  };
  auto entry = [](std::string_view key, std::string_view family, std::string_view name,
                  std::string_view status, std::vector<std::string_view> devices,
                  const std::string& link) {
    // The link argument is finished JSON and goes in unquoted; an empty one gives "links":[].
    std::string text = "{\"platform\":" + jsonText(key) + ",\"family\":" + jsonText(family) +
                       ",\"name\":" + jsonText(name) + ",\"status\":" + jsonText(status) +
                       ",\"device_platforms\":[";
    for (std::size_t i = 0; i < devices.size(); ++i) text += (i ? "," : "") + jsonText(devices[i]);
    return text + "],\"links\":[" + link + "]}";
  };

  const std::string play =
      "https://" + s.googlePlayHost + "/store/apps/details?id=" + s.googlePlayListing;
  // The referrer is one parameter whose value is itself a query, so its "=" and "&" are written as
  // %3D and %26. Unescaped, they would split it into separate parameters of the store address. The
  // ending is added where it is used.
  const std::string referrer = "&referrer=utm_source%3D" + s.utmSource +
                               "%26utm_medium%3Dshare%26utm_campaign%3Dshare-" + campaign;
  const std::string chrome = "https://" + s.chromeWebStoreHost + "/detail/" + s.chromeExtensionId;
  const std::string edge = "https://" + s.edgeAddonsHost + "/addons/detail/" + s.edgeAddonId;
  const std::string firefox =
      "https://" + s.firefoxAddonsHost + "/firefox/addon/" + s.firefoxListing + "/";

  std::vector<std::string> entries;
  // For the App Store clients accept would drop this entry anyway, so their document leaves it out
  // from the start.
  if (client == StoreClient::macosDirect) {
    entries.push_back(
        entry("android", "phone", "Android", "live", {"android"},
              linkText("google_play", play, play + referrer + "-app", play + referrer + "-all")));
  }
  entries.push_back(entry("ios", "phone", "iPhone & iPad", "soon", {"ios"}, ""));
  entries.push_back(
      entry("mac", "computer", "Mac", "live", {"macos"}, linkText("direct", site, site, site)));
  entries.push_back(entry("windows", "computer", "Windows", "soon", {"windows"}, ""));
  entries.push_back(entry(
      "chrome", "browser", "Chrome", "live", {"brave", "chrome"},
      linkText("chrome_web_store", chrome, tracked(chrome, "-app"), tracked(chrome, "-all"))));
  entries.push_back(entry("edge", "browser", "Edge", "live", {"edge"},
                          linkText("edge_addons", edge, edge, edge)));
  entries.push_back(entry(
      "firefox", "browser", "Firefox", "live", {"firefox"},
      linkText("firefox_addons", firefox, tracked(firefox, "-app"), tracked(firefox, "-all"))));
  entries.push_back(entry("opera", "browser", "Opera", "soon", {"opera"}, ""));

  // The schema number must equal the schema constant, and the version must not be blank, or read
  // refuses the document and floor throws. The client word is written, but RawList has no field
  // for it.
  std::string text =
      "{\"schema\":1,\"version\":\"floor\",\"client\":" + jsonText(platform::rawValue(client)) +
      ",\"share_url\":" + jsonText(defaultShareURL(client)) +
      ",\"share_all_url\":" + jsonText(defaultShareAllURL(client)) + ",\"platforms\":[";
  for (std::size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + entries[i];
  return text + "]}";
}

// Sends the built-in document through read, so both sources obey the same rules and come out in
// the same order.
StoreList StoreLinksLogic::floor(StoreClient client) const {
  const std::string text = floorDocument(client);
  // The view only points into text, which stays alive until read returns.
  auto list =
      read(platform::ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
           client, false);
  // Thrown only when the document as a whole is refused; a single entry that fails its rules is
  // just absent from the list.
  if (!list) throw std::logic_error("the built-in store links do not pass their own rules");
  return *list;
}

}  // namespace MarvaneCore
