#pragma once

#include <string_view>

#include "engine/scene/scope.hpp"

namespace od::services {

/// What the local implementations of the outside services share.
class LocalService : public Scope {
protected:
    /// Runs `answer` at the start of the next frame: like the real thing, a service never calls back from inside a
    /// call.
    void AnswerLater(Action answer);
    /// Appends one line of JSON to `services/<name>.jsonl` in the data folder. A failure is logged.
    static void Record(std::string_view name, std::string_view json);
};

}  // namespace od::services
