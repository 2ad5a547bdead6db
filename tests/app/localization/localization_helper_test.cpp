/*
 * Checks how durations, prices, placeholders and unlock rules are turned into text for the current
 * language. The fixture writes a small set of language files, installs a Localization that reads
 * them and then initialises the helper. The tests switch the language between calls, so the
 * suffixes and the decimal separator must follow it at once.
 */
#include "app/localization/localization_helper.hpp"

#include "app/localization/global_localization_parameters.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/unlocks/unlockable.hpp"
#include "engine/storage/files.hpp"
#include "engine/text/text.hpp"
#include "support/engine_test.hpp"

namespace od::test {
namespace {

using namespace std::chrono_literals;

class LocalizationHelperTest : public EngineTest {
protected:
    void SetUp() override {
        const auto folder = dataDir.Path() / "text";
        ReplaceFile(folder / "languages.json",
                    R"([{"code": "en", "name": "English"}, {"code": "de", "name": "Deutsch", "decimalSeparator": ","},
                {"code": "ar", "name": "العربية"}])");
        ReplaceFile(folder / "en/a.json", R"({"Common/DateShorts": "d,h,m,s", "Common/OR": "or", "Common/AND": "and",
            "Common/Level": "Level", "Common/Star": "Star", "Play": "Play {CURRENT_LEVEL}"})");
        // Only the first suffix is given, so hours and minutes fall back to their letters, as in
        // "1T 1h 1m".
        ReplaceFile(folder / "de/a.json", R"({"Common/DateShorts": "T,"})");
        // Each suffix but the first brings the space that parts it from the next number.
        ReplaceFile(folder / "ar/a.json", R"({"Common/DateShorts": "\u00a0ي,\u00a0س\u00a0,\u00a0د\u00a0,\u00a0ث"})");
        engine.Install<Localization>(folder);
        LocalizationHelper::Initialize();
    }
};

TEST_F(LocalizationHelperTest, Durations) {
    // The middle value limits how many units are shown. Units that are zero are skipped without
    // using up a place, so 24h + 5min with two parts gives "1d 5m". Spaces come in once there are
    // days. Less than a second, or a negative span, gives an empty text. In the last case
    // 2,147,483,647 minutes are about 1,491,308 days, hence "1.49Md".
    const std::tuple<TimeSpan, int, const char*> cases[] = {{76h, 1, "3d"},
                                                            {45min + 30s, 1, "45m"},
                                                            {45min + 30s, 2, "45m30s"},
                                                            {24h + 5min, 2, "1d 5m"},
                                                            {26h + 5min, 3, "1d 2h 5m"},
                                                            {2h + 5min + 7s, 3, "2h5m7s"},
                                                            {24h + 7s, 2, "1d 7s"},
                                                            {900ms, 2, ""},
                                                            {-25h, 2, ""},
                                                            // From a thousand days on, shortened as amounts are.
                                                            {999 * 24h + 23h, 2, "999d 23h"},
                                                            {1000 * 24h + 5h, 2, "1Kd"},
                                                            {std::chrono::minutes(2'147'483'647), 2, "1.49Md"}};
    for (const auto& [duration, parts, text] : cases)
        EXPECT_EQ(LocalizationHelper::GetTimeAsString(duration, parts), text);

    Use<Localization>().SetLanguage("de");
    // A plain number counts minutes: 1501 of them are one day, one hour and one minute.
    EXPECT_EQ(LocalizationHelper::GetTimeAsString(25 * 60 + 1, 3), "1T 1h 1m");

    // A plain space between the parts, where a narrow box may break the line, and none after the last.
    Use<Localization>().SetLanguage("ar");
    EXPECT_EQ(LocalizationHelper::GetTimeAsString(998 * 24h + 23h, 2), "998\u00a0ي 23\u00a0س");
    // The hour suffix ends in a no-break space, which gives way to the plain one between the parts
    // and is dropped at the end of the text.
    EXPECT_EQ(LocalizationHelper::GetTimeAsString(23h + 59min, 2), "23\u00a0س 59\u00a0د");
    EXPECT_EQ(LocalizationHelper::GetTimeAsString(59min, 2), "59\u00a0د");

    // Counted from the hours, spaced once there are any, as days are.
    Use<Localization>().SetLanguage("en");
    // With hours as the largest unit, 25 hours stay "25h" and do not become a day and an hour.
    const std::tuple<TimeSpan, const char*> inHours[] = {
        {25h + 30min, "25h 30m"}, {3h, "3h"}, {45min + 30s, "45m30s"}, {999h, "999h"}};
    for (const auto& [duration, text] : inHours)
        EXPECT_EQ(LocalizationHelper::GetTimeAsString(duration, 2, TimeUnit::Hour), text);
}

TEST_F(LocalizationHelperTest, DurationsUseTheLettersWhereNoLanguageHasSuffixes) {
    const auto folder = dataDir.Path() / "bare";
    ReplaceFile(folder / "languages.json", R"([{"code": "en", "name": "English"}])");
    ReplaceFile(folder / "en/a.json", R"({"Play": "Play"})");
    engine.Install<Localization>(folder);
    // Called again because the suffixes now have to come from the new set of languages, which has
    // no Common/DateShorts term.
    LocalizationHelper::Initialize();
    EXPECT_EQ(LocalizationHelper::GetTimeAsString(25h + 1min + 1s, 4), "1d 1h 1m 1s");
    // The missing term is logged once, and the letters d, h, m and s stand in for it.
    EXPECT_EQ(log.TakeErrors("Missing term: Common/DateShorts"), 1);
}

TEST_F(LocalizationHelperTest, Prices) {
    // The float nearest to 1.005 lies slightly below it, so plain rounding to two places would
    // give 1.00, but 1.01 is expected. Zeros at the end are dropped, and the currency decides
    // whether its sign or code stands before or after the number.
    const std::tuple<float, const char*, const char*> cases[] = {
        {4.5f, "USD", "$4.5"}, {129.99f, "TRY", "129.99TRY"}, {3, "EUR", "EUR3"},
        {100, "USD", "$100"},  {1.005f, "USD", "$1.01"},      {0, "USD", "$0"}};
    for (const auto& [price, code, text] : cases) EXPECT_EQ(LocalizationHelper::DecidePrice(price, code), text);

    Use<Localization>().SetLanguage("de");
    // The language changes only the decimal separator, not the place of the currency.
    EXPECT_EQ(LocalizationHelper::DecidePrice(4.5f, "EUR"), "EUR4,5");
}

TEST_F(LocalizationHelperTest, GlobalPlaceholdersFollowTheGameAndSurviveAFailingAnswer) {
    auto& parameters = root.Add<GlobalLocalizationParameters>();
    const Text& label = root.Add<Text>().SetTerm("Play");
    EXPECT_EQ(label.GetText(), "Play 1");
    // The label was given its term once and has to refresh itself when the level changes.
    GlobalSaveData::Level.SetAmount(7);
    EXPECT_EQ(label.GetText(), "Play 7");

    // An answer that throws is logged and leaves its placeholder standing, just as an unknown name
    // does, while the others in the same text are still filled in.
    parameters.Define("EVENT", []() -> std::string { throw std::runtime_error("none is running"); });
    std::string text = "{AD_BREAK_GOLD} {EVENT} {OTHER}";
    LocalizationHelper::ApplyLocalizationParams(text);
    EXPECT_EQ(text, "5 {EVENT} {OTHER}");
    EXPECT_EQ(log.TakeErrors("GetParameterValue"), 1);
}

TEST_F(LocalizationHelperTest, AnUnlockRuleReadsAsWords) {
    const auto rule = UnlockConditionsToBeOrd::FromJson(
        R"({"or":[{"and":[{"type":"0","count":20},{"type":"1","count":5}]},{"and":[{"type":"1","count":40}]}]})");
    // The conditions within a group are joined by "and", the groups by "or". Type 0 reads as Level
    // and type 1 as Star.
    EXPECT_EQ(GlobalLocalizationParameters::Describe(*rule), "20 Level and 5 Star or 40 Star");
}

}  // namespace
}  // namespace od::test
