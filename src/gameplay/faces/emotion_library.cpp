/*
 * The constructor reads the faces file into two lists by index, one single face and a map by
 * emotion type. Nothing changes them afterwards, so the getters are plain lookups.
 */
#include "gameplay/faces/emotion_library.hpp"

#include "engine/core/data.hpp"
#include "gameplay/faces/emotion_rules.hpp"

namespace od {
namespace {

// Callers may pass any index; a negative one or one past the end gives an empty sprite.
Sprite FaceAt(const std::vector<Sprite>& faces, int index) {
    return index >= 0 && index < std::ssize(faces) ? faces[index] : Sprite();
}

}  // namespace

FaceEmotion FaceEmotion::Read(const Data& data) {
    return {data["type"].As<EmotionType>(), data["priority"].As<int>(), data["face"].As<Sprite>(),
            EmotionRule::Create(data.Or<std::string>("rule", ""))};
}

EmotionLibrary::EmotionLibrary() {
    const Data data = Data::Load("board/faces");
    _defaultFaces = data["defaultFaces"].As<std::vector<Sprite>>();
    _defaultBlinkedFaces = data["defaultBlinkedFaces"].As<std::vector<Sprite>>();
    _fallingOnHeadFace = data["fallingOnHeadFace"].As<Sprite>();
    for (const Data& item : data["emotions"].Items()) {
        const auto emotion = item.As<FaceEmotion>();
        // The type is the key, so a second entry for it would be dropped by the map; it is
        // reported instead.
        if (!_map.emplace(emotion.type, emotion).second) item.Fail("repeats a type");
    }
}

const FaceEmotion* EmotionLibrary::GetEmotion(EmotionType type) const {
    // The pointer stays valid as long as the library, since the map is filled only in the
    // constructor.
    const auto found = _map.find(type);
    return found == _map.end() ? nullptr : &found->second;
}

Sprite EmotionLibrary::GetDefaultFace(int index) const {
    return FaceAt(_defaultFaces, index);
}

Sprite EmotionLibrary::GetDefaultBlinkFace(int index) const {
    return FaceAt(_defaultBlinkedFaces, index);
}

}  // namespace od
