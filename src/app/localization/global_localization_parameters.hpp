#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/locale/localization.hpp"
#include "engine/scene/component.hpp"

namespace od {

struct UnlockConditionsToBeOrd;

/// Answers the placeholders that any text may contain. It knows those of the app core; the board and the features,
/// which lie above it, have theirs added with `Define`.
class GlobalLocalizationParameters final : public Component, public IGlobalParameterSource {
public:
    /// `answer` may throw when what it describes is not there; that is logged and leaves the placeholder unanswered.
    void Define(std::string name, std::function<std::string()> answer);
    /// A number that outlives this component, such as a remote key.
    void DefineNumber(std::string name, const int& number);
    std::optional<std::string> GetParameterValue(std::string_view name) override;

    /// "20 Level OR 40 Star", in the current language.
    static std::string Describe(const UnlockConditionsToBeOrd& rule);

    void OnCreate() override;

private:
    std::map<std::string, std::function<std::string()>, std::less<>> _answers;
};

}  // namespace od
