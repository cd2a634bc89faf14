/*
 * Tests where rectangles, rows, columns and texts end up, what an image fill draws, and how rich
 * text is read. Show builds a fresh app with the given children on a canvas of 1080 by 1920, and
 * Edges turns a rectangle's bounds into whole screen pixels, which the tests compare with
 * worked-out numbers. A change to the content is followed by a frame or by RebuildLayout before
 * the edges are read. The tests of outlines and rich text at the end need no app.
 */
#include <gmock/gmock.h>

#include "engine/render/draw_list.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "support/test_app.h"

namespace Corvane::Testing {
namespace {

/// Shows the children on a canvas whose units are pixels.
class WidgetLayoutTest : public testing::Test {
protected:
    void Show(const std::string& children) {
        app.reset();
        app.emplace(TestAppOptions{
            .files = {{"Screen.json", R"({"type": "Scene", "children": {"Canvas": {"behaviours": {"Canvas": {}},
                                          "children": {)" +
                                          children + "}}}}"}},
            .host = {.screenSize = {1080, 1920}}});
        app->Load("Screen");
    }

    UIRect& RectOf(const std::string& name) { return UIRect::Of(app->Named(name)); }

    /// Left, bottom, right and top on the screen.
    std::array<int, 4> Edges(const std::string& name) {
        UIRect& rect = RectOf(name);
        const Vector3 min = rect.transform().TransformPoint({rect.bounds().min, 0});
        const Vector3 max = rect.transform().TransformPoint({rect.bounds().max, 0});
        return {RoundToInt(min.x), RoundToInt(min.y), RoundToInt(max.x), RoundToInt(max.y)};
    }

    std::optional<TestApp> app;
};

using Box = std::array<int, 4>;

TEST_F(WidgetLayoutTest, RectanglesLieWhereTheContentSays) {
    // Four margins stand for left, top, right and bottom, two for the sides and then top and
    // bottom. A box of 200 by 100 raised by 60 has its centre at (540, 1020), hence 440 to 640 and
    // 970 to 1070. Moving the pivot leaves the box where it was.
    const std::pair<std::string, Box> cases[] = {
        {R"({})", {0, 0, 1080, 1920}},
        {R"({"margin": [10, 20, 30, 40]})", {10, 40, 1050, 1900}},
        {R"({"size": [200, 100], "at": [0, 60]})", {440, 970, 640, 1070}},
        {R"({"anchor": "top-right", "size": [200, 100], "margin": 30})", {850, 1790, 1050, 1890}},
        {R"({"anchor": "top-right", "size": [200, 100], "margin": 30, "pivot": "left"})", {850, 1790, 1050, 1890}},
        {R"({"anchor": "bottom", "height": 200, "margin": [20, 5]})", {20, 5, 1060, 205}},
        {R"({"area": [0.5, 0, 1, 0.25], "margin": 10})", {550, 10, 1070, 470}},
    };
    for (const auto& [fields, expected] : cases) {
        Show(R"("Plain": {"children": {"Box": {"behaviours": {"UIRect": )" + fields + "}}}}");
        EXPECT_EQ(Edges("Box"), expected) << fields;
    }
}

TEST_F(WidgetLayoutTest, AnchorsHoldOnEveryScreenAndAfterTheTransformMoves) {
    Show(R"("Box": {"behaviours": {"UIRect": {"anchor": "top-right", "size": 100}}})");
    app->Named("Box").transform().setPosition({930, 1770, 0});
    EXPECT_EQ(RectOf("Box").anchoredPosition(), Vector2(-150, -150));

    app->host().Resize({720, 960});
    app->RunFrames();
    // This screen is wider in shape than 1080 by 1920, so the canvas keeps its height and grows in
    // width, and a unit becomes half a pixel. The box centre, 150 in from the right at 1290, gives
    // the edges 620 and 670. The taller screen below keeps the width instead.
    EXPECT_EQ(RectOf("Canvas").size(), Vector2(1440, 1920));
    EXPECT_EQ(Edges("Box"), (Box{620, 860, 670, 910}));

    app->host().Resize({540, 1260});
    app->RunFrames();
    EXPECT_EQ(RectOf("Canvas").size(), Vector2(1080, 2520));
    EXPECT_EQ(Edges("Box"), (Box{440, 1160, 490, 1210}));
}

TEST_F(WidgetLayoutTest, RowSharesWhatItsSizedChildrenLeave) {
    Show(R"("Row": {"behaviours": {"UIRect": {"anchor": "bottom", "height": 100},
                                   "HorizontalLayout": {"padding": 10, "spacing": 30}}, "children": {
        "Icon": {"behaviours": {"UIRect": {"size": [100, 40]}}},
        "One": {"behaviours": {"Image": {}}},
        "Two": {"behaviours": {"UIRect": {"grow": 2}}},
        "Back": {"behaviours": {"UIRect": {"ignoreLayout": true}}}}})");
    // Padding takes 20, two gaps 60 and the icon 100 of the 1080, which leaves 900. One has a
    // share of 1 and Two of 2, so they get 300 and 600. Back takes neither a share nor a gap and
    // covers the whole row.
    EXPECT_EQ(Edges("Icon"), (Box{10, 30, 110, 70}));
    EXPECT_EQ(Edges("One"), (Box{140, 10, 440, 90}));
    EXPECT_EQ(Edges("Two"), (Box{470, 10, 1070, 90}));
    EXPECT_EQ(Edges("Back"), (Box{0, 0, 1080, 100}));
}

TEST_F(WidgetLayoutTest, FittedColumnFollowsItsTextsAndItsChildren) {
    Show(R"("Column": {"behaviours": {"UIRect": {"anchor": "top", "width": 300, "fit": "height"},
                                      "VerticalLayout": {"spacing": 10}}, "children": {
        "Inner": {"behaviours": {"VerticalLayout": {"padding": 5}}, "children": {
            "Text": {"behaviours": {"Label": {"text": "Short", "size": 50}}}}},
        "Last": {"behaviours": {"UIRect": {"height": 100}}}}})");
    // The text line takes 60, its padding 10, the gap 10 and Last 100, so the column is 180 high
    // and hangs from the top edge.
    EXPECT_EQ(Edges("Column"), (Box{390, 1740, 690, 1920}));

    app->Named("Text").Get<Label>().setText("Two lines of text");
    app->RunFrames();
    // A second line of text adds 60 and pushes Last down by as much.
    EXPECT_EQ(Edges("Last"), (Box{390, 1680, 690, 1780}));

    app->Named("Last").setSiblingIndex(0);
    app->RunFrames();
    EXPECT_EQ(Edges("Last"), (Box{390, 1820, 690, 1920}));

    app->Named("Inner").setActive(false);
    // Rebuilds at once, without a frame. The hidden Inner takes its gap with it, so the column is
    // just as high as Last.
    RectOf("Last").RebuildLayout();
    EXPECT_EQ(Edges("Column"), (Box{390, 1820, 690, 1920}));
}

TEST_F(WidgetLayoutTest, TextBreaksBetweenWordsAndShrinksRatherThanOverflow) {
    Show(R"("Text": {"behaviours": {"UIRect": {"size": [300, 130]}, "Label": {"size": 50}}})");
    Label& label = app->Named("Text").Get<Label>();
    // At size 50 a line is 60 high, so three lines would need 180 of the 130 there are and have to
    // shrink. The single long word has no place to break and stays on one line.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0}, {"A\nB", 2}, {"Zażółć gęślą jaźń", 2}, {"Ausrüstungsteile", 1}, {"One\nTwo\nThree", 3}};
    for (const auto& [text, lines] : cases) {
        label.setText(text);
        EXPECT_EQ(label.layout().lines.size(), lines) << text;
        EXPECT_LE(label.layout().size.x, 300) << text;
        EXPECT_LE(label.layout().size.y, 140) << text;
    }
}

TEST_F(WidgetLayoutTest, FillsCoverTheirShareOfTheRightSide) {
    Show(R"("Bar": {"behaviours": {"UIRect": {"anchor": "bottom-left", "size": 100}, "Image": {}}})");
    // The centroids tell which side was filled. Clockwise starts at the top, so a quarter covers
    // the upper right, centred at (75, 75). Three quarters the other way leave that corner empty:
    // (50 * 10000 - 75 * 2500) / 7500 = 41.67.
    const std::tuple<Image::Fill, float, Vector2> cases[] = {{Image::Fill::Rightward, 0.3f, {15, 50}},
                                                             {Image::Fill::Downward, 0.2f, {50, 90}},
                                                             {Image::Fill::Clockwise, 0.25f, {75, 75}},
                                                             {Image::Fill::CounterClockwise, 0.75f, {41.67, 41.67}}};
    for (const auto& [fill, amount, centroid] : cases) {
        app->Named("Bar").Get<Image>().fill = fill;
        app->Named("Bar").Get<Image>().fillAmount = amount;
        DrawList list;
        app->Named("Canvas").Get<Canvas>().Draw(list);

        float area = 0;
        Vector2 moment;
        for (std::size_t i = 0; i < list.indices().size(); i += 3) {
            const auto corner = [&](int index) { return list.vertices()[list.indices()[i + index]].position; };
            const float part = glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
            area += part;
            // Weights the triangle's centre by its area, so that dividing by the total area gives
            // the centroid of the whole shape.
            moment += Vector2(corner(0) + corner(1) + corner(2)) * part / 3.0f;
        }
        EXPECT_NEAR(area, amount * 10000, 1) << NameOf(fill);
        EXPECT_LT(glm::distance(moment / area, centroid), 0.1f) << NameOf(fill);
    }
}

TEST(LabelOutline, EachLetterTakesTheOutlineThatItStandsOutAgainst) {
    const auto hex = [](const char* text) { return Color::FromHex(text).value(); };
    EXPECT_NEAR(ContrastRatio(hex("#000000"), hex("#FFFFFF")), 21, 1e-3);
    EXPECT_NEAR(ContrastRatio(hex("#2A3166"), hex("#2A3166")), 1, 1e-6);
    EXPECT_NEAR(ContrastRatio(hex("#2A3166"), hex("#FF7E4B")), 4.82, 0.01);

    Label label;
    label.color = hex("#2A3166");
    label.outlineColor = hex("#0E1228");
    StyledCharacter white{.code = 'a', .color = hex("#FFFFFF")}, black{.code = 'b', .color = hex("#000000")};
    EXPECT_EQ(label.OutlineColorOf(white), label.outlineColor);
    EXPECT_EQ(label.OutlineColorOf(black), label.outlineColor);
    // With a second outline to choose from, the black letter takes the light one. A character
    // without its own colour is judged by the label's, which is dark as well.
    label.alternateOutlineColor = hex("#CBCDE0");
    EXPECT_EQ(label.OutlineColorOf(white), label.outlineColor);
    EXPECT_EQ(label.OutlineColorOf(black), label.alternateOutlineColor);
    EXPECT_EQ(label.OutlineColorOf({.code = 'c'}), label.alternateOutlineColor) << "in the label's own colour";
}

TEST(RichText, TagsStyleWhatFollowsAndAnythingElseStaysText) {
    // The expected text gives each character, its colour if a tag set one, and its scale unless
    // that is 1. The base size is 40, so size 20 reads as 0.5. A closing tag without an opening
    // one vanishes, while an unknown or unfinished tag stays as letters. A broken UTF-8 byte turns
    // into U+FFFD, and the z after it survives.
    const std::pair<std::string, std::string> cases[] = {
        {"<color=#FF0000>a<color=#00FF00>b</color>c</color>d</color>", "a:FF0000 b:00FF00 c:FF0000 d "},
        {"<size=120%>a<color=#000000>b</size><size=20>c", "a*1.2 b:000000*1.2 c:000000*0.5 "},
        {"<sprite name=\"Coin\">1<sprite name=Up>", "[Coin] 1 [Up] "},
        {"<b><size=x><", "< b > < s i z e = x > < "},
        {"ł\xC5z\xFF", "U+142 U+FFFD z U+FFFD "},
    };
    for (const auto& [text, expected] : cases) {
        std::string seen;
        for (const StyledCharacter& character : ParseRichText(text, 40)) {
            seen += !character.sprite.empty() ? "[" + character.sprite + "]"
                    : character.code < 128    ? std::string(1, static_cast<char>(character.code))
                                              : fmt::format("U+{:X}", static_cast<unsigned>(character.code));
            if (character.color) seen += ":" + character.color->ToHex();
            seen += character.scale == 1 ? " " : fmt::format("*{} ", character.scale);
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST(RichText, UpperCaseKnowsTheGamesLanguagesAndSparesTags) {
    // The ß becomes two letters, so the result can have more characters than the input. The sprite
    // tag comes through unchanged, its name included.
    EXPECT_EQ(ToUpperCase("zażółć gęślą jaźń, Ärger größe, ёж <sprite name=Coin>ŁÓDŹ"),
              "ZAŻÓŁĆ GĘŚLĄ JAŹŃ, ÄRGER GRÖSSE, ЁЖ <sprite name=Coin>ŁÓDŹ");
}

}  // namespace
}  // namespace Corvane::Testing
