/*
 * Redirects this machine's DNS traffic on port 53 to a local proxy port with NAT rules, and takes
 * those rules out again. Each port has two chains: one entered from OUTPUT that redirects, and one
 * entered from POSTROUTING that corrects the source address. install() clears what earlier runs
 * left, builds the chains with the first tool pair that works, adds IPv6 if it can, and may start
 * a keeper process that cleans up if this process dies. remove(), also called by the destructor,
 * undoes what install() recorded in used_ and v6_.
 */
#include "netext/filter/dns_redirect_rules.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/tools/detached_start.hpp"

namespace netext::filter {
namespace {

// Longer than the five seconds a tool may wait for the table lock (-w 5), so a busy lock ends in
// the tool's own error before this limit is reached.
constexpr double kRedirectToolSeconds = 10;

std::string chainOf(std::string_view prefix, std::string_view port) {
  return std::string(prefix) + std::string(port);
}
std::string chainOf(std::string_view prefix, std::uint16_t port) {
  return chainOf(prefix, std::to_string(port));
}

// The port a chain of ours is named by ("MARVANE-DNS-53" → "53"); nothing for another chain.
std::optional<std::string_view> portOfChain(std::string_view name) {
  using Rules = DNSRedirectRules;
  std::string_view digits;
  if (name.starts_with(Rules::sourceChainPrefix)) {
    digits = name.substr(Rules::sourceChainPrefix.size());
  } else if (name.starts_with(Rules::chainPrefix)) {
    digits = name.substr(Rules::chainPrefix.size());
  } else {
    return std::nullopt;
  }
  // A port has at most five digits, and anything else after the prefix means the chain is not one
  // of ours and must not be removed.
  if (digits.empty() || digits.size() > 5 ||
      digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  return digits;
}

}  // namespace

// Stores its arguments and touches no rules; that waits for install().
DNSRedirectRules::DNSRedirectRules(platform::tools::ToolRunner& runner, Settings settings,
                                   std::vector<QueueRules::ToolPair> tools)
    : runner_(runner), settings_(settings), tools_(std::move(tools)) {}

DNSRedirectRules::~DNSRedirectRules() { remove(); }

// Order matters in the first chain. The RETURN for the proxy's own group comes first, so its
// lookups leave the machine; behind the REDIRECT rules they would be sent back to the proxy in a
// loop.
std::vector<std::vector<std::string>> DNSRedirectRules::chainRules(const Settings& s, bool v6) {
  const std::string chain = chainOf(chainPrefix, s.port);
  const std::string sourceChain = chainOf(sourceChainPrefix, s.port);
  const std::string port = std::to_string(s.port);
  const std::string loopback = v6 ? "::1" : "127.0.0.1";
  const std::string loopbackNet = v6 ? "::1/128" : "127.0.0.0/8";
  std::vector<std::vector<std::string>> rules{
      {"-A", chain, "-m", "owner", "--gid-owner", std::to_string(s.ownGroup), "-j", "RETURN"}};
  for (const char* protocol : {"udp", "tcp"}) {
    rules.push_back(
        {"-A", chain, "-p", protocol, "--dport", "53", "-j", "REDIRECT", "--to-ports", port});
  }
  for (const char* protocol : {"udp", "tcp"}) {
    rules.push_back({"-A", sourceChain, "-o", "lo", "-p", protocol, "-d", loopback, "--dport", port,
                     "!", "-s", loopbackNet, "-j", "SNAT", "--to-source", loopback});
  }
  return rules;
}

std::vector<std::string> DNSRedirectRules::leftoverChains(std::string_view listing,
                                                          std::uint16_t port) {
  std::vector<std::string> out;
  std::istringstream lines{std::string(listing)};
  std::string line;
  const std::string own = std::to_string(port);
  while (std::getline(lines, line)) {
    if (!line.starts_with("-N ")) continue;
    const std::string name = line.substr(3);
    const auto named = portOfChain(name);
    // The chains of the current port are skipped here because removeLeftovers() clears them in any
    // case. With port 5353, a line "-N MARVANE-DNS-53" is reported and "-N MARVANE-DNS-5353" is
    // not.
    if (named && *named != own) out.push_back(name);
  }
  return out;
}

std::string DNSRedirectRules::keeperScript(const std::vector<QueueRules::Tool>& tools,
                                           std::uint16_t port) {
  // Only names of ours and numbers go into the script: nothing from outside.
  const std::string chain = chainOf(chainPrefix, port);
  const std::string sourceChain = chainOf(sourceChainPrefix, port);
  // The loop blocks while the pipe on standard input is open and ends at end of file, which comes
  // when the last writing end closes. The cleanup below runs only then.
  std::string script = "while read -r _; do :; done\n";
  for (const auto& tool : tools) {
    const std::string call = tool.path + " -w 5 -t nat ";
    // The jumps go first, since a chain that is still referred to, or still holds rules, cannot be
    // deleted with -X.
    script += call + "-D OUTPUT -j " + chain + "\n";
    script += call + "-D POSTROUTING -j " + sourceChain + "\n";
    for (const auto& name : {chain, sourceChain}) {
      script += call + "-F " + name + "\n" + call + "-X " + name + "\n";
    }
  }
  return script;
}

bool DNSRedirectRules::run(const QueueRules::Tool& tool, std::vector<std::string> arguments,
                           std::string* output) {
  arguments.insert(arguments.begin(), {"-w", "5", "-t", "nat"});
  const auto result = runner_.run({tool.path, std::move(arguments)},
                                  {.timeoutSeconds = kRedirectToolSeconds, .captureOutput = true});
  // Filled on failure too, so that the caller can quote the tool's message.
  if (output != nullptr) *output = result.output;
  return result.status == 0;
}

// Each -D takes out one jump and fails when none is left, which ends the loop; eight is the limit
// in case it keeps succeeding. Failures are ignored, so this can be called when some or none of
// the chains exist.
void DNSRedirectRules::removeChains(const QueueRules::Tool& tool, const std::string& chain,
                                    const std::string& sourceChain) {
  // A crashed run may have left more than one jump.
  for (int i = 0; i < 8 && run(tool, {"-D", "OUTPUT", "-j", chain}); ++i) {
  }
  for (int i = 0; i < 8 && run(tool, {"-D", "POSTROUTING", "-j", sourceChain}); ++i) {
  }
  for (const auto& name : {chain, sourceChain}) {
    run(tool, {"-F", name});
    run(tool, {"-X", name});
  }
}

void DNSRedirectRules::removeLeftovers(const QueueRules::Tool& tool) {
  std::string listing;
  if (!run(tool, {"-S"}, &listing)) return;
  for (const auto& name : leftoverChains(listing, settings_.port)) {
    // Always has a value: leftoverChains() returns just the names portOfChain() accepted. The
    // digits point into name, which outlives their use here.
    const std::string_view digits = *portOfChain(name);
    removeChains(tool, chainOf(chainPrefix, digits), chainOf(sourceChainPrefix, digits));
  }
  // Chains of the same port from an earlier run would make the -N calls in installWith() fail.
  removeChains(tool, chainOf(chainPrefix, settings_.port),
               chainOf(sourceChainPrefix, settings_.port));
}

// Returns nothing on success and the error text on failure, after taking out whatever was built so
// far.
std::optional<std::string> DNSRedirectRules::installWith(const QueueRules::Tool& tool) {
  if (!std::filesystem::exists(tool.path)) return tool.path + " is missing";
  removeLeftovers(tool);
  const std::string chain = chainOf(chainPrefix, settings_.port);
  const std::string sourceChain = chainOf(sourceChainPrefix, settings_.port);
  std::string output;
  const auto failed = [&] {
    // The cleanup runs its commands without an output pointer, so the message of the step that
    // failed is still there to return.
    removeChains(tool, chain, sourceChain);
    return tool.path + ": " + output;
  };
  for (const auto& name : {chain, sourceChain}) {
    if (!run(tool, {"-N", name}, &output)) return failed();
  }
  for (auto& arguments : chainRules(settings_, tool.v6)) {
    if (!run(tool, std::move(arguments), &output)) return failed();
  }
  // The jumps come last, so no packet meets a half-built chain. The source rule is hooked in
  // before the redirect, which means a redirected packet already finds it. Position 1 puts each
  // jump ahead of the rules already there.
  if (!run(tool, {"-I", "POSTROUTING", "1", "-j", sourceChain}, &output)) return failed();
  if (!run(tool, {"-I", "OUTPUT", "1", "-j", chain}, &output)) return failed();
  return std::nullopt;
}

std::optional<std::string> DNSRedirectRules::install(bool v6) {
  if (settings_.port == 0) return std::string("no proxy port");
  auto first = QueueRules::installFirst(
      tools_, [this](const QueueRules::Tool& tool) { return installWith(tool); });
  if (!first.used) return first.errors;
  used_ = first.used;
  // A failure for IPv6 does not fail the install: installWith() has cleaned up after itself, and
  // v6_ stays false so that remove() and the keeper leave that tool alone.
  v6_ = v6 && !installWith(used_->v6).has_value();
  if (settings_.keeper) startKeeper();
  return std::nullopt;
}

void DNSRedirectRules::startKeeper() {
  int ends[2];
  // Close-on-exec keeps the writing end out of programs started later; a copy held there would
  // keep the pipe open after this process ends. If no pipe can be had, the rules stay in place
  // without a keeper.
  if (::pipe2(ends, O_CLOEXEC) != 0) return;
  platform::fs::OwnedFd reading(ends[0]);
  // Held for as long as the rules are. The kernel closes it when this process ends, even after a
  // crash, and that wakes the keeper.
  keeperPipe_ = platform::fs::OwnedFd(ends[1]);
  std::vector<QueueRules::Tool> tools{used_->v4};
  if (v6_) tools.push_back(used_->v6);
  // The keeper is this process's child until this process ends; then whoever adopts it reaps it.
  (void)platform::tools::startDetached({"/bin/sh", {"-c", keeperScript(tools, settings_.port)}},
                                       reading.get());
}

void DNSRedirectRules::remove() {
  // Nothing was installed, or it has been removed already, so calling this by hand before the
  // destructor does no work twice.
  if (!used_) return;
  const std::string chain = chainOf(chainPrefix, settings_.port);
  const std::string sourceChain = chainOf(sourceChainPrefix, settings_.port);
  removeChains(used_->v4, chain, sourceChain);
  if (v6_) removeChains(used_->v6, chain, sourceChain);
  // The keeper's wait ends with the pipe; it finds nothing left to remove.
  keeperPipe_ = platform::fs::OwnedFd();
  used_.reset();
  v6_ = false;
}

}  // namespace netext::filter
