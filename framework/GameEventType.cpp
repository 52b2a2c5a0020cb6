/*
 * Turns an event type into text by using its number as an index into a table, so the table's order
 * has to follow the enum's values.
 */
#include "framework/GameEventType.h"

#include <array>
#include <string>

std::string GameEventTypeName(GameEventType eventType) {
    static constexpr std::array<std::string_view, 13> kNames = {
        "UseCoin",
        "SkinPanelAdsAddCoin",
        "UpdateCoinTxt",
        "OnClosedStorePanel",
        "SkinPanelCloseBtnClick",
        "UnlockSkinItem",
        "SkinItemClick",
        "RequestInterstitialAd",
        "ShowInterstitialAd",
        "RequestRewardAd",
        "ShowRewardAd",
        "StartCountTime",
        "CountTimeEndGameOver",
    };
    // A negative value becomes a huge unsigned index, so the one comparison below rejects it too:
    // -1 comes back as "-1" and 13 as "13".
    auto index = static_cast<std::size_t>(eventType);
    if (index < kNames.size()) return std::string(kNames[index]);
    return std::to_string(static_cast<std::int32_t>(eventType));
}
