/*
 * Runs one level at a time through the controller among this node's children that serves its type.
 * `PrepareLevel` has to come before `StartLevel`, which relays the level's own events as a single
 * status signal until the level is cleared or left for the menu.
 */
#include "gameplay/levels/multiple_level_manager.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace od {

void MultipleLevelManager::InitializeControllers() {
    for (auto* controller : GetNode().GetAllInChildren<LevelControllerBase>()) controller->Initialize();
}

LevelBase& MultipleLevelManager::PrepareLevel(GameBaseType levelType, bool isRetry) {
    // Comes first, while `_levelController` is still the one that owns the old level.
    ClearActiveLevel();
    _levelController = ControllerFor(levelType);
    // The flag goes to the newly chosen controller, before it creates the level.
    UpdateRetryStatus(isRetry);
    _currentLevel = _levelController->CreateLevel();
    _currentLevel->PrepareLevel();
    return *_currentLevel;
}

void MultipleLevelManager::StartLevel() {
    // Dropping the old listeners keeps a second start from raising each status twice. The new ones
    // are in place before the level starts, so its first event is heard.
    _whileStarted.Clear();
    _whileStarted.Listen(_currentLevel->OnLevelStarted, [this] { OnLevelStatusChanged.Raise(LevelStatus::Started); });
    _whileStarted.Listen(_currentLevel->OnLevelFinished, [this](bool result) {
        OnLevelStatusChanged.Raise(result ? LevelStatus::FinishSuccess : LevelStatus::FinishFail);
    });
    _currentLevel->StartLevel();
}

void MultipleLevelManager::ReturnToMenu() {
    _whileStarted.Clear();
    if (_currentLevel) _currentLevel->PauseLevel();
}

void MultipleLevelManager::ClearActiveLevel() {
    _whileStarted.Clear();
    if (_currentLevel) OnLevelStatusChanged.Raise(LevelStatus::Cleared);
    if (_levelController) _levelController->ClearActiveLevel();
}

void MultipleLevelManager::UpdateRetryStatus(bool isRetry) {
    if (_levelController) _levelController->properties.isRetry = isRetry;
}

std::optional<LevelControllerProperties> MultipleLevelManager::CurrentProperties() const {
    return _levelController ? std::optional(_levelController->properties) : std::nullopt;
}

LevelControllerBase& MultipleLevelManager::ControllerFor(GameBaseType levelType) const {
    auto controllers = GetNode().GetAllInChildren<LevelControllerBase>();
    std::erase_if(controllers, [=](const LevelControllerBase* controller) {
        return controller->properties.gameType != GameType::Standard || controller->properties.levelType != levelType;
    });
    // None or several matches are a setup error, so it throws rather than pick one.
    if (controllers.size() != 1) {
        throw std::logic_error(fmt::format("{} controllers serve {} levels", controllers.size(), EnumName(levelType)));
    }
    return *controllers.front();
}

}  // namespace od
