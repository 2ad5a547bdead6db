/*
 * Keeps the logging of the Deserialize template out of its header; the lines give the text's size
 * in place of the text.
 */
#include "sdk/core/http/serialization_option.hpp"

#include <fmt/core.h>

#include "sdk/core/sdk_log.hpp"

namespace od::sdk {

void ISerializationOption::LogSuccess(std::string_view text) {
    SDKLog::Info(fmt::format("Success: {} bytes", text.size()), "Deserialize");
}

void ISerializationOption::LogFailure(std::string_view text, const std::exception& failure) {
    SDKLog::Error(fmt::format("Could not parse response of {} bytes. {}", text.size(), failure.what()), "Deserialize");
}

}  // namespace od::sdk
