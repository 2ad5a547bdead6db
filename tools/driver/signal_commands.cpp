#include <nlohmann/json.hpp>

#include "driver/commands.hpp"
#include "driver/signal_table.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

namespace od::drive {
namespace {

void ListSent(SignalTable& table, Json& answer) {
    Json& signals = answer["signals"] = Json::array();
    for (const auto& [name, arguments] : table.Take()) {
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
    Sent signal{name, std::move(arguments)};
    // One signal that fills the table by itself would push out every other, and then itself.
    if (BytesOf(signal) > kMostBytes) {
        Log::Warning(
            "The signal {} is kept without its arguments: their {} bytes pass the {} that the driver keeps of "
            "what was sent",
            name, signal.arguments.size(), kMostBytes);
        signal.arguments = "null";
    }
    // A hundred thousand signals, as many as an hour of real-time play sends, took some 15 MB.
    _bytes += BytesOf(_sent.emplace_back(std::move(signal)));
    while (_bytes > kMostBytes) {
        _bytes -= BytesOf(_sent.front());
        _sent.pop_front();
    }
}

std::deque<SignalTable::Sent> SignalTable::Take() {
    _bytes = 0;
    return std::exchange(_sent, {});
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
