/*
 * Ties a scene node to a Box2D body and decides which of the two leads. A dynamic body moves its
 * node through `WriteNode`, unless something else has moved the node since; static bodies jump to
 * the node and kinematic ones are steered to it. `_known` holds the placement both sides last
 * agreed on, and comparing against it reveals outside moves. `BeforeStep` must run ahead of each
 * physics step and `WriteNode` after it, as the node is placed between the poses before and after
 * that step.
 */
#include "engine/physics/body.hpp"

#include <box2d/box2d.h>

#include "engine/physics/box2d_math.hpp"
#include "engine/physics/physics.hpp"

namespace od {
namespace {

/// What a shape measures at scale 0.
constexpr float kSmallestExtent = 0.01f;
constexpr float kLargestExtent = 1e3f;
constexpr float kLightestMass = 1e-3f;

float Extent(float length) {
    return Bounded(length, kSmallestExtent, kLargestExtent);
}

float ScaledRadius(const CircleShape& circle, Vec2 scale) {
    // A Box2D circle cannot be stretched, so the larger axis counts: radius 0.5 at scale (2, 3)
    // becomes 1.5.
    return Extent(circle.radius * std::max(scale.x, scale.y));
}

b2BodyType Box2DType(BodyType type) {
    if (type == BodyType::Static) return b2_staticBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

void AddFixtures(b2Body& body, const CircleShape& circle, Vec2 scale) {
    b2CircleShape shape;
    shape.m_radius = ScaledRadius(circle, scale);
    // Density 0, as the mass is set for the whole body by `ApplyMass`.
    body.CreateFixture(&shape, 0);
}

void AddFixtures(b2Body& body, const BoxShape& box, Vec2 scale) {
    const Vec2 half = box.size * scale / 2;
    b2PolygonShape shape;
    // `SetAsBox` takes half sizes, so the limits in `Extent` apply to half the width and height.
    shape.SetAsBox(Extent(half.x), Extent(half.y), Bounded(box.offset * scale), 0);
    body.CreateFixture(&shape, 0);
}

void AddFixtures(b2Body& body, const EdgeShape& edge, Vec2 scale) {
    for (std::size_t index = 1; index < edge.points.size(); ++index) {
        const Vec2 from = edge.points[index - 1] * scale;
        const Vec2 to = edge.points[index] * scale;
        // Points that nearly coincide give no usable edge. At scale 0 every segment is dropped,
        // leaving the body without fixtures.
        if (Distance(from, to) < kSmallestExtent) continue;
        b2EdgeShape shape;
        shape.SetTwoSided(Bounded(from), Bounded(to));
        body.CreateFixture(&shape, 0);
    }
}

}  // namespace

Body::~Body() {
    // A body whose `OnCreate` has not run has nothing to remove.
    if (_body) _physics->Remove(*this);
}

void Body::OnCreate() {
    b2BodyDef definition;
    definition.type = Box2DType(_type);
    // Starts outside the simulation; `RefreshEnabled` lets it in after matching it to the node.
    definition.enabled = false;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _physics = &Use<Physics>();
    _body = _physics->Add(*this, definition);
    // `BuildFixtures` sizes the shapes by this scale, so it is read first.
    _worldScale = GetNode().WorldScale();
    BuildFixtures();
}

void Body::SetShape(Shape shape) {
    const bool sameKind = shape.index() == _shape.index();
    _shape = std::move(shape);
    // `Resize` expects a fixture of the same kind to be there, which lets a circle change its
    // radius without losing its contacts. Another kind has to be built anew.
    sameKind ? Resize() : BuildFixtures();
}

void Body::SetSimulated(bool simulated) {
    _simulated = simulated;
    RefreshEnabled();
}

void Body::RefreshEnabled() {
    if (IsInWorld() == _body->IsEnabled()) return;
    if (IsInWorld()) {
        // The node may have moved, grown or changed layer while the body was out. Recording its
        // state first keeps the next `BeforeStep` from taking this for a new change; size and pose
        // are then matched before the body can touch anything.
        _knownLayer = Layer();
        _known = NodePlacement();
        Resize();
        JumpToNode();
        _body->SetEnabled(true);
        _body->SetAwake(true);
    } else {
        // Fraction 1 leaves the node at the body's latest pose rather than at one between two
        // steps.
        if (_type == BodyType::Dynamic) WriteNode(1);
        _body->SetEnabled(false);
    }
}

bool Body::IsAwake() const {
    return _body->IsAwake();
}

Vec2 Body::Position() const {
    // The node of a dynamic body may show a pose between two steps, so the body's own position is
    // answered until someone moves the node.
    const bool leadsNode = _type == BodyType::Dynamic && _body->IsEnabled() && !WasNodeMoved();
    return leadsNode ? FromBox2D(_body->GetPosition()) : GetNode().Position();
}

Vec2 Body::Velocity() const {
    return FromBox2D(_body->GetLinearVelocity());
}

void Body::SetVelocity(Vec2 velocity) {
    _body->SetLinearVelocity(Bounded(velocity));
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    _body->SetAngularVelocity(Bounded(degreesPerSecond) * kDegreesToRadians);
}

void Body::SetMass(float mass) {
    _mass = Bounded(mass, kLightestMass);
    ApplyMass();
}

void Body::SetGravityScale(float scale) {
    _body->SetGravityScale(Bounded(scale));
}

void Body::SetDamping(float linear, float angular) {
    _body->SetLinearDamping(Bounded(linear, 0));
    _body->SetAngularDamping(Bounded(angular, 0));
}

void Body::SetMaterial(PhysicsMaterial material) {
    _material = {Bounded(material.friction, 0), Bounded(material.bounciness, 0, 1)};
    for (b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->SetFriction(_material.friction);
        fixture->SetRestitution(_material.bounciness);
    }
    // Box2D mixes friction and bounciness into a contact when it is created, so contacts that
    // already exist must be told to mix them again.
    for (b2ContactEdge* edge = _body->GetContactList(); edge; edge = edge->next) {
        edge->contact->ResetFriction();
        edge->contact->ResetRestitution();
    }
}

void Body::AddForce(Vec2 force) {
    if (IsInWorld()) _body->ApplyForceToCenter(Bounded(force), true);
}

void Body::AddImpulse(Vec2 impulse) {
    if (IsInWorld()) _body->ApplyLinearImpulseToCenter(Bounded(impulse), true);
}

Body::Placement Body::NodePlacement() const {
    const Node& node = GetNode();
    const Node* parent = node.Parent();
    return {node.AnchoredPosition(), node.LocalRotation(), node.LocalScale(),
            parent ? parent->LocalToWorld() : Affine()};
}

bool Body::WasNodeMoved() const {
    const Node& node = GetNode();
    // Scale is left out on purpose here: `ReadNode` handles it by resizing, without a jump.
    return node.AnchoredPosition() != _known.position || node.LocalRotation() != _known.rotation ||
           (node.Parent() && node.Parent()->LocalToWorld() != _known.parent);
}

void Body::ReadNode() {
    // Must be asked before `_known` is refreshed, or the move would no longer show further down.
    const bool moved = WasNodeMoved();
    if (!moved && GetNode().LocalScale() == _known.scale) return;
    _known = NodePlacement();
    if (!Approximately(GetNode().WorldScale().x, _worldScale.x) ||
        !Approximately(GetNode().WorldScale().y, _worldScale.y)) {
        Resize();
    }
    // A kinematic body is steered instead, so it arrives with a velocity and pushes what it meets.
    if (moved && _type != BodyType::Kinematic) JumpToNode();
}

void Body::BeforeStep() {
    ReadNode();
    if (_type == BodyType::Kinematic) SteerToNode();
    if (std::exchange(_knownLayer, Layer()) != Layer()) {
        // Leaving the world drops its contacts, and the coming step finds them again.
        _body->SetEnabled(false);
        _body->SetEnabled(true);
        _body->SetAwake(true);
    }
    // Taken after any jump to the node, so that `WriteNode` blends from where the step really
    // begins.
    _positionBeforeStep = FromBox2D(_body->GetPosition());
    _radiansBeforeStep = _body->GetAngle();
}

void Body::WriteNode(float fraction) {
    if (WasNodeMoved()) return;  // whoever placed the node has the last word
    Node& node = GetNode();
    // Between 2 before the step and 4 after it, a fraction of 0.25 places the node at 2.5.
    node.SetPosition(Lerp(_positionBeforeStep, FromBox2D(_body->GetPosition()), fraction));
    node.SetRotation(Lerp(_radiansBeforeStep, _body->GetAngle(), fraction) * kRadiansToDegrees);
    // Records its own write, so that it does not pass for an outside move. The scale stays as it
    // was, so `ReadNode` still finds a change of it.
    _known.position = node.AnchoredPosition();
    _known.rotation = node.LocalRotation();
}

void Body::JumpToNode() {
    _body->SetTransform(Bounded(GetNode().Position()), Bounded(GetNode().Rotation()) * kDegreesToRadians);
    // Both ends of the blend are now the new pose, so the node does not glide in from the old one.
    _positionBeforeStep = FromBox2D(_body->GetPosition());
    _radiansBeforeStep = _body->GetAngle();
    WakeWithNeighbours();
}

void Body::SteerToNode() {
    // Rounding must not keep it creeping, or nothing that lies on it would ever sleep.
    constexpr float kArrived = 1e-4f;
    const Vec2 way = GetNode().Position() - FromBox2D(_body->GetPosition());
    // Takes the shorter way round: from 10 to 350 degrees it turns by -20, not 340.
    const float turn = std::remainder(GetNode().Rotation() * kDegreesToRadians - _body->GetAngle(), 2 * kPi);
    // The velocity that closes the whole gap in one step: 0.1 units in a step of 0.02 seconds
    // needs 5 units a second.
    _body->SetLinearVelocity(Bounded(way.Length() < kArrived ? Vec2() : way / Time::kFixedStep));
    _body->SetAngularVelocity(std::abs(turn) < kArrived ? 0 : Bounded(turn / Time::kFixedStep));
}

void Body::Resize() {
    _worldScale = GetNode().WorldScale();
    const auto* circle = std::get_if<CircleShape>(&_shape);
    if (!circle) {
        BuildFixtures();
        return;
    }
    // In place, so that a growing circle keeps its contacts. Setting the transform refreshes its bounds.
    _body->GetFixtureList()->GetShape()->m_radius = ScaledRadius(*circle, _worldScale);
    // The same pose is set again only for that refresh.
    _body->SetTransform(_body->GetPosition(), _body->GetAngle());
    ApplyMass();
    WakeWithNeighbours();
}

void Body::BuildFixtures() {
    while (b2Fixture* fixture = _body->GetFixtureList()) _body->DestroyFixture(fixture);
    std::visit([this](const auto& shape) { AddFixtures(*_body, shape, _worldScale); }, _shape);
    // New fixtures carry Box2D's default friction and bounciness until the kept material is
    // applied.
    SetMaterial(_material);
    ApplyMass();
    WakeWithNeighbours();
}

void Body::ApplyMass() {
    // Only dynamic bodies have a mass in Box2D.
    if (_type != BodyType::Dynamic) return;
    b2MassData total{0, {0, 0}, 0};
    for (const b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData part;
        // Measured at density 1, which gives the area and its inertia. The inertia is then scaled
        // to the wanted mass: an area of 2 and a mass of 6 triple it. Edges have no area, so
        // theirs stays 0 instead of dividing by zero.
        fixture->GetShape()->ComputeMass(&part, 1);
        total = {total.mass + part.mass, part.center, total.I + part.I};
    }
    const b2MassData scaled{_mass, total.center, total.mass > 0 ? total.I * _mass / total.mass : 0};
    _body->SetMassData(&scaled);
}

void Body::WakeWithNeighbours() {
    _body->SetAwake(true);
    // A sleeping body that rested on this one would otherwise hang in the air after its support
    // had moved or shrunk.
    for (b2ContactEdge* edge = _body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

}  // namespace od
