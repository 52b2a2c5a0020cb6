// CandyLook: how the picked candy shows what the carving does to it. The candy's own pieces are
// what the carving reads; this draws over them a round disc of amber toffee with the shape stamped
// in it, and keeps it in step:
// - every outline piece the needle takes out leaves a dark cut where the stamp was, so the carved
//   part of the outline reads as the needle goes;
// - when the shape rises, the hole it leaves shows;
// - when the candy cracks, cracks spread from the needle across the disc, and the pieces of its
//   rim where they run out break off and fall onto the table.
//
// It only looks: it reads the carving's pieces and never moves them.
#pragma once

#include <vector>

#include "levels/honeycomb/SugarController.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace scenes::honeycomb {

class CandyLook : public engine::Component {
public:
    /// One stamp per outline piece, in the same order.
    std::vector<engine::Ref<engine::Collider>> outline;
    std::vector<engine::Ref<engine::Renderer>> stamps;
    engine::Vector3 cutScale;  // a stamp's scale once it is cut
    engine::Color cutColor;

    engine::Ref<engine::Transform> center;  // the shape, which rises
    std::vector<engine::Ref<engine::Renderer>> hole;  // shown once it has

    /// The pieces the crack pushes (the disc's and the shape's), watched to see it happen.
    std::vector<engine::Ref<engine::Transform>> cells;
    engine::Ref<SugarHoneycombs::Scripts::SugarController> carving;  // on the needle

    /// The disc's rim, a ring of pieces in order round it from +x (piece i centred at i * 360 / n degrees).
    std::vector<engine::Ref<engine::Transform>> rim;
    float discRadius = 0.1f;
    float crackY = 0;  // the height the cracks are drawn at
    engine::Color crackColor;
    float tableY = 0;  // where the rim's pieces come to rest

    void Start() override;
    void Update() override;

    /// Whether the cracks have begun, and how far they have run (world units from the needle).
    bool cracked() const { return cracked_; }
    float crackReach() const { return reach_; }

private:
    struct Segment {
        engine::Ref<engine::Transform> piece;
        engine::Vector3 from, direction;
        float length, startsAt;  // crack length at which it begins
        int onRim;               // the rim piece it lies on, which takes it along when it breaks; -1: none
        bool gone = false;
    };
    void Crack(engine::Vector3 at);
    void Spread();
    int RimPieceAt(engine::Vector3 p) const;

    std::vector<engine::Vector3> cellRest_;
    std::vector<bool> cut_;
    float centerRestY_ = 0;
    bool holeShown_ = false;
    bool cracked_ = false;
    int framesSinceEnd_ = 0;
    float reach_ = 0;
    std::vector<Segment> segments_;
    struct RimBreak {
        float atReach;  // the crack reach at which it breaks off
        int piece;
        bool done = false;
    };
    std::vector<RimBreak> rimBreaks_;
};

}  // namespace scenes::honeycomb
