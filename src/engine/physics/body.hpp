#pragma once

#include <variant>
#include <vector>

#include "engine/scene/node.hpp"

class b2Body;

namespace od {

class Physics;

// Shapes are in their node's own space and follow its scale.

struct CircleShape {
    float radius = 0.5f;
};

struct BoxShape {
    Vec2 size{1, 1};
    Vec2 offset;
};

/// An open line through the points, solid from both sides.
struct EdgeShape {
    std::vector<Vec2> points;
};

using Shape = std::variant<CircleShape, BoxShape, EdgeShape>;

enum class BodyType {
    /// Stays where its node is put.
    Static,
    /// Follows its node, pushing whatever is in the way.
    Kinematic,
    /// Moves its node.
    Dynamic,
};

/// A contact has the geometric mean of the two frictions and the greater bounciness.
struct PhysicsMaterial {
    float friction = 0.4f;
    /// 0 to 1.
    float bounciness = 0;
};

/// Makes its node solid, on the node's layer. It takes part in contacts and queries while it is simulated and its node
/// is active. Moving, turning or scaling the node carries the body along. Absurd values are brought into range.
class Body final : public Component {
public:
    Body(BodyType type, Shape shape) : _type(type), _shape(std::move(shape)) {}
    ~Body() override;

    const Shape& GetShape() const { return _shape; }
    void SetShape(Shape shape);
    int Layer() const { return GetNode().Layer(); }

    bool IsSimulated() const { return _simulated; }
    /// Switching on wakes it, and whatever it touches counts as a new contact.
    void SetSimulated(bool simulated);
    /// False once it has come to rest; its velocity is then exactly zero.
    bool IsAwake() const;

    /// Where the simulation has it. The node trails by up to one step, so that it is drawn smoothly.
    Vec2 Position() const;
    /// World units a second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    void SetAngularVelocity(float degreesPerSecond);

    /// 1 unless set; resizing does not change it.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    void SetGravityScale(float scale);
    void SetDamping(float linear, float angular);
    void SetMaterial(PhysicsMaterial material);

    /// Acts during the next step.
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);

    /// Raised after a step for each body that this one began to touch in it, even when an earlier listener has since
    /// switched either off. After a change of layer every touch begins anew.
    Event<Body*> OnContact;

    void OnCreate() override;
    void OnEnable() override { RefreshEnabled(); }
    void OnDisable() override { RefreshEnabled(); }

private:
    friend class Physics;

    /// A node's placement in its parent, by which a change from outside is noticed.
    struct Placement {
        Vec2 position;
        float rotation = 0;
        Vec2 scale;
        Affine parent;
    };

    bool IsInWorld() const { return _simulated && IsRunning(); }
    void RefreshEnabled();
    Placement NodePlacement() const;
    bool WasNodeMoved() const;
    /// Takes over what others did to the node.
    void ReadNode();
    void BeforeStep();
    /// Shows the pose at `fraction` of the way through the last step.
    void WriteNode(float fraction);
    void JumpToNode();
    void SteerToNode();
    void Resize();
    void BuildFixtures();
    void ApplyMass();
    void WakeWithNeighbours();

    BodyType _type;
    Shape _shape;
    PhysicsMaterial _material;
    float _mass = 1;
    bool _simulated = true;

    Physics* _physics = nullptr;
    b2Body* _body = nullptr;
    int _knownLayer = 0;
    Placement _known;
    Vec2 _worldScale{1, 1};
    Vec2 _positionBeforeStep;
    float _radiansBeforeStep = 0;
};

}  // namespace od
