// GameObject queries: components on an object and below it, and scene-wide searches by tag.
#include "support/HeadlessTest.h"

#include "platform/core/GameObject.h"

namespace {

using engine::GameObject;

// Checks which components and objects the queries return, and in what order, when part of the tree
// is inactive. Markers carry a number, so a result can be compared as a plain list of ids, while
// tag searches are compared by object pointer. Both tests switch a parent off and rely on that
// hiding its descendants too.
struct Marker : engine::Component {
    explicit Marker(int id_) : id(id_) {}
    int id;
};
// Never added to an object, so every query for it must come back null.
struct Unused : engine::Component {};

// Keeps the order of the query's result, so comparing the ids checks the order as well as the
// content.
std::vector<int> Ids(const std::vector<Marker*>& markers) {
    std::vector<int> ids;
    for (Marker* m : markers) ids.push_back(m->id);
    return ids;
}

class GameObjectTest : public testing_support::HeadlessTest {};

TEST_F(GameObjectTest, ComponentQueriesSeeInactiveChildrenOnlyWhenAsked) {
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Marker>(1);
    root->AddComponent<Marker>(2);
    GameObject::Create("awake", &root->transform())->AddComponent<Marker>(3);
    GameObject* asleep = GameObject::Create("asleep", &root->transform());
    asleep->AddComponent<Marker>(4);
    GameObject::Create("below asleep", &asleep->transform())->AddComponent<Marker>(5);
    // Only this object is switched off, yet marker 5 below it drops out of the default search as
    // well, leaving 1, 2 and 3.
    asleep->SetActive(false);

    EXPECT_EQ(root->GetComponent<Marker>()->id, 1);
    EXPECT_EQ(Ids(root->GetComponents<Marker>()), (std::vector<int>{1, 2}));
    EXPECT_EQ(root->GetComponent<Unused>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 1);  // the object itself first
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3, 4, 5}));
    // The starting object gets no exemption: when it is inactive itself, its own marker is found
    // only on request.
    EXPECT_EQ(asleep->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(asleep->GetComponentInChildren<Marker>(true)->id, 4);
    EXPECT_EQ(root->GetComponent<Marker>()->GetComponentInChildren<Unused>(true), nullptr);
}

TEST_F(GameObjectTest, TagSearchesFindActiveObjectsInCreationOrder) {
    GameObject* first = GameObject::Create("first");
    GameObject* hidden = GameObject::Create("hidden");
    // A child of "hidden", so it becomes inactive along with it although it is never switched off
    // itself.
    GameObject* second = GameObject::Create("second", &hidden->transform());
    GameObject* third = GameObject::Create("third");
    for (GameObject* go : {first, hidden, second, third}) go->tag = "Player";
    hidden->SetActive(false);

    EXPECT_EQ(GameObject::FindWithTag("Player"), first);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{first, third}));
    EXPECT_EQ(GameObject::FindWithTag("End"), nullptr);
    hidden->SetActive(true);
    // Reactivated objects return to their places by creation and are not appended after "third".
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{first, hidden, second, third}));
    EXPECT_TRUE(second->CompareTag("Player"));
}

}  // namespace
