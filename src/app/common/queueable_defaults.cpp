/*
 * Reads a feature's two default texts from a data file.
 */
#include "app/common/queueable_defaults.hpp"

#include <nlohmann/json.hpp>

namespace od {
namespace {

std::string AsJsonText(const Data& data) {
    // Quoted text is taken as it is, since dumping it would add another layer of quotes.
    return data.IsText() ? data.As<std::string>() : data.Raw().dump();
}

}  // namespace

QueueableDefaults QueueableDefaults::Read(const Data& data) {
    return {AsJsonText(data["defaultsListJson"]), AsJsonText(data["defaultsQueueJson"])};
}

}  // namespace od
