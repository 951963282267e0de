/*
 * Follows a character skin from its package format to the screen's progress bar. The first tests
 * pack and unpack records and feed damaged ones to the readers. RigLoaderTest publishes packages
 * in a fake storage and runs loaders against a temporary folder; a new loader on the same folder
 * acts as the next start of the game. RemoteResourcesTest puts the module that loads several
 * characters on top of that. The last tests read the baked packages and fetch one through the real
 * platform services.
 */
#include "engine/core/lifetime.h"
#include "engine/core/process_state.h"
#include "engine/render/bitmap.h"
#include "engine/scene/runtime.h"
#include "engine/text/fake_texture_store.h"
#include "game/startup/skins/remote_resources_loader.h"
#include "game/startup/skins/rig_loader.h"
#include "game/startup/skins/skin_package.h"
#include "game/startup/skins/skins_meta.h"
#include "game/startup_screens/fakes.h"
#include "platform/atomic_file.h"
#include "platform/backend_services.h"
#include "platform/services.h"
#include "support/server_process.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <thread>

namespace veloria {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::string AsText(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }
// The span borrows the text, so a temporary may be passed only where the callee is done with it
// when the call ends.
std::span<const std::uint8_t> AsSpan(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Bytes TinyPng() {
    // The process id in the name keeps test processes that run side by side off each other's file.
    const auto path =
        std::filesystem::temp_directory_path() / ("skin_" + std::to_string(::getpid()) + ".png");
    // Two by two pixels of four bytes make the 16 bytes.
    engine::Bitmap image{2, 2, Bytes(16, 0xFF)};
    EXPECT_TRUE(engine::WritePng(path.string(), image));
    auto text = platform::ReadWholeFile(path);
    std::filesystem::remove(path);
    return Bytes(text->begin(), text->end());
}

SkinPackage Package(std::int32_t hash) {
    return {.TextureData = TinyPng(),
            .SkeletonData = R"({"format":"veloria-skeleton"})",
            .SkeletonAtlas = "page.png\nsize: 2,2\n",
            .Hash = hash};
}

TEST(SkinPackageTest, RecordsReadBackAsWritten) {
    // Missing and empty fields are mixed on purpose, since nullopt and an empty value must stay
    // apart after reading. The hashes include both ends of the 32-bit range; the lowest is written
    // as a subtraction because 2147483648 does not fit an int. The text of 300 characters is too
    // long for a one-byte length, and 70000 bytes are more than 16 bits can count.
    const std::vector<SkinPackage> cases{
        Package(7),
        {.TextureData = std::nullopt,
         .SkeletonData = "",
         .SkeletonAtlas = std::nullopt,
         .Hash = -2147483647 - 1},
        {.TextureData = Bytes{},
         .SkeletonData = std::nullopt,
         .SkeletonAtlas = std::string(300, 'a'),
         .Hash = 1},
        {.TextureData = Bytes(70000, 9), .SkeletonData = "ü ✓", .SkeletonAtlas = "", .Hash = 2147483647},
    };
    for (const auto& package : cases) {
        std::string error;
        auto read = FilesCompressor::ReadPackage(FilesCompressor::WritePackage(package), &error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(*read, package);
    }
}

TEST(SkinPackageTest, GzipRoundTripsAnyBytesAndRefusesOthers) {
    for (const Bytes& bytes : {Bytes{}, Bytes{0}, Bytes(100000, 'x')}) {
        auto unpacked = FilesCompressor::Decompress(FilesCompressor::Compress(bytes));
        ASSERT_TRUE(unpacked);
        EXPECT_EQ(*unpacked, bytes);
    }
    Bytes packed = FilesCompressor::Compress(Bytes(5000, 'x'));
    std::string error;
    // The limit is on the unpacked size: 5000 bytes against 4999, one too many.
    EXPECT_FALSE(FilesCompressor::Decompress(packed, 4999, &error)) << "more than the limit unpacks";
    EXPECT_NE(error.find("limit"), std::string::npos);
    // Runs from an empty input to one byte short of the whole, so a stream missing only its last
    // byte is refused as well.
    for (std::size_t cut = 0; cut < packed.size(); ++cut)
        EXPECT_FALSE(FilesCompressor::Decompress(std::span(packed).first(cut))) << "cut at " << cut;
    packed.push_back(0);
    EXPECT_FALSE(FilesCompressor::Decompress(packed)) << "bytes after the stream";
    EXPECT_FALSE(FilesCompressor::Decompress(AsSpan("not gzip at all")));
}

TEST(SkinPackageTest, EveryTruncationOfARecordIsRefused) {
    // The record without compression, so that each cut hits the record reader itself and not the
    // unpacking before it.
    const Bytes record = FilesCompressor::ObjectToRawData(Package(3));
    for (std::size_t cut = 0; cut < record.size(); ++cut)
        EXPECT_FALSE(FilesCompressor::RawDataToObject(std::span(record).first(cut))) << "cut at " << cut;
}

TEST(SkinPackageTest, RecordsOfOtherShapesAreRefused) {
    const Bytes good = FilesCompressor::ObjectToRawData(
        {.TextureData = Bytes{1, 2, 3}, .SkeletonData = "s", .SkeletonAtlas = "a", .Hash = 5});
    // Gives the position of the first match. Without a match it gives the size of the record,
    // which is past its end, so the cases may only look for text the record contains.
    auto find = [&](std::string_view text) {
        return static_cast<std::size_t>(std::search(good.begin(), good.end(), text.begin(), text.end()) -
                                        good.begin());
    };
    struct Case {
        const char* name;
        std::function<void(Bytes&)> change;
    };
    // The texture array stands last. Counted from the end there are the closing byte, the three
    // data bytes, one more byte and then the four length bytes, lowest first. So size - 9 is the
    // low byte, where 0x7F turns the length 3 into 127, and size - 6 is the top byte, where 0xFF
    // makes it negative.
    const std::vector<Case> cases{
        {"another class", [&](Bytes& b) { b[find("SerializedData")] = 'X'; }},
        {"another member", [&](Bytes& b) { b[find("Hash")] = 'C'; }},
        {"major version 2", [](Bytes& b) { b[9] = 2; }},
        {"trailing byte", [](Bytes& b) { b.push_back(0); }},
        {"no message end", [](Bytes& b) { b.back() = 0; }},
        {"array longer than the record", [&](Bytes& b) { b[b.size() - 9] = 0x7F; }},
        {"negative array length", [&](Bytes& b) { b[b.size() - 6] = 0xFF; }},
        {"string length of six bytes",
         [&](Bytes& b) {
             // The byte before the class name holds its length. In its place go five bytes with
             // the top bit set, each of which says that another follows, and a sixth that ends the
             // number. Five groups of seven bits are enough for 32, so the reader has to stop
             // there.
             const auto at = find("EmployerRigData") - 1;
             b.erase(b.begin() + static_cast<std::ptrdiff_t>(at));
             b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), {0x80, 0x80, 0x80, 0x80, 0x80, 0x01});
         }},
        {"reference to another object", [&](Bytes& b) { b[find("a") + 1 + 1 + 4 + 1] = 0x33; }},
    };
    // The unchanged record must read first; otherwise the refusals below would prove nothing.
    ASSERT_TRUE(FilesCompressor::RawDataToObject(good));
    for (const auto& c : cases) {
        // Each case changes its own copy, so the positions found in `good` still hold and no case
        // sees the damage of another.
        Bytes bytes = good;
        c.change(bytes);
        EXPECT_FALSE(FilesCompressor::RawDataToObject(bytes)) << c.name;
    }
}

TEST(SkinPackageTest, FoundCasesNeverCrashTheReader) {
    // Each file here is an input for the reader. Whether it reads or is refused does not matter,
    // only that the call returns; a new case needs just a new file.
    const auto folder = std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/data/skin_fuzz";
    int read = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        auto bytes = platform::ReadWholeFile(file.path());
        ASSERT_TRUE(bytes);
        (void)FilesCompressor::ReadPackage(AsSpan(*bytes));
        ++read;
    }
    // Without this an empty folder would pass with nothing tested.
    EXPECT_GT(read, 0);
}

TEST(SkinsMetaTest, ReadsEntriesAndRefusesOtherShapes) {
    auto meta =
        SkinsMeta::Parse(R"({"IncludedMeta":[{"Name":"employee","Hash":-4},{"Name":"guest","Hash":9}]})");
    ASSERT_TRUE(meta);
    ASSERT_EQ(meta->IncludedMeta.size(), 2u);
    EXPECT_EQ(meta->Find("employee")->Hash, -4);
    // Written and read again, the entries must be the same.
    EXPECT_EQ(SkinsMeta::Parse(meta->Write())->IncludedMeta, meta->IncludedMeta);
    // Covers a wrong type at each level, a missing hash, a fraction and 4294967296, which is one
    // more than 32 bits can hold.
    for (const char* bad :
         {"", "[]", "{}", R"({"IncludedMeta":{}})", R"({"IncludedMeta":[{"Name":1,"Hash":1}]})",
          R"({"IncludedMeta":[{"Name":"a","Hash":4294967296}]})",
          R"({"IncludedMeta":[{"Name":"a","Hash":1.5}]})", R"({"IncludedMeta":[{"Name":"a"}]})"})
        EXPECT_FALSE(SkinsMeta::Parse(bad)) << bad;
}

TEST(SkinsAlphaTest, ReferenceSettingsChooseTheBlend) {
    // Case does not matter, and "straight" anywhere wins over "pma". Empty settings mean
    // premultiplied, while a text with neither word does not.
    const std::vector<std::pair<std::string, bool>> cases{
        {"", true}, {"Straight", false}, {"PMA", true}, {"pma and STRAIGHT", false}, {"other", false}};
    for (const auto& [settings, premultiplied] : cases) {
        SkinMaterial material;
        RigLoader::ApplyPMAOrStraightAlphaSettings(material, settings);
        EXPECT_EQ(material.PremultipliedAlpha, premultiplied) << settings;
    }
}

/// A character that records the skins it is given.
class Character : public IDynamicLoadableRig {
public:
    explicit Character(std::string name) : _data{.Name = std::move(name)} {}
    [[nodiscard]] const EmployerRigData& RigData() const override { return _data; }
    // Both lists grow together, so the same index in each belongs to the same update.
    void UpdateSkeleton(const SkinMaterial& material, const SkinPackage& package) override {
        textures.push_back(material.Texture);
        hashes.push_back(package.Hash);
    }
    std::vector<engine::TextureId> textures;
    std::vector<std::int32_t> hashes;

private:
    EmployerRigData _data;
};

class RigLoaderTest : public ::testing::Test {
protected:
    RigLoaderTest() {
        folder = std::filesystem::temp_directory_path() / ("rig_loader_" + std::to_string(::getpid()));
        // A run that was cut off can leave this folder behind, and stored files would change the
        // number of downloads.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Publish("employee", Package(11), 11);
    }
    ~RigLoaderTest() override {
        std::filesystem::remove_all(folder);
        engine::ProcessState::ResetAll();
    }

    // The stamp in the meta is passed apart from the package's own hash, so a test can make them
    // differ. The meta is replaced as a whole: after a call it lists this one name and no earlier
    // ones.
    void Publish(const std::string& name, const SkinPackage& package, std::int32_t metaHash) {
        storage.objects["Android/" + name + ".ss"] = AsText(FilesCompressor::WritePackage(package));
        SkinsMeta meta;
        meta.IncludedMeta.push_back({name, metaHash});
        storage.objects["Android/SkinsMeta"] = meta.Write();
    }

    // Each loader starts with nothing in memory but sees the files that earlier ones left in the
    // folder, which is how the tests play a restart.
    std::unique_ptr<RigLoader> NewLoader() {
        return std::make_unique<RigLoader>(RigLoader::Services{.storage = storage,
                                                               .web = web,
                                                               .checker = checker,
                                                               .textures = textures,
                                                               .dataFolder = folder,
                                                               .quit = [this] { ++quits; }});
    }

    // Starts the task and steps the game until it has a result, for at most 100 frames, about 1.7
    // s of game time. If none comes the test fails and gets a default value, so T must have one.
    template <class T>
    T Run(engine::Task<T> task) {
        std::optional<T> result;
        // The task and the result go in as parameters because the temporary lambda is gone before
        // the coroutine ends.
        runtime.GetScheduler().Start(owner,
                                     [](engine::Task<T> inner, std::optional<T>& out) -> engine::Task<> {
                                         out = co_await std::move(inner);
                                     }(std::move(task), result));
        for (int frame = 0; frame < 100 && !result; ++frame) runtime.Step(engine::Seconds(1.0f / 60));
        EXPECT_TRUE(result) << "the task did not finish";
        return result.value_or(T{});
    }

    std::size_t Downloads(const std::string& name) const {
        return static_cast<std::size_t>(std::ranges::count(web.gets, "/files/Android/" + name + ".ss"));
    }

    std::filesystem::path folder;
    // Has to stand above `web`, which is built from it.
    testing::FakeStorage storage;
    testing::FakeWeb web{storage};
    testing::FakeChecker checker;
    engine::testing::FakeTextureStore textures;
    engine::Runtime runtime;
    engine::Owner owner;
    int quits = 0;
};

TEST_F(RigLoaderTest, ADownloadedSkinIsStoredAndReusedUntilItsStampChanges) {
    Character employee("employee");
    {
        auto loader = NewLoader();
        ASSERT_TRUE(Run(loader->Load(employee)));
        ASSERT_TRUE(Run(loader->Load(employee)));
        EXPECT_EQ(Downloads("employee"), 1u) << "a second load in one process reuses the cache";
        ASSERT_EQ(employee.textures.size(), 2u);
        EXPECT_NE(employee.textures[0], 0u);
        // One texture for both loads: the cached skin is not uploaded again.
        EXPECT_EQ(employee.textures[0], employee.textures[1]);
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "employee.ss"));
    auto meta = SkinsMeta::Parse(*platform::ReadWholeFile(folder / "SkinsMeta"));
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->Find("employee")->Hash, 11);

    auto next = NewLoader();  // the next start reads the stored file
    ASSERT_TRUE(Run(next->Load(employee)));
    EXPECT_EQ(Downloads("employee"), 1u);

    // Package and meta move to 12 together while the folder still holds 11, so exactly one more
    // download is due.
    Publish("employee", Package(12), 12);
    auto updated = NewLoader();
    ASSERT_TRUE(Run(updated->Load(employee)));
    EXPECT_EQ(Downloads("employee"), 2u);
    EXPECT_EQ(employee.hashes.back(), 12);
}

TEST_F(RigLoaderTest, AStampThatDiffersFromThePackageDownloadsEveryStart) {
    // The package says 5 and the meta 6. Even a fresh download does not match, so the stored copy
    // is never accepted and each start fetches again: one download after the first, two after the
    // second.
    Publish("employee", Package(5), 6);
    Character employee("employee");
    for (int start = 1; start <= 2; ++start) {
        auto loader = NewLoader();
        ASSERT_TRUE(Run(loader->Load(employee)));
        EXPECT_EQ(Downloads("employee"), static_cast<std::size_t>(start));
    }
}

TEST_F(RigLoaderTest, DamagedLocalFilesAreFetchedAgain) {
    Character employee("employee");
    // The temporary loader lives to the end of the full expression, so it is still there while Run
    // finishes the task.
    ASSERT_TRUE(Run(NewLoader()->Load(employee)));
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    // The cases run in order on one folder, and each starts from the copy that the one before had
    // repaired.
    const std::vector<Case> cases{
        {"package cut short", [&] { std::filesystem::resize_file(folder / "employee.ss", 20); }},
        {"package removed", [&] { std::filesystem::remove(folder / "employee.ss"); }},
        {"meta not JSON", [&] { platform::WriteFileAtomically(folder / "SkinsMeta", "{\"Incl"); }},
    };
    std::size_t downloads = Downloads("employee");
    for (const auto& c : cases) {
        c.damage();
        auto loader = NewLoader();
        EXPECT_TRUE(Run(loader->Load(employee))) << c.name;
        // Exactly one more download per case: the count goes from 1 to 2, 3 and 4.
        EXPECT_EQ(Downloads("employee"), ++downloads) << c.name;
        EXPECT_TRUE(FilesCompressor::ReadPackage(AsSpan(*platform::ReadWholeFile(folder / "employee.ss"))))
            << c.name << ": the stored copy is whole again";
    }
    // A repaired file is no failure, so the player sees no notice.
    EXPECT_TRUE(checker.shown.empty());
}

TEST_F(RigLoaderTest, APackageThatDoesNotParseIsNeitherStoredNorUsed) {
    Character employee("employee");
    ASSERT_TRUE(Run(NewLoader()->Load(employee)));
    const auto good = platform::ReadWholeFile(folder / "employee.ss");
    // Begins with the two bytes that open a gzip stream, so a check of those alone would let it
    // through. The new stamp 99 makes the loader fetch it.
    storage.objects["Android/employee.ss"] = "\x1f\x8b garbage";
    storage.objects["Android/SkinsMeta"] = R"({"IncludedMeta":[{"Name":"employee","Hash":99}]})";

    auto loader = NewLoader();
    EXPECT_FALSE(Run(loader->Load(employee)));
    EXPECT_EQ(platform::ReadWholeFile(folder / "employee.ss"), good) << "the good copy stays";
    // The old stamp stays with the old file. Had 99 been recorded, the meta would no longer
    // describe the package on disk.
    EXPECT_EQ(SkinsMeta::Parse(*platform::ReadWholeFile(folder / "SkinsMeta"))->Find("employee")->Hash, 11);
    EXPECT_EQ(checker.shown, std::vector<std::string>{"FAILED_TO_LOAD_GAME"});
    checker.Confirm();
    // Confirming the notice is what quits the game.
    EXPECT_EQ(quits, 1);
}

TEST_F(RigLoaderTest, TheStampIsRecordedOnlyOnceThePackageFileIsWritten) {
    std::filesystem::create_directories(folder / "employee.ss" / "blocked");  // a folder where the file goes
    Character employee("employee");
    auto loader = NewLoader();
    EXPECT_TRUE(Run(loader->Load(employee))) << "a write error never fails the load";
    // The character gets the skin from the downloaded data, although nothing could be stored.
    EXPECT_EQ(employee.hashes, std::vector<std::int32_t>{11});
    const auto text = platform::ReadWholeFile(folder / "SkinsMeta");
    // Either there is no meta file or it lacks the entry; a stamp here would stand for a package
    // that is not on disk.
    EXPECT_TRUE(!text || !SkinsMeta::Parse(*text)->Find("employee"));
}

TEST_F(RigLoaderTest, AnUnreachableMetaFailsWithTheQuittingNotice) {
    storage.offline = true;
    auto loader = NewLoader();
    EXPECT_FALSE(Run(loader->Initialize()));
    EXPECT_EQ(checker.shown, std::vector<std::string>{"FAILED_TO_LOAD_GAME"});
    EXPECT_FALSE(loader->IsInitialized());
}

class RemoteResourcesTest : public RigLoaderTest {
protected:
    // The loader is ready by now: default member initialisers run before this body, and the base
    // fixture with the services was built before them. The module keeps working with the loader,
    // so the loader is declared above it.
    RemoteResourcesTest() { module.Inject(*loader, screen, checker); }
    std::unique_ptr<RigLoader> loader = NewLoader();
    testing::FakeLoadingScreen screen;
    RemoteResourcesLoader module;
};

TEST_F(RemoteResourcesTest, LoadsEveryCharacterAndCountsOnTheBar) {
    Character first("employee"), second("employee");
    module.SetLoadableRigs({&first, &second});
    EXPECT_TRUE(Run(module.InitializeSystem()));
    // 0.1 to start with plus 2 of 2 characters. The loading screen shows values above 1 as a full
    // bar.
    EXPECT_FLOAT_EQ(RemoteResourcesLoader::GetProgress(), 1.1f);
    EXPECT_NE(std::ranges::find(screen.labels, "CHECKING1/2"), screen.labels.end());
    EXPECT_EQ(screen.labels.back(), "OPENING_SALON");
}

TEST_F(RemoteResourcesTest, WithNoCharactersTheBarStaysAtItsStart) {
    EXPECT_TRUE(Run(module.InitializeSystem()));
    // Nothing to count, so the start value stays and no share is added.
    EXPECT_FLOAT_EQ(RemoteResourcesLoader::GetProgress(), 0.1f);
}

TEST_F(RemoteResourcesTest, AFailureWaitsBehindTheNoticeAndItsRetryLetsTheStartGoOn) {
    Character employee("employee"), guest("guest");  // no "guest" skin is published
    module.SetLoadableRigs({&employee, &guest});
    // Started by hand because Run expects a result within its frames, and this start is meant to
    // stay pending.
    std::optional<bool> result;
    runtime.GetScheduler().Start(owner,
                                 [](RemoteResourcesLoader& m, std::optional<bool>& out) -> engine::Task<> {
                                     out = co_await m.InitializeSystem();
                                 }(module, result));
    for (int i = 0; i < 10; ++i) runtime.Step(engine::Seconds(0.1f));
    EXPECT_FALSE(result) << "the module's start stays pending over the notice";
    // Employee is loaded and guest is not: 0.1 plus 1 of 2.
    EXPECT_FLOAT_EQ(RemoteResourcesLoader::GetProgress(), 0.1f + 0.5f);
    ASSERT_EQ(checker.shown, std::vector<std::string>{"FAILED_TO_LOAD_GAME"});

    checker.HideNotification();  // the loader's own notice goes; the module's takes the panel
    runtime.Step(engine::Seconds(0.1f));
    ASSERT_EQ(checker.shown.back(), "UPDATE_DATA_FAIL");

    // Leaves a meta that lists only guest, so the one with both names is written by hand below;
    // the retry looks up both characters.
    Publish("guest", Package(4), 4);
    storage.objects["Android/employee.ss"] = AsText(FilesCompressor::WritePackage(Package(11)));
    storage.objects["Android/SkinsMeta"] =
        R"({"IncludedMeta":[{"Name":"employee","Hash":11},{"Name":"guest","Hash":4}]})";
    checker.Confirm();
    for (int i = 0; i < 10 && !result; ++i) runtime.Step(engine::Seconds(0.1f));
    ASSERT_TRUE(result);
    EXPECT_TRUE(*result);
    EXPECT_TRUE(checker.IsHidden());
    // Had the retry kept the first count, three of two would have given 1.6.
    EXPECT_FLOAT_EQ(RemoteResourcesLoader::GetProgress(), 1.1f) << "the counts start over with the retry";
}

}  // namespace
}  // namespace veloria

namespace veloria {
namespace {

TEST(BakedSkinsTest, EveryPublishedPackageReadsAndMatchesItsStamp) {
    // Reads the skins that the build has put in place, so they must be baked before this test
    // runs.
    const auto folder = std::filesystem::path(VELORIA_BINARY_DIR) / "content/backend/storage/Android";
    auto metaText = platform::ReadWholeFile(folder / "SkinsMeta");
    ASSERT_TRUE(metaText);
    std::string error;
    auto meta = SkinsMeta::Parse(*metaText, &error);
    ASSERT_TRUE(meta) << error;
    ASSERT_FALSE(meta->IncludedMeta.empty());
    for (const auto& entry : meta->IncludedMeta) {
        auto bytes = platform::ReadWholeFile(folder / (entry.Name + ".ss"));
        ASSERT_TRUE(bytes) << entry.Name;
        auto package = FilesCompressor::ReadPackage(AsSpan(*bytes), &error);
        ASSERT_TRUE(package) << entry.Name << ": " << error;
        EXPECT_EQ(package->Hash, entry.Hash) << entry.Name << " would download on every start";
        // The three parts are optional fields, and the checks below dereference them.
        ASSERT_TRUE(package->TextureData && package->SkeletonData && package->SkeletonAtlas);
        EXPECT_TRUE(engine::DecodeImage(*package->TextureData, engine::Alpha::Straight)) << entry.Name;
        EXPECT_NE(package->SkeletonData->find("veloria-skeleton"), std::string::npos);
    }
}

}  // namespace
}  // namespace veloria

namespace veloria {
namespace {

TEST(BakedSkinsTest, TheLoaderFetchesAPublishedSkinFromTheBackend) {
    // Declared first so that it is removed last, after the services and the loader that work in
    // it.
    testing_support::TemporaryFolder data;
    engine::Runtime runtime;
    std::string problem;
    auto services = platform::Services::Create(
        runtime.GetDispatcher(), runtime.GetClock(),
        {data.Path(), std::filesystem::path(VELORIA_BINARY_DIR) / "content", ""}, problem);
    ASSERT_TRUE(services) << problem;
    testing::FakeChecker checker;
    engine::testing::FakeTextureStore textures;
    RigLoader loader({.storage = services->Storage(),
                      .web = services->Web(),
                      .checker = checker,
                      .textures = textures,
                      .dataFolder = data.Path()});
    Character guest("customer_female");
    engine::Owner owner;
    std::optional<bool> loaded;
    runtime.GetScheduler().Start(owner,
                                 [](RigLoader& l, Character& c, std::optional<bool>& out) -> engine::Task<> {
                                     out = co_await l.Load(c);
                                 }(loader, guest, loaded));
    // The transfer takes real time while Step only moves the game's own clock. The sleep gives it
    // at least four seconds over 2000 frames, and the loop stops as soon as there is a result.
    for (int frame = 0; frame < 2000 && !loaded; ++frame) {
        runtime.Step(engine::Seconds(1.0f / 60));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(*loaded) << (checker.shown.empty() ? "" : checker.shown.front());
    ASSERT_EQ(guest.textures.size(), 1u);
    EXPECT_NE(guest.textures[0], 0u);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "customer_female.ss"));
    // Lets background work come to rest, for up to five seconds, before the locals it may use are
    // destroyed.
    runtime.GetDispatcher().WaitIdle(std::chrono::seconds(5));
}

}  // namespace
}  // namespace veloria
