#pragma once

// What a screen that lists the product's platforms needs from a StoreList:
// sections by family with one row per store link and marks for this device
// and for platforms the user is signed in on elsewhere, the platforms that
// went live recently and a label naming them, the ready count, the companion
// browser of a listing and the message that shares every platform. Pure
// functions; the map of when each platform was first seen live belongs to
// the caller, who passes it in and keeps what comes back.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "agent/core/store_links.hpp"
#include "platform/core/date.hpp"

namespace MarvaneCore {

namespace StoreLinksView {

enum class Mark { none, thisDevice, signedIn };

struct Row {
  StorePlatform platform;
  std::optional<StoreLink> link;
  Mark mark = Mark::none;
  // The platform's key, "|", and the link's url (nothing after "|" without a link).
  std::string id() const;
  auto operator<=>(const Row&) const = default;
};

struct Section {
  StoreFamily family = StoreFamily::phone;
  std::vector<Row> rows;
  StoreFamily id() const { return family; }
  auto operator<=>(const Section&) const = default;
};

// When each platform was first seen live; the distant past for those live
// when the map was first made.
using FirstLive = std::map<std::string, platform::Date>;

// How long a newly live platform counts as new: seven days.
inline constexpr double newFor = 604800;

struct ReadyCount {
  std::int64_t ready = 0;
  std::int64_t all = 0;
  bool operator==(const ReadyCount&) const = default;
};

using LineMaker = std::function<std::string(const std::string& name, const std::string& link)>;
using HubMaker = std::function<std::string(const std::string& link)>;

std::vector<Section> sections(const StoreList& list, std::string_view thisPlatform,
                              const std::set<std::string>& signedInElsewhere);
ReadyCount readyCount(const StoreList& list);
FirstLive noteLive(const std::optional<FirstLive>& previous, const StoreList& list,
                   platform::Date now);
std::vector<std::string> fresh(const FirstLive& firstLive, const StoreList& list,
                               std::string_view thisPlatform, platform::Date now);
std::optional<std::string> newLabel(const StoreList& list, const std::vector<std::string>& fresh);
std::optional<std::string> alsoFor(const StorePlatform& platform, const StoreList& list);
bool canShareAll(const std::optional<StoreList>& list);
std::optional<std::string> shareAllText(const StoreList& list, const std::string& intro,
                                        const LineMaker& line, const HubMaker& hub);
// The display name of an outside store; none for "direct" and unknown words.
std::optional<std::string_view> storeName(std::string_view store);

}  // namespace StoreLinksView

}  // namespace MarvaneCore
