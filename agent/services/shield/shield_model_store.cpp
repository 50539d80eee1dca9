#include "agent/services/shield/shield_model_store.hpp"

#include <set>
#include <sstream>
#include <system_error>

#include "agent/media/media_uuid.hpp"
#include "agent/services/shield/model_package.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace MacAIShield {

namespace fs = std::filesystem;
namespace json = platform::json;
using Kind = ShieldModelStore::Failure::Kind;

namespace {

constexpr const char* kModelName = "model.onnx";
constexpr const char* kLabelsName = "labels.txt";
constexpr const char* kRecordName = "unpacked.json";

// What the unpacked copy came from, and the digest of its model, checked before each use.
struct UnpackedRecord {
  std::string package;
  std::string model;
};
void to_json(json::Json& out, const UnpackedRecord& record) {
  out = json::Json::object();
  json::write(out, "package", record.package);
  json::write(out, "model", record.model);
}
void from_json(const json::Json& in, UnpackedRecord& record) {
  json::requireObject(in, "unpacked model");
  record.package = json::read<std::string>(in, "package");
  record.model = json::read<std::string>(in, "model");
}

ShieldModelStore::Failure refused(std::string reason) { return {Kind::refused, std::move(reason)}; }
ShieldModelStore::Failure couldntLoad(std::string reason) {
  return {Kind::couldntLoad, std::move(reason)};
}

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
  auto bytes = platform::fs::readFile(file, {.maxSize = static_cast<std::size_t>(size)});
  if (!bytes || static_cast<std::int64_t>(bytes->size()) != size) return std::nullopt;
  if (FileHash::sha256(*bytes) != sha256) return std::nullopt;
  return std::move(*bytes);
}

void removeQuietly(const fs::path& path) {
  std::error_code ignored;
  fs::remove_all(path, ignored);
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
  const auto version = setup_.files.currentVersion();
  if (!version) return Failure{Kind::none, ""};
  const auto envelope =
      platform::fs::readFile(setup_.files.manifestFile(*version), {.maxSize = 1024 * 1024});
  if (!envelope) return refused("no manifest");
  const ManifestVerifier verifier(setup_.keys);
  auto manifest = verifier.verify(*envelope, setup_.build, setup_.settings.storeHost);
  if (!manifest) return refused(std::string("manifest ") + refusalWord(manifest.error()));
  if (manifest->version != *version) return refused("version");
  const auto scoring = manifest->scoring();
  if (!scoring) return refused("version");

  const auto package =
      signedBytes(setup_.files.modelFile(*manifest), manifest->size, manifest->sha256);
  if (!package) return refused("the file isn't the one signed");
  auto model =
      prepare(*package, manifest->sha256, mainKey(*manifest), manifest->labels, manifest->input);
  if (!model) return model.error();

  Loaded loaded{*manifest, *scoring, *model, nullptr};
  if (const auto& second = manifest->verifier) {
    const auto bytes =
        signedBytes(*setup_.files.verifierFile(*manifest), second->size, second->sha256);
    if (!bytes) return refused("the second model isn't the one signed");
    auto verifierModel =
        prepare(*bytes, second->sha256, verifierKey(*manifest), second->labels, second->input);
    if (!verifierModel) return verifierModel.error();
    loaded.verifier = *verifierModel;
  }
  return loaded;
}

std::optional<ShieldModelStore::Failure> ShieldModelStore::unpack(
    platform::ByteView package, const std::string& sha256, const fs::path& destination) const {
  const fs::path staging = setup_.workFolder / (".aishield-" + MarvaneMedia::newUuidText());
  try {
    platform::fs::createFolder(staging, {.mode = 0700});
  } catch (const std::exception&) {
    return couldntLoad("work folder");
  }
  std::optional<Failure> failure;
  if (const auto problem = unpackPackage(package, staging, {})) {
    failure = couldntLoad("no package in the zip: " + *problem);
  } else {
    const auto model = platform::fs::readFile(staging / kModelName, {.maxSize = 1u << 30});
    const auto labels = platform::fs::readFile(staging / kLabelsName);
    if (!model || !labels) {
      failure = couldntLoad("no package in the zip");
    } else {
      try {
        platform::fs::writeFileAtomically(
            staging / kRecordName, json::encode(UnpackedRecord{sha256, FileHash::sha256(*model)}),
            {.mode = 0600});
        removeQuietly(destination);
        fs::rename(staging, destination);
      } catch (const std::exception& e) {
        failure = couldntLoad(std::string("keep: ") + e.what());
      }
    }
  }
  removeQuietly(staging);
  return failure;
}

platform::Outcome<std::shared_ptr<const ShieldModel>, ShieldModelStore::Failure>
ShieldModelStore::prepare(platform::ByteView package, const std::string& sha256,
                          const std::string& key, const std::vector<std::string>& labels,
                          const ModelManifest::Input& input) const {
  const fs::path destination = unpackedFolder(key);
  // The unpacked copy is used only when it says it came from these very package bytes and its
  // model still has the digest it had when unpacked; otherwise it is unpacked afresh.
  const auto readUnpacked = [&]() -> std::optional<std::pair<platform::Bytes, std::string>> {
    const auto record = platform::fs::readFile(destination / kRecordName);
    if (!record) return std::nullopt;
    const auto decoded = json::decode<UnpackedRecord>(*record);
    if (!decoded || decoded->package != sha256) return std::nullopt;
    auto model = platform::fs::readFile(destination / kModelName, {.maxSize = 1u << 30});
    const auto labelText = platform::fs::readFile(destination / kLabelsName);
    if (!model || !labelText || FileHash::sha256(*model) != decoded->model) return std::nullopt;
    return std::make_pair(std::move(*model), platform::toString(*labelText));
  };
  auto unpacked = readUnpacked();
  if (!unpacked) {
    if (auto failure = unpack(package, sha256, destination)) return *failure;
    unpacked = readUnpacked();
    if (!unpacked) return couldntLoad("keep: the unpacked model can't be read");
  }

  const std::vector<std::string> modelLabels = labelLines(unpacked->second);
  auto model = ShieldModel::load(unpacked->first, modelLabels,
                                 {static_cast<int>(input.width), static_cast<int>(input.height)});
  if (!model) {
    removeQuietly(destination);
    return couldntLoad("load: " + model.error());
  }
  if (std::set<std::string>(modelLabels.begin(), modelLabels.end()) !=
      std::set<std::string>(labels.begin(), labels.end())) {
    return refused("labels " + listText(modelLabels) + " aren't the manifest's");
  }
  return std::shared_ptr<const ShieldModel>(std::make_shared<ShieldModel>(std::move(*model)));
}

}  // namespace MacAIShield
