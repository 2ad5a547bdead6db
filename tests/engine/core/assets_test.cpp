#include "engine/core/assets.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/files.hpp"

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

}  // namespace
}  // namespace od
