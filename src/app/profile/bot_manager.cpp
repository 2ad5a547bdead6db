/*
 * Builds a bot's name from a word list that is read once, on the first request. Half of the names
 * are a single word cut to length, the others join pieces of two picks and sometimes gain digits.
 * Whichever way is taken, `MakeName` then pads short names and raises the first letter.
 */
#include "app/profile/bot_manager.hpp"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/scene/engine.hpp"

namespace od {
namespace {

constexpr int kShortestName = 3;
constexpr int kLongestName = 10;
constexpr int kLongestFragment = 5;
constexpr int kOneWordPercent = 50;
constexpr int kDigitsPercent = 20;

std::vector<std::string> LoadWords() {
    std::istringstream file(std::string(AssetFiles::Read("data/BotNameDatabase.txt").value_or("")));
    std::vector<std::string> words;
    for (std::string word; file >> word;) words.push_back(word);
    // A missing file and one without words both end in the fallback, which keeps the list from
    // being empty, as `MakeName` requires.
    if (!words.empty()) return words;
    Log::Error("File not found at : Assets/Resources/BotNameDatabase.asset");
    return {"player"};
}

char Digit(int lowest, Random& random) {
    return static_cast<char>('0' + random.Range(lowest, 10));
}

// "orange" cut to 3 gives "ora" or, when reversed first, "egn". A word that already fits is kept
// whole and never reversed.
std::string Fragment(std::string word, int length, Random& random) {
    if (std::ssize(word) <= length) return word;
    if (random.Range(0, 2) != 0) std::ranges::reverse(word);
    return word.substr(0, static_cast<std::size_t>(length));
}

void ReplaceWithLookAlikes(std::string& name) {
    // Letters and digits pair up by position, so both strings must stay equally long: "tigerstone"
    // becomes "7163r570n3".
    constexpr std::string_view kLetters = "odlizeasgtbj";
    constexpr std::string_view kDigits = "001123456789";
    const std::string lower = ToLower(name);
    for (std::size_t index = 0; index < name.size(); ++index) {
        if (const auto found = kLetters.find(lower[index]); found != kLetters.npos) name[index] = kDigits[found];
    }
}

std::string Blend(const std::string& first, const std::string& second, Random& random) {
    const int firstLength = random.Range(2, kLongestFragment + 1);
    const int secondLength = random.Range(1, kLongestFragment + 1);
    std::string name = Fragment(first, firstLength, random);
    name += Fragment(second, secondLength, random);
    if (random.Range(0, 100) >= kDigitsPercent) return name;

    // Two fragments of at most 5 characters never exceed the limit of 10, so this is not negative.
    // At 0 no digit can be appended, and letters are swapped instead; a 7-character name gains 1
    // to 3 digits.
    const int room = kLongestName - static_cast<int>(name.size());
    if (room == 0) {
        ReplaceWithLookAlikes(name);
    } else {
        for (int count = random.Range(1, room + 1); count > 0; --count) name += Digit(1, random);
    }
    return name;
}

}  // namespace

std::string BotManager::GetRandomBotName() {
    static const std::vector<std::string> words = LoadWords();
    return MakeName(words, Rng());
}

std::string BotManager::MakeName(std::span<const std::string> words, Random& random) {
    const bool isOneWord = random.Range(0, 100) < kOneWordPercent;
    const std::string& first = random.Pick(words);
    std::string name = isOneWord ? first.substr(0, kLongestName) : Blend(first, random.Pick(words), random);
    while (std::ssize(name) < kShortestName) name += Digit(0, random);
    return ToUpper(name.substr(0, 1)) + name.substr(1);
}

}  // namespace od
