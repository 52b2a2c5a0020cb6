/*
 * Drives the game with random input, a bot or nothing, and tallies what happens per level. Frame
 * runs before a game frame and writes the input; AfterFrame runs after it and records the result
 * and advertisement state that the next Frame acts on. SceneLoaded switches the tallies and the
 * bot to the new level. Visits decide when a level is loaded, and shorter stretches within them
 * decide who plays. The random choices here share one seeded generator, so adding, removing or
 * reordering a draw changes what a given seed does.
 */
#include "app/session/Monkey.h"

#include <algorithm>
#include <cmath>

#include "app/session/GameSession.h"
#include "platform/ads/AdService.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Time.h"
#include "platform/ui/UI.h"

namespace app {

namespace {

// Chances per frame of random input. Pointer gestures come one at a time; keys go down and up beside them.
constexpr double kGestureChance = 0.2;
constexpr double kKeyChance = 0.05;
constexpr double kWheelChance = 0.02;
constexpr double kClickChance = 0.03;
constexpr double kClickChanceOnAResultPage = 0.1;  // Retry, Next and Skip are followed soon
constexpr double kPolicyChance = 0.002;

// Stretches of play: random input for 1-20 s, the bot for 5-60 s (long enough to see a level
// through), or nobody for 1-15 s (the countdowns run out, the rival pulls).
constexpr double kBotStretchChance = 0.35;
// Taken from the top of the same 0 to 1 draw as the bot's share: below 0.35 the bot plays, from
// 0.8 up nobody does, and the 0.45 between is random input.
constexpr double kHandsOffStretchChance = 0.2;
constexpr double kRandomStretchSec[] = {1, 20};
constexpr double kBotStretchSec[] = {5, 60};
constexpr double kHandsOffStretchSec[] = {1, 15};

// RandomInput draws a number between these two values, so the enumerators' numeric order decides
// which keys can come up, and the first must not exceed the last.
constexpr engine::KeyCode kFirstKey = engine::KeyCode::A, kLastKey = engine::KeyCode::RightArrow;

}  // namespace

// Both minimums of 1 guard the modulo operations in Frame: an empty build list still counts as one
// level, and a visit of 0 seconds lasts one frame. levels_ takes its size from levelCount_, which
// must therefore stay declared before it.
Monkey::Monkey(std::uint32_t seed, const GameContent& content, int firstLevel, double visitSec)
    : random_(seed),
      content_(content),
      levelCount_(std::max(static_cast<int>(content.buildList.size()), 1)),
      framesPerVisit_(std::max<long long>(1, std::llround(visitSec * kFixedFramesPerSec))),
      nextVisit_(firstLevel),
      activeLevel_(firstLevel),
      resultLevel_(firstLevel),
      levels_(static_cast<size_t>(levelCount_)) {}

Monkey::~Monkey() = default;

// Braces evaluate left to right, so x is drawn before y; as function arguments the order would be
// unspecified and a seed could give other points.
engine::Vector2 Monkey::AnyPoint() {
    return {static_cast<float>(Uniform(0, engine::Screen::width())), static_cast<float>(Uniform(0, engine::Screen::height()))};
}

void Monkey::Frame(engine::ManualInput& input) {
    engine::InputState& state = input.state;
    // Each visit loads the next level in build order, as the game's screens load one; the session
    // has loaded the first.
    if (frame_ % framesPerVisit_ == 0) {
        // With three levels and a first level of 2, the visits go 2, 0, 1, 2. The first is counted
        // but not loaded.
        int level = nextVisit_++ % levelCount_;
        ++Counts(level).visits;
        if (frame_ > 0) {
            if (content_.loadLevel)
                content_.loadLevel(level);
            else
                engine::SceneManager::LoadScene(level);
        }
        // Makes the countdown below go negative at once, so held input is released before play
        // goes on in the new level.
        stretchFramesLeft_ = 0;
    }
    ++frame_;
    // A stretch set to 60 covers the frame that picks it and the 60 after it.
    if (--stretchFramesLeft_ < 0) NewStretch(state);

    // An advertisement on screen takes the pointer and the buttons, as in the window: nobody
    // touches the game behind it, and the bot waits it out too.
    if (hands_ == Hands::Random) RandomInput(state);
    // The bot runs in every kind of stretch so that it keeps following the level; when it is not
    // its turn, its input goes to a spare object the game is not given here.
    if (bot_ && !adShowing_) {
        bot_->Frame(hands_ == Hands::Bot ? input : botOffHands_);
        if (hands_ == Hands::Bot) ++Counts(activeLevel_).botFrames;
    }
    // This is the result AfterFrame saw in the previous frame.
    bool onAResultPage = lastResult_ != LevelResult::None;
    double clickChance = hands_ == Hands::Random ? (onAResultPage ? kClickChanceOnAResultPage : kClickChance)
                         : hands_ == Hands::Bot && onAResultPage ? kClickChanceOnAResultPage
                                                                 : 0;  // the bot plays; nobody presses
    if (!adShowing_ && clickChance > 0 && Chance(clickChance)) ClickAnyButton();
    if (Chance(kPolicyChance)) ChangePolicy();
}

// The pointer is released whoever held it, the bot included, while only the key that RandomInput
// pressed is lifted.
void Monkey::NewStretch(engine::InputState& state) {
    if (state.pointerHeld) {
        state.pointerHeld = false;
        ++releases_, ++events_;
    }
    gesture_ = Gesture::None;
    if (heldKey_ != engine::KeyCode::None) {
        state.keysHeld.erase(heldKey_);
        heldKey_ = engine::KeyCode::None;
        ++keys_, ++events_;
    }
    double pick = Uniform(0, 1);
    const double* seconds = kRandomStretchSec;
    hands_ = Hands::Random;
    // Without a bot, a pick below 0.35 fails the second test as well and stays with random input,
    // whose share grows to 0.8.
    if (pick < kBotStretchChance && bot_) {
        hands_ = Hands::Bot;
        seconds = kBotStretchSec;
    } else if (pick >= 1 - kHandsOffStretchChance) {
        hands_ = Hands::Off;
        seconds = kHandsOffStretchSec;
    }
    stretchFramesLeft_ = std::llround(Uniform(seconds[0], seconds[1]) * kFixedFramesPerSec);
    ++stretches_;
}

void Monkey::RandomInput(engine::InputState& state) {
    // A gesture set to n frames keeps the pointer down for n frames and lets go in the next.
    // Nothing new starts in the frame of the release, so the pointer is up for at least that
    // frame. An advertisement blocks new gestures only; one under way runs to its end.
    if (gesture_ != Gesture::None && --gestureFramesLeft_ <= 0) {
        state.pointerHeld = false;
        gesture_ = Gesture::None;
        ++releases_, ++events_;
    } else if (gesture_ == Gesture::Drag) {
        auto width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
        state.pointerPosition = {std::clamp(state.pointerPosition.x + dragVelocity_.x, 0.0f, width),
                                 std::clamp(state.pointerPosition.y + dragVelocity_.y, 0.0f, height)};
        ++moves_, ++events_;
    } else if (gesture_ == Gesture::None && !adShowing_ && Chance(kGestureChance)) {
        StartGesture(state);
    }

    // One random key is held at a time, for 1 to 90 frames. Its press and its release each count
    // in keys_, as does a wheel step.
    if (heldKey_ != engine::KeyCode::None && --keyFramesLeft_ <= 0) {
        state.keysHeld.erase(heldKey_);
        heldKey_ = engine::KeyCode::None;
        ++keys_, ++events_;
    } else if (heldKey_ == engine::KeyCode::None && Chance(kKeyChance)) {
        heldKey_ = static_cast<engine::KeyCode>(
            Below(static_cast<int>(kLastKey) - static_cast<int>(kFirstKey) + 1) + static_cast<int>(kFirstKey));
        state.keysHeld.insert(heldKey_);
        keyFramesLeft_ = 1 + Below(90);
        ++keys_, ++events_;
    }
    if (Chance(kWheelChance)) {
        state.axes["Mouse ScrollWheel"] = Chance(0.5) ? 0.1f : -0.1f;
        ++keys_, ++events_;
    }
}

void Monkey::StartGesture(engine::InputState& state) {
    state.pointerPosition = AnyPoint();
    ++events_;
    switch (Below(4)) {
        case 0:  // a tap within one frame
            state.pointerTapped = true;
            ++taps_;
            // Returns before pointerHeld is set and leaves gesture_ at None, so another gesture
            // may start in the very next frame.
            return;
        case 1:  // a short press
            gesture_ = Gesture::Press;
            gestureFramesLeft_ = 1 + Below(8);
            ++presses_;
            break;
        case 2:  // a hold of up to six seconds: some fingers stay down past every warning
            gesture_ = Gesture::Hold;
            gestureFramesLeft_ = 10 + Below(350);
            ++holds_;
            break;
        default:  // a drag of up to two seconds
            gesture_ = Gesture::Drag;
            gestureFramesLeft_ = 5 + Below(115);
            // Pixels per frame on each axis; RandomInput stops the drag at the screen's edges.
            dragVelocity_ = {static_cast<float>(Uniform(-40, 40)), static_cast<float>(Uniform(-40, 40))};
            ++drags_;
            break;
    }
    state.pointerHeld = true;
}

void Monkey::ClickAnyButton() {
    std::vector<std::string> buttons = engine::UI::ClickableButtonPaths();
    // Below needs a count of at least 1.
    if (buttons.empty()) return;
    if (engine::UI::ClickButton(buttons[static_cast<size_t>(Below(static_cast<int>(buttons.size())))])) ++clicks_, ++events_;
}

void Monkey::ChangePolicy() {
    // The policies an advertising network shows in the field; loads stay quick, as a soak waits for each.
    engine::Ads::AdPolicy policy;
    switch (Below(7)) {
        case 0: break;
        case 1: policy.fill = false; break;
        case 2: policy.failToShow = true; break;
        case 3: policy.reward = false; break;
        case 4: policy.rewardAtSec = static_cast<float>(Uniform(0, 2)); break;
        case 5: policy.durationSec = static_cast<float>(Uniform(10, 40)); break;
        default: policy.latencySec = static_cast<float>(Uniform(0, 0.02)); break;
    }
    engine::Ads::MobileAds::SetPolicy(policy);
    ++policies_, ++events_;
}

void Monkey::AfterFrame(LevelResult result) {
    LevelCounts& level = Counts(activeLevel_);
    ++level.frames;
    // Counts the change, not the state: a win page shown for 200 frames is one win.
    if (result != lastResult_ && result == LevelResult::Win) ++level.wins;
    if (result != lastResult_ && result == LevelResult::Lose) ++level.loses;
    // Kept when the next scene loads, so an advertisement that appears only after the level has
    // changed is still credited to the level whose result page led to it.
    if (result != LevelResult::None) resultLevel_ = activeLevel_;
    lastResult_ = result;

    // Only a result page's buttons ask for advertisements: one that shows is that page's.
    auto showing = engine::Ads::MobileAds::service().showing();
    if (showing && !adShowing_) {
        LevelCounts& shownAfter = Counts(resultLevel_);
        ++(showing->format == engine::Ads::AdFormat::Interstitial ? shownAfter.interstitials : shownAfter.rewarded);
    }
    adShowing_ = showing.has_value();
}

void Monkey::SceneLoaded(int buildIndex) {
    activeLevel_ = buildIndex;
    lastResult_ = LevelResult::None;
    // Indexed directly because Counts would clamp an index outside the list onto the first or last
    // level; such a load is left uncounted.
    if (buildIndex >= 0 && buildIndex < levelCount_) ++levels_[static_cast<size_t>(buildIndex)].sceneLoads;
    bot_ = content_.createBot ? content_.createBot(buildIndex) : nullptr;
    botOffHands_.state = {};
    // The next Frame then picks a new stretch.
    if (hands_ == Hands::Bot && !bot_) stretchFramesLeft_ = 0;  // a level without a bot: something else
}

// The events total equals the sum of presses, holds, drags, moves, releases, taps, clicks, keys
// and policies; stretches and the bot's own input are not part of it.
std::string Monkey::SummaryJson() const {
    auto field = [](std::string& out, const char* name, long long value) {
        // A comma goes before a field unless the object has just been opened. Names are written
        // unescaped, so they must be plain literals.
        out += (out.back() == '{' ? "\"" : ",\"") + std::string(name) + "\":" + std::to_string(value);
    };
    LevelCounts total;
    std::string levels = "[";
    // Totals are summed while the per-level array is built, so this loop has to run before the
    // main line is written. An entry's position in the array is its build index.
    for (const LevelCounts& level : levels_) {
        total.frames += level.frames, total.botFrames += level.botFrames, total.visits += level.visits;
        total.sceneLoads += level.sceneLoads, total.wins += level.wins, total.loses += level.loses;
        total.interstitials += level.interstitials, total.rewarded += level.rewarded;
        levels += levels.size() > 1 ? ",{" : "{";
        field(levels, "visits", level.visits);
        field(levels, "frames", level.frames);
        field(levels, "botFrames", level.botFrames);
        field(levels, "sceneLoads", level.sceneLoads);
        field(levels, "wins", level.wins);
        field(levels, "loses", level.loses);
        field(levels, "interstitials", level.interstitials);
        field(levels, "rewarded", level.rewarded);
        levels += "}";
    }
    std::string line = "{\"monkey\":{";
    field(line, "events", events_);
    field(line, "presses", presses_);
    field(line, "holds", holds_);
    field(line, "drags", drags_);
    field(line, "moves", moves_);
    field(line, "releases", releases_);
    field(line, "taps", taps_);
    field(line, "clicks", clicks_);
    field(line, "keys", keys_);
    field(line, "policies", policies_);
    field(line, "stretches", stretches_);
    field(line, "botFrames", total.botFrames);
    field(line, "sceneLoads", total.sceneLoads);
    field(line, "wins", total.wins);
    field(line, "loses", total.loses);
    field(line, "interstitials", total.interstitials);
    field(line, "rewarded", total.rewarded);
    line += ",\"levels\":" + levels + "]}}";
    return line;
}

}  // namespace app
