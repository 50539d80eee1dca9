/*
 * Checks that a signed shield model loads and scores as it should, and that altered or mismatched
 * packages are turned down with the expected kind and reason. Most tests have a Python maker build
 * a tiny ONNX package, install it under the fixture's own signing key, and ask a newly made store
 * to load it. A test may then change a file on disk or plant one, and load again to see what the
 * store makes of it. The last two tests hand package bytes straight to readPackage, with no
 * manifest or signature involved.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "agent/services/shield/model_package.hpp"
#include "agent/services/shield/shield_model_store.hpp"
#include "agent/services/shield/shield_vision.hpp"
#include "agent/services/shield/tests/shield_fixtures.hpp"
#include "lib/policy/tests/test_signer.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"
#include "platform/queue/serial_queue.hpp"

namespace MacAIShield {
namespace {

using namespace MacAIShield::testing;

namespace fs = std::filesystem;
namespace json = platform::json;
using FailureKind = ShieldModelStore::Failure::Kind;

// Each test gets its own folder tree under base. SetUp creates "fetched" but not "work", so
// anything found in "work" was put there by a load or by the test itself.
class ShieldModelStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here leaves the test body unrun, but TearDown still runs, with base an empty path.
    if (!haveModelMaker()) GTEST_SKIP() << "no ONNX module for Python (python3-onnx)";
    // The process id and the test name keep test processes running side by side out of each
    // other's folders. What an earlier run with the same id left behind is cleared first.
    base = fs::temp_directory_path() /
           ("shield-store-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base / "fetched");
    files = ShieldModelFiles::under(base / "shared");
  }
  void TearDown() override { fs::remove_all(base); }

  // Makes a new store on each call, so a second load in a test works from what is on disk and not
  // from an earlier store object.
  ShieldModelStore store() const { return testStore(files, base / "work", signer); }

  // Installs a version whose package the maker builds with `arguments`.
  ModelManifest install(const std::string& version = "v1", const std::string& arguments = "",
                        bool withVerifier = false) {
    // The second model is made only on request. Its flagged label is "yes", the one the test of
    // loading later asks verify about.
    const auto m = installRedModel(
        files, signer, base / "fetched", version, 64,
        withVerifier ? std::optional<std::string>("--flagged yes") : std::nullopt, arguments);
    // An empty version marks a failed install. This is EXPECT and not ASSERT because ASSERT
    // returns without a value, which a function returning a manifest can't do.
    EXPECT_FALSE(m.version.empty());
    return m;
  }

  // The entries of a package the maker builds with `arguments`, unpacked into a folder.
  fs::path unpackedPackage(const std::string& name, const std::string& arguments) {
    const fs::path zip = base / "fetched" / (name + ".zip");
    const fs::path into = base / name;
    EXPECT_TRUE(makePackage(zip, arguments));
    // Python's own zipfile module does the unpacking, so these entries don't depend on the package
    // reader under test.
    const std::string command =
        "/usr/bin/python3 -m zipfile -e '" + zip.string() + "' '" + into.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return into;
  }

  // Lists files and folders at every depth. The error code makes a missing work folder give the
  // end iterator, so a folder that was never created counts as empty instead of throwing.
  std::vector<fs::path> workEntries() const {
    std::vector<fs::path> found;
    std::error_code ignored;
    for (fs::recursive_directory_iterator it(base / "work", ignored), end; it != end; ++it) {
      found.push_back(it->path());
    }
    return found;
  }

  fs::path base;
  ShieldModelFiles files;
  MacPolicy::testing::TestSigner signer;
};

// How a loaded model scores a wholly red picture.
ShieldScoring::Level redLevel(const ShieldModelStore::Loaded& loaded) {
  const auto readings = loaded.model->readings(solid(100, 100, 255, 0, 0), {{0, 0, 100, 100}});
  return loaded.scoring.level(readings.at(0));
}

TEST_F(ShieldModelStoreTest, NoVersionInForceIsNone) {
  // Nothing installed is a kind of its own, with no reason text, so it can be told from a refusal.
  // A default-made Failure has that same kind.
  EXPECT_EQ(store().load().error(), (ShieldModelStore::Failure{FailureKind::none, ""}));
  EXPECT_EQ(ShieldModelStore::Failure{}.text(), "none");
}

TEST_F(ShieldModelStoreTest, LoadsAModelThatFlagsRedRegions) {
  const auto m = install("v1", "", true);
  auto loaded = store().load();
  ASSERT_TRUE(loaded) << loaded.error().text();
  EXPECT_EQ(loaded->manifest, m);
  ASSERT_TRUE(loaded->verifier);

  // The model calls run inside queue.sync, and the optionals they fill by reference are read only
  // after it returns.
  platform::SerialQueue queue(ShieldVision::queueLabel);
  ShieldVision vision(queue);
  vision.use(loaded->model, loaded->verifier);
  auto image = solid(400, 300, 128, 128, 128);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      // Pixels are four bytes in blue, green, red, alpha order, so px[2] is the red one. In this
      // picture 400 wide, pixel (99, 99) starts at byte (99 * 400 + 99) * 4 = 158796.
      std::uint8_t* px = &image.bgra[(static_cast<std::size_t>(y) * 400 + x) * 4];
      px[0] = 0, px[1] = 0, px[2] = 255;
    }
  }
  std::optional<std::vector<Reading>> readings, batched;
  std::optional<std::vector<float>> second;
  // The third rectangle lies wholly off the picture and is expected to get the reading of the
  // whole of it. Red covers 10,000 of its 120,000 pixels, a twelfth, so that reading should be
  // clean.
  const std::vector<ShieldRect> rects = {
      {0, 0, 100, 100}, {200, 100, 100, 100}, {-500, -500, 10, 10}};
  queue.sync([&] {
    readings = vision.classify(image, rects);
    batched = vision.classify(image, rects, {.passes = ShieldModel::Passes::oneForAll});
    second = vision.verify(image, {{0, 0, 100, 100}}, "yes");
  });
  ASSERT_TRUE(readings);
  ASSERT_EQ(readings->size(), 3u);
  // One run a region reads what one run for all of them reads.
  ASSERT_TRUE(batched);
  ASSERT_EQ(batched->size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_EQ((*batched)[i].size(), (*readings)[i].size()) << i;
    for (const auto& [label, score] : (*readings)[i])
      EXPECT_NEAR((*batched)[i].at(label), score, 1e-5) << i << " " << label;
  }
  EXPECT_EQ(loaded->scoring.level((*readings)[0]), ShieldScoring::Level::strong);
  EXPECT_EQ(loaded->scoring.level((*readings)[1]), ShieldScoring::Level::clean);
  EXPECT_EQ(loaded->scoring.level((*readings)[2]), ShieldScoring::Level::clean);  // whole image
  ASSERT_TRUE(second);
  EXPECT_GT((*second)[0], 0.9f);
  // The queue is stopped and joined while vision still exists: vision was declared after the
  // queue, so it is destroyed first.
  queue.stop();
  queue.join();
}

// Rectangles that stretch to the same pixels go through the network once; every rectangle still
// gets the reading of its own pixels, in its own place.
TEST_F(ShieldModelStoreTest, RectanglesOfTheSamePixelsShareOneRunAndKeepTheirOwnReadings) {
  install();
  auto loaded = store().load();
  ASSERT_TRUE(loaded) << loaded.error().text();
  auto image = solid(400, 300, 128, 128, 128);
  for (const auto& [left, top] : {std::pair{0, 0}, std::pair{300, 200}}) {
    for (int y = top; y < top + 100; ++y) {
      for (int x = left; x < left + 100; ++x) {
        std::uint8_t* px = &image.bgra[(static_cast<std::size_t>(y) * 400 + x) * 4];
        px[0] = 0, px[1] = 0, px[2] = 255;
      }
    }
  }
  // Red, grey, the other red square, half red and half grey, grey again, grey of another size.
  const std::vector<ShieldRect> rects = {{0, 0, 100, 100},     {200, 50, 100, 100},
                                         {300, 200, 100, 100}, {50, 0, 100, 100},
                                         {150, 150, 100, 100}, {120, 120, 60, 40}};
  const auto once = loaded->model->readings(image, rects);
  // The default options are compared with readEach, which shares no runs. The six rectangles hold
  // only three different contents: two are red, three grey and one half of each.
  const auto each =
      loaded->model->readings(image, rects, {.sameInputs = ShieldModel::SameInputs::readEach});
  ASSERT_EQ(once.size(), rects.size());
  ASSERT_EQ(each.size(), rects.size());
  for (std::size_t i = 0; i < rects.size(); ++i) {
    ASSERT_EQ(once[i].size(), each[i].size()) << i;
    for (const auto& [label, score] : each[i]) EXPECT_NEAR(once[i].at(label), score, 1e-6) << i;
  }
  // The readings differ where the pixels do, so a reading handed to the wrong place shows.
  EXPECT_EQ(loaded->scoring.level(once[0]), ShieldScoring::Level::strong);
  EXPECT_EQ(loaded->scoring.level(once[1]), ShieldScoring::Level::clean);
  EXPECT_EQ(loaded->scoring.level(once[2]), ShieldScoring::Level::strong);
  // The half-red rectangle must match neither plain colour, which shows it wasn't merged with
  // either of them.
  EXPECT_NE(once[3], once[0]);
  EXPECT_NE(once[3], once[1]);
}

// Loads twice, so that a repeated load is covered as well as the first one.
TEST_F(ShieldModelStoreTest, NothingIsWrittenToTheWorkFolder) {
  install("v1", "", true);
  ASSERT_TRUE(store().load());
  ASSERT_TRUE(store().load());
  EXPECT_TRUE(workEntries().empty());
}

// The work folder is the user's to write: a copy of the model there, even with a record beside it
// that vouches for it, must never be what the shield runs.
TEST_F(ShieldModelStoreTest, ACopyInTheWorkFolderIsNeverRun) {
  struct Row {
    const char* what;
    const char* labels;
    bool blindModel;
  };
  const Row rows[] = {{"labels in another order", "porn\nneutral\n", false},
                      {"model and record replaced", "neutral\nporn\n", true}};
  const auto m = install();
  // The folder name joins the version, the first twelve characters of the package's digest and
  // ".model". A folder of this name is what the load is expected to delete and report.
  const fs::path copy = base / "work" / (m.version + "-" + m.sha256.substr(0, 12) + ".model");
  const fs::path signedEntries = unpackedPackage("signed", "--side 64");
  const fs::path blindEntries = unpackedPackage("blind", "--side 64 --flagged nothing");
  for (const Row& row : rows) {
    // This load comes before the copy is planted, so each row starts from a store that already
    // loads without one.
    ASSERT_TRUE(store().load()) << row.what;
    fs::create_directories(copy);
    const auto model =
        *platform::fs::readFile((row.blindModel ? blindEntries : signedEntries) / "model.onnx");
    platform::fs::writeFileAtomically(copy / "model.onnx", model);
    platform::fs::writeFileAtomically(copy / "labels.txt", platform::toBytes(row.labels));
    // Both digests in the record are true: one is of the planted model's bytes, the other of the
    // signed package. A check of the record alone would therefore accept the copy.
    platform::fs::writeFileAtomically(copy / "unpacked.json",
                                      platform::toBytes(R"({"model":")" + FileHash::sha256(model) +
                                                        R"(","package":")" + m.sha256 + R"("})"));
    auto loaded = store().load();
    ASSERT_TRUE(loaded) << row.what << ": " << loaded.error().text();
    // Only the signed package gives this result. Swapped labels would put red's high score under
    // "neutral", and the blind model doesn't flag red.
    EXPECT_EQ(redLevel(*loaded), ShieldScoring::Level::strong) << row.what;
    EXPECT_FALSE(fs::exists(copy)) << row.what;
    EXPECT_EQ(loaded->removedCopies, std::vector<fs::path>{copy}) << row.what;
  }
}

TEST_F(ShieldModelStoreTest, NothingButTheModelAndItsLabelsIsUnpacked) {
  install("v1", "--entry extra --entry folder/extra");
  ASSERT_TRUE(store().load());
  // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
  // the paths that were found.
  EXPECT_EQ(workEntries(), std::vector<fs::path>{});
}

// 100,000 blank lines deflate to a few hundred bytes: the labels unpack to far more than the
// whole package the manifest states. A deflated package still loads, as the backend may deflate
// its models; what an entry may unpack to is the store's cap.
TEST_F(ShieldModelStoreTest, AnEntryIsCappedByTheStoreNotByItsPackage) {
  install("v1", "--compress --label-padding 100000");
  EXPECT_TRUE(store().load());

  // The cap here is 65,536 bytes, less than the 100,000 blank lines take up, so the package that
  // just loaded now fails. The reason has to name the entry that was too large.
  const auto loaded = testStore(files, base / "work", signer, 64 * 1024).load();
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().kind, FailureKind::couldntLoad);
  EXPECT_NE(loaded.error().reason.find("labels.txt"), std::string::npos) << loaded.error().reason;
}

TEST_F(ShieldModelStoreTest, OneChangedByteIsRefused) {
  const auto m = install("v1", "", true);
  // Flips the lowest bit of the middle byte and keeps the length, so a check of the size alone
  // would not notice.
  const auto flip = [](const fs::path& file) {
    auto bytes = *platform::fs::readFile(file);
    bytes[bytes.size() / 2] ^= 1;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  };
  flip(*files.verifierFile(m));
  EXPECT_EQ(
      store().load().error(),
      (ShieldModelStore::Failure{FailureKind::refused, "the second model isn't the one signed"}));
  // Both files are now altered, and the package's refusal is the one reported, ahead of the second
  // model's.
  flip(files.modelFile(m));
  EXPECT_EQ(store().load().error(),
            (ShieldModelStore::Failure{FailureKind::refused, "the file isn't the one signed"}));
}

TEST_F(ShieldModelStoreTest, RefusalsOfTheManifest) {
  install();
  // Signed by a key the store does not hold.
  MacPolicy::testing::TestSigner stranger;
  const auto bytes = *platform::fs::readFile(files.manifestFile("v1"));
  auto envelope = *json::decode<MacPolicy::SignedUnlock>(bytes);
  // Only the key id changes and the rest of the envelope stays as signed, so the refusal is about
  // the key and not the content.
  envelope.kid = stranger.kid();
  platform::fs::writeFileAtomically(files.manifestFile("v1"), json::encode(envelope));
  EXPECT_EQ(store().load().error().text(), "refused(\"manifest unknownKey\")");
  fs::remove(files.manifestFile("v1"));
  // The version is still in force without its manifest, so this is a refusal and not the "none" of
  // an empty store.
  EXPECT_EQ(store().load().error().text(), "refused(\"no manifest\")");
}

TEST_F(ShieldModelStoreTest, LabelsMustBeTheManifests) {
  install("v1", "--package-labels porn,neutral");
  EXPECT_TRUE(store().load());  // another order
  // The model and its label file agree on three labels here, which leaves the manifest as the only
  // one that differs. Installing v2 also puts it in force in place of v1.
  install("v2", "--labels neutral,porn,sexy --package-labels neutral,porn,sexy");
  EXPECT_EQ(store().load().error().text(),
            R"(refused("labels ["neutral", "porn", "sexy"] aren't the manifest's"))");
}

TEST_F(ShieldModelStoreTest, AModelWithTooFewScoresIsNotLoadedAndNotKept) {
  // The label file matches the manifest, but the model gives one score for two labels. The
  // mismatch shows only when the model is loaded, hence couldntLoad and a reason starting with
  // "load: ".
  install("v1", "--labels neutral --package-labels neutral,porn");
  const auto failure = store().load().error();
  EXPECT_EQ(failure.kind, FailureKind::couldntLoad);
  EXPECT_TRUE(failure.reason.starts_with("load: ")) << failure.reason;
  EXPECT_TRUE(workEntries().empty());
}

TEST_F(ShieldModelStoreTest, PackageRefusals) {
  struct Row {
    const char* arguments;
    const char* problem;
  };
  // The rows cover a path that climbs out of the package, an absolute path, and a second entry
  // with a required name.
  const Row rows[] = {{"--entry '../evil'", "entry outside the package: ../evil"},
                      {"--entry '/etc/evil'", "entry outside the package: /etc/evil"},
                      {"--entry model.onnx", "model.onnx twice"}};
  for (const Row& row : rows) {
    const fs::path zip = base / "fetched" / "bad.zip";
    ASSERT_TRUE(makePackage(zip, row.arguments));
    const auto entries = readPackage(*platform::fs::readFile(zip), {});
    ASSERT_FALSE(entries) << row.arguments;
    EXPECT_EQ(entries.error(), row.problem);
  }
  EXPECT_EQ(readPackage(platform::toBytes("not a zip"), {}).error(), "not a zip");
}

TEST_F(ShieldModelStoreTest, EachEntryIsCappedAtTheLimit) {
  for (const char* arguments : {"", "--compress"}) {
    const fs::path zip = base / "fetched" / "m.zip";
    ASSERT_TRUE(makePackage(zip, std::string(arguments) + " --label-padding 1000"));
    const auto bytes = *platform::fs::readFile(zip);
    const auto whole = readPackage(bytes, {});
    ASSERT_TRUE(whole) << whole.error();
    // The padding has to make labels.txt the larger entry, because the last check expects the
    // message to name it. A cap equal to the largest entry is accepted and one byte less is
    // refused, whether or not the package is deflated.
    const std::uint64_t largest = std::max(whole->model.size(), whole->labels.size());
    const auto atTheCap = readPackage(bytes, {.maxEntryBytes = largest});
    ASSERT_TRUE(atTheCap) << atTheCap.error();
    EXPECT_EQ(atTheCap->model, whole->model);
    EXPECT_EQ(atTheCap->labels, whole->labels);
    EXPECT_EQ(readPackage(bytes, {.maxEntryBytes = largest - 1}).error(),
              "labels.txt is larger than the package may hold")
        << arguments;
  }
}

}  // namespace
}  // namespace MacAIShield
