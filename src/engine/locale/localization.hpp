#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/locale/term_parameters.hpp"
#include "engine/scene/scope.hpp"

namespace od {

class Data;

/// An entry of `assets/text/languages.json`.
struct Language {
    /// Also the name of its folder: "en".
    std::string code;
    /// As its speakers write it.
    std::string name;
    std::string decimalSeparator = ".";

    static Language Read(const Data& data);
};

/// Answers the placeholders that any translation may contain.
class IGlobalParameterSource {
public:
    virtual ~IGlobalParameterSource() = default;
    /// Empty for a name that is not its own.
    virtual std::optional<std::string> GetParameterValue(std::string_view name) = 0;
};

/// The game's texts by term; reach it with `Use<Localization>()`. Each file `assets/text/<code>/<area>.json` is an
/// object of terms and their texts: `{"Menu/Play": "Level {CURRENT_LEVEL}"}`. What a language lacks comes from the
/// first one, English. Texts stay in logical order; `Text` lays right-to-left scripts out.
class Localization {
public:
    Localization();
    explicit Localization(std::filesystem::path folder);

    const std::vector<Language>& Languages() const { return _languages; }
    const Language& CurrentLanguage() const { return _languages[_current]; }
    /// By code or by name; remembered for the next start. False for one that is not offered.
    bool SetLanguage(std::string_view codeOrName);

    bool HasTerm(std::string_view term) const { return Find(term) != nullptr; }
    /// With its placeholders as they stand. An unknown term is listed as missing and reads as itself.
    std::string Translate(std::string_view term) const;
    /// Whether `text` is what some language makes of the term, as a default that the player kept would be. Reads every
    /// language's texts the first time a term is asked about.
    bool IsTranslationOf(std::string_view term, std::string_view text) const;
    /// With its placeholders filled.
    std::string Format(std::string_view term, const TermParameters& parameters = {}) const;
    /// Fills each `{NAME}` from `parameters`, else from the global sources; one that nobody answers stays.
    std::string ApplyParameters(std::string_view text, const TermParameters& parameters = {}) const;
    /// Capitals by the current language's rules. Tags and placeholders are left alone.
    std::string ToUpper(std::string_view text) const;
    /// Small letters by the same rules, for plain text.
    std::string ToLower(std::string_view text) const;

    /// The source is asked for as long as `owner` lives.
    void AddParameterSource(IGlobalParameterSource& source, Scope& owner);
    /// Makes every text on screen ask for its placeholders again.
    void NotifyParametersChanged() { ++_revision; }
    /// Changes whenever a translated text may have.
    int Revision() const { return _revision; }

    Event<> LanguageChanged;

private:
    using Terms = std::map<std::string, std::string, std::less<>>;
    struct ParameterSource {
        IGlobalParameterSource* source;
        Handle<Scope> owner;
    };

    std::optional<std::size_t> IndexOf(std::string_view codeOrName) const;
    void Select(std::size_t index);
    Terms LoadTerms(const Language& language) const;
    const std::string* Find(std::string_view term) const;
    std::optional<std::string> ValueOf(std::string_view name, const TermParameters& parameters) const;

    std::filesystem::path _folder;
    std::vector<Language> _languages;
    std::size_t _current = 0;
    Terms _terms;
    Terms _fallbackTerms;
    /// Each term asked about by `IsTranslationOf`, with its texts in every language.
    mutable std::map<std::string, std::vector<std::string>, std::less<>> _everyTranslation;
    std::vector<ParameterSource> _sources;
    int _revision = 1;
};

}  // namespace od
