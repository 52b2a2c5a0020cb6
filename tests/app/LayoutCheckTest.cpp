// Every page of every level, laid out in the game's 1080 x 1920 view as always, drawn in the desktop
// window's 540 x 960 and in a phone-sized window of 390 x 844 (a 9:16 view of 390 x 693 between
// bars), its texts measured with the renderer's own fonts at the size it draws them there: no text
// leaves its rectangle or the view, covers another text that shows, or is drawn on a background it
// cannot be read on. The start pages and their tips or guides, the play (sampled while the level's
// bot plays), the win and lose pages, the desktop's notice band and an advertisement's card are all
// laid out.
#include "AppFixture.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <sstream>

#include "app/frontend/AdOverlay.h"
#include "app/frontend/NoticeBanner.h"
#include "app/render/FontBook.h"
#include "app/render/GameViewport.h"
#include "app/render/LabelLayout.h"
#include "flow/LevelOutcome.h"
#include "levels/honeycomb/SugarUI.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/BuildList.h"
#include "support/ResultPageBeat.h"

namespace {

using app::GameViewport;
using engine::Rect;
using SugarHoneycombs::Scripts::SugarUI;

struct WindowSize {
    int width, height;
};
constexpr WindowSize kWindows[] = {{540, 960}, {390, 844}};

/// The game's view in a window of this size, as the desktop letterboxes it.
GameViewport ViewIn(WindowSize window) { return GameViewport::Fit(window.width, window.height); }
std::string Named(WindowSize window) {
    return std::to_string(window.width) + " x " + std::to_string(window.height);
}

/// A text's visible share below which it reads as hidden (a result page's cover over the play).
constexpr float kShowsAbove = 0.25f;
/// A cover at least this opaque hides what is under it for reading.
constexpr float kOpaque = 0.75f;
/// Lowest contrast ratio a text needs on a background of ours.
constexpr float kLeastContrast = 2.0f;
/// Pixels two texts' images may share at their edges (the font's line spacing, not ink).
constexpr float kEdgeSlack = 2;

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(engine::Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }
float Contrast(engine::Color a, engine::Color b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
engine::Color Over(engine::Color under, engine::Color top, float alpha) {
    return {under.r + (top.r - under.r) * alpha, under.g + (top.g - under.g) * alpha,
            under.b + (top.b - under.b) * alpha, 1};
}

/// `inner` lies inside `outer`, give or take the pixel a label's image is rounded by.
bool Covers(const Rect& outer, const Rect& inner) {
    constexpr float kRounding = 1;
    return outer.xMin() <= inner.xMin() + kRounding && outer.yMin() <= inner.yMin() + kRounding &&
           outer.xMax() + kRounding >= inner.xMax() && outer.yMax() + kRounding >= inner.yMax();
}

/// A label of the screen's own canvases, not one that stands over a thing in the scene.
bool OnTheScreensCanvas(const engine::Graphic& graphic) {
    for (const engine::Transform* t = &graphic.transform(); t; t = t->parent())
        if (t->gameObject().GetComponent<engine::Canvas>()) return t->parent() == nullptr;
    return false;
}
Rect Intersection(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
std::string Show(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << " " << r.width << " x " << r.height << ")";
    return out.str();
}

/// What one frame draws, in order: rectangles and texts as they land in the view, in its pixels.
struct Drawn {
    bool isText;
    std::string text;     // texts: the string, else empty
    std::string where;    // the object's path
    Rect box;             // its rectangle
    Rect image;           // texts: where the rendered text lands
    engine::Color color;  // alpha folded in
};

/// A rectangle of the reference view filled in `view`.
Drawn Fill(const Rect& reference, engine::Color color, std::string where, const GameViewport& view) {
    Rect box = view.ToViewPixels(reference);
    return {false, "", std::move(where), box, box, color};
}

class LayoutCheck {
public:
    int textsSeen = 0;  // texts laid out by CheckUi so far

    /// The faults of the frame on screen now, drawn in `view`.
    std::vector<std::string> CheckUi(const GameViewport& view) {
        std::vector<engine::UI::DrawItem> items;
        engine::UI::CollectDrawList(items);
        std::vector<Drawn> drawn;
        for (const auto& item : items) {
            engine::Color color = item.graphic->color;
            color.a *= item.alpha;
            std::string where = item.graphic->gameObject().transform().path();
            if (auto* text = dynamic_cast<const engine::Text*>(item.graphic)) {
                if (text->text.empty()) continue;
                ++textsSeen;
                drawn.push_back(Label(text->text, static_cast<float>(text->fontSize) * item.pixelsPerUnit,
                                      item.screenRect, color, text->alignment, where, view));
            } else if (dynamic_cast<const engine::Image*>(item.graphic)) {
                drawn.push_back(Fill(item.screenRect, color, where, view));
            }
        }
        return Check(drawn, view);
    }

    /// A text `pixelSize` high in `reference` (both in the reference view) as the renderer draws it
    /// in `view`: rendered at its size times the view's scale, wrapped at its rectangle there.
    Drawn Label(const std::string& text, float pixelSize, const Rect& reference, engine::Color color,
                engine::TextAnchor anchor, std::string where, const GameViewport& view) {
        const Rect box = view.ToViewPixels(reference);
        const int viewPixelSize = app::LabelPixelSize(pixelSize, view.scale());
        const int wrap = static_cast<int>(std::lround(box.width));
        auto key = std::make_tuple(text, viewPixelSize, wrap, static_cast<int>(anchor));
        auto it = sizes_.find(key);
        if (it == sizes_.end())
            it = sizes_.emplace(key, fonts_.Measure(text, viewPixelSize, wrap, app::HorizontalAlign(anchor))).first;
        Rect image = app::PlaceLabel(box, static_cast<float>(it->second.width), static_cast<float>(it->second.height),
                                     anchor);
        return {true, text, std::move(where), box, image, color};
    }

    static std::vector<std::string> Check(const std::vector<Drawn>& drawn, const GameViewport& view) {
        std::vector<std::string> faults;
        const Rect screen{0, 0, static_cast<float>(view.width), static_cast<float>(view.height)};
        auto name = [](const Drawn& d) { return "\"" + d.text + "\" (" + d.where + ")"; };
        // How much of what lies in `area` at item `from` still shows after the items up to `to`.
        auto showsThrough = [&](size_t from, size_t to, const Rect& area) {
            float share = drawn[from].color.a;
            for (size_t k = from + 1; k < to; ++k)
                if (!drawn[k].isText && Covers(drawn[k].box, area)) share *= 1 - drawn[k].color.a;
            return share;
        };
        for (size_t i = 0; i < drawn.size(); ++i) {
            const Drawn& a = drawn[i];
            if (!a.isText || showsThrough(i, drawn.size(), a.image) < kShowsAbove) continue;
            if (a.image.width > a.box.width + 1 || a.image.height > a.box.height + 1)
                faults.push_back(name(a) + " is " + Show(a.image) + ", larger than its rectangle " + Show(a.box));
            // A label carried off the screen by what it stands over is not at fault; one whose
            // rectangle is on the screen must show whole.
            if (Covers(screen, a.box) && !Covers(screen, a.image))
                faults.push_back(name(a) + " leaves the screen: " + Show(a.image));
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                const Drawn& b = drawn[j];
                if (!b.isText || showsThrough(j, drawn.size(), b.image) < kShowsAbove) continue;
                Rect shared = Intersection(a.image, b.image);
                if (shared.width <= kEdgeSlack || shared.height <= kEdgeSlack) continue;
                if (showsThrough(i, j, shared) < kShowsAbove) continue;  // hidden under a cover before b
                faults.push_back(name(b) + " covers " + name(a));
            }
            // Readable on the covers of ours beneath it (the scene behind them taken as mid grey).
            engine::Color back{0.5f, 0.5f, 0.5f, 1};
            float ours = 0;
            for (size_t k = 0; k < i; ++k)
                if (!drawn[k].isText && Covers(drawn[k].box, a.image)) {
                    back = Over(back, drawn[k].color, drawn[k].color.a);
                    ours = 1 - (1 - ours) * (1 - drawn[k].color.a);
                }
            if (ours >= 0.5f && Contrast(a.color, back) < kLeastContrast)
                faults.push_back(name(a) + " can hardly be read on its background (contrast " +
                                 std::to_string(Contrast(a.color, back)) + ")");
        }
        return faults;
    }

private:
    app::FontBook fonts_;
    std::map<std::tuple<std::string, int, int, int>, app::FontBook::Size> sizes_;
};

/// Shows a result page as the level itself does when it ends, by its screen's own record.
void ShowResult(bool won) {
    const ResultPages* pages = CurrentResultPages();
    ASSERT_NE(pages, nullptr) << "the level has no screen with result pages";
    pages->show(won ? LevelOutcome::Win : LevelOutcome::Lose);
}

/// The honeycomb's warning flash at its brightest, where the level has one.
bool FlashAtItsPeak() {
    engine::GameObject* sugar = engine::GameObject::Find("SugarUI");
    auto* ui = sugar ? sugar->GetComponent<SugarUI>() : nullptr;
    if (!ui || !ui->warningPanel) return false;
    ui->warningPanel->color = {1, 1, 1, SugarUI::kWarningAlpha};
    return true;
}

/// The start script's clicks, in order.
std::vector<std::string> StartClicks(int level) {
    std::vector<std::string> paths;
    std::istringstream lines{std::string(scenes::StartScript(level))};
    for (std::string line; std::getline(lines, line);)
        if (auto at = line.find("click "); at != std::string::npos) paths.push_back(line.substr(at + 6));
    return paths;
}

class LayoutCheckTest : public ::testing::Test {
protected:
    void TearDown() override {
        session.reset();
        engine::ResetProcess();
    }
    void Open(int level, bool autoplay) {
        session.reset();
        app::SessionOptions options;
        options.level = level;
        options.autoplay = autoplay;
        session = std::make_unique<app::GameSession>(std::move(options), app::GameContent::Game());
        engine::Log::SetEchoToStderr(false);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->FixedFrame();
    }
    /// The page on screen now, drawn in each window.
    void Expect(const std::string& page) {
        for (WindowSize window : kWindows) {
            const int seenBefore = check.textsSeen;
            std::vector<std::string> faults = check.CheckUi(ViewIn(window));
            EXPECT_GT(check.textsSeen, seenBefore) << page << ": no text on screen";
            const std::string where = page + " at " + Named(window);
            for (const std::string& fault : faults)
                if (reported.insert(where + fault).second) ADD_FAILURE() << where << ": " << fault;
        }
    }

    LayoutCheck check;
    std::set<std::string> reported;  // each fault once, however many frames show it
    std::unique_ptr<app::GameSession> session;
};

TEST_F(LayoutCheckTest, TheCheckFindsATextTooLongForItsBoxOneOverAnotherAndOneOnAFlash) {
    const engine::Color white = engine::Color::white();
    for (WindowSize window : kWindows) {
        const GameViewport view = ViewIn(window);
        const auto label = [&](const char* text, Rect box) {
            return check.Label(text, 60, box, white, engine::TextAnchor::MiddleCenter, text, view);
        };
        const Drawn flash = Fill({0, 0, 1080, 1920}, {1, 1, 1, 0.8f}, "flash", view);
        const Drawn darkTab = Fill({200, 200, 400, 120}, {0, 0, 0, 0.7f}, "tab", view);
        const Drawn card = Fill({0, 0, 1080, 1920}, {0, 0, 0, 1}, "card", view);
        struct Case {
            const char* what;
            std::vector<Drawn> drawn;
            bool fault;
        };
        const Case cases[] = {
            {"a line that fits", {label("OK", {200, 200, 400, 120})}, false},
            {"a line wider than its box", {label("Reward earned: close to collect it", {200, 200, 400, 120})}, true},
            {"two lines side by side", {label("LEFT", {0, 200, 400, 120}), label("RIGHT", {600, 200, 400, 120})}, false},
            {"a line over another", {label("UNDER", {200, 200, 400, 120}), label("OVER", {220, 220, 400, 120})}, true},
            {"a line over another under an opaque card",
             {label("UNDER", {200, 200, 400, 120}), card, label("OVER", {220, 220, 400, 120})},
             false},
            {"a white line on a white flash", {flash, label("CARVED", {200, 200, 400, 120})}, true},
            {"a white line on a dark tab over the flash", {flash, darkTab, label("CARVED", {200, 200, 400, 120})}, false},
        };
        for (const Case& c : cases)
            EXPECT_EQ(!LayoutCheck::Check(c.drawn, view).empty(), c.fault) << c.what << " at " << Named(window);
    }
}

TEST_F(LayoutCheckTest, EveryPageOfEveryLevelFitsItsTextsInBothWindows) {
    for (int level = 0; level < static_cast<int>(scenes::GameLevels().size()); ++level) {
        const std::string name(scenes::SceneName(level));
        // The start page, then each page its start controls open, up to play.
        Open(level, false);
        Frames(5);
        Expect(name + " start page");
        for (const std::string& path : StartClicks(level)) {
            ASSERT_TRUE(engine::UI::ClickButton(path)) << path;
            Frames(5);
            Expect(name + " after " + path);
        }

        // Play, as the level's bot plays it, then each result page over it.
        for (bool won : {true, false}) {
            Open(level, true);
            for (int frame = 0; frame < 8 * 60 && session->result() == app::LevelResult::None; ++frame) {
                session->FixedFrame();
                if (frame % 6 == 0) Expect(name + " while playing");
            }
            if (FlashAtItsPeak()) Expect(name + " at the warning flash's peak");
            if (session->result() == app::LevelResult::None) ShowResult(won);
            Frames(testing_support::kResultPageBeatFrames);
            Expect(name + (session->result() == app::LevelResult::Win ? " win page" : " lose page"));
        }
    }
}

TEST_F(LayoutCheckTest, TheNoticeBandCoversNoTextOfAnyLevelInPlay) {
    const Rect band = app::NoticeBanner::Band();
    for (WindowSize window : kWindows) {
        const GameViewport view = ViewIn(window);
        for (const char* notice : {"Paused", "Sound off", "Sound on"}) {
            app::OverlayLabel line = app::NoticeBanner::Label(notice);
            Drawn label = check.Label(line.text, line.pixelSize, line.box, line.color,
                                      engine::TextAnchor::MiddleCenter, "notice band", view);
            for (const std::string& fault : LayoutCheck::Check({Fill(band, {0, 0, 0, 0.7f}, "band", view), label}, view))
                ADD_FAILURE() << Named(window) << ": " << fault;
        }
    }
    // The band and the levels' texts are both placed in the reference view, whatever the window.
    for (int level = 0; level < static_cast<int>(scenes::GameLevels().size()); ++level) {
        Open(level, true);
        // Play, once the bot is past the start pages.
        Frames(4 * 60);
        for (int frame = 0; frame < 4 * 60 && session->result() == app::LevelResult::None; ++frame) {
            session->FixedFrame();
            std::vector<engine::UI::DrawItem> items;
            engine::UI::CollectDrawList(items);
            for (const auto& item : items) {
                auto* text = dynamic_cast<const engine::Text*>(item.graphic);
                if (!text || text->text.empty() || item.alpha * text->color.a < kShowsAbove ||
                    !OnTheScreensCanvas(*text))
                    continue;
                Rect shared = Intersection(item.screenRect, band);
                if (shared.width > 0 && shared.height > 0 &&
                    reported.insert(std::string(scenes::SceneName(level)) + text->text).second)
                    ADD_FAILURE() << scenes::SceneName(level) << ": the notice band covers \"" << text->text << "\" ("
                                  << text->gameObject().transform().path() << ")";
            }
        }
    }
}

TEST_F(LayoutCheckTest, EveryAdvertisementCardFitsItsLinesInBothWindows) {
    using engine::Ads::AdFormat;
    using Ad = engine::Ads::AdService::ShowingAd;
    struct Case {
        const char* what;
        Ad ad;
        bool closable;
    };
    const Case cases[] = {
        {"an interstitial", Ad{AdFormat::Interstitial, "unit", 1, 5, std::nullopt, false}, true},
        {"a rewarded video counting down", Ad{AdFormat::Rewarded, "unit", 1, 30, 29.0f, false}, true},
        {"a rewarded video whose reward is earned", Ad{AdFormat::Rewarded, "unit", 30, 30, 0.0f, true}, true},
        {"a recording's video, closing by itself", Ad{AdFormat::Rewarded, "unit", 1, 300, 299.0f, false}, false},
    };
    for (const Case& c : cases) {
        const app::AdOverlay::Card card = app::AdOverlay::Layout(c.ad, c.closable);
        // The lines keep inside the card (the second fill) as well as inside their own boxes.
        for (const app::OverlayLabel& line : card.labels)
            EXPECT_TRUE(Covers(card.fills[1].first, line.box) || line.text == "Close")
                << c.what << ": \"" << line.text << "\" " << Show(line.box) << " leaves the card "
                << Show(card.fills[1].first);
        for (WindowSize window : kWindows) {
            const GameViewport view = ViewIn(window);
            std::vector<Drawn> drawn;
            for (const auto& [rect, color] : card.fills) drawn.push_back(Fill(rect, color, "card", view));
            for (const app::OverlayLabel& line : card.labels)
                drawn.push_back(check.Label(line.text, line.pixelSize, line.box, line.color,
                                            engine::TextAnchor::MiddleCenter, "card", view));
            for (const std::string& fault : LayoutCheck::Check(drawn, view))
                ADD_FAILURE() << c.what << " at " << Named(window) << ": " << fault;
        }
    }
}

}  // namespace
