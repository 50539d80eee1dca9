#pragma once

#include <string>
#include <vector>

namespace platform::settings {

// Names that a TLS hello may show in place of the site it really goes to.
struct HiddenNameSettings {
  // The public names that encrypted-client-hello services put in the outer hello instead of
  // the real site: a hello that carries encrypted client hello towards one of them hides where
  // it goes. By default the one public name of Cloudflare's service.
  std::vector<std::string> echPublicNames = {"cloudflare-ech.com"};
};

}  // namespace platform::settings
