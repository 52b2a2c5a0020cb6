// What a player without sound sees of the doll and the soldiers: the light banner follows the
// doll's phase, and every shot flashes over the screen.
#include "platform/ui/Image.h"
#include "scenes/red_light/LightBanner.h"
#include "tests/red_light/RedLightLevel.h"

namespace red_light_test {
namespace {

using scenes::red_light::LightBanner;

// Both tests read live scene objects, through the fixture's helpers and the lookups below, and
// drive the level as a player would, by the start pages and the held pointer.
class ScreenCuesTest : public RedLightLevel {
protected:
    // Looked up through the canvas's transform, which reaches the plate while it is switched off
    // too, as it is before play.
    static GameObject& Plate() { return GameObject::Find("Canvas")->transform().Find("LightBanner/Plate")->gameObject(); }
    static std::string BannerText() { return Plate().transform().Find("Text")->gameObject().GetComponent<engine::Text>()->text; }
    static bool BannerIsRed() {
        engine::Color c = Plate().GetComponent<engine::Image>()->color;
        // Blue is ignored; the low limit on green keeps a yellow or white plate from counting as
        // red.
        return c.r > 0.5f && c.g < 0.3f;
    }
    static GameObject& ShotFlash() { return GameObject::Find("Canvas")->transform().Find("ShotFlash")->gameObject(); }
};

TEST_F(ScreenCuesTest, TheBannerIsGreenWhileTheDollSingsOrTurnsBackAndRedFromTheEndOfTheSongToTheEndOfTheWatch) {
    Load();
    Step(10);
    EXPECT_FALSE(Plate().activeSelf()) << "nothing before play";
    StartPlay();
    ASSERT_TRUE(StepUntil([] { return Song().isPlaying(); }, 1));
    Step();
    EXPECT_TRUE(Plate().activeSelf());
    EXPECT_EQ(BannerText(), LightBanner::kGreen);
    EXPECT_FALSE(BannerIsRed());

    struct Phase {
        std::function<bool()> reached;
        const char* text;
        bool red;
    };
    // Listed in the order of the doll's cycle, because each wait goes on from where the previous
    // phase left the scene. Turning has no flag of its own: it is the time when the doll neither
    // sings, watches nor turns back.
    const Phase phases[] = {
        {[] { return !Song().isPlaying() && !Doll().IsWatch() && !Doll().IsBack(); }, LightBanner::kTurning, true},
        {[] { return Doll().IsWatch(); }, LightBanner::kWatching, true},
        {[] { return Doll().IsBack(); }, LightBanner::kGreen, false},
        {[] { return Song().isPlaying(); }, LightBanner::kGreen, false},
    };
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.text);
        ASSERT_TRUE(StepUntil(phase.reached, 10));
        Step();  // the banner reads the doll in the frame's update
        // After the extra step the banner may rightly show the next phase, so its text is compared
        // only if this phase still holds.
        if (!phase.reached()) continue;  // a one-step phase passed meanwhile
        EXPECT_EQ(BannerText(), phase.text);
        EXPECT_EQ(BannerIsRed(), phase.red);
    }
}

TEST_F(ScreenCuesTest, EveryShotFlashesOverTheScreenForAMoment) {
    Load();
    StartPlay();
    EXPECT_FALSE(ShotFlash().activeSelf());
    int shots = 0;
    Soldier(1).BindEvent("Fire", [&shots] { ++shots; });
    PointerHeld(true);
    ASSERT_TRUE(StepUntil([&shots] { return shots > 0; }, 10));
    // Read with no step in between, so the flash must come on in the same step as the shot it
    // belongs to.
    EXPECT_TRUE(ShotFlash().activeSelf());
    Simulate(0.5);
    EXPECT_FALSE(ShotFlash().activeSelf());
}

}  // namespace
}  // namespace red_light_test
