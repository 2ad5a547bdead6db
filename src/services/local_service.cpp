/*
 * Lets local services answer in a later frame and append to their logs without waiting for the
 * disk.
 */
#include "services/local_service.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"
#include "engine/storage/file_queue.hpp"
#include "engine/storage/files.hpp"

namespace od::services {

void LocalService::AnswerLater(Action answer) {
    Engine::Current().Post(Guard(std::move(answer)));
}

void LocalService::Record(std::string_view name, std::string_view json) {
    std::filesystem::path file = Engine::Current().DataDir() / "services" / fmt::format("{}.jsonl", name);
    // The task owns its path and text, because the caller's views may be gone by the time the
    // queue's thread runs it.
    Use<FileQueue>().Run([file = std::move(file), line = fmt::format("{}\n", json)] {
        try {
            FileQueue::Append(file, line, kLogBound);
        } catch (const StorageError& error) {
            if (IsNewWriteFailure(file)) Log::Error("{}", error.what());
        }
    });
}

}  // namespace od::services
