/*
 * Keeps one live copy of each board effect and plays many emissions through it. ParticleManager
 * first maps names to effect files, then creates the copies, and GetParticle looks up the one
 * through the other. Each copy has an emitter on every particle system, and passes each call on to
 * all of them under a shared id.
 */
#include "gameplay/effects/particle_manager.hpp"

#include <fmt/core.h>

#include "app/common/app_log.hpp"
#include "engine/core/data.hpp"
#include "engine/particles/particle_effect.hpp"
#include "gameplay/board/board_layout.hpp"
#include "sdk/core/marketing_sdk.hpp"
#include "sdk/core/remote_config/remote_config_manager.hpp"

namespace od {

void MultipleParticleSystemParent::OnCreate() {
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) {
        _particleEmitters.emplace_back(system->GetNode().Add<ParticleSystemEmitter>(*system));
    }
}

int MultipleParticleSystemParent::Play(const EmissionRequest& request) {
    // The counter is static, so ids differ between effects too, and one id reaches the same
    // emission in every emitter.
    const int id = ++_emitterId;
    for (const auto& emitter : _particleEmitters) emitter->Emit(id, request);
    return id;
}

void MultipleParticleSystemParent::Stop(int id, bool clear) {
    for (const auto& emitter : _particleEmitters) emitter->Stop(id, clear);
}

void MultipleParticleSystemParent::StopAll(bool clear) {
    for (const auto& emitter : _particleEmitters) emitter->StopAll(clear);
}

void MultipleParticleSystemParent::ChangeSize(int id, float size, bool relative, float seconds, Ease ease) {
    for (const auto& emitter : _particleEmitters) emitter->ChangeSize(id, size, relative, seconds, ease);
}

void ParticleManager::OnCreate() {
    for (const auto& [key, effect] : Data::Load("board/particles").Members()) {
        const auto name = EnumFromName<ParticleEnums>(key);
        if (!name) effect.Fail("is not the name of a particle");
        _particleDictionary[*name] = effect.As<std::string>();
    }
    if (auto* remoteConfig = sdk::MarketingSDK::RemoteConfig()) {
        // Copies are made only when loading completes; until then GetParticle finds none. Without
        // a remote configuration there is nothing to wait for.
        Listen(remoteConfig->OnLoadingCompleted, [this] { CreateLiveCopies(); });
    } else {
        CreateLiveCopies();
    }
}

void ParticleManager::CreateLiveCopies() {
    for (const auto& [name, effect] : _particleDictionary) {
        // Two names may share one effect file and then share its copy. The check also keeps a
        // repeated call from replacing copies that are in use.
        if (_particleSystemsParents.contains(effect)) continue;
        Node& copy = AddWorldEffect(GetNode(), effect, board_order::kParticles).GetNode();
        _particleSystemsParents[effect] = copy.Add<MultipleParticleSystemParent>();
    }
}

MultipleParticleSystemParent* ParticleManager::GetParticle(ParticleEnums name) const {
    const auto found = _particleDictionary.find(name);
    // A name that is mapped but has no copy yet gives null without a log entry; only an unmapped
    // name is logged.
    if (found != _particleDictionary.end()) return GetParticle(found->second);
    AppLog::Error(fmt::format("Particle {} not found", EnumName(name)));
    return nullptr;
}

MultipleParticleSystemParent* ParticleManager::GetParticle(std::string_view effect) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = _particleSystemsParents.find(effect);
    return found == _particleSystemsParents.end() ? nullptr : found->second.Get();
}

}  // namespace od
