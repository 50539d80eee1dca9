#include "agent/core/store_links_view.hpp"

#include <algorithm>

namespace MarvaneCore::StoreLinksView {
namespace {

constexpr platform::RawValueTable<std::string_view, 7> kStoreNames{{
    {"google_play", "Google Play"},
    {"app_store", "App Store"},
    {"microsoft_store", "Microsoft Store"},
    {"chrome_web_store", "Chrome Web Store"},
    {"edge_addons", "Edge Add-ons"},
    {"firefox_addons", "Firefox Add-ons"},
    {"opera_addons", "Opera add-ons"},
}};

constexpr platform::RawValueTable<std::string_view, 1> kExtraDeviceNames{{{"brave", "Brave"}}};

bool isShareable(const StorePlatform& p) {
  return p.status == StoreStatus::live && !p.links.empty();
}

const StorePlatform* platformOf(const StoreList& list, std::string_view key) {
  for (const auto& p : list.platforms) {
    if (p.key == key) return &p;
  }
  return nullptr;
}

}  // namespace

std::string Row::id() const { return platform.key + "|" + (link ? link->url : std::string()); }

std::vector<Section> sections(const StoreList& list, std::string_view thisPlatform,
                              const std::set<std::string>& signedInElsewhere) {
  std::vector<Section> out;
  for (const StoreFamily family : platform::allCases<StoreFamily>()) {
    Section section{.family = family, .rows = {}};
    for (const auto& p : list.platforms) {
      if (p.family != family) continue;
      if (p.key == thisPlatform) {
        section.rows.push_back(Row{p, std::nullopt, Mark::thisDevice});
      } else if (p.status == StoreStatus::soon) {
        section.rows.push_back(Row{p, std::nullopt, Mark::none});
      } else {
        const bool signedIn = std::any_of(p.devices.begin(), p.devices.end(), [&](const auto& d) {
          return signedInElsewhere.count(d) > 0;
        });
        for (const auto& link : p.links) {
          section.rows.push_back(Row{p, link, signedIn ? Mark::signedIn : Mark::none});
        }
      }
    }
    if (!section.rows.empty()) out.push_back(std::move(section));
  }
  return out;
}

ReadyCount readyCount(const StoreList& list) {
  const auto ready = std::count_if(list.platforms.begin(), list.platforms.end(),
                                   [](const auto& p) { return p.status == StoreStatus::live; });
  return ReadyCount{static_cast<std::int64_t>(ready),
                    static_cast<std::int64_t>(list.platforms.size())};
}

FirstLive noteLive(const std::optional<FirstLive>& previous, const StoreList& list,
                   platform::Date now) {
  FirstLive out = previous.value_or(FirstLive{});
  const platform::Date when = previous ? now : platform::Date::distantPast();
  for (const auto& p : list.platforms) {
    if (p.status == StoreStatus::live) out.emplace(p.key, when);
  }
  return out;
}

std::vector<std::string> fresh(const FirstLive& firstLive, const StoreList& list,
                               std::string_view thisPlatform, platform::Date now) {
  std::vector<std::string> out;
  for (const auto& p : list.platforms) {
    if (p.status != StoreStatus::live || p.key == thisPlatform) continue;
    const auto it = firstLive.find(p.key);
    if (it == firstLive.end()) continue;
    const platform::Date seen = it->second;
    if (seen > platform::Date::distantPast() && seen <= now && now.since(seen) < newFor) {
      out.push_back(p.key);
    }
  }
  return out;
}

std::optional<std::string> newLabel(const StoreList& list, const std::vector<std::string>& keys) {
  std::vector<std::string> names;
  for (const auto& key : keys) {
    if (const StorePlatform* p = platformOf(list, key)) names.push_back(p->name);
  }
  if (names.empty()) return std::nullopt;
  if (names.size() <= 2) return names.size() == 1 ? names[0] : names[0] + ", " + names[1];
  return names[0] + ", " + names[1] + " +" + std::to_string(names.size() - 2);
}

std::optional<std::string> alsoFor(const StorePlatform& p, const StoreList& list) {
  for (const auto& device : p.devices) {
    if (device == p.key || platformOf(list, device)) continue;
    if (const auto name = platform::rawValueIn(kExtraDeviceNames, std::string_view(device));
        !name.empty()) {
      return std::string(name);
    }
  }
  return std::nullopt;
}

bool canShareAll(const std::optional<StoreList>& list) {
  return list && std::any_of(list->platforms.begin(), list->platforms.end(), isShareable);
}

std::optional<std::string> shareAllText(const StoreList& list, const std::string& intro,
                                        const LineMaker& line, const HubMaker& hub) {
  std::vector<std::string> lines;
  for (const auto& p : list.platforms) {
    if (isShareable(p)) lines.push_back(line(p.name, p.links.front().shareHref));
  }
  if (lines.empty()) return std::nullopt;
  std::string text = intro + "\n\n";
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  return text + "\n\n" + hub(list.shareAllURL);
}

std::optional<std::string_view> storeName(std::string_view store) {
  const auto name = platform::rawValueIn(kStoreNames, store);
  if (name.empty()) return std::nullopt;
  return name;
}

}  // namespace MarvaneCore::StoreLinksView
