#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/effects/particle_system_emitter.hpp"

namespace od {

OD_ENUM(ParticleEnums, None = 0, PieceMerge = 1, GameRevivePieceDestroy = 2, HammerFx = 3);

/// One live copy of an effect, which plays any number of emissions at once, each in its own place.
class MultipleParticleSystemParent final : public Component {
public:
    /// Takes over the particle systems on and below its node.
    void OnCreate() override;

    /// Answers the id of the new emission.
    int Play(const EmissionRequest& request);
    /// With `clear` the particles that are flying go too.
    void Stop(int id, bool clear);
    void StopAll(bool clear);
    /// See `ParticleSystemEmitter::ChangeSize`.
    void ChangeSize(int id, float size, bool relative, float seconds, Ease ease);

private:
    static inline int _emitterId = 0;

    std::vector<Handle<ParticleSystemEmitter>> _particleEmitters;
};

/// Hands out the effects of `assets/data/board/particles.json`, once the remote configuration has loaded.
class ParticleManager final : public Component, public Singleton<ParticleManager> {
public:
    void OnCreate() override;

    /// Null, with an error in the log, for a name that has no effect.
    MultipleParticleSystemParent* GetParticle(ParticleEnums name) const;
    /// By the name of the effect's file.
    MultipleParticleSystemParent* GetParticle(std::string_view effect) const;

private:
    void CreateLiveCopies();

    std::map<ParticleEnums, std::string> _particleDictionary;
    std::map<std::string, Handle<MultipleParticleSystemParent>, std::less<>> _particleSystemsParents;
};

}  // namespace od
