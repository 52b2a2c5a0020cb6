// LevelFlow: the rules every level screen uses to start play and to move the player between levels.
//
// Levels are scenes addressed by build index. Loads happen at the end of the frame
// (engine::SceneManager::LoadScene), so "load, then broadcast" requests the load, then broadcasts.
// The advertisement requests go through EventCenter to the ad manager, their only listener.
#pragma once

#include "framework/CallBack.h"

namespace LevelFlow {

/// The build index that follows the active scene's, 0 after the last scene of the list.
int NextLevelIndex();
/// Loads the active scene again.
void LoadCurLevel();
/// Loads the scene at NextLevelIndex().
void LoadNextLevel();

/// Start of play: broadcasts RequestInterstitialAd, then RequestRewardAd, so both kinds load during the level.
void RequestAds();
/// Broadcasts ShowInterstitialAd.
void ShowInterstitialAd();
/// Broadcasts ShowRewardAd with the action for an earned reward first, then the one for a video closed early.
void ShowRewardAd(CallBack<> onRewarded, CallBack<> onNotRewarded);

/// Retry: load current level, then broadcast ShowInterstitialAd.
void Retry();
/// Next: load next level, then broadcast ShowInterstitialAd.
void Next();

}  // namespace LevelFlow
