// Main: the one plain object that carries the glass bridge's panes and the tips setting across scene loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class Glass;

class Main {
public:
    /// The one Main, created on the first call; it lives until the process ends (or engine::ResetProcess).
    static Main& Instance();

    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // Properties: plain get and set; the lists are used in place.
    bool StartGame() const { return startGame; }
    void set_StartGame(bool value) { startGame = value; }
    std::vector<std::string>& AliveHuman() { return aliveHuman; }
    void set_AliveHuman(std::vector<std::string> value) { aliveHuman = std::move(value); }
    /// The safe panes of the current glass bridge, in row order.
    std::vector<engine::Ref<Glass>>& TrueGroups() { return trueGroups; }
    void set_TrueGroups(std::vector<engine::Ref<Glass>> value) { trueGroups = std::move(value); }
    /// Panes computer jumpers have already landed on safely.
    std::vector<engine::Ref<engine::Transform>>& AiChoice() { return aiChoice; }
    void set_AiChoice(std::vector<engine::Ref<engine::Transform>> value) { aiChoice = std::move(value); }
    /// When true the start of a level skips the two-page tips. Nothing in the game sets it.
    bool IsShowTips() const { return isShowTips; }
    void set_IsShowTips(bool value) { isShowTips = value; }

private:
    Main() = default;

    static std::unique_ptr<Main> _instance;

    bool startGame = false;
    std::vector<std::string> aliveHuman;
    // Entries read as null once their scene is unloaded; the glass bridge empties both lists when it starts.
    std::vector<engine::Ref<Glass>> trueGroups;
    std::vector<engine::Ref<engine::Transform>> aiChoice;
    bool isShowTips = false;
};
