// GameEventType: the identifiers of the typed event center (EventCenter).
#pragma once

#include <cstdint>
#include <string_view>

enum class GameEventType : std::int32_t {
    // Declared and kept at their numbers; nothing in the game uses them.
    UseCoin = 0,
    SkinPanelAdsAddCoin = 1,
    UpdateCoinTxt = 2,
    OnClosedStorePanel = 3,
    SkinPanelCloseBtnClick = 4,
    UnlockSkinItem = 5,
    SkinItemClick = 6,
    // Advertisement requests of the level screens, heard by the ad manager.
    RequestInterstitialAd = 7,
    ShowInterstitialAd = 8,
    RequestRewardAd = 9,
    ShowRewardAd = 10,
    // Countdown signals of TimeUI.
    StartCountTime = 11,
    CountTimeEndGameOver = 12,
};

/// The member's name as written above ("ShowRewardAd"); the number for a value outside the list.
std::string GameEventTypeName(GameEventType eventType);
