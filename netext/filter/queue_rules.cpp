#include "netext/filter/queue_rules.hpp"

#include <cstdio>
#include <filesystem>
#include <utility>

namespace netext::filter {
namespace {

std::string hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", value);
  return text;
}

std::string masked(std::uint32_t value, std::uint32_t mask) { return hex(value) + "/" + hex(mask); }

constexpr double kToolSeconds = 10;

}  // namespace

std::vector<QueueRules::ToolPair> QueueRules::defaultTools() {
  return {{{"/usr/sbin/iptables", false}, {"/usr/sbin/ip6tables", true}},
          {{"/usr/sbin/iptables-legacy", false}, {"/usr/sbin/ip6tables-legacy", true}}};
}

QueueRules::QueueRules(platform::tools::ToolRunner& runner, KernelQueueSettings settings,
                       std::vector<ToolPair> tools)
    : runner_(runner), settings_(settings), tools_(std::move(tools)) {}

std::vector<std::vector<std::string>> QueueRules::chainRules(const KernelQueueSettings& s,
                                                             bool v6) {
  const std::string mask = hex(s.markMask);
  const std::string queue = std::to_string(s.queue);
  // IP and TCP headers with 20 bytes of options.
  const std::string bareSyn = v6 ? "0:80" : "0:60";
  const std::vector<std::string> add{"-A", chain};
  const auto rule = [&](std::vector<std::string> rest) {
    std::vector<std::string> out = add;
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
  };
  return {
      rule({"-m", "owner", "--gid-owner", std::to_string(s.ownGroup), "-j", "RETURN"}),
      // Replies, the resets the refusals below send among them, are never touched.
      rule({"-m", "conntrack", "--ctdir", "REPLY", "-j", "RETURN"}),
      // A packet with no tracking entry (invalid to the tracker, such as a FIN of a connection
      // it has forgotten, or untracked) cannot keep a mark in one: queued, its verdict's
      // repeat would find no mark saved and queue it again, over and over.
      rule({"-m", "conntrack", "--ctstate", "INVALID,UNTRACKED", "-j", "RETURN"}),
      rule({"-m", "mark", "!", "--mark", masked(0, s.markMask), "-j", "CONNMARK", "--save-mark",
            "--nfmask", mask, "--ctmask", mask}),
      rule({"-m", "mark", "!", "--mark", masked(0, s.markMask), "-j", "MARK", "--set-xmark",
            masked(0, s.markMask)}),
      rule({"-p", "tcp", "-m", "connmark", "--mark", masked(s.refuseMark, s.markMask), "-j",
            "REJECT", "--reject-with", "tcp-reset"}),
      rule({"-m", "connmark", "--mark", masked(s.refuseMark, s.markMask), "-j", "REJECT",
            "--reject-with", v6 ? "icmp6-port-unreachable" : "icmp-port-unreachable"}),
      rule({"-m", "connmark", "--mark", masked(s.passMark, s.markMask), "-j", "RETURN"}),
      // A SYN that may carry bytes is queued: one with Fast Open or its experimental option,
      // or one longer than the headers with this system's usual options (MSS, SACK, time
      // stamps, window scale) come to.
      rule({"-p", "tcp", "--syn", "-m", "tcp", "--tcp-option", "34", "-j", "NFQUEUE", "--queue-num",
            queue, "--queue-bypass"}),
      rule({"-p", "tcp", "--syn", "-m", "tcp", "--tcp-option", "254", "-j", "NFQUEUE",
            "--queue-num", queue, "--queue-bypass"}),
      rule({"-p", "tcp", "--syn", "-m", "length", "--length", bareSyn, "-j", "CONNMARK",
            "--set-xmark", masked(s.openingMark, s.markMask)}),
      rule({"-p", "tcp", "--syn", "-m", "length", "--length", bareSyn, "-j", "RETURN"}),
      rule({"-p", "tcp", "-m", "connmark", "--mark", masked(s.openingMark, s.markMask), "-j",
            "MARK", "--set-xmark", masked(s.openingMark, s.markMask)}),
      rule({"-p", "tcp", "-j", "NFQUEUE", "--queue-num", queue, "--queue-bypass"}),
      rule({"-p", "udp", "-j", "NFQUEUE", "--queue-num", queue, "--queue-bypass"}),
  };
}

bool QueueRules::run(const Tool& tool, std::vector<std::string> arguments, std::string* output) {
  arguments.insert(arguments.begin(), {"-w", "5", "-t", "filter"});
  const auto result = runner_.run({tool.path, std::move(arguments)},
                                  {.timeoutSeconds = kToolSeconds, .captureOutput = true});
  if (output != nullptr) *output = result.output;
  return result.status == 0;
}

std::optional<std::string> QueueRules::installWith(const Tool& tool) {
  if (!std::filesystem::exists(tool.path)) return tool.path + " is missing";
  removeWith(tool);
  std::string output;
  if (!run(tool, {"-N", chain}, &output)) return tool.path + ": " + output;
  for (auto& arguments : chainRules(settings_, tool.v6)) {
    if (!run(tool, std::move(arguments), &output)) {
      removeWith(tool);
      return tool.path + ": " + output;
    }
  }
  if (!run(tool, {"-I", "OUTPUT", "1", "-j", chain}, &output)) {
    removeWith(tool);
    return tool.path + ": " + output;
  }
  return std::nullopt;
}

void QueueRules::removeWith(const Tool& tool) {
  if (!std::filesystem::exists(tool.path)) return;
  // A crashed run may have left more than one jump.
  for (int i = 0; i < 8 && run(tool, {"-D", "OUTPUT", "-j", chain}); ++i) {
  }
  run(tool, {"-F", chain});
  run(tool, {"-X", chain});
}

QueueRules::FirstInstall QueueRules::installFirst(
    const std::vector<ToolPair>& tools,
    const std::function<std::optional<std::string>(const Tool&)>& installV4) {
  FirstInstall out;
  for (const auto& pair : tools) {
    const auto failed = installV4(pair.v4);
    if (!failed) {
      out.used = pair;
      return out;
    }
    if (!out.errors.empty()) out.errors += "; ";
    out.errors += *failed;
  }
  if (out.errors.empty()) out.errors = "no packet filter tool";
  return out;
}

std::optional<std::string> QueueRules::install() {
  auto first = installFirst(tools_, [this](const Tool& tool) { return installWith(tool); });
  if (!first.used) return first.errors;
  used_ = first.used;
  v6_ = !installWith(used_->v6).has_value();
  return std::nullopt;
}

void QueueRules::remove() {
  if (!used_) return;
  removeWith(used_->v4);
  removeWith(used_->v6);
  used_.reset();
  v6_ = false;
}

std::optional<std::string> QueueRules::toolInUse() const {
  if (!used_) return std::nullopt;
  return used_->v4.path;
}

}  // namespace netext::filter
