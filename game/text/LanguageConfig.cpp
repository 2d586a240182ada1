#include "LanguageConfig.h"

#include "game/core/LevelManager.h"

namespace floe {
namespace {

using L = LanguageConfig;

L::Key TextKey(const char* name, L::Text text) { return {name, text, nullptr, 0}; }
L::Key ListKey(const char* name, L::List list, size_t length = 0) { return {name, nullptr, list, length}; }

constexpr L::List STAMP_PAGES[] = {&L::stamp_page_1, &L::stamp_page_2, &L::stamp_page_3, &L::stamp_page_4,
                                   &L::stamp_page_5, &L::stamp_page_6, &L::stamp_page_7, &L::stamp_page_8,
                                   &L::stamp_page_9, &L::stamp_page_10};
constexpr L::Text STAMP_EFFECTS[] = {&L::stamp_page_effection_1, &L::stamp_page_effection_2, &L::stamp_page_effection_3,
                                     &L::stamp_page_effection_4, &L::stamp_page_effection_5, &L::stamp_page_effection_6,
                                     &L::stamp_page_effection_7, &L::stamp_page_effection_8, &L::stamp_page_effection_9,
                                     &L::stamp_page_effection_10};

bool ReadText(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

bool ReadList(const nlohmann::json& value, size_t length, std::vector<GuideText>& out) {
    if (!value.is_array() || value.empty() || (length > 0 && value.size() != length)) return false;
    std::vector<GuideText> entries;
    for (const auto& entry : value) {
        auto text = entry.is_object() ? entry.find("text") : entry.end();
        if (!entry.is_object() || text == entry.end() || !text->is_string()) return false;
        entries.push_back({text->get<std::string>()});
    }
    out = std::move(entries);
    return true;
}

}  // namespace

const std::vector<L::Key>& LanguageConfig::Keys() {
    static const std::vector<Key> keys = {
        TextKey("how_to_play", &L::how_to_play),
        TextKey("guide_start", &L::guide_start),
        TextKey("guide_up", &L::guide_up),
        TextKey("guide_down", &L::guide_down),
        TextKey("guide_double_down", &L::guide_double_down),
        TextKey("guide_trapBotoom", &L::guide_trapBotoom),
        TextKey("guide_trapTop", &L::guide_trapTop),
        TextKey("guide_brokenIce", &L::guide_brokenIce),
        TextKey("headset", &L::headset),
        TextKey("wify_description", &L::wify_description),
        ListKey("tips", &L::tips),
        TextKey("fetching_data", &L::fetching_data),
        TextKey("quit_hint", &L::quit_hint),
        TextKey("quit_yes", &L::quit_yes),
        TextKey("quit_no", &L::quit_no),
        TextKey("tutorial_complete", &L::tutorial_complete),
        ListKey("start_captions", &L::start_captions, 12),
        TextKey("arctic", &L::arctic),
        TextKey("select", &L::select),
        TextKey("confirm", &L::confirm),
        TextKey("start_skip", &L::start_skip),
        TextKey("no_network", &L::no_network),
        TextKey("enter_name_tip", &L::enter_name_tip),
        ListKey("oauth_error", &L::oauth_error, 4),
        TextKey("update", &L::update),
        TextKey("update_tip", &L::update_tip),
        TextKey("level_easy", &L::level_easy),
        TextKey("level_hard", &L::level_hard),
        TextKey("level_comingsoon", &L::level_comingsoon),
        ListKey("slogan", &L::slogan, 13),
        TextKey("name", &L::name),
        TextKey("progress", &L::progress),
        TextKey("obtained", &L::obtained),
        TextKey("obtained_totally", &L::obtained_totally),
        TextKey("obtained_globally", &L::obtained_globally),
        TextKey("cancel", &L::cancel),
        TextKey("share", &L::share),
        TextKey("please_enter", &L::please_enter),
        TextKey("post_detail_data_error", &L::post_detail_data_error),
        TextKey("post_resend", &L::post_resend),
        TextKey("relive_desp", &L::relive_desp),
        TextKey("FREE", &L::FREE),
        TextKey("Continue", &L::Continue),
        TextKey("developer", &L::developer),
        TextKey("producer", &L::producer),
        TextKey("design", &L::design),
        TextKey("programming", &L::programming),
        TextKey("special_thanks", &L::special_thanks),
        TextKey("on", &L::on),
        TextKey("off", &L::off),
        TextKey("weather", &L::weather),
        TextKey("about_us", &L::about_us),
        TextKey("calibration_title", &L::calibration_title),
        TextKey("calibration_instructions", &L::calibration_instructions),
        TextKey("calibration_listen", &L::calibration_listen),
        TextKey("calibration_tap", &L::calibration_tap),
        TextKey("calibration_too_few", &L::calibration_too_few),
        TextKey("calibration_clamped", &L::calibration_clamped),
        TextKey("calibration_saved", &L::calibration_saved),
        TextKey("calibration_start", &L::calibration_start),
        TextKey("calibration_done", &L::calibration_done),
        TextKey("full_screen", &L::full_screen),
        TextKey("hero_buff", &L::hero_buff),
        TextKey("switch_account_tips", &L::switch_account_tips),
        TextKey("switch_ensure", &L::switch_ensure),
        TextKey("network_error", &L::network_error),
        TextKey("confirm_ok", &L::confirm_ok),
        TextKey("personal", &L::personal),
        TextKey("country_and_region", &L::country_and_region),
        TextKey("achievements_title", &L::achievements_title),
        TextKey("leaderboards_title", &L::leaderboards_title),
        TextKey("achievement_crystals", &L::achievement_crystals),
        TextKey("achievement_falls", &L::achievement_falls),
        TextKey("achievement_clears", &L::achievement_clears),
        TextKey("achievement_level", &L::achievement_level),
        TextKey("achievement_reached", &L::achievement_reached),
        TextKey("leaderboard_ice_cube", &L::leaderboard_ice_cube),
        TextKey("leaderboard_death", &L::leaderboard_death),
        TextKey("leaderboard_attempt", &L::leaderboard_attempt),
        TextKey("leaderboard_you", &L::leaderboard_you),
        TextKey("leaderboard_empty", &L::leaderboard_empty),
        TextKey("close", &L::close),
        TextKey("rating_title", &L::rating_title),
        TextKey("rating_subtitle", &L::rating_subtitle),
        TextKey("rating_rate", &L::rating_rate),
        TextKey("rating_ratelater", &L::rating_ratelater),
        TextKey("app_name", &L::app_name),
        ListKey("level_names", &L::level_names, LevelManager::LEVEL_NUM),
        // Ten stamp pages of 4, 4, 4, 4, 4, 4, 3, 3, 1 and 1 stamps.
        ListKey("stamp_page_1", &L::stamp_page_1, 4),
        ListKey("stamp_page_2", &L::stamp_page_2, 4),
        ListKey("stamp_page_3", &L::stamp_page_3, 4),
        ListKey("stamp_page_4", &L::stamp_page_4, 4),
        ListKey("stamp_page_5", &L::stamp_page_5, 4),
        ListKey("stamp_page_6", &L::stamp_page_6, 4),
        ListKey("stamp_page_7", &L::stamp_page_7, 3),
        ListKey("stamp_page_8", &L::stamp_page_8, 3),
        ListKey("stamp_page_9", &L::stamp_page_9, 1),
        ListKey("stamp_page_10", &L::stamp_page_10, 1),
        TextKey("stamp_page_effection_1", &L::stamp_page_effection_1),
        TextKey("stamp_page_effection_2", &L::stamp_page_effection_2),
        TextKey("stamp_page_effection_3", &L::stamp_page_effection_3),
        TextKey("stamp_page_effection_4", &L::stamp_page_effection_4),
        TextKey("stamp_page_effection_5", &L::stamp_page_effection_5),
        TextKey("stamp_page_effection_6", &L::stamp_page_effection_6),
        TextKey("stamp_page_effection_7", &L::stamp_page_effection_7),
        TextKey("stamp_page_effection_8", &L::stamp_page_effection_8),
        TextKey("stamp_page_effection_9", &L::stamp_page_effection_9),
        TextKey("stamp_page_effection_10", &L::stamp_page_effection_10),
    };
    return keys;
}

const std::string& LanguageConfig::Entry(const std::vector<GuideText>& list, int n) {
    static const std::string none;
    if (n < 1 || size_t(n) > list.size()) return none;
    return list[size_t(n - 1)].text;
}

void LanguageConfig::Read(const nlohmann::json& file, std::vector<std::string>& faults) {
    for (const Key& key : Keys()) {
        auto value = file.is_object() ? file.find(key.name) : file.end();
        bool ok = file.is_object() && value != file.end() &&
                  (key.text ? ReadText(*value, this->*key.text) : ReadList(*value, key.length, this->*key.list));
        if (!ok) faults.push_back(key.name);
    }
}

void LanguageConfig::CopyKey(const Key& key, const LanguageConfig& from) {
    if (key.text)
        this->*key.text = from.*key.text;
    else
        this->*key.list = from.*key.list;
}

const std::vector<GuideText>* LanguageConfig::StampPage(int page) const {
    if (page < 1 || page > 10) return nullptr;
    return &(this->*STAMP_PAGES[page - 1]);
}

const std::string* LanguageConfig::StampPageEffect(int page) const {
    if (page < 1 || page > 10) return nullptr;
    return &(this->*STAMP_EFFECTS[page - 1]);
}

}  // namespace floe
