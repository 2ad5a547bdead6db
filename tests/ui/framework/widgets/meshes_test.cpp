/*
 * Checks the geometry that image widgets, mesh effects and layout code produce, as numbers instead
 * of pictures. Most tests put a component on the shared 400 x 200 node, build its mesh through
 * MeshOf and compare vertices, or the bounds from BoundsOf, with values worked out by hand. The
 * node's pivot is part of those values: it starts at the bottom left, and the grid test moves it
 * to the top left. Meshes are snapshots, so a changed setting shows only in a mesh built
 * afterwards.
 */
#include "support/engine_test.hpp"
#include "ui/framework/theme/elements.hpp"
#include "ui/framework/widgets/custom_grid_layout.hpp"
#include "ui/framework/widgets/images/image_effects.hpp"
#include "ui/framework/widgets/images/sliced_images.hpp"
#include "ui/framework/widgets/ui_extensions.hpp"

namespace od {
namespace {

/// 140 x 140 with borders of 50.
constexpr const char* kCard = "theme/card";

// Starts from an empty mesh on each call, so vertices of an earlier build never mix with the new
// ones.
Mesh MeshOf(const Image& image) {
    Mesh mesh;
    image.BuildMesh(mesh);
    return mesh;
}

/// Around one member of the vertices from `first` on.
Rect BoundsOf(const Mesh& mesh, Vec2 Vertex::*member, std::size_t first = 0) {
    // The box starts as a point at the first vertex, so the origin is not drawn in by mistake. An
    // empty mesh makes at() throw.
    Rect bounds{mesh.vertices.at(first).*member, {}};
    for (const Vertex& vertex : mesh.vertices | std::views::drop(first)) bounds = bounds.Union({vertex.*member, {}});
    return bounds;
}

class MeshesTest : public test::EngineTest {
protected:
    // With the pivot at the bottom left, local points run from (0, 0) to (400, 200).
    Node& node = theme::AddBox(root, "image", {{}, {400, 200}}).SetPivot(anchor::kBottomLeft);
};

TEST_F(MeshesTest, AMirroredImageRunsItsLeftBorderBackwardsOnTheRight) {
    auto& image = node.Add<MirroredSlicedImage>(kCard);
    const Mesh mesh = MeshOf(image);
    // Nine pieces of four vertices each. They run column by column, so vertex 24 opens the bottom
    // right piece.
    ASSERT_EQ(mesh.vertices.size(), 36u);
    const Vertex &inner = mesh.vertices[24], &outer = mesh.vertices[27];
    EXPECT_EQ(inner.position, Vec2(350, 0));
    // The right border starts at 400 - 50 = 350 with the texture at 50/140 and goes back to 0 at
    // the outer edge, which is the left border mirrored.
    EXPECT_FLOAT_EQ(inner.uv.x, 50.0f / 140);
    EXPECT_EQ(outer.position, Vec2(400, 0));
    EXPECT_EQ(outer.uv.x, 0);

    // Without the centre eight pieces remain, 32 vertices. Two borders of 50 do not fit into a
    // width of 60, so they shrink to 30 each, while the height of 200 leaves them at 50.
    image.fillCenter = false;
    node.SetSize({60, 200});
    EXPECT_EQ(MeshOf(image).vertices.size(), 32u);
    EXPECT_LT(Distance(MeshOf(image).vertices[2].position, {30, 50}), 0.001) << "only the narrow axis shrinks";
    // This sprite draws as a single quad, which stays although fillCenter is still off.
    image.SetOverrideSprite("items/gold");
    EXPECT_EQ(MeshOf(image).vertices.size(), 4u);
}

TEST_F(MeshesTest, AFilledImageIsCutOffRatherThanSquashed) {
    auto& image = node.Add<SlicedFilledImage>(kCard);
    // 0.9375 of 400 is 375, which is 25 into the right border. That border begins at 90/140 of the
    // texture, so the cut lies at 115/140.
    image.SetFillAmount(0.9375f);
    EXPECT_EQ(BoundsOf(MeshOf(image), &Vertex::position), (Rect{{0, 0}, {375, 200}}));
    EXPECT_FLOAT_EQ(BoundsOf(MeshOf(image), &Vertex::uv).Max().x, 115.0f / 140);

    image.SetFillAmount(0.25f);
    // The direction names where the filling runs to: Left starts at the right edge, so a quarter
    // covers x 300 to 400.
    for (const auto& [direction, shown] : {std::pair{FillDirection::Left, Rect{{300, 0}, {100, 200}}},
                                           {FillDirection::Up, {{0, 0}, {400, 50}}},
                                           {FillDirection::Down, {{0, 150}, {400, 50}}}}) {
        image.fillDirection = direction;
        EXPECT_EQ(BoundsOf(MeshOf(image), &Vertex::position), shown);
    }
    // So small a fill, 0.2 of 400 units, gives no mesh at all.
    image.SetFillAmount(0.0005f);
    EXPECT_TRUE(MeshOf(image).vertices.empty());
}

TEST_F(MeshesTest, TheAlphaHitTestMissesClearCornersAndWhatIsNotFilled) {
    auto& image = node.Add<SlicedFilledImage>(kCard);
    image.SetFillAmount(0.5f);
    EXPECT_TRUE(image.HitTest({1, 199}));
    // The point (1, 199) lies in the clear corner and counts as hit until a threshold is set. Half
    // filled, the image ends at x 200, so 190 hits and 210 misses.
    image.alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_FALSE(image.HitTest({1, 199}));
    EXPECT_TRUE(image.HitTest({190, 100}));
    EXPECT_FALSE(image.HitTest({210, 100}));
}

TEST_F(MeshesTest, AnOutlineIsFourBlackCopiesBehindTheImage) {
    Mesh mesh = MeshOf(node.Add<Image>());
    auto& outline = node.Add<UIOutline>();
    outline.SetEffectDistance({1000, -4});
    outline.ModifyMesh(mesh);
    // Four copies and the image make five quads of six indices. The image comes last, from vertex
    // 16 on, so that it is drawn over the black copies.
    ASSERT_EQ(mesh.indices.size(), 30u);
    for (std::size_t index = 0; index < 30; ++index) {
        EXPECT_EQ(mesh.vertices.at(static_cast<std::size_t>(mesh.indices[index])).color.r, index < 24 ? 0 : 255);
    }
    // The distance of 1000 is limited to 600, while -4 is kept.
    EXPECT_EQ(mesh.vertices[0].position, Vec2(600, -4));
    EXPECT_EQ(BoundsOf(mesh, &Vertex::position, 16), node.LocalRect());
}

TEST_F(MeshesTest, TheShineSweepsAlongTheAxisThatItsRotationNames) {
    const Mesh source = MeshOf(node.Add<Image>());
    auto& shine = node.Add<ShinyEffectForUI>();
    shine.SetLocation(0.5f);
    // The band is half as long as the image along its sweep and covers it fully across: 200 of 400
    // at 90 degrees, 100 of 200 at 0 degrees.
    for (const auto& [degrees, size] : {std::pair{90.0f, Vec2(200, 200)}, {0.0f, Vec2(400, 100)}}) {
        Mesh band;
        shine.SetRotation(degrees);
        shine.BuildBand(source, band);
        EXPECT_LT(Distance(BoundsOf(band, &Vertex::position).size, size), 0.01) << degrees;
    }
}

TEST_F(MeshesTest, AGridPlacesItsCellsOnlyWhenRebuilt) {
    auto& grid = node.SetPivot(anchor::kTopLeft).Add<CustomGridLayout>(Vec2(100, 50), Vec2(10, 10));
    for (int child = 0; child < 5; ++child) node.AddChild("cell");
    const auto lastCell = [this] {
        RunFrames();
        return node.Child(4).LocalPosition();
    };
    // Three cells of 100 with gaps of 10 fit into 400, so the fifth is second in the second row: x
    // 110 + 50, y -(60 + 25).
    EXPECT_EQ(lastCell(), Vec2(160, -85));

    // Plain fields do not trigger a new layout, so the cell stays where it was until Rebuild.
    grid.startCorner = CustomGridLayout::Corner::LowerRight;
    grid.childAlignment = anchor::kCenter;
    EXPECT_EQ(lastCell(), Vec2(160, -85));
    grid.Rebuild();
    // The cells take up 320 x 110, centred with margins of 40 and 45. Counted from the lower
    // right, the fifth cell is in the middle of the upper row: x 40 + 110 + 50, y -(45 + 25).
    EXPECT_EQ(lastCell(), Vec2(200, -70));

    // A row count of 0 acts as one row. Five cells are 540 wide and start at (400 - 540) / 2 =
    // -70, and the last one, leftmost here, has its centre at -20.
    grid.SetConstraint(CustomGridLayout::Constraint::FixedRowCount, 0);
    grid.startAxis = CustomGridLayout::Axis::Vertical;
    grid.Rebuild();
    EXPECT_EQ(lastCell(), Vec2(-20, -100)) << "one row, too wide, overhangs both sides";
    EXPECT_EQ(grid.MeasureLayout(0).preferred, 540);
}

TEST_F(MeshesTest, EdgesMoveOneAtATimeAndSaturationKeepsTheHue) {
    // The uneven pivot makes sure that moving one edge leaves the other three in place wherever
    // the pivot is.
    Node& child = node.AddChild("child").SetPivot({0.2f, 0.9f}).Stretch(Insets::All(5));
    UIExtensions::SetTop(child, 10);
    UIExtensions::SetLeft(child, 30);
    EXPECT_LT(Distance(child.WorldRect().min, {30, 5}) + Distance(child.WorldRect().Max(), {395, 190}), 0.001);
    // Grey has no hue and turns to red: the largest channel stays 0.5 and the others drop to half
    // of it. The alpha comes back as 1, although 0 went in.
    EXPECT_EQ(UIExtensions::AddSaturation({0.5f, 0.5f, 0.5f, 0}, 0.5f), (Color{0.5f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(UIExtensions::SetSaturation({0.5f, 0.75f, 1, 1}, 1), (Color{0, 0.5f, 1, 1}));
}

}  // namespace
}  // namespace od
