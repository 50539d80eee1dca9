#pragma once

// The narrow panel, 352 points wide, that says where to get the product's apps on other
// devices: a heading, a QR code to scan, one row per app with its platform's mark, and a
// foot link to a page listing every platform. It never opens an address itself: it hands
// the chosen one to `open`.
//
//   ui::View(MVWideGetApps{.words = words,
//                          .apps = {{.id = "android", .lead = MVStoreMark::Platform::android,
//                                    .name = "Android", .place = "Google Play", .link = play}},
//                          .code = "https://example.com/get", .every = "https://example.com/apps",
//                          .open = [](const std::string& url) { workspace.open(url); }})

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "agent/kit/setup/store_marks.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideGetApps {
  struct Words {
    std::string title, line, scanTitle, scanLine, codeLabel, soon, every, opens;
  };
  struct App {
    // What the row's tile shows: a store mark, a system symbol, or a platform's mark when
    // the art knows its key (else the symbol).
    struct Symbol {
      std::string name;
    };
    struct PlatformKey {
      std::string key;
      std::string symbol;
    };
    using Lead = std::variant<MVStoreMark::Platform, Symbol, PlatformKey>;

    std::string id;
    Lead lead;
    std::string name;
    std::string place;                  // may be empty
    std::optional<std::string> link{};  // none while the app is not yet available
  };

  static constexpr double width = 352;

  Words words;
  std::vector<App> apps;
  std::optional<std::string> code{};  // the address shown as a QR code
  std::string every;
  std::function<void(const std::string&)> open;

  ui::View body(ui::Context& ctx) const;
};

// The platform-mark art's key for a platform key of a caller: "iphone" is drawn as "ios".
std::string platformArtKey(const std::string& key);

}  // namespace MarvaneDesign
