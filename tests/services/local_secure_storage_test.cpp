/*
 * Gives LocalSecureStorage a file it must refuse, then checks that the file is moved aside with
 * one logged error and that the storage starts empty but still saves.
 */
#include "services/secure_storage/local_secure_storage.hpp"

#include <filesystem>
#include <string>

#include "support/engine_test.hpp"

namespace od::services {
namespace {

using LocalSecureStorageFile = test::EngineTest;

TEST_F(LocalSecureStorageFile, ThatCannotBeReadIsSetAsideWithALineAndNotWrittenOver) {
    const std::filesystem::path file = dataDir.Path() / "services" / "secure_storage.json";
    const std::filesystem::path aside = file.string() + ".unreadable";
    struct Case {
        std::string bytes;
        const char* why;
    };
    // The large one is valid, so that only its size can refuse it.
    for (const auto& [bytes, why] : {Case{R"({"id": )", "not valid JSON"},
                                     Case{"{}" + std::string(std::size_t{17} << 20, ' '), "larger than it can be"}}) {
        SCOPED_TRACE(why);
        dataDir.Write(file, bytes);
        LocalSecureStorage storage(file);
        EXPECT_EQ(log.TakeErrors("moved aside as secure_storage.json.unreadable"), 1);
        EXPECT_THAT(log.Text(), testing::HasSubstr(why));
        EXPECT_TRUE(storage.All().empty());

        storage.Set("id", "new");
        // A second storage on the same path reads what the first one put on disk, not its memory.
        EXPECT_EQ(LocalSecureStorage(file).All().at("id"), "new");
        // A plain comparison keeps a failure from printing some 17 MiB of text.
        EXPECT_TRUE(dataDir.Read(aside) == bytes);
        // Both cases share one data folder, so a file left here would still be there when the next
        // case runs.
        std::filesystem::remove(aside);
    }
}

}  // namespace
}  // namespace od::services
