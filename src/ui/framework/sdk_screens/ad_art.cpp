/*
 * Builds the shared look of posters and banners out of theme elements. The functions return the
 * node or the click event, and the caller attaches the behaviour. Backgrounds are raycast targets,
 * so touches stop at the advert. Positions are offsets from an anchor to an element's centre.
 */
#include "ui/framework/sdk_screens/ad_art.hpp"

#include <array>
#include <utility>

#include "engine/ui/button.hpp"
#include "ui/framework/theme/idle_motion.hpp"

namespace od::ad_art {
namespace {

using namespace theme;

constexpr Vec2 kBannerSize{890, 150};

struct PosterLook {
    Color bottom;
    Color top;
    const char* title;
    const char* hero;
};

constexpr PosterLook kInterstitialLook{Color::Hex(0x1F6FC4), Color::Hex(0x6FD0F8), "Ads/InterstitialTitle",
                                       "mascot/wave"};
constexpr PosterLook kRewardedLook{Color::Hex(0x4A2F8F), Color::Hex(0xB075DE), "Ads/RewardedTitle", "items/gift"};

void AddAdTag(Node& parent, const Box& box) {
    Node& pill = AddStrip(parent, "tag", "theme/pill_dark", box).GetNode();
    // The lettering follows the pill's height: 72 gives a size of 43.2, and 56 gives 33.6.
    AddText(pill, "label", Plain(box.size.y * 0.6f, kWhite), {{}, box.size}, "Ads/Tag");
}

void AddFloatingFruit(Node& poster) {
    struct Fruit {
        const char* sprite;
        Vec2 at;
        float size;
    };
    // The fruit keeps clear of the hero, which reaches 270 to either side: the orange, centred at
    // -385 and 180 wide, ends at -295.
    constexpr std::array kFruit{
        Fruit{"pieces/fruit/00_cherry", {-390, 330}, 130}, Fruit{"pieces/fruit/03_lemon", {390, 300}, 160},
        Fruit{"pieces/fruit/01_strawberry", {400, -160}, 140}, Fruit{"pieces/fruit/05_orange", {-385, -140}, 180}};
    float phase = 0;
    for (const Fruit& fruit : kFruit) {
        Node& node = AddPicture(poster, "fruit", fruit.sprite, {fruit.at, Vec2::All(fruit.size)}).GetNode();
        node.Add<Sway>(Sway::Settings{.offset = {0, 16}, .degrees = 8, .phase = phase});
        // Four pieces give the phases 0, 0.25, 0.5 and 0.75, so they do not sway in step.
        phase += 1.0f / kFruit.size();
    }
}

}  // namespace

Node& AddPoster(Node& parent, std::string name, Poster poster, std::string captionTerm) {
    const PosterLook& look = poster == Poster::Rewarded ? kRewardedLook : kInterstitialLook;
    Node& sheet = AddSheet(parent, std::move(name));
    sheet.Add<GradientImage>(Gradient::Between(look.bottom, look.top)).SetRaycastTarget(true);
    AddHero(sheet, "hero", look.hero, {{0, 80}, {540, 540}});
    AddFloatingFruit(sheet);
    AddText(sheet, "title", Outlined(100), {{0, 590}, {980, 150}}, look.title);
    AddText(sheet, "caption", Wrapped(Outlined(50)), {{0, -400}, {880, 150}}, std::move(captionTerm));
    // 110 is half the tag's width, which leaves kMargin at the side. 65 is half the close button's
    // height, which puts both centres on one line.
    AddAdTag(sheet, {{kMargin + 110, -kMargin - 65}, {220, 72}, anchor::kTopLeft});
    return sheet;
}

Event<>& AddCloseButton(Node& poster) {
    const Box corner{Vec2::All(-kMargin - 65), {130, 130}, anchor::kTopRight};
    // The event belongs to the Button, so the reference is good only as long as the poster's
    // button exists.
    return AddPicture(poster, "closeButton", "theme/close", corner).GetNode().Add<Button>().OnClick;
}

Node& AddBanner(Node& parent, std::string name, std::string captionTerm) {
    Image& card = AddSurface(parent, std::move(name), "theme/card_blue", {{}, kBannerSize});
    card.SetRaycastTarget(true);
    Node& banner = card.GetNode();
    DockBanner(banner, anchor::kBottom);
    AddPicture(banner, "mascot", "mascot/happy", {{-360, 6}, {116, 116}});
    // The text spans -280 to 230, between the mascot, which ends at -302, and the tag, which
    // starts at 240. Widening one means moving the others.
    AddText(banner, "title", Outlined(50), {{-25, 30}, {510, 66}}, kInterstitialLook.title);
    AddText(banner, "caption", Outlined(34), {{-25, -26}, {510, 46}}, std::move(captionTerm));
    AddAdTag(banner, {{330, 6}, {180, 56}});
    return banner;
}

void DockBanner(Node& banner, Vec2 edge) {
    // Using one point for anchors and pivot lays the banner's edge on the parent's edge at offset
    // zero, whatever its height.
    banner.SetAnchors(edge, edge).SetPivot(edge).SetAnchoredPosition({});
}

}  // namespace od::ad_art
