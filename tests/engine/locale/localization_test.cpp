#include "engine/locale/localization.hpp"

#include "engine/core/assets.hpp"
#include "engine/core/data.hpp"
#include "engine/storage/files.hpp"
#include "support/engine_test.hpp"

namespace od::test {
namespace {

class LocalizationTest : public EngineTest {
protected:
    void SetUp() override {
        ReplaceFile(folder / "languages.json",
                    R"([{"code": "en", "name": "English"}, {"code": "tr", "name": "Türkçe"}])");
        ReplaceFile(folder / "en/a.json", R"({"Apple": "Apple", "Pear": "Pear"})");
        ReplaceFile(folder / "tr/a.json", R"({"Apple": "Elma"})");
    }

    std::filesystem::path folder = dataDir.Path() / "text";
};

TEST_F(LocalizationTest, RemembersTheLanguageAndFallsBackToEnglishThenToTheTerm) {
    ReplaceFile(folder / "tr/0-broken.json", "{");
    EXPECT_FALSE(Localization(folder).SetLanguage("../en"));
    EXPECT_TRUE(Localization(folder).SetLanguage("Türkçe"));

    const Localization restarted(folder);
    EXPECT_EQ(restarted.Translate("Apple"), "Elma");
    EXPECT_EQ(restarted.Translate("Pear"), "Pear");
    EXPECT_EQ(restarted.Translate("Common/Kiwi"), "Common/Kiwi");
    EXPECT_EQ(log.TakeErrors("Common/Kiwi"), 1);
    EXPECT_EQ(log.TakeErrors("0-broken.json"), 2);
}

TEST_F(LocalizationTest, FillsPlaceholdersOnceFromLocalThenGlobalValues) {
    struct Source : IGlobalParameterSource {
        std::optional<std::string> GetParameterValue(std::string_view name) override {
            return name == "A" || name == "B" ? std::optional("global") : std::nullopt;
        }
    } source;
    Localization localization(folder);
    localization.SetLanguage("tr");
    localization.AddParameterSource(source, scope);

    EXPECT_EQ(localization.ApplyParameters("} {{A}} {B} {0} {F} {", {{"A", "{B}"}, {"F", "Apple"}}),
              "} {{B}} global {0} Elma {");
    scope.Clear();
    EXPECT_EQ(localization.ApplyParameters("{B}"), "{B}");
}

TEST_F(LocalizationTest, CapitalsFollowTheLanguageAndSpareTags) {
    Localization localization(folder);
    EXPECT_EQ(localization.ToUpper("<color=red>groß</color> piña"), "<color=red>GROSS</color> PIÑA");
    localization.SetLanguage("tr");
    EXPECT_EQ(localization.ToUpper("iyi ışık yağ"), "İYİ IŞIK YAĞ");
}

TEST_F(LocalizationTest, NoShippedTermIsDefinedTwice) {
    std::map<std::filesystem::path, std::set<std::string>> termsByLanguage;
    for (const auto& file : std::filesystem::recursive_directory_iterator(AssetsDir() / "text")) {
        if (!file.is_regular_file() || file.path().filename() == "languages.json") continue;
        for (const auto& [term, text] : Data::Parse(*ReadFile(file), file.path()).Members()) {
            EXPECT_TRUE(text.IsText() && termsByLanguage[file.path().parent_path()].insert(term).second)
                << file << term;
        }
    }
}

}  // namespace
}  // namespace od::test
