// Consts: resource folder prefixes of the game's object templates and materials.
#pragma once

#include <string_view>

class Consts {
public:
    class Game {
    public:
        static constexpr std::string_view GameplayPrefab = "prefabs/game_play/";
        static constexpr std::string_view PlayerPrefab = "prefabs/player/";
        static constexpr std::string_view MatAll = "Mat/";
    };

    class AppBasic {};
};
