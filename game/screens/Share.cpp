/*
 * Draws the share card, saves it as a picture, hands it to a share target and reports the share.
 * The setters fill the card's texts and, in parallel, the json report; CaptureCamera renders the
 * card and WriteCapture records the file in path, which Post needs. DialogTarget notes the target
 * and DialogShare finishes the job once the text is known, while DirectTarget does both at once.
 * ShareRequest sends the report, and CallBack books the energies, stamps and achievements from the
 * reply.
 */
#include "Share.h"

#include "ScreenParts.h"

#include "StampsManager.h"
#include "game/online/AchievementManager.h"

#include <cmath>
#include <fstream>
#include <system_error>

#include "Pause.h"
#include "ShareTargets.h"
#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/render/UiRect.h"
#include "game/online/DesktopSharing.h"
#include "game/online/HttpShare.h"
#include "game/store/AppData.h"
#include "game/store/PrefsManager.h"
#include "game/store/RunTimeControl.h"
#include "game/text/Language.h"

namespace floe {

using ScreenParts::SetText;
namespace {

constexpr const char* CARD_CANVAS = "CanvasCapture";
constexpr const char* TARGET_ROW = "Canvas/Share";
constexpr const char* GUIDE_CONFIG = "guide";
constexpr const char* FULL_PERCENT = "100";
// The report type that makes DialogShare hold the report back until the post has succeeded.
constexpr const char* FACEBOOK_PENDING = "3";
constexpr const char* CHINA_BACKGROUND = "Pictures/Result/card_bg_cn";
constexpr const char* SIGNATURE = "——FLOE";

void MoveX(Text* text, float x) {
    if (!text) return;
    Transform& t = text->Object().GetTransform();
    t.localPosition.x = x;
}

// Writes to a neighbouring ".partial" file and renames it at the end, so a failed write leaves the
// previous card whole.
Status WriteReplacing(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // A stream keeps its error state, so this one test also catches a failed open or write.
        if (!out.flush()) return Error{"cannot write " + partial.string()};
    }
    std::error_code ec;
    // Like every file of the data folder, the card is the player's alone.
    std::filesystem::permissions(partial, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
    std::filesystem::rename(partial, file, ec);
    if (ec) return Error{"cannot replace " + file.string() + ": " + ec.message()};
    return {};
}

}  // namespace

// Cuts off the fraction instead of rounding: 99.7 gives "99", so only a truly full result yields
// the "100" that CallBack looks for.
std::string Share::PercentText(float percent) { return std::to_string(static_cast<long long>(std::trunc(percent))); }

void Share::Awake() {
    captureCamera = Object().GetComponent<Camera>();
    // The capture object stays inactive except while CaptureCamera draws.
    Object().SetActive(false);
    FindCard();
    FindPanel();
    // An empty object, not null: the value() lookups in CallBack would throw on null.
    json = nlohmann::ordered_json::object();
}

void Share::FindCard() {
    canvas = GameObject::FindPath(CARD_CANVAS);
    // The card pointers then stay null, and the setters that use them skip their part.
    if (!canvas) {
        Log::Warning("share card \"" + std::string(CARD_CANVAS) + "\" is not in the scene");
        return;
    }
    canvas->SetActive(false);
    card = canvas->ChildComponent<Image>("Card");
    txtSlogan = canvas->ChildComponent<Text>("Slogan/Slogan");
    GameObject* data = canvas->FindChild("Data");
    if (data) {
        txtGain = data->ChildComponent<Text>("Gain/Text");
        txtGainTotal = data->ChildComponent<Text>("Accumulate/Text");
        txtGlobal = data->ChildComponent<Text>("Global/Text");
        txtName = data->ChildComponent<Text>("Name/Text");
    }
    // The China location's card has its own background; elsewhere the card is signed "——FLOE".
    if (RunTimeControl::SelectedBuild().isLocationChina) {
        if (Image* background = canvas->ChildComponent<Image>("Bg")) background->SetPicture(CHINA_BACKGROUND);
    } else {
        SetText(canvas, "Slogan/FLOE", SIGNATURE);
    }
    stampImageBg = canvas->ChildComponent<Image>("Bg/Stamp/Content/ImageBG");
    stampImage = canvas->ChildComponent<Image>("Bg/Stamp/Content/Image");
    stampName = canvas->ChildComponent<Text>("Bg/Stamp/Content/name");

    const auto& user = AppData::Instance().UserModel();
    if (user && txtName) txtName->SetText(user->name);
    const LanguageConfig& texts = Language::Instance()->GetLanguageConfig();
    // With no "Data" object these four do nothing, as SetText accepts a null parent.
    SetText(data, "Name/Label", texts.name);
    SetText(data, "Gain/Label", texts.obtained);
    SetText(data, "Accumulate/Label", texts.obtained_totally);
    SetText(data, "Global/Label", texts.obtained_globally);
}

void Share::FindPanel() {
    panel = GameObject::FindPath(TARGET_ROW);
    if (!panel) {
        Log::Warning("share targets \"" + std::string(TARGET_ROW) + "\" are not in the scene");
        return;
    }
    anim = panel->GetComponent<Animation>();
    panel->SetActive(false);
    GameObject* global = panel->FindChild("Global");
    if (!global) return;
    global->SetActive(true);
    // Buttons are only switched on here; those of other targets keep the state the scene gave
    // them.
    for (ShareType type : ShareTargets::Shown(Device::PackageId()))
        if (GameObject* button = global->FindChild(ShareTargets::Of(type).button)) button->SetActive(true);
}

// Copies what the result screen shows onto the card, spacing and alignment included, so the slogan
// breaks and sits alike. The two numbers go only into the report.
void Share::SetCardAndSlogan(const Image& picture, const Text& slogan, int cardNumber, int sloganNumber) {
    if (card) card->picture.Set(picture.picture.Ref());
    if (txtSlogan) {
        txtSlogan->SetText(slogan.GetText());
        txtSlogan->lineSpacing = slogan.lineSpacing;
        txtSlogan->align = slogan.align;
    }
    json["pic"] = cardNumber;
    json["copyWriter"] = sloganNumber;
}

// The three texts are for the card alone, the remaining values for the report alone. A percent of
// 87.6 is reported as the text "87".
void Share::SetData(const std::string& gained, const std::string& accumulated, const std::string& global,
                    int64_t energy, int position, float percent, const std::string& levelName) {
    if (txtGain) txtGain->SetText(gained);
    if (txtGainTotal) txtGainTotal->SetText(accumulated);
    if (txtGlobal) txtGlobal->SetText(global);
    json["energy"] = energy;
    json["position"] = position;
    json["percent"] = PercentText(percent);
    json["config"] = levelName;
}

// Positions apply in the order name, gain, total, global. Two values move just the name and the
// gain, and values past the fourth are ignored.
void Share::SetPosition(std::span<const float> xs) {
    Text* texts[] = {txtName, txtGain, txtGainTotal, txtGlobal};
    for (size_t i = 0; i < std::size(texts) && i < xs.size(); ++i) MoveX(texts[i], xs[i]);
}

void Share::NameActive(bool active) {
    // Switches the parent, so the "Name" label disappears together with the name.
    if (txtName && txtName->Object().Parent()) txtName->Object().Parent()->SetActive(active);
}

void Share::SetStamp(const std::string& backgroundPicture, const std::string& stampPicture, const std::string& caption,
                     bool capture) {
    if (stampImageBg) stampImageBg->SetPicture(backgroundPicture);
    if (stampImage) stampImage->SetPicture(stampPicture);
    if (stampName) stampName->SetText(caption);
    // Comes last, so the picture already holds the new stamp.
    if (capture) CaptureCamera();
}

void Share::CaptureCamera() {
    Canvas* cardCanvas = canvas ? canvas->GetComponent<Canvas>() : nullptr;
    Renderer* renderer = Renderer::Current();
    if (!cardCanvas || !renderer) {
        Log::Warning("share card not captured: " + std::string(cardCanvas ? "nothing draws" : "no card canvas"));
        return;
    }
    int width = Screen::Width(), height = Screen::Height();
    // The scaler's reference size wins over the window's, so the picture has the same size on
    // every screen.
    if (const CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>()) {
        width = int(std::lround(scaler->referenceResolution.x));
        height = int(std::lround(scaler->referenceResolution.y));
    }
    // Card and capture object are shown just for the drawing, and hidden again before the result
    // is checked, so a failed capture does not leave them on screen.
    canvas->SetActive(true);
    Object().SetActive(true);
    Color background = captureCamera ? captureCamera->background : Color{0, 0, 0, 1};
    background.a = 1;  // the card has no transparency
    auto picture = renderer->CaptureCanvas(*cardCanvas, width, height, background);
    Object().SetActive(false);
    canvas->SetActive(false);
    if (!picture) {
        Log::Warning("share card not captured: " + picture.ErrorMessage());
        return;
    }
    auto png = (*picture)->EncodePng();
    if (!png) {
        Log::Warning("share card not encoded: " + png.ErrorMessage());
        return;
    }
    // Reached only with a complete picture; the failures above leave the earlier bytes and path as
    // they were.
    screneCaptureBytes = std::move(*png);
    WriteCapture();
}

void Share::WriteCapture() {
    auto folder = Device::DataFolder();
    if (!folder) {
        Log::Warning("share card not written: " + folder.ErrorMessage());
        return;
    }
    std::filesystem::path file = *folder / CAPTURE_FILE;
    Status written = WriteReplacing(file, screneCaptureBytes);
    if (!written) {
        Log::Warning("share card not written: " + written.ErrorMessage());
        return;
    }
    // Set only after a successful write, since Post takes a filled path to mean that a card
    // exists.
    path = file;
    Log::Info("截屏了一张照片: " + path.string());
}

void Share::ShareOpen() {
    if (panel) panel->SetActive(true);
    if (anim) anim->Play("ShareOpen");
    if (Pause* pause = Pause::Existing()) pause->ShareBtnClick();
}

void Share::ShareClose() {
    CloseRow();
    if (Pause* pause = Pause::Existing()) pause->ShareBtnAnimaRestart();
}

// Closes the row without telling Pause that sharing ended; DialogTarget needs this because it
// opens the dialog through Pause instead. The panel is hidden by a delayed call, which leaves the
// closing clip time to play.
void Share::CloseRow() {
    if (anim) anim->Play("ShareClose");
    Engine::Current().Calls().Delay(
        CLOSE_DELAY, [this] { CloseShareButtons(); }, this, TimeBase::REAL);
}

void Share::CloseShareButtons() {
    if (panel) panel->SetActive(false);
}

void Share::DialogTarget(ShareType type) {
    // DialogShare reads this and the report type below when the player confirms the text, so both
    // must be set before the dialog opens.
    platformType = type;
    json["shareType"] = ShareTargets::Of(type).ReportType();
    CloseRow();
    if (Pause* pause = Pause::Existing()) pause->ShowShareDialog(type == ShareType::Facebook);
}

void Share::DirectTarget(ShareType type) {
    ShareClose();
    // The empty text makes Post use SHARE_TITLE.
    Post(type, "");
    // Must precede ShareRequest, which writes out the report as it stands at that moment.
    json["shareType"] = ShareTargets::Of(type).ReportType();
    ShareRequest();
}

void Share::DialogShare(const std::string& text) {
    // Both branches yield a temporary, so this is a copy that the reference keeps alive, and null
    // when no target was chosen. Later changes to the report do not reach it.
    const nlohmann::ordered_json& shareType = json.contains("shareType") ? json["shareType"] : nlohmann::ordered_json();
    Log::Info(text);
    // Taking a string out directly avoids the quotes that dump() would add; a null prints as
    // "null".
    Log::Info("shareType = " + (shareType.is_string() ? shareType.get<std::string>() : shareType.dump()));
    Log::Info("platformType = " + std::string(ShareTypeName(platformType)));
    if (shareType == FACEBOOK_PENDING) {
        // The report waits for the Facebook post, as it does with the Facebook service.
        if (Post(ShareType::Facebook, text)) FacebookShareSuccess();
        return;
    }
    Log::Info("share Click!");
    Post(platformType, text);
    ShareRequest();
}

void Share::FacebookShareSuccess() {
    // Replaces the pending type with the target's name before the report goes out.
    json["shareType"] = std::string(ShareTypeName(ShareType::Facebook));
    ShareRequest();
}

// Returns true only when the saved card was handed over; with no card written yet it stops before
// trying.
bool Share::Post(ShareType type, const std::string& text) {
    if (path.empty()) {
        Log::Warning("share failed: the card has not been drawn yet");
        return false;
    }
    auto saved = DesktopSharing::Post(path, type, text.empty() ? SHARE_TITLE : text);
    if (!saved) {
        Log::Warning("share failed: " + saved.ErrorMessage());
        return false;
    }
    Log::Info("share successfully");
    return true;
}

void Share::ShareRequest() {
    // The reply may come after this object is gone, so the callback holds a handle and checks it
    // instead of using a bare pointer.
    Handle<Share> self(this);
    HttpShare().Request({{"data", json.dump()}}, [self](const Http::ShareResult& result) {
        if (Share* share = self.Get()) share->CallBack(result);
    });
}

void Share::CallBack(const Http::ShareResult& result) {
    // A reply without data changes nothing, neither the energies nor the share date.
    if (!result.data) return;
    const Http::ShareModel& reply = *result.data;
    if (reply.energy > 0) {
        if (Pause* pause = Pause::Existing()) pause->SharePlus(int(reply.energy));
    }
    // Only a full result outside the guide level counts as the dated share. A missing key reads as
    // an empty text and fails the percent test.
    if (json.value("config", "") != GUIDE_CONFIG && json.value("percent", "") == FULL_PERCENT) {
        PrefsManager::SetLastShare();
        if (const auto& signedIn = AppData::Instance().UserModel()) {
            // Works on a copy and then replaces both the user held in memory and the stored one,
            // so the two keep the same share date.
            UserModel user = *signedIn;
            user.lastShareDate = PrefsManager::ShareTime(PrefsManager::Now());
            AppData::Instance().SetUserModel(user);
            PrefsManager::SetUerInfo(user);
        }
    }
    // From here on the reply's totals apply to any share, including those of the guide or of an
    // unfinished level.
    PrefsManager::SetEnergyMe(reply.energyTotal);
    if (auto global = PrefsManager::ParseLong(reply.energyGlobal))
        PrefsManager::SetEnergyGlobal(*global);
    else
        Log::Warning("share reply's world-wide energy \"" + reply.energyGlobal +
                     "\" is not a number; kept the stored one");
    StampsManager::Instance().UpdateStamps(reply.stamps);
    AchievementManager::Instance().StarAchievements(reply.energyTotal);
}

}  // namespace floe
