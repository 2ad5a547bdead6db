/*
 * Saves the picture through the engine's Renderer, which engine_test.hpp itself need not include.
 */
#include "support/engine_test.hpp"

#include "engine/render/renderer.hpp"

namespace od::test {

void EngineTest::Shot(const std::filesystem::path& file) {
    Use<Renderer>().SaveScreenshot(file);
}

}  // namespace od::test
