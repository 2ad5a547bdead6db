/*
 * Turns enum masks into lists of names and puts English nouns into the plural. Plurals are tried
 * in order: whole irregular words, then endings, then a plain "s".
 */
#include "app/utilities/extensions.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/strings.hpp"

namespace od {
namespace {

struct PluralRule {
    std::string_view ending;
    std::size_t lettersDropped;
    std::string_view suffix;
};

constexpr std::pair<std::string_view, std::string_view> kIrregularPlurals[] = {
    {"man", "men"},   {"woman", "women"}, {"child", "children"}, {"tooth", "teeth"},
    {"foot", "feet"}, {"mouse", "mice"},  {"belief", "beliefs"}};

/// The first that fits holds.
constexpr PluralRule kPluralRules[] = {{"ay", 0, "s"},  {"ey", 0, "s"},  {"iy", 0, "s"},  {"oy", 0, "s"},
                                       {"uy", 0, "s"},  {"y", 1, "ies"}, {"us", 0, "es"}, {"ss", 0, "es"},
                                       {"s", 0, ""},    {"x", 0, "es"},  {"ch", 0, "es"}, {"sh", 0, "es"},
                                       {"f", 1, "ves"}, {"fe", 2, "ves"}};

}  // namespace

std::vector<std::string> NamesInMask(const EnumTable& table, int mask) {
    std::vector<EnumTable::Entry> entries(table.Entries().begin(), table.Entries().end());
    std::ranges::stable_sort(entries, {}, &EnumTable::Entry::value);
    std::vector<std::string> names;
    for (const auto& entry : entries) {
        // With A = 1, B = 2 and C = 4, mask 5 gives A and C. An entry of value 0 shares no bit and
        // is never listed.
        if ((entry.value & mask) > 0) names.emplace_back(entry.name);
    }
    return names;
}

std::string EngPluralize(std::string_view noun, int number) {
    if (number == 1) return std::string(noun);
    const std::string lower = ToLower(noun);
    for (const auto& [singular, plural] : kIrregularPlurals) {
        if (lower == singular) return std::string(plural);
    }
    for (const PluralRule& rule : kPluralRules) {
        if (!lower.ends_with(rule.ending)) continue;
        // Cut from the noun as given, not from the lowercase copy, so "City" becomes "Cities".
        const std::string_view stem = noun.substr(0, noun.size() - rule.lettersDropped);
        // A noun that is nothing but "f" or "fe" would become a bare "ves", so it falls through to
        // the plain "s".
        if (!stem.empty() || rule.suffix != "ves") return std::string(stem).append(rule.suffix);
    }
    return std::string(noun) + 's';
}

}  // namespace od
