/*
 * Loads assets and templates from JSON text through two small types, an asset and a behaviour, and
 * checks both the finished objects and the error messages. The types list their fields once, and
 * loading, overriding a base and naming a faulty field build on that list. The first tests read
 * values and references back from loaded content. The last one boots an app per mistake and
 * expects the exact path to the field at fault.
 */
#include <gmock/gmock.h>

#include "engine/assets/fields.h"
#include "support/test_app.h"

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Metal { Tin, Steel };
// The names stand in the order of the enumerators. The message about an unknown value lists them
// in the same order.
constexpr auto EnumNames(Metal) { return std::array{"Tin", "Steel"}; }

class Gear : public Asset {
public:
    int teeth = 1;
    Metal metal = Metal::Tin;
    Color color;
    Curve wear;
    // Holds plain pointers to other gears. In JSON an entry is either the name of an asset or a
    // gear written in place.
    std::vector<Gear*> drives;

    void Fields(FieldList& fields) override {
        // Require makes a missing field an error, while the ones added with Add keep their
        // defaults when absent.
        fields.Require("teeth", teeth).Add("metal", metal).Add("color", color).Add("wear", wear).Add("drives", drives);
    }
    // Reports against the node, so the error can name the file and the field, as the case with 0
    // teeth shows.
    void Validate(const ContentNode& node) const override { node.Require(teeth > 0, "teeth", "must be positive"); }
};

class Axle : public Behaviour {
public:
    // A plain struct with a Fields method can be a list element; errors inside it read like
    // links[0].axle.
    struct Link {
        Ref<Axle> axle;
        void Fields(FieldList& fields) { fields.Add("axle", axle); }
    };

    float speed = 0;
    Ref<Transform> tip;
    std::vector<Link> links;

    void Fields(FieldList& fields) override { fields.Add("speed", speed).Add("tip", tip).Add("links", links); }
};

// Registers both types with the app's options, because the content that names them is loaded while
// the app is built.
TestAppOptions WithFiles(ContentFiles files) {
    return {.files = std::move(files), .registerTypes = [](TypeRegistry& types) {
                types.Add<Gear>();
                types.Add<Axle>();
            }};
}

TEST(Content, AssetsNameEachOtherOverrideABaseAndCanBeWrittenInPlace) {
    TestApp app(WithFiles({
        {"AnyGear.json", R"({"type": "Gear", "abstract": true, "metal": "Steel", "wear": [[0, 1], [2, 5]]})"},
        {"Big.json", R"({"base": "AnyGear", "teeth": 40, "color": "#FF000080", "drives": ["Small"]})"},
        {"Small.json", R"({"type": "Gear", "teeth": 8, "drives": ["Big", {"base": "AnyGear", "teeth": 3}]})"},
        {"Spare.json", R"({"type": "Gear", "teeth": 8})"},
    }));
    const Gear& big = AssetLibrary::Get<Gear>("Big");
    // Comes from the base, since Big itself gives no metal.
    EXPECT_EQ(big.metal, Metal::Steel);
    EXPECT_EQ(big.color.ToHex(true), "FF000080");
    // The curve rises from 1 at time 0 to 5 at time 2, so at 0.5 it has covered a quarter of the
    // way: 1 + 0.25 * 4 = 2.
    EXPECT_FLOAT_EQ(big.wear.Evaluate(0.5f), 2);
    // Big and Small name each other. Such a circle of references is allowed and must lead back to
    // the very same object, unlike a circle of bases.
    EXPECT_EQ(big.drives.at(0)->drives.at(0), &big);
    EXPECT_EQ(big.drives.at(0)->drives.at(1)->teeth, 3);
    // Big was asked for and Small is named by it. The abstract base is not reported either.
    EXPECT_THAT(AssetLibrary::UnusedAssets(), ElementsAre("Spare"));
}

TEST(Content, NestedTemplatesTakeOverridesAndEachCloneNamesItsOwnObjects) {
    TestApp app(WithFiles({
        {"Wheel.json", R"({"type": "Template", "behaviours": {"Axle": {"speed": 1, "tip": "Tip"}},
                           "children": {"Tip": {"position": [0, 1, 0]}, "Cap": {}}})"},
        {"Cart.json", R"({"type": "Template", "layer": "UI", "children": {
            "Left": {"base": "Wheel", "behaviours": {"Axle": {"links": [{"axle": "Right"}]}}},
            "Right": {"base": "Wheel", "behaviours": {"Axle": {"speed": 2, "enabled": false}},
                      "children": {"Tip": {"position": [0, 3, 0]}, "Cap": null}}}})"},
    }));
    // The first clone is there to put the same names into the scene twice, so that a reference
    // resolved in the wrong clone would be noticed.
    app.Instantiate("Cart");
    SceneObject& cart = app.Instantiate("Cart");
    const Axle& left = cart.child(0).Get<Axle>();
    const Axle& right = cart.child(1).Get<Axle>();

    // The link names a sibling of the wheel's root, so names are looked up across the whole cart
    // and not just within the nested template.
    EXPECT_EQ(left.links.at(0).axle.get(), &right);
    // The tip is named in the Wheel template, but it must be the Tip of this very wheel, with the
    // position that Cart gives it.
    EXPECT_EQ(right.tip.get(), &cart.child(1).child(0).transform());
    EXPECT_EQ(right.tip->localPosition().y, 3);
    EXPECT_EQ(left.speed, 1);
    EXPECT_EQ(right.speed, 2);
    EXPECT_FALSE(right.isRunning());
    // A null in an override removes the child of that name, so Cap is gone and Tip remains.
    EXPECT_EQ(cart.child(1).children().size(), 1u);
    // The layer is set on the cart alone and must reach an object two levels below.
    EXPECT_EQ(right.tip->object().layer(), Layer::UI());
}

TEST(Content, EveryMistakeNamesItsFileAndField) {
    // Pairs the text of a faulty file with the message expected after its name. Where a mistake
    // lies deeper, the path leads there, as in drives[1] for the second entry. Axle is refused as
    // an asset type because it is registered as a behaviour. The 5000 brackets must end in an
    // error about depth and not exhaust the stack. The rows based on Bad itself cover a circle
    // through the base, through a gear written in place and through a child.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type": "Gear", "tee)", "broken JSON"},
        {"", "broken JSON"},
        {std::string(5000, '['), "nested too deeply"},
        {"[]", "expected an object, found a list of 0"},
        {R"({"teeth": 1})", "type: the field is missing"},
        {R"({"type": "Cog"})", "type: unknown asset type \"Cog\""},
        {R"({"type": "Axle"})", "type: unknown asset type \"Axle\""},
        {R"({"type": "Gear"})", "teeth: the field is missing"},
        {R"({"type": "Gear", "teeth": 0})", "teeth: must be positive"},
        {R"({"type": "Gear", "teeth": 1.5})", "teeth: expected a whole number, found 1.5"},
        {R"({"type": "Gear", "teeth": 99999999999})", "teeth: the number is too large"},
        {R"({"type": "Gear", "teeth": 1, "teeth": 2})", "teeth: the field is given twice"},
        {R"({"base": "Good", "tooth": 1})", "tooth: unknown field"},
        {R"({"base": "Good", "metal": "Gold"})", "metal: \"Gold\" is none of Tin, Steel"},
        {R"({"base": "Good", "color": "red"})", "color: a colour is written"},
        {R"({"base": "Good", "wear": [[1, 0], [0, 1]]})", "wear[1]: the keys of a curve must rise"},
        {R"({"base": "Good", "drives": ["Good", "Lost"]})", "drives[1]: there is no asset \"Lost\""},
        {R"({"base": "Good", "drives": [null]})", "drives[0]: expected the name of a Gear, found null"},
        {R"({"base": "Good", "drives": ["Part"]})", "drives[0]: \"Part\" is a Template, not a Gear"},
        {R"({"base": "Bad"})", "base: the asset is based on itself"},
        {R"({"base": "Good", "drives": [{"base": "Bad"}]})", "drives[0].base: \"Bad\" contains itself"},
        {R"({"base": "Part", "children": {"Me": {"base": "Bad"}}})", "children.Me.base: \"Bad\" contains itself"},
        {R"({"base": "Part", "children": {"X": null}})", "children.X: the base has nothing of this name"},
        {R"({"base": "Part", "position": [1, 2]})", "position: expected a list of 3, found a list of 2"},
        {R"({"base": "Part", "layer": "Sky"})", "layer: there is no layer \"Sky\""},
        {R"({"base": "Part", "behaviours": {"Axel": {}}})", "behaviours.Axel: unknown behaviour type"},
        {R"({"base": "Part", "behaviours": {"Axle": {"tip": "X"}}})", "behaviours.Axle.tip: there is no object \"X\""},
        {R"({"base": "Part", "children": {"X": {}}, "behaviours": {"Axle": {"links": [{"axle": "X"}]}}})",
         "behaviours.Axle.links[0].axle: the object \"X\" has no Axle"},
    };
    for (const auto& [text, message] : cases) {
        // The capture gives the structured binding a name of its own, since not every compiler
        // lets a lambda capture one directly.
        const auto load = [&text = text] {
            TestApp app(WithFiles({{"Bad.json", text},
                                   {"Good.json", R"({"type": "Gear", "teeth": 1})"},
                                   {"Part.json", R"({"type": "Template"})"}}));
        };
        // With the file name in front, the expected path has to begin right after it; a longer
        // path ending in the same field would not match.
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(HasSubstr("Bad.json: " + message)));
    }
}

}  // namespace
}  // namespace Corvane::Testing
