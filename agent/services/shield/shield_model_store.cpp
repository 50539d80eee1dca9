/*
 * Loads the current model from disk, letting nothing from the manifest be used until its signature
 * check has passed, and nothing from a package until its size and digest match that manifest. The
 * same path then serves the optional second model. Each step returns early with a Failure whose
 * kind tells apart having no model, refusing one and being unable to load it, so a caller gets
 * either a complete Loaded or a reason.
 */
#include "agent/services/shield/shield_model_store.hpp"

#include <set>
#include <sstream>
#include <system_error>

#include "agent/services/shield/model_package.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/safe_reader.hpp"

namespace MacAIShield {

namespace fs = std::filesystem;
using Kind = ShieldModelStore::Failure::Kind;

namespace {

ShieldModelStore::Failure refused(std::string reason) { return {Kind::refused, std::move(reason)}; }
ShieldModelStore::Failure couldntLoad(std::string reason) {
  return {Kind::couldntLoad, std::move(reason)};
}

// Accepts both line endings and skips blank lines. The order is kept because the network's scores
// are matched to labels by position.
std::vector<std::string> labelLines(const std::string& text) {
  std::vector<std::string> labels;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) labels.push_back(line);
  }
  return labels;
}

std::string listText(const std::vector<std::string>& labels) {
  std::string out = "[";
  for (std::size_t i = 0; i < labels.size(); ++i) {
    out += (i ? ", \"" : "\"") + labels[i] + "\"";
  }
  return out + "]";
}

// The whole of a package, refused unless it has exactly the signed size and digest. Read once:
// what is checked is what is unpacked.
std::optional<platform::Bytes> signedBytes(const fs::path& file, std::int64_t size,
                                           const std::string& sha256) {
  // The signed size also caps the read, so an oversized file is not pulled into memory just to be
  // hashed.
  auto bytes = platform::fs::readFile(file, {.maxSize = static_cast<std::size_t>(size)});
  if (!bytes || static_cast<std::int64_t>(bytes->size()) != size) return std::nullopt;
  // The digests are compared as text, so the manifest's must be written in the same form as
  // FileHash gives.
  if (FileHash::sha256(*bytes) != sha256) return std::nullopt;
  return std::move(*bytes);
}

// The model in a package's bytes, its labels in the package's order. Neither may unpack to more
// than the whole package the manifest states, so a small signed package cannot make the agent
// inflate and hold far more than was fetched.
platform::Outcome<std::shared_ptr<const ShieldModel>, ShieldModelStore::Failure> modelOf(
    platform::ByteView package, const std::vector<std::string>& labels,
    const ModelManifest::Input& input, std::uint64_t maxEntryBytes) {
  auto entries = readPackage(package, {.maxEntryBytes = maxEntryBytes});
  if (!entries) return couldntLoad("no package in the zip: " + entries.error());
  const std::vector<std::string> packageLabels = labelLines(platform::toString(entries->labels));
  // The package's own labels go in here, not the manifest's, since only their order is that of the
  // network's outputs. A model whose score count differs from them fails at this point as
  // couldntLoad, before the label check below.
  auto model = ShieldModel::load(entries->model, packageLabels,
                                 {static_cast<int>(input.width), static_cast<int>(input.height)});
  if (!model) return couldntLoad("load: " + model.error());
  // Compared as sets, so order does not matter: a package listing "a", "b" matches a manifest
  // listing "b", "a". A differing name is refused, as the scoring taken from the manifest would
  // not fit it.
  if (std::set<std::string>(packageLabels.begin(), packageLabels.end()) !=
      std::set<std::string>(labels.begin(), labels.end())) {
    return refused("labels " + listText(packageLabels) + " aren't the manifest's");
  }
  return std::shared_ptr<const ShieldModel>(std::make_shared<ShieldModel>(std::move(*model)));
}

}  // namespace

std::string ShieldModelStore::Failure::text() const {
  switch (kind) {
    case Kind::refused:
      return "refused(\"" + reason + "\")";
    case Kind::couldntLoad:
      return "couldntLoad(\"" + reason + "\")";
    case Kind::none:
      break;
  }
  return "none";
}

platform::Outcome<ShieldModelStore::Loaded, ShieldModelStore::Failure> ShieldModelStore::load()
    const {
  // Runs before anything can fail, so the work folder is tidied even when no model is installed;
  // the list reaches the caller only with a successful load.
  std::vector<fs::path> removed = removeCopies();
  const auto version = setup_.files.currentVersion();
  // Having no current version is not a refusal: it gets its own kind, with no reason text.
  if (!version) return Failure{Kind::none, ""};
  const auto envelope =
      platform::fs::readFile(setup_.files.manifestFile(*version), {.maxSize = 1024 * 1024});
  if (!envelope) return refused("no manifest");
  const ManifestVerifier verifier(setup_.keys);
  auto manifest = verifier.verify(*envelope, setup_.build, setup_.settings.storeHost);
  if (!manifest) return refused(std::string("manifest ") + refusalWord(manifest.error()));
  // A valid signature alone does not show that this is the manifest asked for: one signed for
  // another version, lying under this version's name, stops here.
  if (manifest->version != *version) return refused("version");
  const auto scoring = manifest->scoring();
  if (!scoring) return refused("version");

  const auto package =
      signedBytes(setup_.files.modelFile(*manifest), manifest->size, manifest->sha256);
  if (!package) return refused("the file isn't the one signed");
  auto model = modelOf(*package, manifest->labels, manifest->input, setup_.maxEntryBytes);
  if (!model) return model.error();

  Loaded loaded{*manifest, *scoring, *model, nullptr, std::move(removed)};
  // The second model is optional only in the manifest. Once stated there, a failure to check or
  // load it fails the whole load, rather than leaving the first model to run without it; with none
  // stated, the verifier stays null.
  if (const auto& second = manifest->verifier) {
    const auto bytes =
        signedBytes(*setup_.files.verifierFile(*manifest), second->size, second->sha256);
    if (!bytes) return refused("the second model isn't the one signed");
    auto verifierModel = modelOf(*bytes, second->labels, second->input, setup_.maxEntryBytes);
    if (!verifierModel) return verifierModel.error();
    loaded.verifier = *verifierModel;
  }
  return loaded;
}

std::vector<fs::path> ShieldModelStore::removeCopies() const {
  std::vector<fs::path> removed;
  const auto names = platform::fs::listFolder(setup_.workFolder);
  // A work folder that can't be listed counts as having nothing to remove, and loading goes on.
  if (!names) return removed;
  for (const std::string& name : *names) {
    // Only names with this ending or this beginning are touched; everything else in the folder
    // stays. A match may be a file or a whole folder, hence remove_all.
    if (!name.ends_with(".model") && !name.starts_with(".aishield-")) continue;
    // The error is dropped so that one stubborn entry does not keep the model from loading.
    std::error_code ignored;
    fs::remove_all(setup_.workFolder / name, ignored);
    removed.push_back(setup_.workFolder / name);
  }
  return removed;
}

}  // namespace MacAIShield
