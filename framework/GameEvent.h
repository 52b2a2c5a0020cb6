// GameEvent: the identifiers of the game event bag (GameEventSystem), one parameterless callback each.
#pragma once

#include <cstdint>

enum class GameEvent : std::int32_t {
    UIGameStart = 0,
    UIGameFail = 1,
    UIGameWin = 2,
    AddForce = 3,
    PlayerGuessOdd = 4,
    PlayerGuessEven = 5,
    PlayerPick = 6,
    EnemyRandomGuess = 7,
    PlayerHasPick = 8,
    OkBtnRefresh = 9,
    PlayerMode = 10,
    EnemyMode = 11,
    StopClick = 12,
    FollowToTheEdge = 13,
    FollowToWinPoint = 14,
    SharpFall = 15,
    HideClick = 16,
    StopForce = 17,
    ResumeForce = 18,
    PlayerTurn = 19,
    EnemyTurn = 20,
    LockPress = 21,
    UnlockPress = 22,
};
