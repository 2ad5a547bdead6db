#pragma once

#include <span>
#include <string>

namespace od {

class Random;

/// Makes names that look like players' own, from the words in assets/data/BotNameDatabase.txt.
class BotManager {
public:
    /// Three to ten characters.
    static std::string GetRandomBotName();
    /// `words` must not be empty, and holds ASCII only.
    static std::string MakeName(std::span<const std::string> words, Random& random);
};

}  // namespace od
