// What the scene renderer draws: read from the engine's lists, the same as a walk over the scene.
#include "AppFixture.h"

#include <algorithm>

#include "app/render/SceneDrawList.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "support/HeadlessTest.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Renderer;

// Checks app::SceneDrawList in two ways. A small hand-made scene is compared by object name, order
// included; a bot's run of level 0 is compared, frame by frame, with a fresh walk over every
// object. The walk promises no order, so both sides are sorted by pointer first, which still shows
// up missing, extra or doubled entries. In both tests a frame is run before Collect, so the lists
// describe the state that frame left.
template <typename T>
std::vector<std::string> Names(const std::vector<const T*>& list) {
    std::vector<std::string> names;
    for (const T* c : list) names.push_back(c->gameObject().name);
    return names;
}

/// The draw list as a walk over every object of the scene finds it, in no particular order.
struct WalkedDrawList {
    std::vector<const Renderer*> opaque, transparent;
    std::vector<const ParticleSystem*> effects;

    static WalkedDrawList Of(const engine::Engine& engine) {
        WalkedDrawList walked;
        for (const auto& object : engine.objects()) {
            // An object counts only if it and its parents are active and it is not waiting to be
            // destroyed; each component must then be enabled as well.
            if (!object->activeInHierarchy() || object->destroyPending()) continue;
            for (const auto& component : object->components()) {
                if (!component->isActiveAndEnabled()) continue;
                // Alpha alone picks the list: 1 is opaque, 0.99 is transparent, and an enabled
                // renderer at alpha 0 still counts as transparent. Effects count only while alive.
                if (auto* renderer = dynamic_cast<const Renderer*>(component.get()))
                    (renderer->material().color.a < 1 ? walked.transparent : walked.opaque).push_back(renderer);
                else if (auto* effect = dynamic_cast<const ParticleSystem*>(component.get()); effect && effect->isAlive())
                    walked.effects.push_back(effect);
            }
        }
        return walked;
    }
};

// Takes its list by value, so sorting leaves the draw list's own order untouched.
template <typename T>
std::vector<const T*> Sorted(std::vector<const T*> list) {
    std::sort(list.begin(), list.end());
    return list;
}

class SceneDrawListTest : public testing_support::HeadlessTest {
protected:
    Renderer* AddRenderer(const std::string& name, float alpha = 1) {
        Renderer* renderer = GameObject::Create(name)->AddComponent<Renderer>();
        renderer->material().color.a = alpha;
        return renderer;
    }
    // The flag is set inside the batch, so it is already in place when the batch ends.
    ParticleSystem* AddEffect(const std::string& name, bool playOnAwake) {
        E().BeginBatch();
        ParticleSystem* effect = GameObject::Create(name)->AddComponent<ParticleSystem>();
        effect->playOnAwake = playOnAwake;
        E().EndBatch();
        return effect;
    }
    app::SceneDrawList list;
};

// "hidden" has a disabled component and "ghost" an inactive object, two separate reasons to be
// left out. Solid and see-through objects are created interleaved, so each list must keep creation
// order on its own.
TEST_F(SceneDrawListTest, SolidAndSeeThroughRenderersAndLiveEffectsAreListedApartInCreationOrder) {
    AddRenderer("glass", 0.5f);
    AddRenderer("floor");
    AddRenderer("hidden")->set_enabled(false);
    AddRenderer("ghost", 0)->gameObject().SetActive(false);
    AddEffect("sparks", /*playOnAwake=*/true);
    AddEffect("idle", /*playOnAwake=*/false);
    AddRenderer("wall");
    AddRenderer("mist", 0.2f);
    Step();

    list.Collect();
    EXPECT_EQ(Names(list.opaque()), (std::vector<std::string>{"floor", "wall"}));
    EXPECT_EQ(Names(list.transparent()), (std::vector<std::string>{"glass", "mist"}));
    EXPECT_EQ(Names(list.effects()), (std::vector<std::string>{"sparks"})) << "an effect that never played shows nothing";
}

TEST(SceneDrawListOnTheRedLightLevel, EveryFrameOfABotsRunTheListHoldsWhatAWalkOverTheSceneFinds) {
    app::SessionOptions options;
    options.level = 0;
    options.autoplay = true;
    app::GameSession session(std::move(options), app::GameContent::Game());
    engine::Log::SetEchoToStderr(false);
    app::SceneDrawList list;
    // Guards against an empty success: two empty lists would match on every frame, so the run must
    // at some point have listed more than 50 opaque renderers.
    size_t mostOpaque = 0;
    // 25 * 60 = 1500 frames. The assertions inside stop at the first frame that differs, before
    // later frames can bury it.
    for (int frame = 1; frame <= 25 * 60; ++frame) {
        session.FixedFrame();
        list.Collect();
        WalkedDrawList walked = WalkedDrawList::Of(engine::Engine::Current());
        ASSERT_EQ(Sorted(list.opaque()), Sorted(walked.opaque)) << "frame " << frame;
        ASSERT_EQ(Sorted(list.transparent()), Sorted(walked.transparent)) << "frame " << frame;
        ASSERT_EQ(Sorted(list.effects()), Sorted(walked.effects)) << "frame " << frame;
        mostOpaque = std::max(mostOpaque, list.opaque().size());
    }
    EXPECT_EQ(session.result(), app::LevelResult::Win) << "the bot played the level through";
    EXPECT_GT(mostOpaque, 50u) << "the scene was drawn";
}

}  // namespace
