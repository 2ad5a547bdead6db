#include "gameplay/faces/emotion_library.hpp"

#include "engine/core/data.hpp"

namespace od {
namespace {

Sprite FaceAt(const std::vector<Sprite>& faces, int index) {
    return index >= 0 && index < std::ssize(faces) ? faces[index] : Sprite();
}

}  // namespace

EmotionLibrary::EmotionLibrary() {
    const Data data = Data::Load("board/faces");
    _defaultFaces = data["defaultFaces"].As<std::vector<Sprite>>();
    _defaultBlinkedFaces = data["defaultBlinkedFaces"].As<std::vector<Sprite>>();
    _fallingOnHeadFace = data["fallingOnHeadFace"].As<Sprite>();
}

Sprite EmotionLibrary::GetDefaultFace(int index) const {
    return FaceAt(_defaultFaces, index);
}

Sprite EmotionLibrary::GetDefaultBlinkFace(int index) const {
    return FaceAt(_defaultBlinkedFaces, index);
}

}  // namespace od
