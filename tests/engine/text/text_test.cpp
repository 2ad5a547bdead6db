/*
 * Checks text from layout to pixels. Labels are attached to the scene root, laid out on demand,
 * and judged by their glyph quads: where the ink lies, how many baselines there are, and which
 * glyph, size and color each quad carries. Drawing is checked twice, by the order of recorded
 * tints and by counting pixels in a captured picture. The remaining cases change a label or input
 * field after it is built and watch what follows from the new text, language or key press.
 */
#include "engine/text/text.hpp"

#include "engine/core/missing_assets.hpp"
#include "engine/locale/localization.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/storage/files.hpp"
#include "engine/text/glyph.hpp"
#include "engine/text/text_renderer.hpp"
#include "engine/ui/input_field.hpp"
#include "support/engine_test.hpp"
#include "support/null_painter.hpp"

namespace od::test {
namespace {

using testing::ElementsAre;

class TextTest : public EngineTest {
protected:
    // Each call adds another child to the shared root, so labels made for comparison stay alive
    // beside the one under test. The reference allows later changes to text and node size.
    Text& Label(std::string text, const TextStyle& style = {}, Vec2 size = {}) {
        return root.AddChild("label").SetSize(size).Add<Text>(style).SetText(std::move(text));
    }
    // Counts lines by exact float equality, which works as long as all glyphs of a line share one
    // baseline value. A line without glyphs is not counted.
    static std::set<float> Baselines(const Text& label) {
        std::set<float> baselines;
        for (const GlyphQuad& quad : label.Glyphs()) baselines.insert(quad.baseline);
        return baselines;
    }
    // Corners 0 and 2 are opposite, so two points give each quad's rectangle. A label without
    // glyphs leaves the optional empty and value() throws.
    static Rect Ink(const Text& label) {
        std::optional<Rect> ink;
        for (const GlyphQuad& quad : label.Glyphs()) {
            const Rect rect = Rect::Between(quad.corners[0], quad.corners[2]);
            ink = ink ? ink->Union(rect) : rect;
        }
        return ink.value();
    }
    // Glyphs are compared by address, which relies on separate labels sharing one glyph object for
    // the same shape.
    const Glyph* GlyphOf(std::string letter) { return Label(std::move(letter)).Glyphs().front().glyph; }
};

class ColorRecorder final : public NullPainter {
public:
    // Keeps only the tint; the order of the vector is the order of the draw calls.
    void DrawMesh(const Mesh&, Sprite, Vec2, Color tint, Blend) override { colors.push_back(tint); }

    std::vector<Color> colors;
};

TEST_F(TextTest, CapitalsSitInTheMiddleOrAgainstTheChosenSide) {
    const Vec2 center = Ink(Label("HIH", {.size = 100}, {400, 200})).Center();
    EXPECT_NEAR(center.x, 0, 1);
    EXPECT_NEAR(center.y, 0, 1);

    // The box reaches 200 from its center, so the ink may end 0 to 10 short of the right side and
    // 0 to 40 short of the top.
    const Rect ink =
        Ink(Label("HIH", {.size = 100, .align = TextAlign::Right, .verticalAlign = VerticalAlign::Top}, {400, 400}));
    EXPECT_NEAR(ink.Max().x, 195, 5);
    EXPECT_NEAR(ink.Max().y, 180, 20);
}

TEST_F(TextTest, WrapsAtSpacesAndReportsAWordThatHadToBeBroken) {
    // The box is exactly two words wide: four words fill two lines and the line break adds "end"
    // as the third.
    const float width = Label("merge merge").PreferredSize().x;
    Text& label = Label("merge merge merge merge\nend", {.wrap = true}, {width, 500});
    EXPECT_EQ(Baselines(label).size(), 3u);
    EXPECT_TRUE(label.Fits());
    EXPECT_NEAR(*label.MeasureLayout(1).preferred, 3 * Label("merge").PreferredSize().y, 0.01);

    // Twenty letters without a space cannot fit a box two words wide. The word is broken so its
    // ink stays inside, yet Fits() still reports failure.
    label.SetText("mergemergemergemerge");
    EXPECT_FALSE(label.Fits());
    EXPECT_LE(Ink(label).size.x, width);
}

TEST_F(TextTest, ShrinksNoFurtherThanItMustAndMay) {
    const TextStyle style{.size = 80, .outlineWidth = 6, .minSize = 32};
    Text& label = Label("Watermelon", style);
    const Vec2 natural = label.PreferredSize();
    label.GetNode().SetSize(natural);
    EXPECT_EQ(label.FittedSize(), 80);

    // The height is generous, so width alone decides: 0.6 of the natural width needs 80 * 0.6 =
    // 48.
    label.GetNode().SetSize({natural.x * 0.6f, 200});
    EXPECT_NEAR(label.FittedSize(), 48, 1);
    EXPECT_TRUE(label.Fits());

    // Here 80 * 0.2 = 16 would be needed, but the minimum of 32 holds and the text overflows.
    label.GetNode().SetSize({natural.x * 0.2f, 200});
    EXPECT_EQ(label.FittedSize(), 32);
    EXPECT_FALSE(label.Fits());
}

TEST_F(TextTest, TagsStyleTheirSpanAndAnythingElseIsText) {
    // The percentage applies to the default size, 22 being half of 44, while a plain number is
    // absolute. After the closing tags "d" has no color of its own, which shows as nullopt.
    const auto glyphs = Label("a<color=#FF000080>b<size=50%>c</size></color><size=88>d").Glyphs();
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[1].color, Color::Parse("#FF000080"));
    EXPECT_EQ(glyphs[2].size, 22);
    EXPECT_EQ(glyphs[3].color, std::nullopt);
    EXPECT_EQ(glyphs[3].size, 88);

    // Comparing glyphs with bytes works because these samples are ASCII and hold no spaces; a
    // space yields no quad.
    for (const std::string text : {"1<2", "<color=nope>", "<size=-1>", "<size=nan>", "<>", "<color=red"}) {
        EXPECT_EQ(Label(text).Glyphs().size(), text.size()) << text;
    }
    EXPECT_EQ(Label("<color=red>", {.richText = false}).Glyphs().size(), 11u);
}

TEST_F(TextTest, ArabicIsJoinedAndRunsLeftwardsWithItsNumbersInOrder) {
    // Quads are listed from left to right as seen. The digits therefore come first and the first
    // letter of the word comes last, at index 4.
    const auto glyphs = Label("سلم 12").Glyphs();
    ASSERT_EQ(glyphs.size(), 5u);
    EXPECT_EQ(glyphs[0].glyph, GlyphOf("1"));
    EXPECT_EQ(glyphs[1].glyph, GlyphOf("2"));
    // The letter must have the shape it takes when joined to the next one, which "سل" also shows
    // at its right end, and not the shape it has standing alone.
    EXPECT_EQ(glyphs[4].glyph, Label("سل").Glyphs().back().glyph);
    EXPECT_NE(glyphs[4].glyph, GlyphOf("س"));

    // The first word of a wrapped paragraph is on its first line.
    const auto wrapped = Label("سلم 12", {.wrap = true}, {Label("سلم").PreferredSize().x, 0}).Glyphs();
    // Lines are listed in reading order, so the digits now come last. The y axis points up, so the
    // second line has the smaller baseline.
    EXPECT_EQ(wrapped.back().glyph, GlyphOf("2"));
    EXPECT_LT(wrapped.back().baseline, wrapped.front().baseline);
}

TEST_F(TextTest, OnlyACharacterThatNoFontHasIsMissing) {
    // Measuring is enough to look up every glyph, without drawing. The second label holds a
    // private use code point, and it alone may be reported.
    Label("ñ¿ßğİş Жλ × … ★ العربية").PreferredSize();
    Label("\U0010FFFD").PreferredSize();
    EXPECT_THAT(MissingAssets::All(), ElementsAre("glyph U+10FFFD"));
    EXPECT_EQ(log.TakeErrors("glyph"), 1);
}

TEST_F(TextTest, AllOutlinesAreDrawnBeforeAnyLetterAndFadeAheadOfIt) {
    const Color shadow{0, 0, 1, 0.5f};
    Text& label =
        Label("a b", {.outlineColor = kBlack, .outlineWidth = 4, .shadowOffset = {0, -4}, .shadowColor = shadow});
    label.SetAlpha(0.5f);
    ColorRecorder painter;
    label.Draw(painter);
    // The fill fades by the label's alpha, 0.5, and the layers behind it by its square, 0.25. The
    // shadow's own 0.5 makes that 0.125. Without the square, a half-faded letter would let its
    // outline show through more strongly.
    const Color behind = shadow.WithAlpha(0.125f), outline = kBlack.WithAlpha(0.25f), fill = kWhite.WithAlpha(0.5f);
    // Two tints per layer, one for each letter, since the space draws nothing.
    EXPECT_THAT(painter.colors, ElementsAre(behind, behind, outline, outline, fill, fill));
}

TEST_F(TextTest, AWorldLabelIsDrawnWithAnOutlineOfItsWidthOnBothSides) {
    auto& renderer = engine.Install<Renderer>();
    const float viewWidth = root.AddChild("camera").Add<Camera>().View().size.x;
    const TextStyle style{
        .size = viewWidth / 2, .color = {0, 1, 0}, .outlineColor = {1, 0, 0}, .outlineWidth = viewWidth / 20};
    root.AddChild("label").Add<TextRenderer>(style).SetText("I");

    const Bitmap picture = renderer.Capture();
    // Counts exact color matches along the middle row of one half of the picture. Blended edge
    // pixels match neither color, hence the tolerance of 2 below.
    const auto count = [&](int fromX, Color color) {
        int pixels = 0;
        for (int x = fromX; x < fromX + picture.width / 2; ++x)
            pixels += picture.At(x, picture.height / 2) == Color32::From(color);
        return pixels;
    };
    // Each half crosses one side of the stem, so each must show one full outline width, a
    // twentieth of the picture, plus part of the fill.
    for (const int half : {0, picture.width / 2}) {
        EXPECT_NEAR(count(half, style.outlineColor), picture.width / 20, 2);
        EXPECT_GT(count(half, style.color), picture.width / 50);
    }
}

TEST_F(TextTest, IsRebuiltOnlyWhenSomethingChanged) {
    Text& label = Label("10");
    int rebuilds = 0;
    // The modifier runs whenever glyphs are built, which makes it a rebuild counter. Four passes
    // hold two distinct texts, and measuring and drawing share a build, so the count is 2.
    label.SetGlyphModifier([&](std::span<GlyphQuad>, const Rect&) { ++rebuilds; });
    ColorRecorder painter;
    for (const char* text : {"10", "10", "11", "11"}) {
        label.SetText(text).MeasureLayout(0);
        label.Draw(painter);
    }
    EXPECT_EQ(rebuilds, 2);
}

TEST_F(TextTest, ATermFollowsTheLanguageUntilALiteralTextReplacesIt) {
    const auto folder = dataDir.Path() / "text";
    // The files are written before Localization is installed on the folder; each language code is
    // also the name of its subfolder.
    ReplaceFile(folder / "languages.json", R"([{"code": "en", "name": "English"}, {"code": "de", "name": "Deutsch"}])");
    ReplaceFile(folder / "en/a.json", R"({"Lives": "{N} lives"})");
    ReplaceFile(folder / "de/a.json", R"({"Lives": "{N} Leben übrig"})");
    auto& localization = engine.Install<Localization>(folder);

    Text& label = Label("").SetTerm("Lives", {{"N", 3}});
    const float width = label.PreferredSize().x;
    // Nothing touches the label between the two measurements, so the wider result shows that it
    // picks up the new language by itself.
    localization.SetLanguage("de");
    EXPECT_GT(label.PreferredSize().x, width);
    EXPECT_EQ(label.SetParameter({"N", 2}).GetText(), "2 Leben übrig");
    label.SetText("Ada");
    localization.SetLanguage("en");
    EXPECT_EQ(label.GetText(), "Ada");
}

TEST_F(TextTest, AnInputFieldEditsByCharacterWhileItHasTheKeyboard) {
    auto& field = root.AddChild("name").SetSize({600, 120}).Add<InputField>(InputFieldSettings{.characterLimit = 4});
    std::vector<std::string> values;
    scope.Listen(field.OnValueChanged, [&](const std::string& value) { values.push_back(value); });
    // All events are queued before a single frame runs, so one frame must apply the whole list in
    // order.
    const auto send = [&](std::vector<InputEvent> events) {
        for (const InputEvent& event : events) Use<Input>().Push(event);
        RunFrames();
    };

    send({TextInput{"unheard"}});
    field.OnPointerDown({});
    EXPECT_TRUE(Use<Input>().IsTextWanted());
    // The line break is dropped and the fourth character fills the limit, giving "Şükr"; "x" is
    // then refused. Left and Backspace remove "k", Home and Delete remove "Ş", and "G" goes in
    // front. Backspace at the start and Delete at the end change nothing and report nothing, so
    // four values remain.
    send({TextInput{"Şü\nkrü"}, TextInput{"x"}, Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete,
          TextInput{"G"}, Key::End, Key::Delete});
    EXPECT_THAT(values, ElementsAre("Şükr", "Şür", "ür", "Gür"));
    EXPECT_FALSE(field.Placeholder().IsRunning());

    // This press goes through the input queue instead of straight to the field. It ends editing,
    // so "z" has no effect.
    send({PointerInput{PointerPhase::Down, {0, 0}}});
    send({TextInput{"z"}});
    EXPECT_FALSE(Use<Input>().IsTextWanted());
    EXPECT_EQ(field.GetText(), "Gür");
}

}  // namespace
}  // namespace od::test
