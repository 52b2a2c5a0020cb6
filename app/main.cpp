// The game's entry point.
#include <cstdio>

#include "platform/core/Engine.h"

int main() {
    engine::Engine::Current().Tick(1.0 / 60.0);
    std::printf("{\"level\":0,\"result\":\"none\",\"frames\":%lld}\n", engine::Engine::Current().clock().frameCount);
    return 0;
}
