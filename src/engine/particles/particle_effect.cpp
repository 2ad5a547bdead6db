/*
 * Turns a named data file into a tree of nodes, each with a particle system and a view that draws
 * it. `LoadEffect` parses a file once and keeps the parts; `Build` then walks them, making fresh
 * nodes for every call. Whether a sorting order is passed decides both the units and the kind of
 * view.
 */
#include "engine/particles/particle_effect.hpp"

#include <fmt/core.h>

#include <map>

#include "engine/core/data.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"

namespace od {
namespace {

struct EffectPart {
    std::string name;
    Vec2 position;
    bool active = true;
    int sortingOffset = 0;
    ParticleSettings settings;
    std::vector<EffectPart> children;

    static EffectPart Read(const Data& data) {
        return {data.Or<std::string>("name", "particles"),
                data.Or("position", Vec2()),
                data.Or("active", true),
                data.Or("sortingOffset", 0),
                data.As<ParticleSettings>(),
                data.Or<std::vector<EffectPart>>("children", {})};
    }
};

// The returned reference outlasts later loads, because a `std::map` does not move its elements. A
// load that throws leaves no entry, so the next call reads the file again.
const EffectPart& LoadEffect(std::string_view name) {
    static std::map<std::string, EffectPart, std::less<>> loaded;
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
    const Data data = Data::Load(fmt::format("particles/{}", name));
    auto effect = data.As<EffectPart>();
    // The topmost part falls back to the effect's name; nested ones keep "particles".
    effect.name = data.Or("name", std::string(name));
    return loaded.emplace(name, std::move(effect)).first->second;
}

/// Shows a system as a `Drawable` or as a `Graphic`.
template <class Base>
class ParticleView final : public Base {
public:
    explicit ParticleView(ParticleSystem& system) : _system(system) {}
    void Draw(Painter& painter) override {
        if (_system) _system->Draw(painter, this->GetColor());
    }

private:
    Handle<ParticleSystem> _system;
};

/// Without a sorting order it is built for a canvas.
ParticleSystem& Build(Node& parent, const EffectPart& part, std::optional<int> sortingOrder) {
    // In the world, 250 pixels become 2.5 units; on a canvas lengths stay as written.
    const float unit = sortingOrder ? 1 / SpriteRenderer::kPixelsPerUnit : 1;
    Node& node = parent.AddChild(part.name, part.active);
    node.SetAnchoredPosition(part.position * unit);
    // A copy, since the cached part must keep its unscaled lengths for the next build.
    ParticleSettings settings = part.settings;
    settings.ScaleLengths(unit);

    auto& system = node.Add<ParticleSystem>(std::move(settings));
    if (sortingOrder) {
        // Children get the same base order, not their parent's sum: with order 10, offsets 1 and 2
        // give 11 and 12 even when nested.
        node.Add<ParticleView<Drawable>>(system).SetSortingOrder(*sortingOrder + part.sortingOffset);
    } else {
        node.Add<ParticleView<Graphic>>(system);
    }
    for (const EffectPart& child : part.children) Build(node, child, sortingOrder);
    return system;
}

}  // namespace

ParticleSystem& AddWorldEffect(Node& parent, std::string_view name, int sortingOrder) {
    return Build(parent, LoadEffect(name), sortingOrder);
}

ParticleSystem& AddCanvasEffect(Node& parent, std::string_view name) {
    return Build(parent, LoadEffect(name), std::nullopt);
}

}  // namespace od
