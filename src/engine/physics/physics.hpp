#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/body.hpp"
#include "engine/scene/engine.hpp"

struct b2BodyDef;
class b2Shape;

namespace od {

struct RayHit {
    Body* body = nullptr;
    Vec2 point;
};

/// Steps every `Body` at the fixed rate and answers exact queries about the simulated ones. The same calls in the same
/// order give the same world. The bodies that a query answers are good until the end of the frame.
class Physics final : public System {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    /// As far as a ray goes.
    static constexpr float kLongestRay = 1000;

    Physics();
    ~Physics() override;

    /// World units a second squared; the Earth's unless set.
    void SetGravity(Vec2 gravity);

    std::vector<Body*> OverlapCircle(Vec2 center, float radius, LayerMask layers);
    std::vector<Body*> OverlapBox(const Rect& box, LayerMask layers);
    /// Of several, the one whose position is nearest.
    Body* BodyAt(Vec2 point, LayerMask layers);
    /// The nearest hit. A shape that holds `origin` is not hit.
    std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, LayerMask layers, float distance = kLongestRay);

    /// Real time spent simulating so far, without the contact listeners.
    std::chrono::nanoseconds BusyTime() const { return _busyTime; }

    void OnPhase(Phase phase) override;

private:
    friend class Body;
    struct World;

    b2Body* Add(Body& body, const b2BodyDef& definition);
    void Remove(Body& body);
    void Step();
    void DeliverContacts();
    void ShowBodies();
    void ReadNodes();
    std::vector<Body*> Overlap(const b2Shape& shape, LayerMask layers);

    std::unique_ptr<World> _world;
    std::vector<Body*> _bodies;
    std::chrono::nanoseconds _busyTime{};
};

}  // namespace od
