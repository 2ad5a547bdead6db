#include "gameplay/boosters/booster_manager.hpp"

#include "app/common/nullable_json_parser.hpp"
#include "app/items/item_conversions.hpp"
#include "app/saves/global_save_data.hpp"
#include "app/signals/item_signals.hpp"
#include "app/signals/level_signals.hpp"
#include "app/utilities/extensions.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "gameplay/boosters/booster_base.hpp"
#include "gameplay/gameplay_signals.hpp"
#include "gameplay/levels/game_piece_selection_controller.hpp"
#include "gameplay/levels/merge_level.hpp"

namespace od {

BoosterManager::BoosterManager() = default;
BoosterManager::~BoosterManager() = default;

void BoosterManager::OnEnable() {
    Scope& scope = WhileEnabled();
    scope.Listen(GamePieceSelectionController::OnGamePieceSelected, [this](GamePiece* piece) {
        if (_initializedBooster && _initializedBooster->IsReady()) _initializedBooster->Execute(*piece);
    });
    scope.Listen<BoosterSupportFunctionCalled>([this] {
        if (_initializedBooster) _initializedBooster->SupportFunction();
    });
    scope.Listen<StageUnlockedAnimStart>([this] { DisposeBooster(); });
    scope.Listen<ResetLevel>([this] { DisposeBooster(); });
    scope.Listen<CurrentPieceWithdrawing>([this] { DisposeBooster(); });
    scope.Listen<OnLevelFinished>([this] { DisposeActiveBooster(); });
    scope.Listen<ConsumableEarnedGiven>([this](const ConsumableRewardSignalMeta& meta, const DiffInfo& /*diff*/) {
        if (meta.rewardData.itemType == ConsumableItemType::Hammer) AnnounceAmount(Booster::Hammer);
        if (meta.rewardData.itemType == ConsumableItemType::Rainbow) AnnounceAmount(Booster::Rainbow);
    });

    scope.Listen(BoosterBase::onBoosterInitialize, [this](BoosterBase* booster) { OnBoosterInitialize(*booster); });
    scope.Listen(BoosterBase::onBoosterExecute, [this](BoosterBase* booster, std::optional<Vec2> position, bool save) {
        OnBoosterExecute(*booster, position, save);
    });
    scope.Listen(BoosterBase::onBoosterDispose,
                 [this](BoosterBase* booster, const std::string& message) { OnBoosterDisposed(*booster, message); });
}

void BoosterManager::OnRemoteConfigLoaded() {
    auto remote = NullableJsonParser<BoosterSystemConfig>::Parse(BoosterSystemRemoteConfig::BoosterSystemConfigJson,
                                                                 "BoosterSystemConfigJson");
    _boosterSystemConfig =
        remote ? std::move(*remote) : Data::Load("boosters/BoosterSystemDefaults").As<BoosterSystemConfig>();
}

void BoosterManager::Initialize() {
    DisposeActiveBooster();
    _availableBoosters.clear();
    for (BoosterData& data : Data::Load("boosters/BoosterDataMap").As<std::vector<BoosterData>>()) {
        if (const auto config = _boosterSystemConfig.GetConfigData(data.specs.booster)) {
            data.specs.price = config->goldPrice;
        }
        if (auto booster = MakeBooster(std::move(data))) _availableBoosters.push_back(std::move(booster));
    }
    OnBoostersCreated.Raise();
}

void BoosterManager::SetCurrentLevel(MergeLevel* level) {
    DisposeActiveBooster();
    _currentLevel = level;
}

MergeLevel* BoosterManager::CurrentLevel() const {
    return _currentLevel.Get();
}

void BoosterManager::UseBooster(BoosterUsageParameters request) {
    if (const Camera* camera = LevelCamera(); camera && request.initializePosition) {
        request.initializePosition = camera->ViewportToWorld(*request.initializePosition);
    }
    InitializeBooster(request);
}

void BoosterManager::InitializeBooster(const BoosterUsageParameters& request) {
    BoosterBase* booster = GetBooster(request.booster);
    if (!booster) return;
    if (booster->IsReady()) {
        booster->Dispose();
    } else if (CanBoosterInitialize() && _currentLevel) {
        booster->Initialize(*_currentLevel, request);
    }
}

void BoosterManager::DisposeBooster() {
    if (_initializedBooster && _initializedBooster->IsReady()) _initializedBooster->Dispose();
}

void BoosterManager::DisposeActiveBooster() {
    if (_initializedBooster) _initializedBooster->Dispose();
}

BoosterBase* BoosterManager::GetBooster(Booster booster) const {
    for (const auto& candidate : _availableBoosters) {
        if (candidate->BoosterType() == booster) return candidate.get();
    }
    return nullptr;
}

int BoosterManager::GetBoosterAmount(Booster booster) const {
    return SaveDataExtensions::GetConsumableItem(ToConsumableItemType(booster)).AmountAsInt();
}

void BoosterManager::BuyBooster(Booster booster, int amount, const DiffInfo& diffInfo) {
    const auto meta = ConsumableRewardSignalMeta::Unanimated({ToConsumableItemType(booster), amount});
    Send<ConsumableEarned>(meta, diffInfo, [meta, diffInfo](bool /*granted*/) {
        Send<ConsumableEarnedGiven>(meta, diffInfo);
        Send<InstantRunRewards>();
    });
}

std::vector<GamePiece*> BoosterManager::CurrentGameAreaPieces() const {
    return _currentLevel ? _currentLevel->GamePiecesInUse() : std::vector<GamePiece*>();
}

GamePiece* BoosterManager::NextGamePiece() const {
    return _currentLevel ? _currentLevel->CurrentPiece() : nullptr;
}

Camera* BoosterManager::LevelCamera() const {
    return _currentLevel ? &_currentLevel->LevelCamera() : nullptr;
}

void BoosterManager::OnBoosterInitialize(BoosterBase& booster) {
    _initializedBooster = &booster;
    OnBoosterInitialized.Raise(booster.BoosterType(), booster.Specs());
    UpdateBlackScreen(true, booster.Specs());
}

void BoosterManager::OnBoosterExecute(const BoosterBase& booster, std::optional<Vec2> position, bool save) {
    constexpr float kEffectSeconds = 0.5f;
    const Booster kind = booster.BoosterType();
    const bool effectsBoard = booster.GetData().effectsBoard;
    Tweens()
        .DelayedCall(kEffectSeconds, [=] { OnEffectComplete.Raise(kind, position, save, effectsBoard); })
        .Unscaled();

    const ConsumableItemType item = ToConsumableItemType(kind);
    Send<ConsumableConsumed>(ConsumableRewardSignalMeta::Unanimated({item, 1}),
                             {DiffReason::gameplay, DiffReasonAction::use, ToSnakeCaseString(item)});
    AnnounceAmount(kind);
}

void BoosterManager::OnBoosterDisposed(const BoosterBase& booster, const std::string& message) {
    _initializedBooster = nullptr;
    OnBoosterDispose.Raise(booster.BoosterType(), booster.Specs(), message);
    UpdateBlackScreen(false, booster.Specs());
}

void BoosterManager::UpdateBlackScreen(bool open, const BoosterSpecs& specs) const {
    const Camera* camera = LevelCamera();
    OnBlackScreenValuesUpdated.Raise(camera ? camera->GetNode().Position() : Vec2(), open, specs, false);
}

void BoosterManager::AnnounceAmount(Booster booster) const {
    Send<BoosterAmountChanged>(booster, GetBoosterAmount(booster));
}

}  // namespace od
