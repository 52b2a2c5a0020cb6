// What the player sees of the candy on the real scene: the carved part of the outline, the cracks
// and the falling rim when the candy cracks, the hole the rising shape leaves; and that none of
// it touches what the carving reads.
#include "scenes/TumblingPiece.h"
#include "scenes/honeycomb/CandyLook.h"
#include "tests/honeycomb/HoneycombLevel.h"

namespace honeycomb_test {
namespace {

using scenes::honeycomb::CandyLook;

// Counts the enabled renderers. For Look().hole the result runs from 0, no part of the hole drawn,
// to the size of the list, the whole hole drawn.
int ShownCount(const std::vector<engine::Ref<engine::Renderer>>& renderers) {
    int shown = 0;
    for (const auto& r : renderers) shown += r->enabled() ? 1 : 0;
    return shown;
}

class CandyLookTest : public HoneycombLevel {
protected:
    // Looked up afresh through the picked shape on each call, so it belongs to whichever shape the
    // latest Load drew.
    static CandyLook& Look() { return *Picked().transform().Find("Look")->gameObject().GetComponent<CandyLook>(); }
    // A stamp counts as cut once its material has cutColor, so the look can be compared with
    // Carved(), which counts on the carving's side.
    static int CutStamps() {
        int cut = 0;
        for (const auto& stamp : Look().stamps) cut += stamp->material().color == Look().cutColor ? 1 : 0;
        return cut;
    }
    // A rim piece counts as fallen once its y is under -0.002; one still resting at 0 does not.
    static int FallenRimPieces() {
        int fallen = 0;
        for (const auto& piece : Look().rim) fallen += piece->position().y < -0.002f ? 1 : 0;
        return fallen;
    }
};

TEST_F(CandyLookTest, EveryPieceTheNeedleTakesOutLeavesACutAndACrackSpreadsAndDropsTheRim) {
    Load(3);
    StartPlay();
    ASSERT_EQ(Look().stamps.size(), Pieces("Outline").size());
    // 1.5 s stays under the 2 s allowance, so this press carves without cracking the candy.
    Hold(1.5);
    Release();
    ASSERT_GT(Carved(), 0);
    EXPECT_EQ(CutStamps(), Carved()) << "a cut where each carved piece was, and only there";
    EXPECT_FALSE(Look().cracked());

    // This press is not let go, so it uses up the allowance and then the warning, and the candy
    // cracks.
    PointerHeld(true);
    while (!Failed()) Step();
    Simulate(0.1);
    ASSERT_TRUE(Look().cracked());
    const float earlyReach = Look().crackReach();
    EXPECT_EQ(FallenRimPieces(), 0) << "the rim holds until a crack reaches it";
    Simulate(1.5);
    EXPECT_GT(Look().crackReach(), earlyReach) << "the cracks spread";
    const int fallen = FallenRimPieces();
    EXPECT_GE(fallen, 1);
    EXPECT_LE(fallen, 4) << "only the rim where the cracks run out breaks off";
    // Together the two bounds put each fallen piece between -0.01 and -0.002.
    for (const auto& piece : Look().rim)
        if (piece->position().y < -0.002f)
            EXPECT_GT(piece->position().y, -0.01f) << "a broken piece lies on the table, not under it";
    EXPECT_EQ(ShownCount(Look().hole), 0) << "the shape did not rise";
}

TEST_F(CandyLookTest, ACarvedShapeLeavesItsHoleAndNothingCracks) {
    Load(2);
    StartPlay();
    CarveToTheEnd();
    EXPECT_EQ(ShownCount(Look().hole), 0);
    // The hole is still hidden when the carving ends; all of it must be drawn by the time the rise
    // is over.
    Simulate(SugarController::kRiseSec);
    EXPECT_EQ(ShownCount(Look().hole), static_cast<int>(Look().hole.size()));
    EXPECT_FALSE(Look().cracked());
    EXPECT_EQ(FallenRimPieces(), 0);
}

TEST_F(CandyLookTest, TheClockRunningOutCracksNothing) {
    Load(1);
    StartPlay();
    // Nothing is held during these 61 s, so the failure comes from the clock and not from
    // pressing.
    Simulate(61);
    ASSERT_TRUE(Failed());
    EXPECT_FALSE(Look().cracked());
}

}  // namespace
}  // namespace honeycomb_test
