/*
 * Sends cached event files to the record stream, round after round. A routine on the frame loop
 * starts a thread for each round, waits for its flag, then pauses for the interval. The thread
 * lists the files, sends each one and hands the outcome back to the cache.
 */
#include "analytics/amazon_event_tracker.hpp"

#include <fmt/core.h>

#include "analytics/file_system_event_cacher.hpp"
#include "analytics/qorvmetrics_logs.hpp"
#include "analytics/transport/record_stream.hpp"

namespace od::analytics {
namespace {

using Logs = QorvmetricsLogs;

constexpr std::string_view kTag = "AmazonEventTracker";

}  // namespace

AmazonEventTracker::AmazonEventTracker(FileSystemEventCacher& cache, RecordStream& stream,
                                       std::chrono::milliseconds waitInterval)
    : _cache(cache), _stream(stream) {
    _scope.Start(StartFlushing(waitInterval));
}

Routine AmazonEventTracker::StartFlushing(std::chrono::milliseconds waitInterval) {
    for (;;) {
        // Cleared before the thread starts; a flag left over from the last round would end the
        // wait below at once.
        _isRoundOver = false;
        // Assigning a jthread first stops and joins the old one, which has already raised its flag
        // and is about to return.
        _round = std::jthread([this](const std::stop_token& stop) {
            RetrieveAndSendEvents(stop);
            _isRoundOver = true;
        });
        co_await Until([this] { return _isRoundOver.load(); });
        co_await RealSeconds(std::chrono::duration<double>(waitInterval).count());
    }
}

void AmazonEventTracker::RetrieveAndSendEvents(const std::stop_token& stop) {
    Logs::Debug("Retrieve events", kTag);
    // An exception that left the thread's function would terminate the program.
    try {
        for (const std::string& fileName : _cache.CloseAndListFiles()) {
            if (stop.stop_requested()) return;
            SendAndDeleteFile(fileName, stop);
        }
    } catch (const std::exception& error) {
        Logs::Warning(fmt::format("Error when retrieving events: {}", error.what()), kTag);
    }
}

void AmazonEventTracker::SendAndDeleteFile(const std::string& fileName, const std::stop_token& stop) {
    // This read stands outside the try below, so a throw here ends the whole round, while a failed
    // send skips just this file.
    const std::optional<CachedData> data = _cache.GetEventsFromFile(fileName);
    if (!data) return;
    try {
        if (data->events.empty()) {
            Logs::Info("Sending events failed", kTag);
            return _cache.OnTrackResult(*data, {});
        }
        Logs::Debug("Sending events", kTag);
        _cache.OnTrackResult(*data, _stream.PutRecords(data->events, stop));
    } catch (const std::exception& error) {
        Logs::Warning(fmt::format("Error when sending events: {}", error.what()), kTag);
    }
}

}  // namespace od::analytics
