#pragma once

#include "netext/rules/filter_rules.hpp"
#include "netext/rules/host_set.hpp"
#include "netext/wire/client_hello.hpp"
#include "platform/settings/hidden_name_settings.hpp"

namespace netext::rules {

// When a TLS connection hides the site it goes to, so that the filter cannot judge it: a hello
// with encrypted client hello whose outer name is the public name of an encrypted-client-hello
// service. Immutable once made; share one value.
class HiddenNames {
 public:
  // The public names of the settings in canonical form; names that do not normalise are left
  // out.
  explicit HiddenNames(const platform::settings::HiddenNameSettings& settings = {});

  const HostSet& echPublicNames() const noexcept { return echPublicNames_; }

  // True while the adult blocker is on for a hello that carries encrypted client hello towards
  // one of the public names.
  bool hidesItsSite(const wire::ClientHello& hello, const FilterRules& rules) const;
  // The same rule for the adult blocker's switch alone.
  bool hidesItsSite(const wire::ClientHello& hello, bool adultBlockerOn) const;

 private:
  HostSet echPublicNames_;
};

}  // namespace netext::rules
