#include <nlohmann/json.hpp>

#include "driver/commands.hpp"
#include "driver/screen_lookup.hpp"
#include "engine/core/missing_assets.hpp"
#include "engine/locale/localization.hpp"
#include "engine/render/renderer.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"

namespace od::drive {
namespace {

void AddTexts(Canvas& canvas, Json& texts) {
    for (const Graphic* graphic : canvas.VisibleGraphics()) {
        const auto* label = dynamic_cast<const Text*>(graphic);
        if (!label || label->GetText().empty()) continue;
        texts.push_back({{"name", label->GetNode().Name()},
                         {"screen", ScreenOf(label->GetNode())},
                         {"text", label->GetText()},
                         {"fits", label->Fits()}});
    }
}

void ListTexts(const Data&, Json& answer) {
    Json texts = Json::array();
    for (const auto& pass : Use<RenderPasses>().InOrder()) {
        auto* canvas = dynamic_cast<Canvas*>(pass.Get());
        if (canvas && canvas->IsRunning()) AddTexts(*canvas, texts);
    }
    answer["texts"] = std::move(texts);
    answer["missing"] = MissingAssets::All();
}

void SwitchLanguage(const Data& request, Json&) {
    const auto code = request["code"].As<std::string>();
    if (!Use<Localization>().SetLanguage(code)) throw CommandError("unknown language " + code);
}

void Shoot(const Data& request, Json&) {
    Use<Renderer>().SaveScreenshot(request["file"].As<std::string>());
}

}  // namespace

void AddPictureCommands(Driver& driver) {
    driver.AddCommand("texts", ListTexts);
    driver.AddCommand("language", SwitchLanguage);
    driver.AddCommand("shot", Shoot);
}

}  // namespace od::drive
