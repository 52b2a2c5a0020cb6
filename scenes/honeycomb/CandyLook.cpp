#include "scenes/honeycomb/CandyLook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"
#include "scenes/TumblingPiece.h"

namespace scenes::honeycomb {

namespace {

using engine::Vector3;

constexpr float kPi = std::numbers::pi_v<float>;
/// How fast the cracks run, world units per second: across the disc in under a second.
constexpr float kCrackSpeed = 0.12f;
constexpr float kCrackWidth = 0.0011f, kCrackDepth = 0.0004f;
/// The rim's pieces cover the disc from this fraction of its radius out.
constexpr float kRimFrom = 0.6f;
/// The crack is looked for in the frames after the carving stops (it pushes the pieces as it stops).
constexpr int kFramesToLookForCrack = 10;

/// The cracks from the needle, as (turn from straight out, the longest it runs): three run out
/// to the rim, two sideways, one back in across the shape.
struct CrackPlan {
    float turnRad, longest;
};
constexpr CrackPlan kCracks[] = {{0, 1}, {0.75f, 1}, {-0.8f, 1}, {2.0f, 0.05f}, {-2.2f, 0.045f}, {kPi + 0.15f, 0.06f}};

}  // namespace

void CandyLook::Start() {
    for (const auto& cell : cells) cellRest_.push_back(cell ? cell->localPosition() : Vector3::zero());
    cut_.assign(outline.size(), false);
    if (center) centerRestY_ = center->position().y;
}

void CandyLook::Update() {
    for (size_t i = 0; i < outline.size() && i < stamps.size(); ++i) {
        if (cut_[i] || !outline[i] || outline[i]->enabled() || !stamps[i]) continue;
        cut_[i] = true;
        stamps[i]->material().color = cutColor;
        stamps[i]->transform().set_localScale(cutScale);
    }
    if (!holeShown_ && center && center->position().y > centerRestY_ + 0.001f) {
        holeShown_ = true;
        for (auto& piece : hole)
            if (piece) piece->set_enabled(true);
    }
    if (!cracked_ && carving && !carving->mCanControl && framesSinceEnd_ < kFramesToLookForCrack) {
        ++framesSinceEnd_;
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i] && cells[i]->localPosition() != cellRest_[i]) {
                Crack(carving->transform().position());
                break;
            }
    }
    if (cracked_) Spread();
}

int CandyLook::RimPieceAt(Vector3 p) const {
    if (rim.empty() || std::hypot(p.x, p.z) < kRimFrom * discRadius) return -1;
    const float step = 2 * kPi / static_cast<float>(rim.size());
    float angle = std::atan2(p.z, p.x);
    if (angle < 0) angle += 2 * kPi;
    return static_cast<int>(std::lround(angle / step)) % static_cast<int>(rim.size());
}

void CandyLook::Crack(Vector3 at) {
    cracked_ = true;
    const float straightOut = std::atan2(at.z, at.x);
    unsigned k = 0;
    for (const CrackPlan& plan : kCracks) {
        ++k;
        float heading = straightOut + plan.turnRad + (Scatter(k, 1) - 0.5f) * 0.3f;
        Vector3 p{at.x, crackY, at.z};
        float run = 0;
        for (unsigned n = 0; run < plan.longest; ++n) {
            heading += (Scatter(k * 31u + n, 2) - 0.5f) * 0.8f;
            const Vector3 direction{std::cos(heading), 0, std::sin(heading)};
            float length = 0.008f + 0.008f * Scatter(k * 31u + n, 3);
            length = std::min(length, plan.longest - run);
            // A crack stops at the disc's edge.
            const Vector3 end = p + direction * length;
            bool reachesEdge = std::hypot(end.x, end.z) >= discRadius;
            if (reachesEdge) {
                // Solve |p + d t| = r for the step that meets the edge.
                const float b = p.x * direction.x + p.z * direction.z;
                const float c = p.x * p.x + p.z * p.z - discRadius * discRadius;
                length = std::max(0.0f, -b + std::sqrt(std::max(0.0f, b * b - c)));
            }
            engine::GameObject* piece = engine::GameObject::Create("Crack", &transform());
            piece->transform().set_position(p);
            piece->transform().set_rotation(engine::Quaternion::LookRotation(direction));
            piece->transform().set_localScale({kCrackWidth, kCrackDepth, 0});
            auto* look = piece->AddComponent<engine::Renderer>();
            look->materials = {engine::Material{"Crack", crackColor}};
            look->set_enabled(false);
            segments_.push_back({&piece->transform(), p, direction, length, run, RimPieceAt(p + direction * (length / 2))});
            run += length;
            p = p + direction * length;
            if (reachesEdge) {
                // Where a crack runs out of the disc, the rim there breaks off.
                const int broken = RimPieceAt(p * 0.99f);
                if (broken >= 0) rimBreaks_.push_back({run, broken});
                break;
            }
        }
    }
}

void CandyLook::Spread() {
    reach_ += kCrackSpeed * engine::Time::deltaTime();
    for (RimBreak& fall : rimBreaks_) {
        if (fall.done || reach_ < fall.atReach) continue;
        fall.done = true;
        const auto& piece = rim[static_cast<size_t>(fall.piece)];
        if (!piece || piece->gameObject().GetComponent<TumblingPiece>()) continue;  // two cracks, one piece
        const float angle = 2 * kPi * static_cast<float>(fall.piece) / static_cast<float>(rim.size());
        const Vector3 out{std::cos(angle), 0, std::sin(angle)};
        auto* tumble = piece->gameObject().AddComponent<TumblingPiece>();
        tumble->velocity = out * (0.08f + 0.04f * Scatter(static_cast<unsigned>(fall.piece), 4)) + Vector3{0, 0.05f, 0};
        tumble->spinAxis = Vector3{-out.z, 0, out.x};  // it tips over its outer edge
        tumble->spinDegPerSec = 160 + 80 * Scatter(static_cast<unsigned>(fall.piece), 5);
        tumble->gravity = 1.5f;
        tumble->floorY = tableY;
        tumble->removeBelowY = tableY - 1;
        for (Segment& s : segments_)
            if (s.onRim == fall.piece) s.gone = true;
    }
    for (Segment& s : segments_) {
        if (!s.piece) continue;
        auto* look = s.piece->gameObject().GetComponent<engine::Renderer>();
        const float shown = std::clamp(reach_ - s.startsAt, 0.0f, s.length);
        const bool visible = shown > 0 && !s.gone;
        if (look->enabled() != visible) look->set_enabled(visible);
        if (!visible) continue;
        s.piece->set_position(s.from + s.direction * (shown / 2));
        s.piece->set_localScale({kCrackWidth, kCrackDepth, shown});
    }
}

}  // namespace scenes::honeycomb
