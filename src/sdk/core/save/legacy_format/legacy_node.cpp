/*
 * Parses a JSON-like text into a tree of nodes and looks up members in it. One cursor moves over
 * the text: Value looks at the next letter that is not blank and hands over to Container, Quoted
 * or Word, and Container calls Value again for each child. Keys and values may be unquoted, and
 * numbers stay text. Input that does not fit ends the parse with a DataError.
 */
#include "sdk/core/save/legacy_format/legacy_node.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/core/data.hpp"
#include "engine/core/strings.hpp"

namespace od::legacy {
namespace {

constexpr int kMaxDepth = 64;

class Parser {
public:
    explicit Parser(std::string_view text) : _text(text) {
        // Line breaks go first, inside quotes too, so SkipBlanks need not know them; error
        // positions count bytes without them.
        std::erase_if(_text, [](char letter) { return letter == '\r' || letter == '\n'; });
    }

    Node Document() {
        if (Peek() != '{') Fail("expected an object");
        Node root = Value(0);
        // Not Peek, which fails at the end of the text.
        SkipBlanks();
        if (_at != _text.size()) Fail("unexpected text after the object");
        return root;
    }

private:
    Node Value(int depth) {
        // Bounds the recursion: the root is at depth 0, and a value at depth 65 is refused.
        if (depth > kMaxDepth) Fail("nested too deeply");
        if (Take('{')) return Container(Node::Kind::Object, '}', depth);
        if (Take('[')) return Container(Node::Kind::Array, ']', depth);
        if (Take('"')) return {.kind = Node::Kind::Text, .text = Quoted()};
        const std::string word = Word();
        const std::string keyword = ToLower(word);
        if (keyword == "null") return {};
        // The word keeps its own case: an unquoted True becomes a Boolean with the text "True".
        return {.kind = keyword == "true" || keyword == "false" ? Node::Kind::Boolean : Node::Kind::Text, .text = word};
    }

    Node Container(Node::Kind kind, char closing, int depth) {
        Node node{.kind = kind};
        while (!Take(closing)) {
            std::string key;
            if (kind == Node::Kind::Object) {
                key = Take('"') ? Quoted() : Word();
                if (!Take(':')) Fail("expected a colon");
            }
            node.children.push_back(Value(depth + 1));
            node.children.back().key = std::move(key);
            // Also lets a comma stand before the closing letter: [1,] has one child.
            if (!Take(',') && Peek() != closing) Fail("expected a comma");
        }
        return node;
    }

    std::string Word() {
        // Peek skips blanks before each letter, so they vanish inside a word as well: 1 000
        // becomes 1000.
        std::string word;
        while (std::string_view("{}[]:,\"").find(Peek()) == std::string_view::npos) word += Next();
        if (word.empty()) Fail("expected a value");
        return word;
    }

    std::string Quoted() {
        constexpr std::string_view kEscapes = "bfnrt";
        constexpr std::string_view kEscaped = "\b\f\n\r\t";
        std::string text;
        for (char letter = Next(); letter != '"'; letter = Next()) {
            if (letter != '\\') {
                text += letter;
            } else if (const char escape = Next(); escape == 'u') {
                text += EncodeUtf8(std::u32string(1, CodePoint()));
            } else {
                const std::size_t known = kEscapes.find(escape);
                // A letter with no special meaning stands for itself, which covers the quote,
                // slash and backslash.
                text += known == std::string_view::npos ? escape : kEscaped[known];
            }
        }
        return text;
    }

    /// What follows "\u": one UTF-16 unit, or a surrogate pair.
    char32_t CodePoint() {
        constexpr char32_t kHigh = 0xD800, kLow = 0xDC00, kPastLow = 0xE000, kReplacement = 0xFFFD;
        const char32_t first = CodeUnit();
        if (first < kHigh || first >= kPastLow) return first;
        if (first >= kLow || _text.compare(_at, 2, "\\u") != 0) return kReplacement;
        _at += 2;
        const char32_t second = CodeUnit();
        // D83D followed by DE00 gives 10000 + F400 + 200 = 1F600, all in hexadecimal. A second
        // unit that is no low surrogate is used up too, and the two give one replacement
        // character.
        return second >= kLow && second < kPastLow ? 0x10000 + ((first - kHigh) << 10) + (second - kLow) : kReplacement;
    }

    char32_t CodeUnit() {
        // The braces fix the order of the four calls from left to right.
        const char digits[] = {Next(), Next(), Next(), Next()};
        unsigned unit = 0;
        // The conversion stops at the first letter that is not a hexadecimal digit, so stopping
        // early means a bad one among the four.
        if (std::from_chars(digits, std::end(digits), unit, 16).ptr != std::end(digits)) Fail("a broken escape");
        return unit;
    }

    // With only blanks ahead the search gives npos, which the minimum turns into the end of the
    // text.
    void SkipBlanks() { _at = std::min(_text.find_first_not_of(" \t", _at), _text.size()); }

    char Next() {
        if (_at == _text.size()) Fail("the text ends too early");
        return _text[_at++];
    }

    /// The next letter that is not blank.
    char Peek() {
        SkipBlanks();
        const char letter = Next();
        --_at;
        return letter;
    }

    bool Take(char letter) {
        if (Peek() != letter) return false;
        ++_at;
        return true;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw DataError(fmt::format("{} (at byte {})", problem, _at));
    }

    std::string _text;
    std::size_t _at = 0;
};

}  // namespace

Node Node::ParseObject(std::string_view text) {
    return Parser(text).Document();
}

const Node* Node::Find(std::string_view memberKey) const {
    // Searched from the back, so the last of several members with one key is found. The pointer
    // leads into children and holds only while that list is unchanged.
    const auto found = std::ranges::find(children.rbegin(), children.rend(), memberKey, &Node::key);
    return found == children.rend() ? nullptr : &*found;
}

}  // namespace od::legacy
