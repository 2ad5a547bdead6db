#pragma once

#include <string>

#include "app/common/serialized_dictionary.hpp"
#include "app/rewards/reward_data.hpp"
#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"

namespace od {

class ClipPlayer;
class ParticleSystem;

/// How one type of chest looks and moves; see assets/data/chests/ChestAnimDetails.json.
struct ChestAnimDetail {
    std::string skinName;
    /// A hinged lid and a loose one open differently.
    std::string openingClip;
    /// A term.
    std::string title;
    /// Of its rays and sparkles.
    Color color;
    bool isMirroredX = false;
    bool isEnterFromLeft = false;

    OD_JSON_FIELDS(skinName, openingClip, title, color, isMirroredX, isEnterFromLeft);
};

enum class ChestState { Entrance, Idle, Opening };

/// The scene in which a chest bounces in, fidgets and bursts open. Its node fills the window.
class ChestAnimationPlayer final : public Component {
public:
    void SetChestType(ChestType type);
    const ChestAnimDetail& CurrentDetail() const { return _current; }
    /// Goes on to the idle loop by itself.
    void PlayEntranceAnimation();
    void PlayOpenChestAnim() { PlayTimeline(ChestState::Opening); }

    Event<> OnEntranceEnd;
    /// The lid is off; with the world position of the chest's mouth.
    Event<Vec2> OnOpening;

    void OnCreate() override;
    void OnLateUpdate() override { FollowChest(); }

private:
    void BuildFigure(Node& travel);
    void PlayTimeline(ChestState state);
    void OnClipEvent(const std::string& name);
    void Burst();
    void FollowChest();

    VireoSerializedDictionary<ChestType, ChestAnimDetail> _chestTypeAnimDetailDict;
    ChestAnimDetail _current;
    Handle<ClipPlayer> _director;
    Handle<Node> _travel;
    Handle<Node> _mirror;
    /// The effects behind and in front of the chest, and the point of it that they follow.
    Handle<Node> _behind;
    Handle<Node> _front;
    Handle<Node> _followed;
    Handle<Node> _glow;
    Handle<ParticleSystem> _particle;
    Handle<ParticleSystem> _explosion;
};

}  // namespace od
