/*
 * Keeps the texts of the chosen language in front of those of the first listed one and turns terms
 * into finished strings. Construction reads the language list, then the fallback texts, then the
 * language saved in the preferences. Lookups go through Find; Format adds the placeholders, which
 * the caller's parameters answer before the registered sources do. The revision rises with each
 * change of language or parameters.
 */
#include "engine/locale/localization.hpp"

#include <algorithm>

#include "engine/core/assets.hpp"
#include "engine/core/data.hpp"
#include "engine/core/missing_assets.hpp"
#include "engine/core/strings.hpp"
#include "engine/scene/engine.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/preferences.hpp"

namespace od {
namespace {

constexpr const char* kLanguagePreference = "Language";

/// The game's own texts come through the assets' reader, which holds them in memory before play, so that switching the
/// language waits for no disk; the folder of a test, from the disk.
std::optional<std::string> AssetPathOf(const std::filesystem::path& file) {
    // A path outside the assets folder starts with ".." here, and one that cannot be made relative
    // is empty; both are left to the disk.
    const std::filesystem::path relative = file.lexically_relative(AssetsDir());
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return relative.generic_string();
}

Data LoadJson(const std::filesystem::path& file) {
    const auto asset = AssetPathOf(file);
    const std::string text = asset ? std::string(AssetFiles::Read(*asset).value_or("")) : ReadFile(file).value_or("");
    return Data::Parse(text, file.string());
}

/// Sorted.
std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (const auto asset = AssetPathOf(folder)) {
        for (const std::string& file : AssetFiles::List(*asset, ".json")) files.push_back(AssetsDir() / file);
        return files;
    }
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder, noFolder)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified, and LoadTerms keeps the first text it meets for a term, so
    // the order decides between duplicates.
    std::ranges::sort(files);
    return files;
}

/// Covers the Latin letters of the offered languages.
char32_t Capital(char32_t code) {
    constexpr char32_t kCaseDistance = U'a' - U'A';
    // From à to þ the capitals lie 32 below, as from a to z: é (0xE9) gives É (0xC9). The division
    // sign sits in that range without being a letter.
    if ((code >= U'a' && code <= U'z') || (code >= U'à' && code <= U'þ' && code != U'÷')) return code - kCaseDistance;
    if (code == U'ı') return U'I';
    return code == U'ğ' || code == U'ş' ? code - 1 : code;
}

// Inverts Capital by trying the two distances at which a small letter can lie, 32 and 1. Ğ (0x11E)
// fails at 0x13E and matches ğ at 0x11F; a code without a match, such as a digit, comes back
// unchanged.
char32_t SmallLetter(char32_t code) {
    if (code == U'İ') return U'i';
    for (const char32_t candidate : {code + U'a' - U'A', code + 1}) {
        if (Capital(candidate) == code) return candidate;
    }
    return code;
}

}  // namespace

Language Language::Read(const Data& data) {
    return {data["code"].As<std::string>(), data["name"].As<std::string>(),
            data.Or<std::string>("decimalSeparator", ".")};
}

Localization::Localization() : Localization(AssetsDir() / "text") {}

Localization::Localization(std::filesystem::path folder) : _folder(std::move(folder)) {
    const Data languages = LoadJson(_folder / "languages.json");
    _languages = languages.As<std::vector<Language>>();
    if (_languages.empty()) languages.Fail("lists no language");
    _fallbackTerms = LoadTerms(_languages.front());
    // A preference that is unset or names no listed language leads to the first one.
    Select(IndexOf(Use<Preferences>().GetString(kLanguagePreference)).value_or(0));
}

bool Localization::SetLanguage(std::string_view codeOrName) {
    const auto index = IndexOf(codeOrName);
    if (!index) return false;
    if (*index == _current) return true;
    // The texts are swapped before the event, so listeners already read the new language. The code
    // is what gets stored, even when a name was given.
    Select(*index);
    Use<Preferences>().SetString(kLanguagePreference, CurrentLanguage().code);
    LanguageChanged.Raise();
    return true;
}

std::optional<std::size_t> Localization::IndexOf(std::string_view codeOrName) const {
    for (std::size_t index = 0; index < _languages.size(); ++index) {
        if (_languages[index].code == codeOrName || _languages[index].name == codeOrName) return index;
    }
    return std::nullopt;
}

void Localization::Select(std::size_t index) {
    _current = index;
    // The first language is already in the fallback terms, so its own map stays empty and Find
    // falls through.
    _terms = index == 0 ? Terms() : LoadTerms(_languages[index]);
    ++_revision;
}

Localization::Terms Localization::LoadTerms(const Language& language) const {
    Terms terms;
    for (const auto& file : JsonFilesIn(_folder / language.code)) {
        RunLogged("Reading texts", [&] {
            for (const auto& [term, text] : LoadJson(file).Members()) terms.try_emplace(term, text.As<std::string>());
        });
    }
    return terms;
}

// The pointer leads into one of the maps, so it must not be kept across a Select, which replaces
// the current terms.
const std::string* Localization::Find(std::string_view term) const {
    for (const Terms* terms : {&_terms, &_fallbackTerms}) {
        if (const auto entry = terms->find(term); entry != terms->end()) return &entry->second;
    }
    return nullptr;
}

std::string Localization::Translate(std::string_view term) const {
    if (const std::string* text = Find(term)) return *text;
    if (!term.empty()) MissingAssets::Report("term", term);
    return std::string(term);
}

// The first question about a term loads each language from its files; later ones use the cache. A
// language that lacks the term adds nothing, since the fallback is not consulted here, and a term
// found nowhere is cached as an empty list.
bool Localization::IsTranslationOf(std::string_view term, std::string_view text) const {
    auto known = _everyTranslation.find(term);
    if (known == _everyTranslation.end()) {
        std::vector<std::string> texts;
        for (const Language& language : _languages) {
            const Terms terms = LoadTerms(language);
            if (const auto entry = terms.find(term); entry != terms.end()) texts.push_back(entry->second);
        }
        known = _everyTranslation.emplace(term, std::move(texts)).first;
    }
    return std::ranges::find(known->second, text) != known->second.end();
}

std::string Localization::Format(std::string_view term, const TermParameters& parameters) const {
    return ApplyParameters(Translate(term), parameters);
}

// Works from each closing brace back to the nearest opening one. With N = 3, "Level {N}!" yields
// "Level ", then "3", and the loop goes on with "!". Inserted values are not scanned again, so a
// placeholder inside one stays as it is.
std::string Localization::ApplyParameters(std::string_view text, const TermParameters& parameters) const {
    std::string result;
    for (std::size_t close = 0; (close = text.find('}')) != text.npos; text.remove_prefix(close + 1)) {
        const std::size_t open = text.rfind('{', close);
        const auto value =
            open == text.npos ? std::nullopt : ValueOf(text.substr(open + 1, close - open - 1), parameters);
        result += text.substr(0, value ? open : close + 1);
        if (value) result += HasTerm(*value) ? *Find(*value) : *value;
    }
    return result += text;
}

std::optional<std::string> Localization::ValueOf(std::string_view name, const TermParameters& parameters) const {
    for (const TermParameter& parameter : parameters) {
        if (parameter.name == name) return parameter.value;
    }
    for (const auto& [source, owner] : _sources) {
        // Once the owner has ended, the source is no longer touched, so a source must live at
        // least as long as its owner.
        if (!owner) continue;
        if (auto value = source->GetParameterValue(name)) return value;
    }
    return std::nullopt;
}

std::string Localization::ToUpper(std::string_view text) const {
    const bool dotsCapitalI = CurrentLanguage().code == "tr";
    std::u32string result;
    bool inMarkup = false;
    for (const char32_t code : DecodeUtf8(text)) {
        if (code == U'<' || code == U'{') inMarkup = true;
        // A space ends markup too, so a lone "<" does not shield the rest: "a < b" becomes "A <
        // B".
        if (code == U'>' || code == U'}' || code == U' ') inMarkup = false;
        if (inMarkup) {
            result += code;
        } else if (code == U'ß') {
            // One letter becomes two, so the result is built up rather than changed in place as in
            // ToLower.
            result += U"SS";
        } else {
            // Turkish pairs i with İ and ı with I; Capital covers only the second pair.
            result += code == U'i' && dotsCapitalI ? U'İ' : Capital(code);
        }
    }
    return EncodeUtf8(result);
}

std::string Localization::ToLower(std::string_view text) const {
    const bool hasDotlessI = CurrentLanguage().code == "tr";
    std::u32string result = DecodeUtf8(text);
    for (char32_t& code : result) code = code == U'I' && hasDotlessI ? U'ı' : SmallLetter(code);
    return EncodeUtf8(result);
}

void Localization::AddParameterSource(IGlobalParameterSource& source, Scope& owner) {
    _sources.push_back({&source, &owner});
    NotifyParametersChanged();
}

}  // namespace od
