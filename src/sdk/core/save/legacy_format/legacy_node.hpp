#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace od::legacy {

/// A parsed value of the JSON dialect in which earlier versions stored their saves. Beyond JSON it allows bare words, a
/// comma before a closing bracket and a backslash before any character, and it drops raw line breaks everywhere.
struct Node {
    /// A bare word that is no keyword, a number included, is a text.
    enum class Kind { Null, Boolean, Text, Array, Object };

    /// Throws `DataError` unless `text` is one complete object of sane depth.
    static Node ParseObject(std::string_view text);

    /// The last member of that key; null when there is none.
    const Node* Find(std::string_view memberKey) const;

    Kind kind = Kind::Null;
    /// Exactly as written, so that no digit of a long number is lost.
    std::string text;
    /// Its key, for a member of an object.
    std::string key;
    std::vector<Node> children;
};

}  // namespace od::legacy
