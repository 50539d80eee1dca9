// marvane-agent: the desktop agent. Its usage below says what it does; the shell's parts room
// (agent/services/shell/parts) makes its parts in their stages. A probe copy answers with its
// exit status before anything is made.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "agent/services/shell/desktop_readings.hpp"
#include "agent/services/shell/parts/agent_parts.hpp"
#include "agent/services/shell/probe_mode.hpp"
#include "agent/services/shield/model_keys.hpp"
#include "platform/codesign/own_identity.hpp"
#include "platform/codesign/team_keys.hpp"
#include "platform/log/stderr_sink.hpp"
#include "platform/program/program.hpp"
#include "platform/program/sealed_group_entry.hpp"

namespace {

namespace fs = std::filesystem;

// Handed to Program as its usage text. It restates the options main() registers, the probe
// arguments, the exit on a missing bundle and the default log level, so a change to any of those
// has to be made here as well.
constexpr const char* kUsage =
    "usage: marvane-agent [--root DIR] [--team-keys FILE] [--model-keys FILE]\n"
    "                     [--log-level LEVEL]\n"
    "       marvane-agent --accessibility-probe | --screen-recording-probe\n"
    "\n"
    "Starts the desktop agent: finds the kit's resource bundle (MarvaneKit_MarvaneDesign.bundle)\n"
    "beside the program or in its application's resources (without it the agent refuses to\n"
    "start and exits with status 1), takes the one-agent lock of its user (a second agent\n"
    "exits with status 0 at once), registers the kit's fonts and starts its services in order:\n"
    "the app watch and its block window, the keeper of the main application, the block page\n"
    "and its block notices, the permission reports, the System Settings guard and the AI\n"
    "shield. Then it runs until the session ends: a person's SIGTERM is refused while the\n"
    "Uninstall lock holds; one during a shutdown, restart or logout ends it with status 0.\n"
    "Once its services are made it prints \"agent running\".\n"
    "\n"
    "  --root DIR         the system root every path is resolved under (\"/\" by default)\n"
    "  --team-keys FILE   the pinned public keys of the teams whose seals are believed, JSON\n"
    "                     {\"TEAM\": [\"<Base64 key>\", ...]}; without it no peer verifies and\n"
    "                     the network extension is not reached\n"
    "  --model-keys FILE  public keys, beside the backend's, that the AI shield's model\n"
    "                     manifests may be signed by, JSON [\"<Base64 key>\", ...]; the file must\n"
    "                     belong to root and be writable by no one else\n"
    "  --log-level LEVEL  debug, info, default, error or fault (info)\n"
    "  --help             show this text\n"
    "\n"
    "A probe copy starts nothing: it exits with status 0 when it may watch other applications'\n"
    "windows (--accessibility-probe: the display and the accessibility bus answer) or record\n"
    "the screen (--screen-recording-probe: a capture of the screen succeeds), else with 1.\n"
    "With both, the Accessibility probe answers.\n";

// What the command line sets. The option callbacks in main() write into it and run() reads it
// afterwards; a field whose option is absent keeps the value it has here, so modelKeys starts out
// empty.
struct Options {
  fs::path root = "/";
  platform::codesign::TeamKeys teamKeys;
  std::vector<platform::Bytes> modelKeys;
  platform::LogLevel logLevel = platform::LogLevel::info;
};

// Finds the resource bundle, makes the agent's parts and hands control to them until they return
// the exit status.
int run(const Options& options, const platform::StopSignals& signals) {
  // An unknown program path becomes an empty one instead of ending the start here; the bundle
  // lookup then decides.
  const fs::path executable = platform::codesign::ownExecutablePath().value_or(fs::path());
  const MarvaneDesign::KitBundleAccessor kit(MarvaneDesign::kitBundleLocations(executable));
  // The accessor holds either the kit or a KitBundleMissing with its message. Ruling out the
  // second here is what lets std::get below take the KitBundle without throwing.
  if (const auto* missing = std::get_if<MarvaneDesign::KitBundleMissing>(&kit.bundle())) {
    std::cerr << missing->message << "\n";
    return EXIT_FAILURE;
  }
  MarvaneShell::AgentParts agent(
      {.root = options.root,
       .teamKeys = options.teamKeys,
       .modelKeys = options.modelKeys,
       .sink = std::make_shared<platform::StderrSink>(std::cerr, options.logLevel),
       .executable = executable,
       .kit = std::get<MarvaneDesign::KitBundle>(kit.bundle())});
  return agent.run(signals);
}

}  // namespace

// The order matters: the group change first, then the probe, then the ordinary command line.
// probeMode() gets the arguments without the program's name, and a probe's status is returned
// before Program exists, so the options registered below are not parsed in that case.
int main(int argc, char** argv) {
  // GTK refuses a set-group-id process: the sealed group becomes the whole process's first.
  platform::program::enterSealedGroup();
  // A probe copy answers before anything else runs: no bundle, no fonts, no services.
  if (const auto probe = MarvaneShell::probeMode(std::vector<std::string>(argv + 1, argv + argc))) {
    MarvaneShell::DesktopReadings readings(platform::Logger(
        std::make_shared<platform::StderrSink>(), "in.corvella.marvane.agent", "permissions"));
    return MarvaneShell::probeStatus(*probe, readings);
  }
  // Program is asked to take the stop signals, which run() later receives through stopSignals().
  // On Linux a process that is not dumpable leaves no core file and keeps ordinary processes of
  // its user from tracing it.
  platform::program::Program program("marvane-agent", {.signals = platform::program::Signals::stop,
                                                       .dumpable = false,
                                                       .usage = kUsage,
                                                       .help = true});
  // The option callbacks and the final lambda hold this by reference, so it has to live until
  // program.run() returns.
  Options options;
  program.root(options.root)
      .option("--team-keys", "FILE",
              [&](const std::string& value) {
                options.teamKeys = platform::codesign::readTeamKeysFile(value);
              })
      .option("--model-keys", "FILE",
              [&](const std::string& value) {
                options.modelKeys = MacAIShield::ModelKeys::readFile(value);
              })
      .logLevel(options.logLevel);
  // The work is passed as a function so that options is read when Program calls it, not while the
  // options are still being registered.
  return program.run(argc, argv, [&] { return run(options, program.stopSignals()); });
}
