#include "engine/core/assets.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/files.hpp"
#include "support/temp_dir.hpp"

namespace od {
namespace {

using testing::IsEmpty;

std::size_t DiskReads() {
    return AssetFiles::DiskReadsOfThisThread().size();
}

TEST(AssetFilesTest, OncePrefetchedAnswersEveryQuestionFromMemory) {
    AssetFiles::StartPrefetch();
    ASSERT_TRUE(AssetFiles::AwaitPrefetch(std::chrono::seconds(20)));
    const std::size_t before = DiskReads();

    EXPECT_EQ(AssetFiles::Read("sounds/pop.wav"), ReadFile(AssetsDir() / "sounds/pop.wav"));
    EXPECT_EQ(AssetFiles::Read("no/such.file"), std::nullopt);
    EXPECT_TRUE(AssetFiles::Exists("art/theme/sparkle.svg"));
    EXPECT_FALSE(AssetFiles::Exists("art/theme"));
    const auto effects = AssetFiles::List("data/particles", ".json");
    EXPECT_THAT(effects, testing::Contains("data/particles/confetti.json"));
    EXPECT_TRUE(std::ranges::is_sorted(effects));
    const std::string apple = "art/pieces/fruit/04_apple.svg";
    EXPECT_THAT(AssetFiles::List("art/pieces", ".svg"), testing::Not(testing::Contains(apple)));
    EXPECT_THAT(AssetFiles::List("art/pieces/", ".svg", /*inSubfolders=*/true), testing::Contains(apple));
    EXPECT_EQ(DiskReads(), before);
}

TEST(AssetFilesTest, BeforeThePrefetchReadsTheDiskOnceAndNeverOutsideTheFolder) {
    const std::size_t before = DiskReads();
    const auto first = AssetFiles::Read("data/audio.json");
    ASSERT_TRUE(first);
    EXPECT_EQ(AssetFiles::Read("data/audio.json")->data(), first->data());
    EXPECT_EQ(DiskReads(), before + 1);

    for (const std::string_view path : {"../assets/data/audio.json", "data/../data/audio.json", "", "/etc/hostname"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(AssetFiles::Read(path), std::nullopt);
        EXPECT_FALSE(AssetFiles::Exists(path));
    }
    EXPECT_THAT(AssetFiles::List("..", ".json"), IsEmpty());
    EXPECT_EQ(DiskReads(), before + 1);
}

TEST(AssetFolderTest, LinkedSubfoldersAreWalkedAndNoLoopIsWalkedRound) {
    namespace fs = std::filesystem;
    const test::TempDir folder;
    const fs::path assets = folder.Path() / "assets";
    folder.Write("assets/own/a.json", "a");
    folder.Write("elsewhere/art/b.svg", "b");
    folder.Write("elsewhere/art/deep/c.svg", "c");
    fs::create_directory_symlink(folder.Path() / "elsewhere/art", assets / "art");
    fs::create_directory_symlink(folder.Path() / "elsewhere/art", assets / "own/art");  // a second road to it
    fs::create_symlink(folder.Path() / "elsewhere/art/b.svg", assets / "own/linked.svg");
    fs::create_directory_symlink(assets, assets / "own/round");
    fs::create_directory_symlink("..", folder.Path() / "elsewhere/art/deep/up");
    fs::create_symlink(folder.Path() / "nowhere", assets / "dangling.json");

    auto files = FilesUnder(assets);
    ASSERT_TRUE(files);
    std::ranges::sort(*files);
    EXPECT_EQ(*files, (std::vector<std::string>{"art/b.svg", "art/deep/c.svg", "own/a.json", "own/art/b.svg",
                                                "own/art/deep/c.svg", "own/linked.svg"}));

    AssetFolder installed(assets);
    installed.StartPrefetch();
    ASSERT_TRUE(installed.AwaitPrefetch(std::chrono::seconds(20)));
    EXPECT_EQ(installed.Read("art/deep/c.svg"), "c");
    EXPECT_EQ(installed.List("art", ".svg", /*inSubfolders=*/true),
              (std::vector<std::string>{"art/b.svg", "art/deep/c.svg"}));
    folder.Write("assets/own/late.json", "late");
    EXPECT_EQ(installed.Read("own/late.json"), std::nullopt) << "a whole walk is the last word";
}

TEST(AssetFolderTest, AWalkThatBrokeOffIsNotTakenAsWhole) {
    namespace fs = std::filesystem;
    const test::TempDir folder;
    const fs::path assets = folder.Path() / "assets";
    folder.Write("assets/data/a.json", "a");
    fs::create_symlink(assets / "data/knot", assets / "data/knot");  // cannot be looked at, even by root
    EXPECT_EQ(FilesUnder(assets), std::nullopt);

    AssetFolder installed(assets);
    installed.StartPrefetch();
    ASSERT_TRUE(installed.AwaitPrefetch(std::chrono::seconds(20)));
    folder.Write("assets/data/late.json", "late");
    EXPECT_EQ(installed.Read("data/late.json"), "late");
    EXPECT_TRUE(installed.Exists("data/late.json"));
    EXPECT_EQ(installed.List("data", ".json", /*inSubfolders=*/false),
              (std::vector<std::string>{"data/a.json", "data/late.json"}));
}

}  // namespace
}  // namespace od
