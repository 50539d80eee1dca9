// Feeds arbitrary bytes to the store-links reader for each client: it must
// never crash, and every list it accepts must keep the reader's promises
// (valid keys and names, live entries with links that pass the link test,
// no Android or Google Play for App Store clients, families in order).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "agent/core/store_links.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/text/unicode.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace MarvaneCore;
  static const StoreLinksLogic logic;
  const platform::ByteView bytes(data, size);
  for (const StoreClient client : platform::allCases<StoreClient>()) {
    const auto list = logic.read(bytes, client, true);
    if (!list) continue;
    require(!list->version.empty());
    require(logic.safeHub(list->shareURL) && logic.safeHub(list->shareAllURL));
    for (std::size_t i = 0; i < list->platforms.size(); ++i) {
      const StorePlatform& p = list->platforms[i];
      if (i > 0) require(list->platforms[i - 1].family <= p.family);
      require(p.key.size() >= 2 && p.key.size() <= 24);
      require(!p.name.empty() &&
              platform::text::characterCount(p.name) <= StoreLinksLogic::maxName);
      require(p.status == StoreStatus::live ? !p.links.empty() : p.links.empty());
      if (onAppStore(client)) require(p.key != "android");
      for (const StoreLink& link : p.links) {
        const auto host = logic.safeHost(link.url);
        require(host && logic.safeHost(link.href) == host &&
                logic.safeHost(link.shareHref) == host);
        if (onAppStore(client))
          require(link.store != "google_play" && logic.hosts().at(*host) != "google_play");
      }
    }
  }
  return 0;
}
