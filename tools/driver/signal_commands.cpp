#include <nlohmann/json.hpp>

#include "driver/commands.hpp"
#include "driver/signal_table.hpp"
#include "engine/core/strings.hpp"

namespace od::drive {
namespace {

void ListSent(SignalTable& table, Json& answer) {
    Json& signals = answer["signals"] = Json::array();
    for (const auto& [name, arguments] : std::exchange(table.sent, {})) {
        signals.push_back({{"name", name}, {"args", Json::parse(arguments)}});
    }
}

void SendByName(Driver& driver, const SignalTable& table, const Data& request) {
    const auto name = request["signal"].As<std::string>();
    const auto sender = table.senders.find(name);
    if (sender == table.senders.end()) throw CommandError("unknown signal " + name);
    if (!sender->second) throw CommandError("the payload of " + name + " is not plain data");
    auto args = request.Has("args") ? request["args"].Items() : std::vector<Data>();
    if (!request.Or("inFrame", false)) return sender->second(args);
    // As the game's own code sends: in the middle of a frame, which then runs.
    driver.GetEngine().Post([send = sender->second, args = std::move(args)] { send(args); });
    driver.RunFrames(1);
}

}  // namespace

void SignalTable::Record(std::string_view name, std::string arguments) {
    constexpr std::size_t kMostRemembered = 100'000;
    if (sent.size() == kMostRemembered) sent.pop_front();
    sent.push_back({name, std::move(arguments)});
}

std::optional<Data> FindField(const Data& record, std::string_view key) {
    for (const auto& [name, value] : record.Members()) {
        if (ToLower(name) == ToLower(key) && !value.IsNull()) return value;
    }
    return std::nullopt;
}

void AddSignalCommands(Driver& driver) {
    // It listens before the game does, so a signal is recorded ahead of those that it causes.
    const auto table = std::make_shared<SignalTable>();
    AddAllSignals(*table);
    driver.AddCommand("signals", [table](const Data&, Json& answer) { ListSent(*table, answer); });
    driver.AddCommand("send", [&driver, table](const Data& request, Json&) { SendByName(driver, *table, request); });
}

}  // namespace od::drive
