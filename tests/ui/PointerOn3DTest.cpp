/*
 * Presses and releases the pointer at screen points and checks which 3D box gets callbacks, and in
 * what order. SetUp makes the tagged camera and starts the pointer service, MakeBox adds a
 * collider with a PointerLog beside it, and ScreenPointOf turns a place in the world into the
 * pixel to press. PressAt and ReleaseAt each run one frame, so a log can be read between them. A
 * log keeps growing until it is cleared, so a test clears it before judging a further press on its
 * own.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerService.h"

using namespace engine;
using testing_support::PointerLog;
using testing_support::UITest;

using Calls = std::vector<std::string>;

// A main camera at the origin looking along +z; unit boxes 10 units ahead.
class PointerOn3DTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        GameObject* go = GameObject::Create("Main Camera");
        // The pointer looks for its camera by this tag: once it is changed to "Untagged", a tap
        // reaches no box.
        go->tag = "MainCamera";
        camera = go->AddComponent<Camera>();
        PointerService::Ensure();  // no canvas or button here to start it
    }

    // Returns the log rather than the object, since the tests read the calls. The collider is what
    // the ray meets; a box centred at z = 10 has its front face at z = 9.5.
    PointerLog* MakeBox(const std::string& name, Vector3 position) {
        GameObject* go = GameObject::Create(name);
        go->transform().set_position(position);
        go->AddComponent<BoxCollider>();
        return go->AddComponent<PointerLog>();
    }

    // Uses the camera's present pose, so a point taken before the camera moves no longer fits. The
    // depth in s.z is dropped, as the pointer has only x and y.
    Vector2 ScreenPointOf(Vector3 world) const {
        Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    Camera* camera = nullptr;
};

TEST_F(PointerOn3DTest, ARayFromTheCameraThroughAScreenPointHitsTheBoxDrawnThere) {
    // Raised and tilted, so that the rays run aslant and a mistake in the camera's rotation or
    // position shows up.
    camera->transform().set_position({0, 4, -2});
    camera->transform().LookAt({0, 0, 10});
    struct Case {
        const char* aimedAt;
        Vector3 worldPoint;
        const char* expectedBox;  // nullptr: nothing there
    };
    // Unit boxes at x = -3, 0 and 3 leave gaps: the middle one ends at x = 0.5 and the right one
    // starts at 2.5, so 1.5 falls between them. The corner point lies 0.05 inside three faces of
    // the right box.
    const Case cases[] = {
        {"left box", {-3, 0, 10}, "left"},
        {"middle box", {0, 0, 10}, "middle"},
        {"right box, near its corner", {3.45f, 0.45f, 9.55f}, "right"},
        {"the gap between two boxes", {1.5f, 0, 10}, nullptr},
        {"above the boxes", {0, 3, 10}, nullptr},
    };
    MakeBox("left", {-3, 0, 10});
    MakeBox("middle", {0, 0, 10});
    MakeBox("right", {3, 0, 10});
    for (const Case& c : cases) {
        // There and back: the world point becomes a pixel, and the ray through that pixel must
        // pass through the same world point.
        Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(c.worldPoint));
        RaycastHit hit;
        bool found = Physics::Raycast(ray, hit, Physics::kInfinity, LayerMask::Everything());
        if (!c.expectedBox) {
            EXPECT_FALSE(found) << c.aimedAt;
            continue;
        }
        // A miss ends the test here, before hit.collider is read.
        ASSERT_TRUE(found) << c.aimedAt;
        EXPECT_EQ(c.expectedBox, hit.collider->gameObject().name) << c.aimedAt;
    }
}

TEST_F(PointerOn3DTest, APressAndAReleaseOverTheSameObjectClickIt) {
    PointerLog* box = MakeBox("pane", {0, 0, 10});
    PointerLog* other = MakeBox("other", {3, 0, 10});
    Vector2 onBox = ScreenPointOf({0, 0, 10});

    PressAt(onBox);
    EXPECT_EQ(Calls{"down"}, box->calls) << "the press arrives as it happens";
    // Five pixels away is still over the box: a click asks for the same object, not the same
    // point.
    ReleaseAt(onBox + Vector2{5, 5});
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ((Calls{"down", "up", "click"}), box->calls);
    EXPECT_NEAR(9.5f, box->lastWorldPosition.z, 0.05f) << "where the ray met the front face";

    box->calls.clear();
    PressAt(onBox);
    ReleaseAt(ScreenPointOf({3, 0, 10}));
    EXPECT_EQ((Calls{"down", "up"}), box->calls) << "released over another object";
    EXPECT_TRUE(other->calls.empty()) << "the other object was not pressed";

    box->calls.clear();
    PressAt({10, 10});
    ReleaseAt(onBox);
    EXPECT_TRUE(box->calls.empty()) << "pressed on nothing";
}

TEST_F(PointerOn3DTest, APressOnUIDoesNotReachTheObjectBehindIt) {
    PointerLog* box = MakeBox("marble", {0, 0, 10});
    Vector2 onBox = ScreenPointOf({0, 0, 10});
    int clicks = 0;
    GameObject* canvas = MakeCanvas();
    // MakeButton measures from the canvas's centre, so half the 1080 x 1920 screen is taken off
    // the pixel position to put the button right over the box.
    Button* button = MakeButton("ok", canvas, onBox - Vector2{540, 960}, {200, 200}, clicks);

    Tap(onBox);
    EXPECT_EQ(1, clicks);
    EXPECT_TRUE(box->calls.empty());

    // The button is still there, but its image no longer catches the pointer, so its count stays
    // at 1 while the box gets the whole tap.
    button->GetComponent<Image>()->raycastTarget = false;
    Tap(onBox);
    EXPECT_EQ(1, clicks);
    EXPECT_EQ((Calls{"down", "up", "click"}), box->calls) << "an element that ignores the pointer lets it through";
}

TEST_F(PointerOn3DTest, AReleaseOverUIEndsThePressWithoutAClick) {
    PointerLog* box = MakeBox("pane", {0, 0, 10});
    Vector2 onBox = ScreenPointOf({0, 0, 10});
    GameObject* canvas = MakeCanvas();
    PressAt(onBox);
    canvas->AddComponent<Image>();  // a full-screen page appears while the pointer is held
    ReleaseAt(onBox);
    EXPECT_EQ((Calls{"down", "up"}), box->calls);
}

TEST_F(PointerOn3DTest, ObjectsPastTheFarPlaneOrWithoutAMainCameraGetNothing) {
    PointerLog* far = MakeBox("far", {0, 0, 50});
    // The box's front face is at z = 49.5, past a far plane of 40 though straight ahead.
    camera->farClipPlane = 40;
    Tap({540, 960});
    EXPECT_TRUE(far->calls.empty()) << "beyond the far plane";

    camera->farClipPlane = 1000;
    camera->gameObject().tag = "Untagged";
    Tap({540, 960});
    EXPECT_TRUE(far->calls.empty()) << "no main camera";

    // With both settings restored the same tap works, which shows that the earlier silence came
    // from the far plane and the tag, not from a bad aim.
    camera->gameObject().tag = "MainCamera";
    Tap({540, 960});
    EXPECT_EQ((Calls{"down", "up", "click"}), far->calls);
}

TEST_F(PointerOn3DTest, AnObjectDestroyedByItsPressEndsThePressQuietly) {
    struct DestroyOnDown : Component {
        // Points at the test's own counter, which outlives the component. It is raised before the
        // object is destroyed, because the component goes with it.
        int* presses = nullptr;
        void OnPointerDown(PointerEventData& e) override {
            ++*presses;
            DestroyImmediate(e.pointerPress);
        }
    };
    int presses = 0;
    GameObject* marble = GameObject::Create("marble");
    marble->transform().set_position({0, 0, 10});
    marble->AddComponent<BoxCollider>();
    marble->AddComponent<DestroyOnDown>()->presses = &presses;
    auto* later = marble->AddComponent<PointerLog>();  // after the destroying component
    // The raw pointer dangles once the marble is destroyed; the Ref turns false instead and can
    // still be asked.
    Ref<PointerLog> laterRef(later);

    Tap({540, 960});
    EXPECT_EQ(1, presses);
    EXPECT_FALSE(laterRef) << "gone, and not called after its object was destroyed";
    Tap({540, 960});
    EXPECT_EQ(1, presses) << "nothing is left to press";
}

TEST_F(PointerOn3DTest, OnlyPointsOnTheScreenPressOrClickAnObject) {
    // A wall wider and taller than the view: a ray through any point, on the screen or off it, meets it.
    GameObject* go = GameObject::Create("wall");
    go->transform().set_position({0, 0, 10});
    // At 200 units across, the wall reaches 100 units to each side of the camera's axis, so only
    // the check against the screen's bounds can keep a press from it.
    go->transform().set_localScale({200, 200, 1});
    go->AddComponent<BoxCollider>();
    PointerLog* wall = go->AddComponent<PointerLog>();
    struct Case {
        const char* where;
        Vector2 press, release;
        Calls expected;
    };
    // The edges count as on the screen: x = 0 and x = 1080 press, while y = -1 and y = 1921 do
    // not. In the last case the press has begun, so leaving the screen still brings "up", but no
    // "click".
    const Case cases[] = {
        {"the middle", {540, 960}, {540, 960}, {"down", "up", "click"}},
        {"the lower left corner, on its edges", {0, 0}, {0, 0}, {"down", "up", "click"}},
        {"the upper right corner, on its edges", {1080, 1920}, {1080, 1920}, {"down", "up", "click"}},
        {"a band left of the view", {-40, 960}, {-40, 960}, {}},
        {"a band right of the view", {1120, 960}, {1120, 960}, {}},
        {"a band under the view", {540, -1}, {540, -1}, {}},
        {"a band over the view", {540, 1921}, {540, 1921}, {}},
        {"pressed on the screen, released off it", {540, 960}, {540, 2000}, {"down", "up"}},
    };
    for (const Case& c : cases) {
        wall->calls.clear();
        PressAt(c.press);
        ReleaseAt(c.release);
        EXPECT_EQ(c.expected, wall->calls) << c.where;
    }
}
