/*
 * Reads particle settings from a data file, checks them and converts their lengths between units.
 * `ParticleSettings::Read` starts from the struct's defaults and passes them through four readers,
 * which overwrite what the file names and fail on values that the simulation cannot work with.
 * `ScaleLengths` is a separate step for whoever builds the system.
 */
#include "engine/particles/particle_settings.hpp"

#include <algorithm>

#include "engine/core/data.hpp"

namespace od {
namespace {

template <class T>
void ReadIfPresent(const Data& data, std::string_view key, T& field) {
    // The field's present value is the fallback, so an absent key leaves the struct's default
    // standing.
    field = data.Or(key, field);
}

void ReadTiming(const Data& data, ParticleSettings& settings) {
    ReadIfPresent(data, "duration", settings.duration);
    ReadIfPresent(data, "startDelay", settings.startDelay);
    ReadIfPresent(data, "simulationSpeed", settings.simulationSpeed);
    ReadIfPresent(data, "looping", settings.looping);
    ReadIfPresent(data, "prewarm", settings.prewarm);
    ReadIfPresent(data, "autoplay", settings.autoplay);
    ReadIfPresent(data, "realTime", settings.realTime);
    // `RunEmission` takes the time modulo the duration, which has no result for 0.
    if (settings.duration <= 0) data["duration"].Fail("must be above 0");
    if (settings.simulationSpeed <= 0) data["simulationSpeed"].Fail("must be above 0");
}

void ReadEmission(const Data& data, ParticleSettings& settings) {
    ReadIfPresent(data, "space", settings.space);
    ReadIfPresent(data, "maxParticles", settings.maxParticles);
    ReadIfPresent(data, "emissionEnabled", settings.emissionEnabled);
    ReadIfPresent(data, "rateOverTime", settings.rateOverTime);
    ReadIfPresent(data, "rateOverDistance", settings.rateOverDistance);
    ReadIfPresent(data, "bursts", settings.bursts);
    ReadIfPresent(data, "shape", settings.shape);
    ReadIfPresent(data, "radius", settings.radius);
    ReadIfPresent(data, "box", settings.box);
    ReadIfPresent(data, "direction", settings.direction);
    // `EmitBurstsUpTo` stops at the first burst that is not yet due, so an earlier one listed
    // behind it would come late. Bursts of equal time keep the file's order.
    std::ranges::stable_sort(settings.bursts, {}, &ParticleBurst::time);
}

void ReadMotion(const Data& data, ParticleSettings& settings) {
    ReadIfPresent(data, "lifetime", settings.lifetime);
    ReadIfPresent(data, "speed", settings.speed);
    ReadIfPresent(data, "rotation", settings.rotation);
    ReadIfPresent(data, "spin", settings.spin);
    ReadIfPresent(data, "flutter", settings.flutter);
    ReadIfPresent(data, "alignToVelocity", settings.alignToVelocity);
    ReadIfPresent(data, "gravity", settings.gravity);
    ReadIfPresent(data, "drag", settings.drag);
    // Checking `min` is enough, as `MinMax::Read` refuses a pair whose first end is the larger.
    // `AddQuad` divides by the lifetime.
    if (settings.lifetime.min <= 0) data["lifetime"].Fail("must be above 0");
}

void ReadLooks(const Data& data, ParticleSettings& settings) {
    ReadIfPresent(data, "size", settings.size);
    ReadIfPresent(data, "sprites", settings.sprites);
    ReadIfPresent(data, "colors", settings.colors);
    ReadIfPresent(data, "colorOverLife", settings.colorOverLife);
    ReadIfPresent(data, "sizeOverLife", settings.sizeOverLife);
    if (data.Or("additive", false)) settings.blend = Blend::Additive;
    // Each new particle picks from both lists, so neither may be empty.
    if (settings.sprites.empty()) data["sprites"].Fail("must not be empty");
    if (settings.colors.empty()) data["colors"].Fail("must not be empty");
}

}  // namespace

MinMax MinMax::Read(const Data& data) {
    // A plain 3 becomes {3, 3}, for which `Draw` answers 3 without using the generator.
    if (!data.IsArray()) return {data.As<float>(), data.As<float>()};
    const auto ends = data.As<Vec2>();
    if (ends.x > ends.y) data.Fail("the smaller end must come first");
    return {ends.x, ends.y};
}

ParticleBurst ParticleBurst::Read(const Data& data) {
    return {data.Or("time", 0.0f), data["count"].As<MinMax>()};
}

ParticleSettings ParticleSettings::Read(const Data& data) {
    ParticleSettings settings;
    ReadTiming(data, settings);
    ReadEmission(data, settings);
    ReadMotion(data, settings);
    ReadLooks(data, settings);
    return settings;
}

void ParticleSettings::ScaleLengths(float factor) {
    // A rate per length goes the other way: at factor 0.01, 2 particles a pixel become 200 a world
    // unit. Times, angles and drag hold no length and stay.
    rateOverDistance = rateOverDistance * (1 / factor);
    radius *= factor;
    box *= factor;
    speed = speed * factor;
    size = size * factor;
    gravity *= factor;
}

}  // namespace od
