// Presses on 3D objects: with no UI element under the pointer, the object whose collider the main
// camera's ray meets first gets the pointer callbacks, and a click needs the release over it too.
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Camera.h"
#include "platform/ui/PointerEventData.h"
#include "tests/ui/UITestSupport.h"

namespace testing_support {
namespace {

using engine::Vector2;
using engine::Vector3;

/// Records the pointer callbacks its object receives.
class PointerLog : public engine::Component {
public:
    int downs = 0, ups = 0, clicks = 0;
    Vector3 clickedAt;
    void OnPointerDown(engine::PointerEventData&) override { ++downs; }
    void OnPointerUp(engine::PointerEventData&) override { ++ups; }
    void OnPointerClick(engine::PointerEventData& event) override {
        ++clicks;
        clickedAt = event.worldPosition;
    }
};

class PointerOn3DObjectsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        lens = camera->AddComponent<engine::Camera>();  // at the origin, looking along +z
        near = Target("Near", {0, 0, 5});
        far = Target("Far", {0, 0, 9});
        aside = Target("Aside", {3, 0, 9});
        Step();
    }

    static PointerLog* Target(const char* name, Vector3 position) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().set_position(position);
        go->AddComponent<engine::BoxCollider>();
        return go->AddComponent<PointerLog>();
    }

    Vector2 ScreenOf(const PointerLog* target) const {
        Vector3 p = lens->WorldToScreenPoint(target->transform().position());
        return {p.x, p.y};
    }

    engine::Camera* lens = nullptr;
    PointerLog *near = nullptr, *far = nullptr, *aside = nullptr;
};

TEST_F(PointerOn3DObjectsTest, ATapGoesToTheNearestColliderOnTheRayWithTheHitPoint) {
    Tap(ScreenOf(near));
    EXPECT_EQ(near->downs, 1);
    EXPECT_EQ(near->ups, 1);
    EXPECT_EQ(near->clicks, 1);
    EXPECT_NEAR(near->clickedAt.z, 4.5f, 1e-3f);  // the box's front face
    EXPECT_EQ(far->downs, 0);
}

TEST_F(PointerOn3DObjectsTest, AReleaseOverAnotherObjectEndsThePressWithoutAClick) {
    PressAt(ScreenOf(near));
    ReleaseAt(ScreenOf(aside));
    EXPECT_EQ(near->downs, 1);
    EXPECT_EQ(near->ups, 1);
    EXPECT_EQ(near->clicks, 0);
    EXPECT_EQ(aside->downs + aside->ups + aside->clicks, 0);
}

TEST_F(PointerOn3DObjectsTest, APressOnAUIElementNeverReachesTheObjectBehindIt) {
    engine::GameObject* canvas = MakeCanvas();
    MakeElement("Cover", canvas, Stretched())->gameObject().AddComponent<engine::Image>();
    Tap(ScreenOf(near));
    EXPECT_EQ(near->downs + near->ups + near->clicks, 0);
}

TEST_F(PointerOn3DObjectsTest, WithoutAMainCameraNoObjectIsPressed) {
    lens->gameObject().tag = "Untagged";
    Tap(ScreenOf(near));
    EXPECT_EQ(near->downs + near->clicks, 0);
}

}  // namespace
}  // namespace testing_support
