#pragma once

#include "engine/core/enum_names.hpp"

namespace od {

/// Every screen of the game. The value's name is the screen's id text, and in snake case its analytics name.
OD_ENUM(ScreenId, None = 0, GameplayWindow = 1, LevelSuccessOption1 = 2, FinishFailPopup = 3, SettingsPopup = 4,
        NavigationPanel = 5, CurrencyPanel = 6, MenuWindow = 8, LevelChestPopup = 10, StarChestPopup = 11,
        TournamentPopup = 12, PlayerNoHealthPopup = 14, PiggyBankPopup = 15, DailyRewardPopup = 16, PreRatingPopup = 17,
        ProfileCreatePopup = 18, WheelPopup = 19, WheelRewardPopup = 20, StoreNeedGoldPopup = 22,
        StoreOutOfStockPopup = 23, PurchaseCompletedPopup = 25, NotificationPermissionRequestPopup = 27,
        ProgressiveEventChallengePopup = 28, LoadingWindow = 29, OpeningChestPopup = 30, LanguagesPopup = 31,
        TournamentJoinablePopup = 32, LimitedOfferPopup = 33, FinishFailRedirectPopup = 34,
        FinishFailOutOfLivesPopup = 35, ConnectionLostPopup = 36, LevelSuccessOption2 = 37, GenericRewardPopup = 38,
        PiggyBreakPopup = 39, MoreLivesPopup = 40, NewGameProgressLevelPopup = 41, NewPieceUnlockedPopup = 42,
        GamePiecesTutorialPopup = 43, ConnectionRequiredPopup = 44, AdBreakPopup = 45, NoAdsPopup = 46,
        BuyBoosterPopup = 47, ShopPopup = 48, NewSetUnlockedPopup = 49, NewPieceUnlockedRewardedPopup = 50,
        StartWithPieceRewardedPopup = 51, FinishFailLeaderboardPopup = 52, StorePopup = 53, StoreBundlePopup = 54,
        NewStageUnlockedPopup = 55, ProgressiveEventStartPopup = 56, SaveNoticePopup = 57, UpdateRequiredPopup = 1000);

/// What a button is, to the router and to analytics.
OD_ENUM(CustomButtonType, None = 0, Settings = 1, LevelSucceedButton = 2, PlayButton = 4, StarFloatingButton = 5,
        TournamentFloatingButton = 6, PiggyBankFloatingButton = 7, LevelFloatingButton = 8, CreateProfile = 9,
        Share = 10, DailyReward = 11, NoAdsButton = 12, Wheel = 13, ProgressiveEvent = 14, CurrencyPanelGoldHud = 15,
        PiggyBankPurchaseButton = 16, WheelFreeSpin = 17, WheelRvSpin = 18, TournamentClaimReward = 19, Continue = 20,
        Languages = 21, NextLevelButton = 22, NotificationAllow = 23, NotificationDeny = 24,
        CurrencyPanelHealthHud = 25, CurrencyPanelSkipItHud = 26, LimitedOfferFloatingButton = 27,
        LeaderBoardFloatingButton = 28, StoreFloatingButton = 29);

}  // namespace od
