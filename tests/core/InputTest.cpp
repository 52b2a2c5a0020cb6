// Input: pointer and key edges derived frame by frame, and the named axes.
#include "support/HeadlessTest.h"

#include "platform/core/Input.h"

namespace {

using engine::Input::GetMouseButton;
using engine::Input::GetMouseButtonDown;
using engine::Input::GetMouseButtonUp;

// Checks that input reported as a state per frame turns into edges, held flags and axis values.
// Each test writes to the fixture's fake input device, calls Step so that the engine samples it,
// and then reads the engine's Input functions. Nothing can be read before that Step, and edges
// depend on the previous frame too, so the order of the steps matters.
class InputTest : public testing_support::HeadlessTest {};

// The first two fields are fed to the device, and the last three are the answers expected after
// the frame.
struct PointerFrame {
    bool held;
    bool tapped;  // pressed and released between two samples
    bool down, stillHeld, up;
};

TEST_F(InputTest, PointerEdgesFollowTheHeldStateFrameByFrame) {
    // The rows form one sequence and cannot be reordered: "down" in the second row depends on the
    // first being idle, and "up" in the fourth on the third being held.
    const PointerFrame frames[] = {
        {false, false, false, false, false},  // idle
        {true, false, true, true, false},     // pressed
        {true, false, false, true, false},    // held
        {false, false, false, false, true},   // released
        {false, false, false, false, false},  // idle again
        {false, true, true, true, true},      // a tap inside one frame: every edge at once
        {false, false, false, false, false},  // and nothing left over
        {true, true, true, true, false},      // a tap while pressing is just a press
    };
    int i = 0;
    for (const PointerFrame& f : frames) {
        SCOPED_TRACE("frame " + std::to_string(i++));
        input->state.pointerHeld = f.held;
        input->state.pointerTapped = f.tapped;
        Step(1);
        EXPECT_EQ(GetMouseButtonDown(0), f.down);
        EXPECT_EQ(GetMouseButton(0), f.stillHeld);
        EXPECT_EQ(GetMouseButtonUp(0), f.up);
        // The pointer drives button 0 only, so button 1 must stay quiet throughout.
        EXPECT_FALSE(GetMouseButton(1));
    }
}

TEST_F(InputTest, ThePointerPositionIsInPixelsFromTheBottomLeft) {
    PointerHeld(true, {12, 34});
    Step(1);
    // The device's pixels come through without a flip or scaling, and z is filled with 0.
    EXPECT_EQ(engine::Input::mousePosition(), (engine::Vector3{12, 34, 0}));
}

TEST_F(InputTest, KeysReportDownHeldAndUpEdges) {
    using engine::KeyCode;
    input->state.keysHeld = {KeyCode::Space};
    Step(1);
    EXPECT_TRUE(engine::Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(engine::Input::GetKey(KeyCode::Space));
    // The key is still in the held set, so this second frame must report it as held but without a
    // new down edge.
    Step(1);
    EXPECT_FALSE(engine::Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(engine::Input::GetKey(KeyCode::Space));
    input->state.keysHeld.clear();
    Step(1);
    EXPECT_TRUE(engine::Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(engine::Input::GetKey(KeyCode::Space));
    Step(1);
    EXPECT_FALSE(engine::Input::GetKeyUp(KeyCode::Space));
}

struct AxisCase {
    std::set<engine::KeyCode> keys;
    float horizontal, vertical;
};

TEST_F(InputTest, HorizontalAndVerticalComeFromTheKeysUnsmoothed) {
    using engine::KeyCode;
    const AxisCase cases[] = {
        {{}, 0, 0},
        {{KeyCode::D}, 1, 0},
        {{KeyCode::LeftArrow}, -1, 0},
        {{KeyCode::A, KeyCode::D}, 0, 0},
        {{KeyCode::W, KeyCode::RightArrow}, 1, 1},
        {{KeyCode::DownArrow}, 0, -1},
    };
    for (const AxisCase& c : cases) {
        // No idle frame separates the cases, so going from D to the left arrow must jump from 1 to
        // -1 in one frame, with no easing.
        input->state.keysHeld = c.keys;
        Step(1);
        EXPECT_EQ(engine::Input::GetAxis("Horizontal"), c.horizontal);
        EXPECT_EQ(engine::Input::GetAxis("Vertical"), c.vertical);
        EXPECT_EQ(engine::Input::GetAxisRaw("Horizontal"), c.horizontal);
    }
}

TEST_F(InputTest, DeviceAxesLastOneFrame) {
    input->state.axes["Mouse X"] = 3.5f;
    input->state.axes["Mouse ScrollWheel"] = -0.1f;
    Step(1);
    EXPECT_EQ(engine::Input::GetAxis("Mouse X"), 3.5f);
    EXPECT_EQ(engine::Input::GetAxis("Mouse ScrollWheel"), -0.1f);
    EXPECT_EQ(engine::Input::GetAxis("Mouse Y"), 0.0f);
    // Nothing new was written to the device, so the movement of the previous frame must not be
    // reported again.
    Step(1);
    EXPECT_EQ(engine::Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(engine::Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

}  // namespace
