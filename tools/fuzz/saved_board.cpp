// The saved board, as a JSON object of its stored members: restored into each kind of level, played and left.

#include "engine/input/input.hpp"
#include "fuzz/harness.hpp"
#include "fuzz/saved_values.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "gameplay/orchardrop_remote_config.hpp"
#include "gameplay/orchardrop_save_data.hpp"

namespace od::fuzz {
namespace {

const sdk::SaveDefinition& Definition() {
    static const auto definition = sdk::SaveDefinition::Of<OrchardropSaveData>();
    return definition;
}

/// As the save manager does it: a member that is missing or does not fit keeps its default.
void Load(const Data& stored) {
    static const Data defaults = ValuesOf(Definition());
    for (const sdk::SavedMember& member : Definition().members) {
        try {
            member.read(stored[member.key]);
        } catch (const DataError&) {
            member.read(defaults[member.key]);
        }
    }
}

void RunFrames(int count) {
    constexpr double kFrameSeconds = 0.05;
    for (int frame = 0; frame < count; ++frame) Engine::Current().RunFrame(kFrameSeconds, false);
}

void Play(const Data& stored, bool staged) {
    GameplayController& controller = *GameplayController::Instance();
    OrchardropRemoteConfig::IsStagedLevelActive = staged;
    Load(stored);
    controller.Initialize();
    controller.PrepareGameplay();
    controller.StartGameplay({});
    RunFrames(4);
    Send<DropItem>(0.5f);
    RunFrames(8);
    controller.ReturnToMenu();
    controller.GetNode().GetInChildren<MultipleLevelManager>()->ClearActiveLevel();
    // What the level has stored must be readable at the next start.
    SetValues(Definition(), ValuesOf(Definition()));
}

}  // namespace

void SetUp() {
    Use<Input>();
    Engine::Current().Root().AddChild("Gameplay").Add<GameplayController>();
}

void TryInput(std::string_view bytes) {
    std::optional<Data> stored;
    try {
        stored = Data::Parse(bytes, "the saved board");
    } catch (const DataError&) {
        return;
    }
    if (!stored->IsObject()) return;
    for (const bool staged : {true, false}) Play(*stored, staged);
}

}  // namespace od::fuzz
