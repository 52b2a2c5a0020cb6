// Marble::Existing lists every marble made and not yet destroyed, active or not, and forgets a
// marble as it is destroyed, at the end of the frame or at once.
#include <algorithm>

#include <gtest/gtest.h>

#include "levels/marbles/Marble.h"
#include "platform/core/GameObject.h"
#include "support/HeadlessTest.h"

namespace {

using engine::GameObject;
using GuessTheNumber::Marble;

class ExistingMarblesTest : public testing_support::HeadlessTest {
protected:
    static bool Listed(const Marble* marble) {
        const auto& all = Marble::Existing();
        return std::find(all.begin(), all.end(), marble) != all.end();
    }
};

TEST_F(ExistingMarblesTest, AMarbleIsListedFromItsMakingUntilItsDestruction) {
    GameObject* pile = GameObject::Create("pile");
    Marble* kept = GameObject::Create("kept", &pile->transform())->AddComponent<Marble>();
    Marble* hidden = GameObject::Create("hidden", &pile->transform())->AddComponent<Marble>();
    Marble* later = GameObject::Create("later", &pile->transform())->AddComponent<Marble>();
    Marble* atOnce = GameObject::Create("atOnce")->AddComponent<Marble>();
    hidden->gameObject().SetActive(false);
    Step();
    for (const Marble* m : {kept, hidden, later, atOnce}) EXPECT_TRUE(Listed(m)) << m->gameObject().name;

    engine::Destroy(&later->gameObject());
    EXPECT_TRUE(Listed(later)) << "still there until the end of the frame";
    engine::DestroyImmediate(&atOnce->gameObject());
    EXPECT_FALSE(Listed(atOnce));
    Step();
    EXPECT_FALSE(Listed(later));
    EXPECT_TRUE(Listed(kept));
    EXPECT_TRUE(Listed(hidden));

    engine::Destroy(pile);
    Step();
    EXPECT_TRUE(Marble::Existing().empty());
}

}  // namespace
