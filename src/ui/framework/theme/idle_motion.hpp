#pragma once

#include "engine/scene/node.hpp"

/// Endless decoration that costs nothing while its node is hidden. It runs in real time, so a paused game stays alive.
namespace od::theme {

class Spin final : public Component {
public:
    explicit Spin(float degreesPerSecond) : _degreesPerSecond(degreesPerSecond) {}
    void OnUpdate() override;

private:
    float _degreesPerSecond;
};

/// Swings its node about the place, angle and scale it had when this was added; leave those to it.
class Sway final : public Component {
public:
    struct Settings {
        Vec2 offset;
        float degrees = 0;
        /// 0.05 breathes by five per cent.
        float scale = 0;
        float periodSeconds = 3;
        /// A fraction of the period, to keep neighbours out of step.
        float phase = 0;
    };

    explicit Sway(const Settings& settings) : _settings(settings) {}
    void OnCreate() override;
    void OnUpdate() override;

private:
    Settings _settings;
    Vec2 _restPosition;
    Vec2 _restScale;
    float _restRotation = 0;
};

}  // namespace od::theme
