#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "engine/render/sprite.hpp"

namespace od {

class EmotionRule;

OD_ENUM(EmotionType, Neutral = 0, Happy = 1, Sad = 2, Anxious = 3, Cry = 4, Excited = 5, Worry = 6, Combo = 7);

struct FaceEmotion {
    EmotionType type = EmotionType::Neutral;
    /// The lowest wins.
    int priority = 0;
    Sprite face;
    /// Null for an emotion that no rule brings about. Rules keep no state, so one serves every piece.
    std::shared_ptr<const EmotionRule> rule;

    static FaceEmotion Read(const Data& data);
};

/// The faces of the pieces, from `assets/data/board/faces.json`: `Use<EmotionLibrary>()`.
class EmotionLibrary {
public:
    EmotionLibrary();

    /// No sprite for an index without a face.
    Sprite GetDefaultFace(int index) const;
    Sprite GetDefaultBlinkFace(int index) const;
    Sprite GetFallingOnHeadVisual() const { return _fallingOnHeadFace; }

    /// Null for a type that is not listed.
    const FaceEmotion* GetEmotion(EmotionType type) const;
    const std::map<EmotionType, FaceEmotion>& Emotions() const { return _map; }

private:
    std::vector<Sprite> _defaultFaces;
    std::vector<Sprite> _defaultBlinkedFaces;
    Sprite _fallingOnHeadFace;
    std::map<EmotionType, FaceEmotion> _map;
};

}  // namespace od
