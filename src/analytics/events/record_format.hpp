#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/data.hpp"

/// A record is a plain struct that lists its members once, for writing and for reading. A member that is a
/// `std::optional` is left out while it is empty; any other is required.
///
///     static void Describe(auto& self, auto& member) { member("screen_name", self.screenName, Length(1, 50)); }
namespace od::analytics {

/// A member is missing or breaks its rule; the message names its path.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a member's value must be like. All bounds are inclusive.
struct Rule {
    enum class Format { Any, Uuid, Version4Uuid, IpAddress };

    /// In characters.
    std::size_t minLength = 0;
    std::size_t maxLength = std::string::npos;
    Format format = Format::Any;
    double minValue = std::numeric_limits<double>::lowest();
    double maxValue = std::numeric_limits<double>::max();
    /// May be null or missing when read.
    bool isPlain = false;
    /// An enumeration goes as its number instead of its text.
    bool isNumbered = false;
};

constexpr Rule Length(std::size_t least, std::size_t most = std::string::npos) {
    return {.minLength = least, .maxLength = most};
}
constexpr Rule AtLeast(double least) {
    return {.minValue = least};
}

/// The texts of an enumeration's values from 0 up.
struct EnumTexts {
    std::string_view typeName;
    std::span<const std::string_view> texts;
    bool isPathReported = true;
};

/// Specialised in event_enums.hpp.
template <class Enum>
EnumTexts TextsOf();

inline constexpr std::int64_t kEventSchemaVersion = 1;

/// Which of the client's two user-data records rides along with an event.
enum class UserDataKind { None, Full, Lite };

/// An event record has one of these as `kEvent`.
struct EventType {
    std::string_view name;
    UserDataKind userData = UserDataKind::None;
};

template <class T>
concept EventRecord = requires {
    EventType(T::kEvent);
};

/// Where a value stands within its record; it becomes a text only when the value is wrong.
struct RecordPath {
    std::string Text() const;

    const RecordPath* parent = nullptr;
    /// Empty for an item of a list.
    std::string_view key;
    std::size_t index = 0;
};

namespace record_detail {

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_convertible_v<T, std::string_view>;
template <class T>
concept List = !Scalar<T> && requires(T & list) {
    list.emplace_back();
};
/// A list of pairs, written as an object in the order of the list.
template <class T>
concept Table = List<T> && requires {
    typename T::value_type::second_type;
};

}  // namespace record_detail

/// Writes one value as JSON. Throws `RecordError`.
class RecordWriter {
public:
    explicit RecordWriter(Json& target, RecordPath path = {}) : _target(target), _path(path) {}

    template <class T>
    void Write(const T& value, const Rule& rule = {}) {
        if constexpr (std::is_enum_v<T>) {
            WriteEnum(static_cast<int>(value), TextsOf<T>(), rule);
        } else if constexpr (record_detail::Scalar<T>) {
            WriteScalar(value, rule);
        } else if constexpr (record_detail::Table<T>) {
            BeginObject();
            for (const auto& [key, item] : value) Member(key).Write(item);
        } else if constexpr (record_detail::List<T>) {
            BeginList();
            for (const auto& item : value) NextItem().Write(item);
        } else {
            BeginObject();
            if constexpr (EventRecord<T>) WriteEventType(T::kEvent);
            T::Describe(value, *this);
        }
    }

    template <class T>
    void operator()(std::string_view key, const T& value, const Rule& rule = {}) {
        Member(key).Write(value, rule);
    }
    template <class T>
    void operator()(std::string_view key, const std::optional<T>& value, const Rule& rule = {}) {
        if (value) Member(key).Write(*value, rule);
    }

private:
    void BeginObject();
    void BeginList();
    RecordWriter Member(std::string_view key);
    RecordWriter NextItem();
    void WriteEventType(const EventType& type);
    void WriteEnum(int value, const EnumTexts& texts, const Rule& rule);
    void WriteScalar(bool value, const Rule& rule);
    void WriteScalar(int value, const Rule& rule) { WriteScalar(std::int64_t{value}, rule); }
    void WriteScalar(std::int64_t value, const Rule& rule);
    void WriteScalar(float value, const Rule& rule);
    void WriteScalar(double value, const Rule& rule);
    void WriteScalar(const std::string& value, const Rule& rule);

    Json& _target;
    RecordPath _path;
};

/// Reads what `RecordWriter` wrote, under the same rules. Throws `RecordError`.
class RecordReader {
public:
    explicit RecordReader(Data source, RecordPath path = {}) : _source(std::move(source)), _path(path) {}

    template <class T>
    void Read(T& value, const Rule& rule = {}) const {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(ReadEnum(TextsOf<T>(), rule));
        } else if constexpr (record_detail::Scalar<T>) {
            ReadScalar(value, rule);
        } else if constexpr (record_detail::Table<T>) {
            Expect(_source.IsObject(), "object");
            for (const auto& [key, item] : _source.Members()) {
                auto& entry = value.emplace_back();
                entry.first = key;
                RecordReader(item, {&_path, key}).Read(entry.second);
            }
        } else if constexpr (record_detail::List<T>) {
            Expect(_source.IsArray(), "array");
            for (const Data& item : _source.Items()) {
                const RecordReader reader(item, {&_path, "", value.size()});
                reader.Read(value.emplace_back());
            }
        } else {
            Expect(_source.IsObject(), "object");
            if constexpr (EventRecord<T>) ReadEventType();
            T::Describe(value, *this);
        }
    }

    template <class T>
    void operator()(std::string_view key, T& value, const Rule& rule = {}) const {
        if (!rule.isPlain || _source.Has(key)) Member(key).Read(value, rule);
    }
    template <class T>
    void operator()(std::string_view key, std::optional<T>& value, const Rule& rule = {}) const {
        value.reset();
        if (_source.Has(key)) Member(key).Read(value.emplace(), rule);
    }

private:
    void Expect(bool isRight, std::string_view typeName) const;
    RecordReader Member(std::string_view key) const;
    void ReadEventType() const;
    int ReadEnum(const EnumTexts& texts, const Rule& rule) const;
    template <class Number>
    Number ReadNumber(std::string_view typeName, const Rule& rule) const;
    void ReadScalar(bool& value, const Rule& rule) const;
    void ReadScalar(int& value, const Rule& rule) const;
    void ReadScalar(std::int64_t& value, const Rule& rule) const;
    void ReadScalar(float& value, const Rule& rule) const;
    void ReadScalar(double& value, const Rule& rule) const;
    void ReadScalar(std::string& value, const Rule& rule) const;

    Data _source;
    RecordPath _path;
};

/// Any record, by reference: it must outlive this view.
class AnalyticData {
public:
    template <class Record>
    requires requires(const Record& record, RecordWriter& writer) { Record::Describe(record, writer); }
    AnalyticData(const Record& record)
        : _record(&record),
          _write([](const void* erased, RecordWriter& writer) { writer.Write(*static_cast<const Record*>(erased)); }) {
        if constexpr (EventRecord<Record>) _dependency = Record::kEvent.userData;
    }

    UserDataKind Dependency() const { return _dependency; }
    bool IsSameRecord(const AnalyticData& other) const { return _record == other._record; }
    /// These two throw `RecordError`.
    Json ToJObject() const;
    std::string ToJson() const;

private:
    const void* _record;
    void (*_write)(const void*, RecordWriter&);
    UserDataKind _dependency = UserDataKind::None;
};

/// Without indentation; malformed UTF-8 is replaced.
std::string CompactText(const Json& json);

/// Throws `DataError` for a text that is not JSON, and `RecordError`.
template <class Record>
Record FromJson(std::string_view text) {
    Record record{};
    RecordReader(Data::Parse(text, "an analytics record")).Read(record);
    return record;
}

}  // namespace od::analytics
