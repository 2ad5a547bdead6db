/*
 * Checks the translations twice. As plain files, each listed language must have the English terms
 * with the same placeholders and tags; in the running game, the texts must fit their labels and no
 * asset may be missing. In the game, CheckLabels measures what a label shows now and then the
 * texts that OtherTextsOf finds for the same place, so states the test never reaches are covered
 * too. Missing assets gather over the whole run and are judged at its very end.
 */
#include <map>
#include <set>

#include "engine/core/assets.hpp"
#include "engine/core/missing_assets.hpp"
#include "engine/core/strings.hpp"
#include "engine/locale/localization.hpp"
#include "engine/storage/files.hpp"
#include "engine/text/text.hpp"
#include "sdk/managers/screens/privacy_policy_panel.hpp"
#include "sdk/managers/screens/screen_templates.hpp"
#include "support/game_test.hpp"
#include "ui/framework/screens/ui_frame_helper.hpp"

namespace od {
namespace {

using testing::IsEmpty;
using Terms = std::map<std::string, std::string>;

Data LoadJson(const std::filesystem::path& file) {
    return Data::Parse(ReadFile(file).value_or(""), file.string());
}

// Also called while googletest registers the parameterised tests, before any fixture exists, so it
// cannot rely on anything that a launched game sets up.
std::vector<std::string> LanguageCodes() {
    std::vector<std::string> codes;
    for (const Language& language : LoadJson(AssetsDir() / "text/languages.json").As<std::vector<Language>>())
        codes.push_back(language.code);
    return codes;
}

/// From the files, because the game would fill the gaps with English.
Terms TermsOf(const std::string& code) {
    Terms terms;
    // The files of a language share one set of terms, so a term found in two of them is a failure
    // even when both texts agree; the first one read is kept.
    for (const auto& file : std::filesystem::directory_iterator(AssetsDir() / "text" / code)) {
        for (const auto& [term, text] : LoadJson(file.path()).Members())
            EXPECT_TRUE(terms.emplace(term, text.As<std::string>()).second) << code << " repeats " << term;
    }
    return terms;
}

/// The placeholders and tags of a text, in any order.
std::multiset<std::string> MarkupOf(const std::string& text) {
    std::multiset<std::string> markup;
    // Each piece runs from the opening sign up to, but without, the closing one: "{N} <b>now</b>"
    // gives "{N", "<b" and "</b". If no closing sign follows, subtracting from npos leaves a huge
    // length and substr takes the rest of the text.
    for (std::size_t open = 0; (open = text.find_first_of("{<", open)) != text.npos; ++open)
        markup.insert(text.substr(open, text.find_first_of("}>", open) - open));
    return markup;
}

TEST(Translations, HaveExactlyTheEnglishTermsWithTheirPlaceholders) {
    const Terms english = TermsOf("en");
    for (const std::string& code : LanguageCodes()) {
        Terms terms = TermsOf(code);
        for (const auto& [term, text] : english) {
            // extract removes the term even if its text is empty, so an empty translation is
            // reported once as lacking and not again as a surplus term.
            if (const auto translation = terms.extract(term); translation && !translation.mapped().empty()) {
                EXPECT_EQ(MarkupOf(translation.mapped()), MarkupOf(text)) << code << " " << term;
            } else {
                ADD_FAILURE() << code << " lacks " << term;
            }
        }
        EXPECT_THAT(terms, IsEmpty()) << code << " has terms that English lacks";
    }
}

/// Terms that take turns in one label, which shows just one of them during the test. "Name*" stands for every term
/// that continues so within its group.
const std::vector<std::vector<std::string_view>> kTakingTurns = {
    {"Boosters/HammerDescription", "Boosters/RainbowDescription"},
    {"Boosters/HammerTitle", "Boosters/RainbowTitle"},
    {"Chest/Small", "Chest/Medium", "Chest/Large", "Chest/Level", "Chest/Star", "Chest/Gift"},
    {"PiggyBank/Reach*", "PiggyBank/Full"},
    {"Profile/DefaultMessage", "Profile/Name*"},
    {"ProgressiveEvent/Climb", "ProgressiveEvent/Completed"},
    {"ProgressiveEvent/LemonadeStand", "ProgressiveEvent/CherryPicking", "ProgressiveEvent/ApplePieBake",
     "ProgressiveEvent/StrawberryJam", "ProgressiveEvent/OrangeSqueeze", "ProgressiveEvent/BlueberryBasket",
     "ProgressiveEvent/PearParade", "ProgressiveEvent/PomegranateParty", "ProgressiveEvent/HarvestFestival"},
    {"SaveNotice/NotKeptMessage", "SaveNotice/SetAsideMessage"},
    {"SaveNotice/NotKeptTitle", "SaveNotice/SetAsideTitle"},
    {"SkinShop/Sets/*"},
    {"Store/AmazingBundle", "Store/NoAdsBundle", "Store/ProgressBundle", "Store/RoyalBundle"},
    {"Store/AmazingBundleDescription", "Store/NoAdsBundleDescription", "Store/ProgressBundleDescription",
     "Store/RoyalBundleDescription"},
    {"Tournament/FirstWatermelon", "Tournament/NewRace"},
    {"Tournament/Rules", "Tournament/RulesForThisFruit"},
    {"Tournament/Won", "Tournament/Lost"},
    {"Unlock/Reached", "Unlock/Stage"},
    {"Wheel/FreeHint", "Wheel/BonusHint"},
};

// Only a star at the end is special, and it may stand for nothing: "PiggyBank/Reach*" matches
// "PiggyBank/Reach" as well as anything longer that starts so.
bool Matches(std::string_view pattern, std::string_view term) {
    return pattern.ends_with('*') ? term.starts_with(pattern.substr(0, pattern.size() - 1)) : term == pattern;
}

class EveryScreen : public test::GameTest, public testing::WithParamInterface<std::string> {
protected:
    /// Hidden labels too: they are the other states of a HUD, a button or a popup.
    void CheckLabels(const Node& node, const std::string& place) {
        for (const Text* label : node.GetAllInChildren<Text>()) {
            if (label->Term().empty() && !label->GetNode().IsActive()) continue;
            if (!label->Fits()) ReportOverflow(*label, place, label->GetText());
            for (const std::string& text : OtherTextsOf(label->Term())) {
                TextBlock block(label->Style());
                block.SetText(text);
                if (!block.Fits(label->GetNode().LocalRect())) ReportOverflow(*label, place, text);
            }
        }
    }

    void CheckScreen(ScreenId id) {
        UIFrame& frame = UIFrameHelper::Instance()->GetUIFrame();
        Do("show", R"({"screen": ")" + EnumName(id) + R"("})");
        RunSeconds(0.5);
        CheckLabels(frame.FindScreen(id)->GetNode(), EnumName(id));
        frame.CloseScreen(id, false);
    }

    // Read anew for each language, as googletest builds a new fixture for each test; _reported
    // starts empty for the same reason.
    const Terms terms = TermsOf(GetParam());

private:
    void ReportOverflow(const Text& label, const std::string& place, const std::string& text) {
        // Keyed by the text alone: a text that is too long for several labels fails once, under
        // the first label that reveals it.
        if (_reported.insert(text).second)
            ADD_FAILURE() << place << ": " << label.GetNode().Name() << " has no room for \"" << text << '"';
    }

    /// What else a label that shows `shown` may have to hold.
    std::vector<std::string> OtherTextsOf(const std::string& shown) const {
        std::vector<std::string_view> patterns{shown};
        for (const auto& group : kTakingTurns) {
            // The whole group replaces the single pattern. Were a term in two groups, the later
            // one would win, so a term belongs in one group.
            if (std::ranges::any_of(group, [&](auto pattern) { return Matches(pattern, shown); })) patterns = group;
        }
        std::vector<std::string> texts;
        for (const auto& [term, text] : terms) {
            if (std::ranges::none_of(patterns, [&](auto pattern) { return Matches(pattern, term); })) continue;
            // A text with a fruit is tried with each matching fruit name of the language. That
            // includes the shown term itself, because what the label shows now covers at most one
            // name.
            if (text.find("{FRUIT}") != text.npos) {
                const auto names = term.starts_with("ProgressiveEvent/") ? "ProgressiveEvent/Fruit/*" : "Fruits/*";
                for (const auto& [nameTerm, name] : terms) {
                    if (Matches(names, nameTerm)) texts.push_back(ReplaceAll(text, "{FRUIT}", name));
                }
            } else if (term != shown) {
                texts.push_back(text);
            }
        }
        return texts;
    }

    std::set<std::string> _reported;
};

TEST_P(EveryScreen, HasAllItsTermsGlyphsAndSpritesAndRoomForItsTexts) {
    Launch({.remote = test::ExampleConfig("all-features"), .settings = R"({"ShowDummyAds": true})"},
           [] { Use<Localization>().SetLanguage(GetParam()); });
    RunSeconds(1);
    CheckLabels(Root(), "Loading");
    RunSeconds(5);
    sdk::AddScreen<sdk::PrivacyPolicyPanel>("PrivacyPolicyPanel");

    UIFrame& frame = UIFrameHelper::Instance()->GetUIFrame();
    for (const ScreenId id : EnumValues<ScreenId>()) {
        if (frame.IsScreenRegistered(id)) CheckScreen(id);
    }
    CheckLabels(Root(), "Scene");

    // Notifications, combo praise and the like are on no screen, but need their glyphs as well.
    TextBlock block({});
    for (const auto& [term, text] : terms) {
        block.SetText(text);
        // The size itself is not needed; laying out the text is what brings its missing glyphs to
        // light for the check below.
        block.NaturalSize();
    }
    EXPECT_THAT(MissingAssets::All(), IsEmpty());
}

// googletest accepts only letters, digits and underscores in a test name, so a language code has
// to keep to those and be unique.
INSTANTIATE_TEST_SUITE_P(InEachLanguage, EveryScreen, testing::ValuesIn(LanguageCodes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace od
