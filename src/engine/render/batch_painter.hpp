#pragma once

#include <span>
#include <vector>

#include "engine/render/painter.hpp"
#include "engine/render/sprite_atlas.hpp"

namespace od {

/// Gathers triangles in window pixels and hands them to SDL whenever the texture, the blending or the clip changes.
class BatchPainter final : public Painter {
public:
    BatchPainter(SDL_Renderer& renderer, AtlasLimits limits);

    /// Until a view is set, one unit is one pixel.
    void BeginFrame(Vec2 pixelSize, bool exact);
    /// Answers the frame's number of draw calls.
    int EndFrame();
    SpriteAtlas& Atlas() { return _atlas; }

    void SetView(const Rect& worldRect) override;
    void SetClip(const std::optional<Rect>& worldRect) override;
    void SetTransform(const Affine& localToWorld, float alpha = 1) override;
    float PixelsPerUnit() const override;
    float Alpha() const override { return _alpha; }
    void DrawSprite(Sprite sprite, const Rect& rect, Color color, Blend blend) override;
    void DrawMesh(const Mesh& mesh, Sprite sprite, Vec2 spriteSize, Color tint, Blend blend) override;

private:
    /// What the triangles of one draw call have in common. The clip is in pixels from the top left.
    struct BatchState {
        SDL_Texture* texture = nullptr;
        Blend blend = Blend::Normal;
        Rect clip;
        bool operator==(const BatchState&) const = default;
    };

    void Draw(std::span<const Vertex> vertices, std::span<const int> indices, Sprite sprite, Vec2 spriteSize,
              Color tint, Blend blend);
    bool IsVisible(std::span<const Vertex> vertices) const;
    void Flush();

    SDL_Renderer& _renderer;
    SpriteAtlas _atlas;
    Rect _window;
    Rect _clip;
    Affine _worldToPixels;
    Affine _localToPixels;
    float _alpha = 1;

    BatchState _batch;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    int _drawCalls = 0;
};

}  // namespace od
