/*
 * Draws small scenes and checks them by the colours of captured pixels and by the renderer's
 * counts of draw calls, rasters made and texture bytes. ColorAt captures a picture of its own, so
 * a change shows there without a frame being run, while DrawFrame runs the engine's frames, across
 * which pictures load on another thread and move between atlas pages. The atlas tests install a
 * Renderer of their own before they add sprites, some with pages small enough to overflow.
 */
#include <SDL_events.h>

#include <chrono>
#include <thread>

#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/nine_slice.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "support/engine_test.hpp"

namespace od {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A picture of 200 x 200 pixels that shows the world from -5 to 5.
class RenderTest : public test::EngineTest {
protected:
    RenderTest() { Use<Display>().SetPixelSize({200, 200}); }

    SpriteRenderer& AddSprite(Sprite sprite, Vec2 position, Vec2 size, int order = 0) {
        return root.AddChild("sprite").SetPosition(position).Add<SpriteRenderer>(sprite, size, order);
    }
    SpriteRenderer& AddBlock(Color color, Vec2 position, Vec2 size, int order = 0) {
        SpriteRenderer& block = AddSprite({}, position, size, order);
        block.SetPlain(true);
        block.SetColor(color);
        return block;
    }
    // The world's y points up and the bitmap's rows run down, hence the flip. In the 200 x 200
    // picture {2, 3} is 0.7 across and 0.8 up, so pixel 140, 160, which is read from row 199 - 160
    // = 39. The point must lie inside the camera's view, or the index falls outside the bitmap.
    Color ColorAt(Vec2 worldPoint) {
        const Vec2 pixel = camera.WorldToViewport(worldPoint) * Use<Display>().PixelSize();
        const Bitmap picture = Use<Renderer>().Capture();
        return picture.At(static_cast<int>(pixel.x), picture.height - 1 - static_cast<int>(pixel.y)).ToColor();
    }
    void DrawFrame() { engine.RunFrame(1.0 / 60, true); }

    Camera& camera = root.AddChild("camera").Add<Camera>();
};

Sprite Solid(Color color, int side) {
    // Captured by copy, as the sprite may call this long after Solid has returned, and again if
    // its raster is lost. Each call makes a sprite with a raster of its own, even for a colour and
    // side used before; the atlas tests fill their pages that way.
    return Sprite::FromPixels({side, side}, [=] {
        Bitmap bitmap(side, side);
        std::ranges::fill(bitmap.pixels, Color32::From(color));
        return bitmap;
    });
}

TEST_F(RenderTest, DrawsByOrderThenAgeAndOnlyTheCamerasLayers) {
    SpriteRenderer& red = AddBlock(kRed, {2, 3}, {2, 2}, 1);
    SpriteRenderer& green = AddBlock(kGreen, {2, 3}, {2, 2});
    EXPECT_EQ(ColorAt({2, 3}), kRed);
    EXPECT_EQ(ColorAt({2, -3}), kBlack);

    // Red was on top by its higher order although it is older. With the orders equal, the younger
    // green covers it.
    red.SetSortingOrder(0);
    EXPECT_EQ(ColorAt({2, 3}), kGreen);
    green.GetNode().SetLayer(4);
    camera.SetCullingMask(~LayerBit(4));
    EXPECT_EQ(ColorAt({2, 3}), kRed);

    camera.GetNode().SetPosition({-4, 6});
    Use<Display>().SetPixelSize({320, 160});
    EXPECT_EQ(ColorAt({2, 3}), kRed);
    red.GetNode().Destroy();
    RunFrames();
    EXPECT_EQ(ColorAt({2, 3}), kBlack);
}

TEST_F(RenderTest, MagnifiedPicturesAreUprightWithNoFringeOrNeighbourShowing) {
    const Sprite whiteOnTop = Sprite::FromPixels({2, 2}, [] {
        Bitmap bitmap(2, 2);
        // The first row is the top one, and a default pixel is white. The lower two are
        // transparent but black underneath, so blending them in carelessly would darken the edge.
        bitmap.pixels = {{}, {}, {0, 0, 0, 0}, {0, 0, 0, 0}};
        return bitmap;
    });
    AddSprite(Solid(kBlue, 2), {}, {1, 1});
    AddBlock(kRed, {}, {10, 10});
    AddSprite(whiteOnTop, {}, {10, 10});

    const Bitmap picture = Use<Renderer>().Capture();
    EXPECT_EQ(picture.At(0, 0).ToColor(), kWhite);
    EXPECT_EQ(picture.At(0, 199).ToColor(), kRed);
    // Red and white both have a full red channel, while the blue neighbour and the transparent
    // pixels have none, so a trace of either lowers the minimum. Two steps are left for rounding.
    EXPECT_GE(std::ranges::min(picture.pixels, {}, &Color32::r).r, 253);
}

TEST_F(RenderTest, AClipEndsWithItsSubtree) {
    Node& canvas = root.AddChild("canvas").Add<Canvas>(1).GetNode();
    Node& mask = canvas.AddChild("mask").SetSize({400, 400});
    mask.Add<RectMask>();
    mask.AddChild("inside").SetSize({4000, 4000}).Add<Image>().SetColor(kRed);
    root.AddChild("front").Add<Camera>(2);
    AddBlock(kGreen, {4, 4}, {1, 1});
    RunFrames();

    EXPECT_EQ(ColorAt({0, 0}), kRed);
    // The image is far larger than its mask and would be red here if it were not cut. {4, 4} lies
    // outside the mask as well, but the block there is not in the mask's subtree and must show.
    EXPECT_EQ(ColorAt({0, 2}), kBlack);
    EXPECT_EQ(ColorAt({4, 4}), kGreen);
}

TEST_F(RenderTest, AFullBoardIsOneDrawCall) {
    const auto fruit = Sprite::List("pieces/fruit");
    const auto faces = Sprite::List("faces");
    for (std::size_t index = 0; index < 60; ++index) {
        const Vec2 position(static_cast<float>(index % 8) - 4, static_cast<float>(index / 8) - 4);
        AddSprite(fruit.at(index % fruit.size()), position, {1, 1});
        AddSprite(faces.at(index % faces.size()), position, {1, 1});
        AddBlock(kRed, position, {0.1f, 0.1f});
    }
    Use<Renderer>().Capture();
    // 180 sprites, with two lists of pictures and plain blocks taking turns, so they have to share
    // one texture: a change of texture between neighbours would split the batch.
    EXPECT_EQ(Use<Renderer>().DrawCalls(), 1);
}

TEST_F(RenderTest, APulsingSpriteSettlesOnAFewRastersAndScreenshotsAreSharp) {
    Renderer& renderer = Use<Renderer>();
    Node& node = AddSprite("items/gold", {}, {4, 4}).GetNode();
    for (int frame = 0; frame < 120; ++frame) {
        // Runs between 0.7 and 1.3, so the sprite is drawn 56 to 104 pixels wide at 20 pixels a
        // unit. At most four rasters may serve all 120 frames.
        node.SetLocalScale(1 + 0.3f * std::sin(static_cast<float>(frame)));
        DrawFrame();
    }
    EXPECT_LE(renderer.GetStats().rastersMade, 4);

    node.SetLocalScale(2);
    const Bitmap atOnce = renderer.Capture();
    // Two frames are drawn whatever IsLoading says, and the cap ends the loop if loading never
    // does.
    for (int frame = 0; frame < 5000 && (frame < 2 || renderer.IsLoading()); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        DrawFrame();
    }
    EXPECT_FALSE(renderer.IsLoading());
    EXPECT_TRUE(renderer.Capture().pixels == atOnce.pixels);
}

TEST_F(RenderTest, TheFirstFrameMakesNoPictureOnTheMainThreadAndNoPageForPlainShapes) {
    Renderer& renderer = Use<Renderer>();
    AddBlock(kRed, {-3, 0}, {1, 1});
    AddSprite("items/gold", {}, {4, 4});
    DrawFrame();
    EXPECT_EQ(renderer.GetStats().rastersMade, 0);
    EXPECT_LT(renderer.GetStats().textureBytes, std::size_t{1} << 10);

    for (int frame = 0; frame < 5000 && renderer.IsLoading(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        DrawFrame();
    }
    DrawFrame();
    // Made once, by the rasterising thread, at the size it is drawn.
    EXPECT_EQ(renderer.GetStats().rastersMade, 1);
    EXPECT_EQ(ColorAt({-3, 0}), kRed);
}

TEST_F(RenderTest, AnAtlasThatOverflowsStaysInBoundsAndStillDrawsEverything) {
    constexpr AtlasLimits kTwoSmallPages{.pageSide = 64, .bytes = 2 * 64 * 64 * 4};
    const Renderer& renderer = engine.Install<Renderer>(nullptr, kTwoSmallPages);
    AddSprite(Solid(kRed, 14), {-3, 0}, {1, 1});
    // Every tenth side is 40, and a page of 64 holds just one of those. All 62 pictures come to
    // 20576 pixels against 8192 in two pages, so they cannot all be resident at once. Red is added
    // first and blue last, to check both ends of the queue.
    for (int index = 0; index < 60; ++index) AddSprite(Solid(kGreen, index % 10 ? 14 : 40), {}, {1, 1});
    AddSprite(Solid(kBlue, 14), {3, 0}, {1, 1});

    EXPECT_EQ(ColorAt({-3, 0}), kRed);
    EXPECT_EQ(ColorAt({0, 0}), kGreen);
    EXPECT_EQ(ColorAt({3, 0}), kBlue);
    EXPECT_LE(renderer.GetStats().textureBytes, kTwoSmallPages.bytes);
}

TEST_F(RenderTest, WhatIsOnTheScreenMovesToTheNewPageWhenTheOldOneIsFull) {
    const Renderer& renderer = engine.Install<Renderer>(nullptr, AtlasLimits{.pageSide = 64});
    AddSprite(Solid(kRed, 14), {-3, 0}, {1, 1});
    SpriteRenderer& changing = AddSprite(Solid(kGreen, 14), {}, {1, 1});
    // A page of 64 holds at most 4 x 4 pictures of side 14, and 22 are made here, so the first
    // page runs out. One draw call at the end means that red, unchanged since the start, now
    // shares a page with the newest green.
    for (int change = 0; change < 20; ++change) {
        changing.SetSprite(Solid(kGreen, 14));
        for (int frame = 0; frame < 10; ++frame) DrawFrame();
    }
    EXPECT_EQ(renderer.DrawCalls(), 1);
    EXPECT_EQ(ColorAt({-3, 0}), kRed);
}

/// Red on its left half and blue on its right, so that a raster read from the wrong place shows.
Sprite Halves(int side) {
    return Sprite::FromPixels({side, side}, [=] {
        Bitmap bitmap(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) bitmap.At(x, y) = Color32::From(x < side / 2 ? kRed : kBlue);
        }
        return bitmap;
    });
}

TEST_F(RenderTest, APhoneSizedWindowWalksThroughPopupsWithinItsBudgetAndMovesWhatStaysOnTheScreen) {
    // The budget for a window of this size; each popup fills about a third of a page.
    constexpr std::size_t kBudget = std::size_t{24} << 20;
    Use<Display>().SetPixelSize({540, 960});
    const Renderer& renderer = engine.Install<Renderer>();
    AddSprite(Halves(40), {-2, 2}, {2, 2});
    // Starts at 1 for the two-coloured sprite; with 12 x 30 more, 361 rasters are expected.
    int sprites = 1;
    std::size_t peak = 0;
    for (int popup = 0; popup < 12; ++popup) {
        Node& shown = root.AddChild("popup");
        for (int index = 0; index < 30; ++index, ++sprites) {
            shown.AddChild("sprite").Add<SpriteRenderer>(Solid(kGreen, 190), Vec2(1, 1));
        }
        for (int frame = 0; frame < 40; ++frame) {
            DrawFrame();
            peak = std::max(peak, renderer.GetStats().textureBytes);
        }
        // Takes effect only at the end of a frame, so the next popup is added while this one is
        // still in the scene. Twelve popups hold about 50 MiB of pixels, twice the budget, so
        // their room has to be used again.
        shown.Destroy();
    }
    DrawFrame();
    EXPECT_LE(peak, kBudget);
    // Nothing was made twice to move it, and it still shows what was uploaded.
    EXPECT_EQ(renderer.GetStats().rastersMade, sprites);
    EXPECT_EQ(ColorAt({-2.5f, 2}), kRed);
    EXPECT_EQ(ColorAt({-1.5f, 2}), kBlue);
    EXPECT_EQ(renderer.DrawCalls(), 1);
}

TEST_F(RenderTest, WhenTheDriverLosesWhatWasDrawnIntoTexturesTheSharedPagesAreMadeAgain) {
    const Renderer& renderer = engine.Install<Renderer>();
    AddSprite(Halves(40), {-2, 2}, {2, 2});
    DrawFrame();
    DrawFrame();
    ASSERT_EQ(renderer.GetStats().rastersMade, 1);

    SDL_Event lost{};
    lost.type = SDL_RENDER_TARGETS_RESET;
    SDL_PushEvent(&lost);
    DrawFrame();
    DrawFrame();
    // The second raster is the same picture made anew from its sprite, as the page's own pixels
    // are gone.
    EXPECT_EQ(renderer.GetStats().rastersMade, 2);
    EXPECT_EQ(ColorAt({-2.5f, 2}), kRed);
    EXPECT_EQ(ColorAt({-1.5f, 2}), kBlue);
}

TEST_F(RenderTest, LinesFollowTheirGradientAndLeaveGaps) {
    auto& line = root.AddChild("line").Add<LineRenderer>(1.0f);
    line.SetPoints({{0, 4}, {0, -4}});
    line.SetGradient({{{0.25f, kRed}, {0.5f, kBlue}}});
    // The line runs down 8 units from y = 4, so 2.5 is at 0.19, before the first stop, and -0.5 is
    // at 0.56, past the last. Beyond its end stops the gradient keeps their colours.
    EXPECT_EQ(ColorAt({0, 2.5f}), kRed);
    EXPECT_EQ(ColorAt({0, -0.5f}), kBlue);
    EXPECT_EQ(ColorAt({0.7f, 0}), kBlack);

    line.SetDashes({.length = 1, .gap = 1});
    // Dashes count from the first point: 4 to 3 is drawn, and 3 to 2 is a gap.
    EXPECT_EQ(ColorAt({0, 3.5f}), kRed);
    EXPECT_EQ(ColorAt({0, 2.5f}), kBlack);
}

TEST_F(RenderTest, NineSliceBordersShrinkAlikeWhenTheyDoNotFit) {
    const Sprite panel = "theme/panel";
    const Insets border = panel.Border();
    Mesh mesh;
    AddNineSlice(mesh, panel, {{}, {1000, border.Total().y / 2}}, 1);
    // The height has room for half of the borders, so the middle row vanishes and 3 x 2 quads
    // remain. The widths are halved too, or the corners would be distorted.
    ASSERT_EQ(mesh.vertices.size(), 6u * 4);
    EXPECT_EQ(mesh.vertices[2].position, Vec2(border.left, border.bottom) / 2);
}

TEST_F(RenderTest, UnknownSpritesAreReportedOnceAndDrawNothing) {
    for (const char* id : {"no/such", "no/such", "../art/items/gold"}) AddSprite(id, {}, {4, 4});
    EXPECT_EQ(ColorAt({}), kBlack);
    // Three sprites but two ids: the repeated one is reported once, and a path that climbs out of
    // the art folder counts as missing.
    EXPECT_EQ(log.TakeErrors("Missing sprite"), 2);
    EXPECT_THROW(Use<Renderer>().SaveScreenshot(dataDir.Path() / "no" / "shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace od
