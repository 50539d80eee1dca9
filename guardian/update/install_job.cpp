/*
 * Describes the one-shot install job as a property list file and builds the systemd commands that
 * start, stop and probe it. No command runs here: the functions return a ToolCall, and jobRunning
 * judges the probe's result. startCommand names the unit after description.label while stopCommand
 * and probeCommand use jobLabel, so they reach the same unit only when the two labels are equal.
 */
#include "guardian/update/install_job.hpp"

#include "guardian/update/guardian_update.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/plist/property_list.hpp"

namespace MacUpdate::InstallJob {
namespace {

namespace plist = platform::plist;
constexpr std::string_view kSystemdRun = "/usr/bin/systemd-run";
constexpr std::string_view kSystemctl = "/usr/bin/systemctl";

}  // namespace

std::string jobFileName() { return std::string(GuardianUpdate::jobLabel) + ".plist"; }
std::string unitName() { return std::string(GuardianUpdate::jobLabel) + ".service"; }

bool writeJobFile(const std::filesystem::path& path, const Description& description) {
  plist::Array arguments;
  for (const auto& argument : description.programArguments) arguments.emplace_back(argument);
  const plist::Dictionary job{
      {"Label", description.label},
      {"ProgramArguments", std::move(arguments)},
      {"RunAtLoad", true},
      {"KeepAlive", false},
      {"AbandonProcessGroup", true},
      {"StandardOutPath", description.logPath},
      {"StandardErrorPath", description.logPath},
  };
  // An exception from encoding or writing becomes false, so the caller has to check the result.
  try {
    platform::fs::writeFileAtomically(path, plist::write(job, plist::Format::xml),
                                      {.mode = 0644, .owner = 0, .group = 0});
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::optional<Description> readJobFile(const std::filesystem::path& path) {
  const auto bytes = platform::fs::readFile(path, {.maxSize = plist::kMaxPlistSize});
  if (!bytes) return std::nullopt;
  const auto job = plist::parse(*bytes);
  if (!job) return std::nullopt;
  const auto label = job->stringAt({"Label"});
  const auto log = job->stringAt({"StandardOutPath"});
  const auto* arguments = job->find("ProgramArguments");
  // StandardErrorPath is not read back, as writeJobFile gives both streams one path.
  if (!label || !log || !arguments || !arguments->array() || arguments->array()->empty()) {
    return std::nullopt;
  }
  Description out{*label, {}, *log};
  for (const auto& argument : *arguments->array()) {
    // One argument that isn't a string rejects the whole job, rather than shortening its command
    // line.
    if (!argument.string()) return std::nullopt;
    out.programArguments.push_back(*argument.string());
  }
  return out;
}

platform::tools::ToolCall startCommand(const Description& description) {
  // --collect unloads the unit even after a failure, which frees its name for the next start. The
  // bare -- ends systemd-run's own options, so a program argument such as --root reaches the
  // program.
  std::vector<std::string> arguments{
      "--unit=" + description.label,
      "--description=Marvane update",
      "--service-type=exec",
      "--collect",
      "--quiet",
      "--property=StandardOutput=append:" + description.logPath,
      "--property=StandardError=append:" + description.logPath,
      "--",
  };
  arguments.insert(arguments.end(), description.programArguments.begin(),
                   description.programArguments.end());
  return {std::string(kSystemdRun), std::move(arguments)};
}

platform::tools::ToolCall stopCommand() { return {std::string(kSystemctl), {"stop", unitName()}}; }

platform::tools::ToolCall probeCommand() {
  return {std::string(kSystemctl), {"show", "--property=SubState", unitName()}};
}

// systemctl show can exit with 0 for a unit that isn't loaded, reporting SubState=dead, so the
// status alone is not enough.
bool jobRunning(const platform::tools::ToolResult& probe) {
  return probe.status == 0 && probe.output.find("SubState=running") != std::string::npos;
}

}  // namespace MacUpdate::InstallJob
