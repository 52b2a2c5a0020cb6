/*
 * Builds the marbles duel as a tree of objects under one referee, then connects its managers by
 * hand. Each builder creates its named children first and adds the manager component after them,
 * returning the pointers that BuildMarblesScene needs to link pile, hands, buttons and duel.
 * Captions and sounds find their targets by path in that tree, so object names are part of the
 * wiring. At run time, MarbleMotion measures the marbles' speeds once per update, and the sound
 * cues turn its results into a rolling loop and clacks.
 */
#include "scenes/marbles/MarblesScene.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "levels/marbles/ButtonMgr.h"
#include "levels/marbles/GameMgr.h"
#include "levels/marbles/HandMgr.h"
#include "levels/marbles/InfoMgr.h"
#include "levels/marbles/Marble.h"
#include "levels/marbles/MarbleMgr.h"
#include "levels/marbles/MyEvenBtn.h"
#include "levels/marbles/MyOddBtn.h"
#include "levels/marbles/MyOkBtn.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "scenes/FadesAtResult.h"
#include "scenes/HidesAtResult.h"
#include "scenes/HumanClips.h"
#include "scenes/HumanFigure.h"
#include "scenes/LevelSounds.h"
#include "scenes/MainPanelScreen.h"
#include "scenes/PlayerPanelScreen.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenStyle.h"
#include "scenes/SoundCues.h"
#include "scenes/marbles/HiddenCount.h"
#include "scenes/marbles/MarbleHands.h"
#include "scenes/marbles/OutcomeLine.h"
#include "scenes/marbles/ScoreBoard.h"
#include "scenes/marbles/WorldCaption.h"

namespace scenes::marbles {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using kit::Empty;
using kit::Shape;
using namespace GuessTheNumber;

namespace palette {
constexpr Color kRoom{0.09f, 0.08f, 0.12f};
constexpr Color kTable{0.42f, 0.26f, 0.15f};
constexpr Color kFelt{0.16f, 0.40f, 0.30f};
constexpr Color kAnchor{0.12f, 0.30f, 0.22f};
constexpr Color kMarble{0.30f, 0.78f, 1.00f};
constexpr Color kSkin{0.96f, 0.78f, 0.62f};
constexpr Color kEnemySkin{0.80f, 0.60f, 0.46f};
constexpr Color kEnemySleeve{0.62f, 0.60f, 0.56f};
constexpr Color kOdd{0.95f, 0.55f, 0.12f};
constexpr Color kEven{0.25f, 0.45f, 0.95f};
constexpr Color kOk{0.15f, 0.70f, 0.35f};
constexpr Color kBowl{0.20f, 0.16f, 0.14f};
constexpr Color kSmoke{0.85f, 0.85f, 0.88f, 0.8f};
constexpr Color kEnemySuit{0.55f, 0.55f, 0.50f};
// Lets the table show through the score pills, unlike the prompt colour below, which is nearly
// opaque.
constexpr Color kPill{0, 0, 0, 0.55f};
constexpr Color kPrompt{0.04f, 0.04f, 0.06f, 0.94f};
}  // namespace palette

constexpr float kMarbleSize = 0.2f;       // world units across: rows of the open hand are 0.2 apart
constexpr float kMarbleReach = 0.14f;     // world units: the radius a press finds a marble within
constexpr float kPileSpacing = 0.3f;
// Centre of the first anchor, half a marble above the table's top at y = 0. With 0.3 spacing, the
// five columns run from x = -0.6 to 0.6 and the four rows from z = -1.95 to -1.05.
constexpr Vector3 kPileFrontLeft{-0.6f, kMarbleSize / 2, -1.95f};
// Half the button's 0.1 height, so that its base stands on the table's top.
constexpr float kButtonY = 0.05f;
constexpr Vector3 kButtonSize{0.5f, 0.05f, 0.5f};  // scale of the cylinder: 0.1 tall
constexpr float kFistY = 0.18f;
constexpr float kHolderY = 0.13f;

constexpr Vector3 kMyFistAt{0, kFistY, -0.25f};
constexpr Vector3 kMyHolderAt{-0.3f, kHolderY, -0.1f};  // the open hand's rows of four start here
constexpr Vector3 kMyPalmAt{0, 0.03f, -0.42f};
constexpr Vector3 kEnemyFistAt{0, kFistY, 1.3f};
constexpr Vector3 kEnemyHolderAt{-0.3f, kHolderY, 1.5f};
constexpr Vector3 kEnemyPalmAt{0, 0.03f, 1.1f};
constexpr Vector3 kReceiveAt{0, 0.15f, 2.3f};

// The turn's prompt near the bottom edge, and the outcome of a call over it (pixels).
constexpr Vector2 kPromptAt{0, 120};
constexpr Vector2 kPromptSize{1040, 200};

/// The marble: a small glass ball that can be pressed, with a kinematic body the hands move.
engine::Prefab MarbleTemplate() {
    // The template holds a function, not a finished object: a marble is built when the function is
    // called with a parent.
    return {"Marble", [](Transform* parent) {
                GameObject* marble = Shape("Marble", parent, PrimitiveMesh::Sphere, palette::kMarble, Vector3::zero(),
                                           Vector3::one() * kMarbleSize);
                marble->GetComponent<engine::Renderer>()->material().gloss = 0.8f;  // polished glass
                // The radius is in the marble's local units, which its scale shrinks: 0.14 / 0.2 =
                // 0.7 here, 0.14 in the world. That is wider than the ball's own 0.1, yet
                // neighbours 0.3 apart in the pile do not overlap (2 x 0.14 = 0.28).
                marble->AddComponent<engine::SphereCollider>()->radius = kMarbleReach / kMarbleSize;
                auto* body = marble->AddComponent<engine::Rigidbody>();
                body->isKinematic = true;
                body->useGravity = false;
                marble->AddComponent<Marble>();
                return marble;
            }};
}

GameObject* Smoke(const char* name, Vector3 at) {
    // Built without a parent, so hiding a hand or the player's group does not take the puff with
    // it.
    GameObject* smoke = Empty(name, nullptr, at);
    kit::AddBurst(smoke, {1.5f, 30, 1.2f, 0.6f, 0.35f, palette::kSmoke}, true);
    smoke->SetActive(false);
    return smoke;
}

GameObject* Button3D(const char* name, Transform* parent, Vector3 at, Color color) {
    GameObject* button = Shape(name, parent, PrimitiveMesh::Cylinder, color, at, kButtonSize);
    // In local units the cylinder is 2 tall, so this box covers its full height: 2 x 0.05 = 0.1 in
    // the world. It is square, so the corners around the round button can be pressed too.
    button->AddComponent<engine::BoxCollider>()->size = {1, 2, 1};
    return button;
}

// What the rest of the scene needs from the hands: their manager, and the empty object that holds
// the player's hidden marbles.
struct Hands {
    HandMgr* mgr;
    Transform* myHolder;
};

Hands BuildHands(Transform* referee) {
    // The names given to these children are looked up again as paths such as "myself/myfist" and
    // "enemy/enemyrelease" by the hidden count and the sounds. Renaming one means changing those
    // paths as well.
    GameObject* root = Empty("HandMgr", referee);
    Transform* myself = &Empty("myself", &root->transform())->transform();
    AddHidesAtResult(myself->gameObject());
    PressingHand("mybeat", myself, palette::kSkin);
    OpenHand("myrelease", myself, kMyPalmAt, palette::kSkin, HandFacing::AwayFromPlayer);
    Fist("myfist", myself, kMyFistAt, palette::kSkin, HandFacing::AwayFromPlayer);
    // An empty holder beside the fist's model, not inside it: it stays active while "myfist" is
    // hidden, so marbles placed on it do not vanish with the model.
    GameObject* holder = Empty("fist", myself, kMyHolderAt);

    Transform* enemy = &Empty("enemy", &root->transform())->transform();
    GameObject* beat = PressingHand("enemybeat", enemy, palette::kEnemySkin);
    // A child of the pressing hand, so it is shown and hidden with it. It starts 0.15 behind the
    // fingertip, on the enemy's side.
    Shape("Sleeve", &beat->transform(), PrimitiveMesh::Box, palette::kEnemySleeve, {0, 0.3f, 0.45f}, {0.34f, 0.16f, 0.6f});
    OpenHand("enemyrelease", enemy, kEnemyPalmAt, palette::kEnemySkin, HandFacing::TowardsPlayer);
    GameObject* fist = Fist("enemyfist", enemy, kEnemyFistAt, palette::kEnemySkin, HandFacing::TowardsPlayer);
    // Attached to the fist's outer object, which is not turned. HandFacing turns just the inner
    // "Hand" frame, so +z here still leads back to the enemy.
    Shape("Sleeve", &fist->transform(), PrimitiveMesh::Box, palette::kEnemySleeve, {0, 0.02f, 0.5f}, {0.36f, 0.26f, 0.6f});
    Empty("enemymarble", enemy, kEnemyHolderAt);

    return {root->AddComponent<HandMgr>(), &holder->transform()};
}

// The button manager and the enemy's two buttons, which its pressing hand needs as targets.
struct Buttons {
    ButtonMgr* mgr;
    Transform* enemyOdd;
    Transform* enemyEven;
};

Buttons BuildButtons(Transform* referee) {
    GameObject* root = Empty("ButtonMgr", referee);
    // The group names and button names form the paths that BuildCaptions looks up and that the
    // header publishes for the player's buttons.
    Transform* myself = &Empty("myself", &root->transform())->transform();
    AddHidesAtResult(myself->gameObject());
    Button3D("odd", myself, {-1.15f, kButtonY, -0.45f}, palette::kOdd)->AddComponent<MyOddBtn>();
    Button3D("even", myself, {1.15f, kButtonY, -0.45f}, palette::kEven)->AddComponent<MyEvenBtn>();
    Button3D("ok", myself, {1.15f, kButtonY, -1.5f}, palette::kOk)->AddComponent<MyOkBtn>();
    Transform* enemy = &Empty("enemy", &root->transform())->transform();
    // The enemy's buttons are only shown and pressed by its hand: no shape to press.
    GameObject* odd = Shape("odd", enemy, PrimitiveMesh::Cylinder, palette::kOdd, {-1.15f, kButtonY, 1.2f}, kButtonSize);
    GameObject* even = Shape("even", enemy, PrimitiveMesh::Cylinder, palette::kEven, {1.15f, kButtonY, 1.2f}, kButtonSize);
    return {root->AddComponent<ButtonMgr>(), &odd->transform(), &even->transform()};
}

/// The prompts of the turns, on a canvas of their own under the referee, near the bottom edge.
void BuildInfo(Transform* referee) {
    GameObject* root = Empty("InfoMgr", referee);
    root->AddComponent<engine::Canvas>();
    const struct {
        const char* name;
        const char* text;
    } prompts[] = {
        {"guess", "ODD OR EVEN?\nHow many marbles does the enemy hide?\nTap ODD or EVEN."},
        {"choose", "HIDE YOUR MARBLES\nTap marbles of your pile to hide them,\nthen tap OK. The enemy calls odd or even."},
    };
    // Both prompts share one place and size, so they are meant to be shown in turn; both start
    // hidden.
    for (const auto& prompt : prompts) {
        GameObject* back = kit::UiElement(prompt.name, &root->transform(), style::kBottomCentre, kPromptAt, kPromptSize);
        // Opaque: the player's fist, which rises behind it, does not show through the words.
        kit::UiBackdrop(back, palette::kPrompt);
        // The text is 20 pixels narrower than its backdrop (1020 of 1040), which keeps long lines
        // off the edges.
        kit::UiCaption("text", &back->transform(), prompt.text, 46, style::kWhite, style::kCentre, {0, 0},
                       kPromptSize - Vector2{20, 0});
        back->SetActive(false);
    }
    // Added once both prompts exist as children.
    root->AddComponent<InfoMgr>();
    AddFadesAtResult(*root);
}

MarbleMgr* BuildPile(Transform* referee, const engine::Prefab& marble) {
    GameObject* root = Empty("MarbleMgr", referee);
    // Spans x from -0.85 to 0.85 and z from -2.15 to -0.85, leaving a border around the outermost
    // anchors. Its top is at y = 0.01.
    Shape("Felt", &root->transform(), PrimitiveMesh::Box, palette::kFelt, {0, 0.005f, -1.5f}, {1.7f, 0.01f, 1.3f});
    GameObject* anchors = Empty("MarbleRoot", &root->transform());
    // Front row first: the starting ten sit nearest the player.
    for (int row = 0; row < kPileRows; ++row)
        for (int column = 0; column < kPileColumns; ++column) {
            // Numbers start at 1 and run along a row before going deeper: row 1, column 2 gives 1
            // * 5 + 2 + 1 = 8, "Pos_8". The first two rows are therefore 1 to 10.
            int n = row * kPileColumns + column + 1;
            Vector3 at = kPileFrontLeft + Vector3{kPileSpacing * column, 0, kPileSpacing * row};
            Empty(("Pos_" + std::to_string(n)).c_str(), &anchors->transform(), at);
            // The spots go under the manager, not under MarbleRoot, whose children at this point
            // are the anchors alone. The offset puts a spot's centre at y = 0.1 - (0.1 - 0.012) =
            // 0.012; being 0.004 thick, it lies just on the felt's top.
            Shape("Spot", &root->transform(), PrimitiveMesh::Cylinder, palette::kAnchor,
                  at - Vector3{0, kMarbleSize / 2 - 0.012f, 0}, {0.16f, 0.002f, 0.16f});
        }
    auto* pile = root->AddComponent<MarbleMgr>();
    // The pile's other link, mTheFist, is set by BuildMarblesScene, since it belongs to the hands.
    pile->mMarble = marble;
    return pile;
}

void BuildTable() {
    // Centred 0.1 below zero and 0.2 thick, so the top is exactly y = 0, the level the other
    // heights are measured from.
    Shape("Table", nullptr, PrimitiveMesh::Box, palette::kTable, {0, -0.1f, 0.6f}, {3.6f, 0.2f, 5.8f});
    // The receiving point is above the bowl: the bowl's centre is at y = 0.15 - 0.12 = 0.03 and,
    // being 0.06 tall, it stands on the table.
    Shape("Bowl", nullptr, PrimitiveMesh::Cylinder, palette::kBowl, kReceiveAt - Vector3{0, 0.12f, 0}, {0.7f, 0.03f, 0.7f});
    // The figure's origin is 1.0 below the table's top; the half turn that follows makes it face
    // the player.
    GameObject* enemy = Empty("Enemy", nullptr, {0, -1.0f, 3.2f});
    enemy->transform().set_eulerAngles({0, 180, 0});
    HumanFigure figure = BuildHumanFigure(&enemy->transform(), InSuit(palette::kEnemySuit));
    // Nothing drives the enemy's body: it only breathes across the table.
    RigHumanFigure(enemy, figure, HumanClips())->choose = [clips = HumanClips()](const engine::AnimatorStateInfo&) {
        // The second value is a position in the clip, not seconds: at 0.5 per second it takes two
        // seconds to advance by 1.
        return engine::PoseChoice{clips->Find("Idle"), 0.5f * engine::Time::time()};
    };
}

/// Both counts, under the level title: the player's at the left, the enemy's at the right.
ScoreBoard* BuildScore(Transform* canvas) {
    GameObject* score = GameObject::Create("Score", canvas);
    score->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* board = score->AddComponent<ScoreBoard>();
    const struct {
        const char* name;
        const char* title;
        Vector2 anchor;
        Vector2 at;
    } sides[] = {{"you", "YOU", style::kTopLeft, {190, -250}}, {"enemy", "ENEMY", style::kTopRight, {-190, -250}}};
    // The side's name also decides which field of the board receives the count. It is compared as
    // a std::string, by its characters and not by pointer.
    for (const auto& side : sides) {
        GameObject* pill = kit::UiElement(side.name, &score->transform(), side.anchor, side.at, {300, 120});
        kit::UiBackdrop(pill, palette::kPill);
        kit::UiCaption("title", &pill->transform(), side.title, 38, style::kWhite, style::kCentre, {-70, 0},
                       {150, 120});
        // "10" is what the count reads until the board writes to it, matching the ten marbles each
        // side starts with.
        engine::Text* count = kit::UiCaption("count", &pill->transform(), "10", 80, style::kWhite, style::kCentre,
                                             {75, 0}, {140, 120});
        (side.name == std::string("you") ? board->playerCount : board->enemyCount) = count;
    }
    return board;
}

/// What the last call did, over the prompt (same place, opaque) until the next turn begins.
OutcomeLine* BuildOutcome(Transform* canvas) {
    GameObject* group = GameObject::Create("Outcome", canvas);
    group->AddComponent<engine::RectTransform>()->StretchToParent();
    // The component sits on the group, which stays active, while just the child "line" is hidden.
    // On the line itself, its updates would stop with the line and could not bring it back.
    auto* outcome = group->AddComponent<OutcomeLine>();
    GameObject* line = kit::UiElement("line", &group->transform(), style::kBottomCentre, kPromptAt, kPromptSize);
    outcome->back = line->AddComponent<engine::Image>();
    // The pill is display only; presses go through it to what lies beneath.
    outcome->back->raycastTarget = false;
    outcome->text = kit::UiCaption("text", &line->transform(), "", 50, style::kWhite, style::kCentre, {0, 0},
                                   kPromptSize - Vector2{20, 0});
    outcome->line = line;
    line->SetActive(false);
    return outcome;
}

/// On-screen captions over the five buttons, shown with them.
void BuildCaptions(Transform* canvas, Transform* buttons) {
    GameObject* captions = GameObject::Create("Captions", canvas);
    captions->AddComponent<engine::RectTransform>()->StretchToParent();
    AddFadesAtResult(*captions);
    const struct {
        const char* path;
        const char* text;
    } labels[] = {{"myself/odd", "ODD"}, {"myself/even", "EVEN"}, {"myself/ok", "OK"},
                  {"enemy/odd", "ODD"},  {"enemy/even", "EVEN"}};
    // One string serves twice: as the caption's object name and as the path to its button below
    // the button manager.
    for (const auto& label : labels) {
        engine::Text* text = kit::UiCaption(label.path, &captions->transform(), label.text, 44, style::kWhite,
                                            {0, 0}, {0, 0}, {200, 70});
        // The zero anchor and position given above are just a start: WorldCaption moves the text
        // over its target while that is active, and disables the text otherwise.
        auto* caption = text->gameObject().AddComponent<WorldCaption>();
        caption->target = buttons->Find(label.path);
        // Measured from the button's centre at y = 0.05, so the caption is pinned at y = 0.11,
        // just over the top face at 0.1.
        caption->offset = {0, 0.06f, 0};
    }
}

/// How many marbles the player has hidden so far, over the player's fist while it is shown.
void BuildHiddenCount(Transform* canvas, Transform* hands, GameMgr* duel) {
    engine::Text* text = kit::UiCaption("Hidden", canvas, "", 46, style::kWhite, {0, 0}, {0, 0}, {320, 70});
    auto* caption = text->gameObject().AddComponent<WorldCaption>();
    // Fist() leaves this object inactive, so the caption stays off until the fist is shown.
    caption->target = hands->Find("myself/myfist");
    caption->offset = {0, 0.32f, 0};
    // Two components share the text object: WorldCaption handles its place and visibility, and
    // HiddenCount is given the duel to count from.
    text->gameObject().AddComponent<HiddenCount>()->duel = duel;
    AddFadesAtResult(text->gameObject());
}

void BuildCamera() {
    // The captions are projected through Camera::main(), and without a camera they would not be
    // placed.
    kit::MainCamera({0, 4.6f, -4.3f}, {0, 0, 0.15f}, palette::kRoom);
}

// The texts are matched to the struct's fields by position, so their order matters. The last two
// are the reasons for winning and for losing, and repeat the two-marble limit stated in the guide.
constexpr PlayerPanelTexts kTexts{
    "MARBLES",
    "Odd or even: win the enemy's marbles.",
    "Ten marbles each; take turns.\n"
    "The enemy hides some: tap ODD\nor EVEN. Right, you win them;\nwrong, you pay as many.\n"
    "You hide: tap your marbles,\nthen OK. The enemy guesses.\n"
    "Below two marbles, you lose.",
    "The enemy has fewer than two marbles left.",
    "You have fewer than two marbles left.",
};

/// The marbles under the referee: which move, and which have just come to rest.
class MarbleMotion {
public:
    explicit MarbleMotion(GameObject* referee) : referee_(referee) {}

    /// Reads every marble once; returns how many came to rest since the last reading.
    int Read() {
        int settled = 0;
        // Cleared before the early return, so that while time stands still no marble counts as
        // moving and the rolling sound's condition is false.
        moving_ = 0;
        now_.clear();
        const float deltaSec = engine::Time::deltaTime();
        // A zero step would divide by zero in the speed. The previous readings and their stamp are
        // kept, so the next real step compares against them.
        if (!referee_ || deltaSec <= 0) return 0;
        // Taken before any position is read: a change stamped after this point is then seen as new
        // at the next reading.
        const std::uint64_t readStamp = Transform::LatestPoseStamp();
        // The marbles on active objects below the referee, as a walk of its tree would find them
        // (the counts below do not depend on the order).
        for (Marble* marble : Marble::Existing()) {
            // A marble that is skipped here drops out of the list, so it does not count as
            // settled. When it comes back it has no earlier reading, and its jump to a new place
            // is not taken for speed.
            if (!marble->gameObject().activeInHierarchy() || !Below(marble->transform(), referee_->transform())) continue;
            // Points into last_, which stays unchanged until the swap below, so it remains valid
            // while now_ grows.
            const Reading* before = Last(marble);
            // A marble whose pose and parents are untouched since the last reading is where it was.
            const bool untouched = before && !marble->transform().ChangedSince(lastReadStamp_);
            // The marble starts as not moving: on its first reading there is no distance to
            // measure.
            Reading now{marble, untouched ? before->position : marble->transform().position(), false};
            if (before) {
                // Speed, not distance, decides, so the result does not hang on the frame rate:
                // with a step of 0.02 s, a marble must travel more than 0.006 units.
                now.moving = (now.position - before->position).magnitude() / deltaSec > kMovingSpeed;
                // Counts the change from moving to still, so a marble lying at rest is not
                // reported again.
                if (before->moving && !now.moving) ++settled;
            }
            moving_ += now.moving ? 1 : 0;
            now_.push_back(now);
        }
        // Ordered by address because Last() searches the list by halves at the next reading.
        std::sort(now_.begin(), now_.end(), [](const Reading& a, const Reading& b) { return a.marble < b.marble; });
        std::swap(last_, now_);
        lastReadStamp_ = readStamp;
        return settled;
    }
    // The number found by the latest Read(); it measures nothing itself.
    int moving() const { return moving_; }

private:
    static constexpr float kMovingSpeed = 0.3f;  // world units per second
    static bool Below(const Transform& t, const Transform& root) {
        // Starts at the object itself, so the root counts as below itself.
        for (const Transform* p = &t; p; p = p->parent())
            if (p == &root) return true;
        return false;
    }
    struct Reading {
        // Compared but not dereferenced, so an entry may outlast its marble.
        const void* marble;  // identity only
        Vector3 position;
        bool moving;
    };
    /// The last reading of `marble`, or null.
    const Reading* Last(const void* marble) const {
        auto it = std::lower_bound(last_.begin(), last_.end(), marble,
                                   [](const Reading& r, const void* m) { return r.marble < m; });
        // lower_bound gives the first entry not less than the marble, which may be a different one
        // or the end, hence both checks. An empty list, as on the first reading, gives null.
        return it != last_.end() && it->marble == marble ? &*it : nullptr;
    }
    engine::Ref<GameObject> referee_;
    std::vector<Reading> last_, now_;  // by marble; two lists swapped at each reading, kept for reuse
    std::uint64_t lastReadStamp_ = 0;
    int moving_ = 0;
};

/// The hands open with a swish; marbles roll while they travel and clack as they come to rest.
void AddDuelSounds(GameObject* referee, Transform* hands) {
    SoundCues* cues = AddLevelSounds("MusicMarbles");
    for (const char* open : {"myself/myrelease", "enemy/enemyrelease"}) {
        // The hand is captured as a Ref and tested before use, so a hand that is gone simply reads
        // as not shown.
        engine::Ref<Transform> hand(hands->Find(open));
        cues->OnRise([hand] { return hand && hand->gameObject().activeInHierarchy(); }, "HandOpen", 0.9f, 0.05f);
    }
    // Shared by the two cues below: one updates it, the other reads its count, and it lives as
    // long as either holds it.
    auto motion = std::make_shared<MarbleMotion>(referee);
    cues->Every([cues, motion, lastClackSec = -1.0f]() mutable {
        // Read() measures from its previous call, so it belongs in one place per frame. A second
        // call in the same frame would find no movement and report the moving marbles as settled.
        const int settled = motion->Read();
        const float nowSec = engine::Time::time();
        // Leaves at least 0.04 s between clacks, so a handful landing together does not stack up.
        // Marbles that settle inside the gap are dropped, not saved for later.
        if (settled > 0 && nowSec - lastClackSec >= 0.04f) {
            lastClackSec = nowSec;
            // Grows with the number that landed: one gives 0.7, four give 1.0, and more are capped
            // there.
            cues->Play("MarbleClack", std::min(1.0f, 0.6f + 0.1f * static_cast<float>(settled)), 1, 0.12f);
        }
    });
    cues->While([motion] { return motion->moving() > 0; }, "MarbleRoll", 0.6f);
}

}  // namespace

void BuildMarblesScene() {
    BuildTable();
    // One template serves both the pile and the hands, so their marbles are built alike.
    const engine::Prefab marble = MarbleTemplate();
    GameObject* referee = GameObject::Create(kGameMgrName);
    Hands hands = BuildHands(&referee->transform());
    Buttons buttons = BuildButtons(&referee->transform());
    BuildInfo(&referee->transform());
    MarbleMgr* pile = BuildPile(&referee->transform(), marble);
    // Added to the referee after the managers below it have been built.
    auto* duel = referee->AddComponent<GameMgr>();

    GameObject* receive = Empty("EnemyRecieve", nullptr, kReceiveAt);
    // The pile and the hands get the same holder, so both work with one set of hidden marbles.
    pile->mTheFist = hands.myHolder;
    hands.mgr->mTheFist = hands.myHolder;
    hands.mgr->mEnemyRecieve = &receive->transform();
    hands.mgr->mEnemyOddBtn = buttons.enemyOdd;
    hands.mgr->mEnemyEvenBtn = buttons.enemyEven;
    hands.mgr->mMarbleMgr = pile;
    hands.mgr->mMarble = marble;
    // The puffs start 0.3 above the open palms, at the same x and z.
    hands.mgr->mSmokeMe = Smoke("SmokeMe", kMyPalmAt + Vector3{0, 0.3f, 0});
    hands.mgr->mSmokeEnemy = Smoke("SmokeEnemy", kEnemyPalmAt + Vector3{0, 0.3f, 0});
    buttons.mgr->mHandMgr = hands.mgr;
    BuildCamera();

    // The counts and the buttons' captions first, so that the panel's pages are drawn over them.
    GameObject* canvas = BuildCanvas();
    // The builders leave duel unset; the HUD parts get it here, now that the referee has its
    // GameMgr.
    BuildScore(&canvas->transform())->duel = duel;
    BuildOutcome(&canvas->transform())->duel = duel;
    BuildCaptions(&canvas->transform(), &buttons.mgr->transform());
    BuildHiddenCount(&canvas->transform(), &hands.mgr->transform(), duel);
    BuildPlayerPanel(&canvas->transform(), kTexts);
    // Needs the finished hands, because it looks up both open hands by path while setting up the
    // cues.
    AddDuelSounds(referee, &hands.mgr->transform());
}

}  // namespace scenes::marbles
