// The engine's lists of what the front end draws: Renderer::All() and ParticleSystem::All().
#include <functional>
#include <string>
#include <vector>

#include "platform/fx/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "support/HeadlessTest.h"

using namespace engine;
using testing_support::HeadlessTest;

namespace {

// The tests run once for each type in DrawnTypes. Their bodies belong to a class template, so
// fixture members have to be reached through this->.
template <typename T>
class DrawnComponentsTest : public HeadlessTest {
protected:
    /// The names of the objects whose components of type T the list holds, in its order.
    static std::vector<std::string> Listed() {
        std::vector<std::string> names;
        T::All().ForEach([&](T& c) { names.push_back(c.gameObject().name); });
        return names;
    }
    // Gives the component an object of its own, so the object's name identifies it in Listed().
    static T* Add(const std::string& name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->template AddComponent<T>();
    }
};

using DrawnTypes = ::testing::Types<Renderer, ParticleSystem>;
TYPED_TEST_SUITE(DrawnComponentsTest, DrawnTypes);

// One way to take a component off the list. apply gets the parent as well, because hiding or
// destroying an ancestor must have the same effect as acting on the component itself.
struct Removal {
    const char* how;
    std::function<void(Component& c, GameObject& parent)> apply;
};

TYPED_TEST(DrawnComponentsTest, ADisabledInactiveOrDestroyedComponentIsNotListed) {
    const std::vector<Removal> removals = {
        {"disabled", [](Component& c, GameObject&) { c.set_enabled(false); }},
        {"object deactivated", [](Component& c, GameObject&) { c.gameObject().SetActive(false); }},
        {"parent deactivated", [](Component&, GameObject& parent) { parent.SetActive(false); }},
        {"object destroyed", [](Component& c, GameObject&) { Destroy(&c.gameObject()); }},
        {"parent destroyed", [](Component&, GameObject& parent) { Destroy(&parent); }},
        {"component destroyed", [](Component& c, GameObject&) { Destroy(&c); }},
        {"object destroyed at once", [](Component& c, GameObject&) { DestroyImmediate(&c.gameObject()); }},
    };
    for (const Removal& removal : removals) {
        SCOPED_TRACE(removal.how);
        GameObject* parent = GameObject::Create("parent");
        // The neighbours on both sides show that removing the target closes the gap without
        // reordering or dropping the rest.
        GameObject* before = &this->Add("before")->gameObject();
        TypeParam* target = this->Add("target", &parent->transform());
        GameObject* after = &this->Add("after")->gameObject();
        // Some removals destroy the parent, which would leave the raw pointer dangling in the
        // cleanup; the Ref reads as null then. The neighbours are untouched by every removal, so
        // raw pointers do for them.
        Ref<GameObject> parentRef = parent;
        this->Step();
        ASSERT_EQ(this->Listed(), (std::vector<std::string>{"before", "target", "after"}));

        removal.apply(*target, *parent);
        // No step has run yet, so even Destroy, which unlike DestroyImmediate leaves the object in
        // place for now, must unlist the component straight away.
        EXPECT_EQ(this->Listed(), (std::vector<std::string>{"before", "after"})) << "at once, before the frame ends";
        this->Step();
        EXPECT_EQ(this->Listed(), (std::vector<std::string>{"before", "after"})) << "after the frame";

        for (GameObject* go : {parentRef.get(), before, after})
            if (go) DestroyImmediate(go);
        // The next removal expects exactly three names, so it has to start from an empty list.
        ASSERT_TRUE(this->Listed().empty());
    }
}

TYPED_TEST(DrawnComponentsTest, TheListKeepsCreationOrderWhateverTheOrderComponentsComeBackIn) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    this->Add("a", &hidden->transform());
    TypeParam* b = this->Add("b");
    this->Add("c");
    GameObject* lateOwner = GameObject::Create("late");
    this->Step();
    ASSERT_EQ(this->Listed(), (std::vector<std::string>{"b", "c"})) << "an inactive object's component never woke";

    // A list that appended whatever was enabled last would now give c, b, a. The expected a, b, c
    // shows that a component returns to its place by creation, even one that wakes for the first
    // time here.
    b->set_enabled(false);
    b->set_enabled(true);
    hidden->SetActive(true);
    EXPECT_EQ(this->Listed(), (std::vector<std::string>{"a", "b", "c"}));
    lateOwner->AddComponent<TypeParam>();
    this->Add("d");
    EXPECT_EQ(this->Listed(), (std::vector<std::string>{"a", "b", "c", "late", "d"}));
}

TYPED_TEST(DrawnComponentsTest, ComponentsAddedOrRemovedDuringAWalkChangeTheNextWalk) {
    this->Add("a");
    TypeParam* b = this->Add("b");
    this->Add("c");
    std::vector<std::string> seen;
    // The callback changes the list while it is being walked. b is disabled before its turn and
    // must be skipped in this same walk, while "new" must wait for the next one: the walk sees a,
    // c and the list then holds a, c, new.
    TypeParam::All().ForEach([&](TypeParam& c) {
        seen.push_back(c.gameObject().name);
        // Making the changes on the visit to "a" keeps them to a single time and puts them ahead
        // of b's turn.
        if (c.gameObject().name == "a") {
            b->set_enabled(false);
            this->Add("new");
        }
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(this->Listed(), (std::vector<std::string>{"a", "c", "new"}));
}

}  // namespace
