/*
 * Keeps one Box2D world in step with the registered bodies and answers queries about them. Each
 * fixed step prepares the simulated bodies, advances the world and then raises the contacts
 * collected on the way, so several steps in a frame each deliver their own. Once the fixed steps
 * are over, dynamic bodies write their poses to their nodes. Queries go the other way: they take
 * in changes to the nodes first, then filter by layer what Box2D finds.
 */
#include "engine/physics/physics.hpp"

#include <box2d/box2d.h>

#include <utility>

#include "engine/physics/box2d_math.hpp"

namespace od {
namespace {

constexpr Vec2 kEarthGravity{0, -9.81f};

Body* BodyOf(b2Fixture& fixture) {
    // Box2D keeps a body's user data as an integer.
    return reinterpret_cast<Body*>(fixture.GetBody()->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

bool IsOn(b2Fixture& fixture, LayerMask layers) {
    return (LayerBit(BodyOf(fixture)->Layer()) & layers) != 0;
}

/// Adds its own lifetime to a total.
class Stopwatch {
public:
    explicit Stopwatch(std::chrono::nanoseconds& total) : _total(total) {}
    ~Stopwatch() { _total += std::chrono::steady_clock::now() - _start; }

private:
    std::chrono::nanoseconds& _total;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// Box2D keeps enlarged boxes, so a visited fixture may lie outside `bounds`, and a body with
// several fixtures can come up more than once. Callers test the real shape and sort out repeats
// themselves.
template <class Visit>
void ForEachFixtureNear(const b2World& world, const b2AABB& bounds, Visit visit) {
    struct Query final : b2QueryCallback {
        explicit Query(Visit& visitor) : visit(visitor) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }
        Visit& visit;
    } query(visit);
    world.QueryAABB(&query, bounds);
}

struct NearestHit final : b2RayCastCallback {
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& /*normal*/, float fraction) override {
        constexpr float kIgnore = -1;
        if (!IsOn(*fixture, layers)) return kIgnore;
        hit = RayHit{BodyOf(*fixture), FromBox2D(point)};
        // Cuts the ray off at this hit, so that later reports can only be nearer and the last one
        // kept is the nearest. Fixtures may arrive in any order.
        return fraction;
    }

    LayerMask layers = 0;
    std::optional<RayHit> hit;
};

}  // namespace

/// Nothing may change the world during a step, so contacts wait here until it is over.
struct Physics::World final : b2ContactListener {
    World() { box2d.SetContactListener(this); }
    void BeginContact(b2Contact* contact) override {
        begun.emplace_back(BodyOf(*contact->GetFixtureA()), BodyOf(*contact->GetFixtureB()));
    }

    b2World box2d{ToBox2D(kEarthGravity)};
    std::vector<std::pair<Body*, Body*>> begun;
};

Physics::Physics() : _world(std::make_unique<World>()) {}

Physics::~Physics() = default;

void Physics::SetGravity(Vec2 gravity) {
    _world->box2d.SetGravity(Bounded(gravity));
}

// The definition must carry the body's address as its user data, since `BodyOf` finds a fixture's
// owner there. The world owns the result until `Remove`.
b2Body* Physics::Add(Body& body, const b2BodyDef& definition) {
    _bodies.push_back(&body);
    return _world->box2d.CreateBody(&definition);
}

// Not to be called during a step, when Box2D's world is locked.
void Physics::Remove(Body& body) {
    std::erase(_bodies, &body);
    _world->box2d.DestroyBody(body._body);
}

void Physics::OnPhase(Phase phase) {
    if (phase == Phase::FixedStep) {
        Step();
        DeliverContacts();
    } else if (phase == Phase::AfterFixedSteps) {
        ShowBodies();
    }
}

void Physics::Step() {
    const Stopwatch stopwatch(_busyTime);
    for (Body* body : _bodies) {
        if (body->IsInWorld()) body->BeforeStep();
    }
    _world->box2d.Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
}

void Physics::DeliverContacts() {
    // Components are freed only at the end of the frame, so the pointers hold whatever the listeners destroy.
    for (const auto& [first, second] : _world->begun) {
        first->OnContact.Raise(second);
        second->OnContact.Raise(first);
    }
    _world->begun.clear();
}

void Physics::ShowBodies() {
    const Stopwatch stopwatch(_busyTime);
    for (Body* body : _bodies) {
        // Static and kinematic bodies are left out because they follow their nodes.
        if (body->_type == BodyType::Dynamic && body->IsInWorld()) body->WriteNode(Time::FixedStepFraction());
    }
}

void Physics::ReadNodes() {
    for (Body* body : _bodies) {
        if (body->IsInWorld()) body->ReadNode();
    }
}

std::vector<Body*> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    b2CircleShape circle;
    circle.m_p = Bounded(center);
    // A negative radius, or one that is not a number, becomes 0.
    circle.m_radius = Bounded(radius, 0);
    return Overlap(circle, layers);
}

std::vector<Body*> Physics::OverlapBox(const Rect& box, LayerMask layers) {
    if (box.IsEmpty()) return {};
    b2PolygonShape polygon;
    // Box2D takes half the sides: a box of 4 by 2 is passed as 2 and 1.
    polygon.SetAsBox(Bounded(box.size.x / 2), Bounded(box.size.y / 2), Bounded(box.Center()), 0);
    // Polygons have a thin skin by default, which would let the box reach bodies just outside its
    // edges.
    polygon.m_radius = 0;
    return Overlap(polygon, layers);
}

std::vector<Body*> Physics::Overlap(const b2Shape& shape, LayerMask layers) {
    ReadNodes();
    b2Transform identity;
    // The query's shape is already in world coordinates, so it needs no transform of its own.
    identity.SetIdentity();
    b2AABB bounds;
    shape.ComputeAABB(&bounds, identity, 0);
    std::vector<Body*> found;
    ForEachFixtureNear(_world->box2d, bounds, [&](b2Fixture& fixture) {
        if (IsOn(fixture, layers) && std::ranges::find(found, BodyOf(fixture)) == found.end() &&
            b2TestOverlap(&shape, 0, fixture.GetShape(), 0, identity, fixture.GetBody()->GetTransform())) {
            found.push_back(BodyOf(fixture));
        }
    });
    return found;
}

Body* Physics::BodyAt(Vec2 point, LayerMask layers) {
    ReadNodes();
    const b2Vec2 at = Bounded(point);
    Body* nearest = nullptr;
    // A box without extent is enough to find candidates. Box2D's lines hold no point, so an edge
    // shape is never found here. On a tie the body visited first stays.
    ForEachFixtureNear(_world->box2d, {at, at}, [&](b2Fixture& fixture) {
        if (!IsOn(fixture, layers) || !fixture.TestPoint(at)) return;
        Body* body = BodyOf(fixture);
        if (!nearest || Distance(body->Position(), point) < Distance(nearest->Position(), point)) nearest = body;
    });
    return nearest;
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, LayerMask layers, float distance) {
    const b2Vec2 from = Bounded(origin);
    // Only the heading of `direction` counts: from the origin along (3, 4) with a distance of 5,
    // the ray ends at (3, 4).
    const b2Vec2 to = Bounded(origin + direction.Normalized() * Bounded(distance, 0, kLongestRay));
    // Box2D asserts that a ray has length, so a distance of 0 or less ends here with no hit.
    if (b2DistanceSquared(from, to) <= 0) return std::nullopt;
    ReadNodes();
    NearestHit nearest;
    nearest.layers = layers;
    _world->box2d.RayCast(&nearest, from, to);
    return nearest.hit;
}

}  // namespace od
