// The player is never hidden behind a computer contestant: one that stands over the player's figure
// on the screen is not drawn, and is drawn again once it stands clear (and hidden again when it
// steps back in the way).
#include "tests/glass_bridge/GlassBridgeLevel.h"

namespace glass_bridge_test {
namespace {

class ClearSightTest : public GlassBridgeLevel {
protected:
    /// Every renderer of the contestant's figure is drawn (true), every one hidden (false); fails otherwise.
    static ::testing::AssertionResult FigureDrawn(GameObject& human, bool drawn) {
        GameObject& body = human.transform().Find("Body")->gameObject();
        const auto renderers = body.GetComponentsInChildren<engine::Renderer>(true);
        if (renderers.empty()) return ::testing::AssertionFailure() << "no renderers";
        for (engine::Renderer* r : renderers)
            if (r->enabled() != drawn) return ::testing::AssertionFailure() << r->gameObject().name << " is not so";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(ClearSightTest, AContestantInTheWayIsHiddenThenDrawnWhenClearAndHiddenWhenBack) {
    Load();
    // At the start the crowd waits behind the player, some of it between the camera and the player.
    GameObject* inTheWay = nullptr;
    for (GameObject* human : Humans())
        if (FigureDrawn(*human, false)) inTheWay = human;
    ASSERT_NE(inTheWay, nullptr);
    const Vector3 place = inTheWay->transform().position();

    for (int round = 0; round < 2; ++round) {
        inTheWay->transform().set_position(place + Vector3{30, 0, 0});
        Step();
        EXPECT_TRUE(FigureDrawn(*inTheWay, true)) << "moved clear, round " << round;
        inTheWay->transform().set_position(place);
        Step();
        EXPECT_TRUE(FigureDrawn(*inTheWay, false)) << "back in the way, round " << round;
    }
}

}  // namespace
}  // namespace glass_bridge_test
