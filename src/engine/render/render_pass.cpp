/*
 * Passes enter the scene's list as they are created, sorted by order.
 */
#include "engine/render/render_pass.hpp"

#include "engine/scene/engine.hpp"

namespace od {

void RenderPass::OnCreate() {
    Use<RenderPasses>().Add(*this);
}

void RenderPasses::Add(RenderPass& pass) {
    // Empty handles must go first, as the search below dereferences each one it visits.
    std::erase_if(_passes, [](const auto& known) { return !known; });
    const auto orderOf = [](const Handle<RenderPass>& known) { return known->Order(); };
    // A pass goes after those of equal order, so it is drawn over them.
    _passes.emplace(std::ranges::upper_bound(_passes, pass.Order(), {}, orderOf), pass);
}

}  // namespace od
