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
    try {
        AppendToFile(Engine::Current().DataDir() / "services" / fmt::format("{}.jsonl", name),
                     fmt::format("{}\n", json));
    } catch (const StorageError& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace od::services
