#include "services/local_service.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"
#include "engine/storage/files.hpp"

namespace od::services {

void LocalService::AnswerLater(Action answer) {
    Engine::Current().Post(Guard(std::move(answer)));
}

void LocalService::Record(std::string_view name, std::string_view json) {
    const std::filesystem::path file = Engine::Current().DataDir() / "services" / fmt::format("{}.jsonl", name);
    try {
        AppendToFile(file, fmt::format("{}\n", json));
    } catch (const StorageError& error) {
        if (IsNewWriteFailure(file)) Log::Error("{}", error.what());
    }
}

}  // namespace od::services
