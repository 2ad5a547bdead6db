#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/storage/json_fields.hpp"

namespace od::sdk {

/// Names a request's content type and reads answers of that type.
class ISerializationOption {
public:
    virtual ~ISerializationOption() = default;

    virtual std::string ContentType() const = 0;
    /// Text that cannot be read is logged, and answers an empty value.
    template <class T>
    T Deserialize(std::string_view text) const {
        try {
            T value = FromJson<T>(Parse(text));
            LogSuccess(text);
            return value;
        } catch (const std::exception& failure) {
            LogFailure(text, failure);
            return T{};
        }
    }

private:
    virtual Data Parse(std::string_view text) const = 0;
    static void LogSuccess(std::string_view text);
    static void LogFailure(std::string_view text, const std::exception& failure);
};

class JsonSerializationOption final : public ISerializationOption {
public:
    std::string ContentType() const override { return "application/json"; }

private:
    Data Parse(std::string_view text) const override { return Data::Parse(text, "response"); }
};

}  // namespace od::sdk
