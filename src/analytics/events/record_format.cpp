/*
 * Turns records into JSON and back, checking each scalar against its Rule on the way. The
 * templates in the header walk a record and call down to the functions here, which open objects
 * and lists, step into members and convert single values. Writers and readers carry a chain of
 * RecordPath links, so a failure can name the spot as it throws RecordError. The first failure
 * ends the walk.
 */
#include "analytics/events/record_format.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/strings.hpp"
#include "engine/net/ip_address.hpp"

namespace od::analytics {
namespace {

constexpr std::string_view kWriting = "marshal";
constexpr std::string_view kReading = "unmarshal";

[[noreturn]] void Fail(std::string_view verb, std::string_view typeName, const RecordPath& path) {
    throw RecordError(fmt::format("Cannot {} type {} - path: {}", verb, typeName, path.Text()));
}

[[noreturn]] void Fail(std::string_view verb, const EnumTexts& texts, const RecordPath& path) {
    if (texts.isPathReported) Fail(verb, texts.typeName, path);
    throw RecordError(fmt::format("Cannot {} type {}", verb, texts.typeName));
}

/// In `shape`, 'x' is any hexadecimal digit and 'y' one that names the standard variant.
bool HasShape(std::string_view text, std::string_view shape) {
    // The lengths must match as well. Letters are taken as unsigned char because std::isxdigit is
    // undefined for negative values.
    return std::ranges::equal(text, shape, [](unsigned char letter, char wanted) {
        if (wanted == 'x') return std::isxdigit(letter) != 0;
        if (wanted == 'y') return std::string_view("89ABab").find(static_cast<char>(letter)) != std::string_view::npos;
        return static_cast<char>(letter) == wanted;
    });
}

bool HasFormat(const std::string& text, Rule::Format format) {
    switch (format) {
        case Rule::Format::Any: return true;
        case Rule::Format::Uuid: return HasShape(text, "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx");
        case Rule::Format::Version4Uuid: return HasShape(text, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx");
        case Rule::Format::IpAddress: return IsIpAddress(text);
    }
    return false;
}

bool Fits(const std::string& text, const Rule& rule) {
    // Counts decoded characters, not bytes, so "é" has length 1 although it takes two bytes in
    // UTF-8.
    const std::size_t length = DecodeUtf8(text).size();
    return length >= rule.minLength && length <= rule.maxLength && HasFormat(text, rule.format);
}

/// Never for infinity or NaN, which JSON cannot hold.
bool Fits(double number, const Rule& rule) {
    return number >= rule.minValue && number <= rule.maxValue;
}

std::string_view TextTypeName(const Rule& rule) {
    return rule.format == Rule::Format::IpAddress ? "ipv4 or ipv6" : "string";
}

}  // namespace

std::string RecordPath::Text() const {
    // The root has no parent and adds nothing. Below it, the texts join up from the top: member
    // "items", item 2, member "name" gives "items[2].name".
    if (!parent) return {};
    const std::string above = parent->Text();
    if (key.empty()) return fmt::format("{}[{}]", above, index);
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", key);
}

// Must come before Member, since get_ref throws on a value that is not an object.
void RecordWriter::BeginObject() {
    // An ordered object copies its members whenever it grows.
    constexpr std::size_t kUsualMostMembers = 24;
    _target = Json::object();
    _target.get_ref<Json::object_t&>().reserve(kUsualMostMembers);
}

void RecordWriter::BeginList() {
    _target = Json::array();
}

RecordWriter RecordWriter::Member(std::string_view key) {
    // Appends without looking for an equal key, so a key given twice is written twice. The new
    // writer refers into the object's storage, which may move as the object grows: finish with it
    // before adding the next member.
    return RecordWriter(_target.get_ref<Json::object_t&>().emplace_back(key, nullptr).second, {&_path, key});
}

RecordWriter RecordWriter::NextItem() {
    // Taken before the append, so that the first item is reported as [0].
    const std::size_t index = _target.size();
    return RecordWriter(_target.emplace_back(), {&_path, "", index});
}

// Runs straight after BeginObject, which puts these two members at the head of the event. The name
// is copied into a std::string because no WriteScalar overload takes a string_view.
void RecordWriter::WriteEventType(const EventType& type) {
    (*this)("event_name", std::string(type.name));
    (*this)("event_schema_version", kEventSchemaVersion);
}

void RecordWriter::WriteEnum(int value, const EnumTexts& texts, const Rule& rule) {
    if (rule.isNumbered) return WriteScalar(value, rule);
    // Guards the lookup below: for UpgradeType, 5 gives "iap" and 6 throws.
    if (value < 0 || value >= std::ssize(texts.texts)) Fail(kWriting, texts, _path);
    _target = texts.texts[value];
}

void RecordWriter::WriteScalar(bool value, const Rule& /*rule*/) {
    _target = value;
}

void RecordWriter::WriteScalar(std::int64_t value, const Rule& rule) {
    // The cast may round values beyond 2^53, but only the comparison sees that; the exact integer
    // is written.
    if (!Fits(static_cast<double>(value), rule)) Fail(kWriting, "long", _path);
    _target = value;
}

void RecordWriter::WriteScalar(float value, const Rule& rule) {
    // By way of its shortest text, or 0.1f would be written as 0.10000000149011612.
    WriteScalar(ParseNumber<double>(fmt::format("{}", value)).value_or(value), rule);
}

void RecordWriter::WriteScalar(double value, const Rule& rule) {
    if (!Fits(value, rule)) Fail(kWriting, "double", _path);
    _target = value;
}

void RecordWriter::WriteScalar(const std::string& value, const Rule& rule) {
    if (!Fits(value, rule)) Fail(kWriting, TextTypeName(rule), _path);
    _target = value;
}

void RecordReader::Expect(bool isRight, std::string_view typeName) const {
    if (!isRight) Fail(kReading, typeName, _path);
}

// The child's path points at this reader's own path, so this reader must outlive the child.
RecordReader RecordReader::Member(std::string_view key) const {
    const RecordPath path{&_path, key};
    if (!_source.Has(key)) throw RecordError("Required member is missing - path: " + path.Text());
    return RecordReader(_source[key], path);
}

// Both members must be present with the right types. Their values are then dropped, as the caller
// has already chosen the record type.
void RecordReader::ReadEventType() const {
    std::string name;
    std::int64_t version = 0;
    (*this)("event_name", name);
    (*this)("event_schema_version", version);
}

int RecordReader::ReadEnum(const EnumTexts& texts, const Rule& rule) const {
    if (rule.isNumbered) return ReadNumber<int>("long", rule);
    const auto found = std::ranges::find(texts.texts, _source.IsText() ? _source.As<std::string>() : "");
    if (found == texts.texts.end()) Fail(kReading, texts, _path);
    // The position in the table is the value: "fail" is at 2, which is ProgressType::Fail.
    return static_cast<int>(found - texts.texts.begin());
}

template <class Number>
Number RecordReader::ReadNumber(std::string_view typeName, const Rule& rule) const {
    // A DataError from the conversion becomes a RecordError that carries the path. The RecordError
    // from Expect is not caught here and passes through unchanged.
    try {
        const auto number = _source.As<Number>();
        Expect(Fits(static_cast<double>(number), rule), typeName);
        return number;
    } catch (const DataError&) {
        Fail(kReading, typeName, _path);
    }
}

void RecordReader::ReadScalar(bool& value, const Rule& /*rule*/) const {
    // Only a JSON true or false will do; 1 and "true" are refused.
    Expect(_source.Raw().is_boolean(), "bool");
    value = _source.As<bool>();
}

void RecordReader::ReadScalar(int& value, const Rule& rule) const {
    value = ReadNumber<int>("long", rule);
}

void RecordReader::ReadScalar(std::int64_t& value, const Rule& rule) const {
    value = ReadNumber<std::int64_t>("long", rule);
}

void RecordReader::ReadScalar(float& value, const Rule& rule) const {
    value = ReadNumber<float>("double", rule);
}

void RecordReader::ReadScalar(double& value, const Rule& rule) const {
    value = ReadNumber<double>("double", rule);
}

void RecordReader::ReadScalar(std::string& value, const Rule& rule) const {
    // The type is checked before the conversion and the rule after it, so a text that breaks its
    // rule has already been stored when this throws.
    Expect(_source.IsText(), TextTypeName(rule));
    value = _source.As<std::string>();
    Expect(Fits(value, rule), TextTypeName(rule));
}

Json AnalyticData::ToJObject() const {
    Json object;
    RecordWriter writer(object);
    // Calls the function stored by the constructor, which still knows the record's real type and
    // casts the pointer back to it. If it throws, the half-filled object is discarded.
    _write(_record, writer);
    return object;
}

std::string AnalyticData::ToJson() const {
    return CompactText(ToJObject());
}

std::string CompactText(const Json& json) {
    // -1 asks for a single line and false keeps non-ASCII letters as they are. The library's
    // default error handler would throw on malformed UTF-8.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace od::analytics
