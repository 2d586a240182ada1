// The share card and its targets. The card ("CanvasCapture": the random card picture and its
// slogan, the run's numbers, the player's name and stamp) is a hidden canvas, drawn to a PNG
// whenever the result screen changes it; the row of target buttons ("Canvas/Share") shows the
// targets of this build. Sharing hands the picture (and, for some targets, a typed text) to
// the desktop's sharing and reports the share to the server, which may grant the share bonus
// and stamps. Lives on the object "Share" with the capture camera.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SingleInstance.h"
#include "game/online/HttpResults.h"
#include "game/online/ShareType.h"

namespace floe {

class Animation;
class Camera;
class Canvas;
class GameObject;
class Image;
class Text;

class Share : public SingleInstance<Share> {
public:
    static constexpr const char* INSTANCE_NAME = "Share";
    static constexpr const char* CAPTURE_FILE = "screencapture.png";
    static constexpr const char* SHARE_TITLE = "FLOE Ahoy!";
    static constexpr float CLOSE_DELAY = 0.25f;  // the row's closing clip

    void Awake() override;

    // ---- what the result screen calls ----
    void SetCardAndSlogan(const Image& picture, const Text& slogan, int cardNumber, int sloganNumber);
    void SetData(const std::string& gained, const std::string& accumulated, const std::string& global, int64_t energy,
                 int position, float percent, const std::string& levelName);
    // The horizontal positions of the name, gained, accumulated and global texts.
    void SetPosition(std::span<const float> xs);
    void NameActive(bool active);
    void SetStamp(const std::string& backgroundPicture, const std::string& stampPicture, const std::string& caption,
                  bool capture);
    // Draws the card and writes it to screencapture.png in the data folder.
    void CaptureCamera();
    void CaptureScreen() { CaptureCamera(); }
    // Posts with the typed text to the target chosen before the dialog opened.
    void DialogShare(const std::string& text);
    void FacebookShareSuccess();

    // ---- the buttons ----
    void ShareOpen();
    void ShareClose();
    void Facebook() { DialogTarget(ShareType::Facebook); }
    void Twitter() { DialogTarget(ShareType::Twitter); }
    void Tumblr() { DialogTarget(ShareType::Tumblr); }
    void FacebookMessenger() { DirectTarget(ShareType::FacebookMessenger); }
    void Instagram() { DirectTarget(ShareType::Instagram); }
    void Line() { DirectTarget(ShareType::Line); }
    void WhatsApp() { DirectTarget(ShareType::WhatsApp); }
    void WeChat() { DirectTarget(ShareType::Wechat); }
    void WeChatMoments() { DirectTarget(ShareType::WechatMoment); }

    // The server's answer to the report.
    void CallBack(const Http::ShareResult& result);

    // The share report, members in the order they were first set.
    const nlohmann::ordered_json& Report() const { return json; }
    const std::vector<uint8_t>& CaptureBytes() const { return screneCaptureBytes; }
    const std::filesystem::path& CapturePath() const { return path; }
    ShareType PlatformType() const { return platformType; }
    // "Canvas/Share", the row of target buttons.
    GameObject* Panel() const { return panel; }

    // "percent" of the report: the whole-number part of the progress, as the result screen
    // shows it, so only a run shown as 100 % counts as full.
    static std::string PercentText(float percent);

private:
    void FindCard();
    void FindPanel();
    void DialogTarget(ShareType type);
    void DirectTarget(ShareType type);
    void CloseRow();
    void CloseShareButtons();
    // Hands the card (and a text) to the desktop's sharing and logs what came of it.
    bool Post(ShareType type, const std::string& text);
    void ShareRequest();
    void WriteCapture();

    Camera* captureCamera = nullptr;
    GameObject* canvas = nullptr;
    Image* card = nullptr;
    Text* txtSlogan = nullptr;
    Text* txtGain = nullptr;
    Text* txtGainTotal = nullptr;
    Text* txtGlobal = nullptr;
    Text* txtName = nullptr;
    Image* stampImageBg = nullptr;
    Image* stampImage = nullptr;
    Text* stampName = nullptr;
    GameObject* panel = nullptr;
    Animation* anim = nullptr;
    ShareType platformType = ShareType::Facebook;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    std::vector<uint8_t> screneCaptureBytes;
    std::filesystem::path path;
};

}  // namespace floe
