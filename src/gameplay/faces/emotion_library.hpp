#pragma once

#include <vector>

#include "engine/render/sprite.hpp"

namespace od {

/// The faces of the pieces, from `assets/data/board/faces.json`: `Use<EmotionLibrary>()`.
class EmotionLibrary {
public:
    EmotionLibrary();

    /// No sprite for an index without a face.
    Sprite GetDefaultFace(int index) const;
    Sprite GetDefaultBlinkFace(int index) const;
    Sprite GetFallingOnHeadVisual() const { return _fallingOnHeadFace; }

private:
    std::vector<Sprite> _defaultFaces;
    std::vector<Sprite> _defaultBlinkedFaces;
    Sprite _fallingOnHeadFace;
};

}  // namespace od
