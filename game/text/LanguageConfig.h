// The language table: every text the player reads, in one language. Its field names are the
// keys of the language files "Localization/" + code, so they keep the files' spelling rather
// than the house style. Lists are read 1-based through Entry.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "GuideText.h"

namespace floe {

struct LanguageConfig {
    static constexpr const char* LANG_ZH_CN = "zh-cn";
    static constexpr const char* LANG_EN = "en";
    static constexpr const char* LANG_ZH_TW = "zh-tw";
    static constexpr const char* LANG_ID = "id";
    static constexpr const char* LANG_VN = "vn";
    static constexpr const char* LANG_JA = "ja";
    static constexpr const char* LANG_TH = "th";
    static constexpr const char* LANG_TR = "tr";
    static constexpr const char* LANG_KO = "ko";
    static constexpr const char* LANG_RU = "ru";
    static constexpr const char* LANG_DE = "de";
    static constexpr const char* LANG_PT = "pt";
    static constexpr const char* LANG_FR = "fr";
    static constexpr const char* LANG_ES = "es";
    static constexpr const char* LANG_PL = "pl";

    struct Offered {
        const char* code;
        const char* displayName;
    };
    // The languages the settings offer, in their order, each named in itself.
    static constexpr std::array<Offered, 9> OFFERED = {{
        {LANG_EN, "English"},
        {LANG_ZH_CN, "简体中文"},
        {LANG_ZH_TW, "繁體中文"},
        {LANG_TH, "ภาษาไทย"},
        {LANG_ID, "Indonesia"},
        {LANG_VN, "Tiếng Việt"},
        {LANG_TR, "Turkish"},
        {LANG_PT, "Português"},
        {LANG_ES, "Español"},
    }};

    using Text = std::string LanguageConfig::*;
    using List = std::vector<GuideText> LanguageConfig::*;
    // One key of the files: a text, or a list of `length` entries (0: any number but none).
    struct Key {
        const char* name;
        Text text = nullptr;
        List list = nullptr;
        size_t length = 0;
    };
    static const std::vector<Key>& Keys();

    // Entry n (from 1) of a list; the empty text when the list is shorter.
    static const std::string& Entry(const std::vector<GuideText>& list, int n);

    // Reads the keys of a language file's object; the names of keys that are absent or not
    // of their kind (or lists of the wrong length) go to `faults` and keep their old value.
    void Read(const nlohmann::json& file, std::vector<std::string>& faults);
    // Copies one key from another table.
    void CopyKey(const Key& key, const LanguageConfig& from);

    // Tutorial.
    std::string how_to_play, guide_start, guide_up, guide_down, guide_double_down, guide_trapBotoom, guide_trapTop,
        guide_brokenIce;
    // Boot page, overlay, quit dialog.
    std::string headset, wify_description, fetching_data, quit_hint, quit_yes, quit_no, tutorial_complete;
    std::vector<GuideText> tips;
    // Start screen.
    std::vector<GuideText> start_captions, oauth_error;
    std::string arctic, select, confirm, start_skip, no_network, enter_name_tip, update, update_tip;
    // Level selection.
    std::string level_easy, level_hard, level_comingsoon;
    // Result screen and share card.
    std::vector<GuideText> slogan;
    std::string name, progress, obtained, obtained_totally, obtained_globally, cancel, share, please_enter,
        post_detail_data_error, post_resend;
    // Relive offer.
    std::string relive_desp, FREE, Continue;
    // Settings.
    std::string developer, producer, design, programming, special_thanks, on, off, weather, about_us, full_screen;
    // Sound timing calibration.
    std::string calibration_title, calibration_instructions, calibration_listen, calibration_tap, calibration_too_few,
        calibration_clamped, calibration_saved, calibration_start, calibration_done;
    // Roles.
    std::string hero_buff;
    // Stamps: the hint texts of each page's stamps and each page's effect.
    std::vector<GuideText> stamp_page_1, stamp_page_2, stamp_page_3, stamp_page_4, stamp_page_5, stamp_page_6,
        stamp_page_7, stamp_page_8, stamp_page_9, stamp_page_10;
    std::string stamp_page_effection_1, stamp_page_effection_2, stamp_page_effection_3, stamp_page_effection_4,
        stamp_page_effection_5, stamp_page_effection_6, stamp_page_effection_7, stamp_page_effection_8,
        stamp_page_effection_9, stamp_page_effection_10;
    // Sign-in messages.
    std::string switch_account_tips, switch_ensure, network_error, confirm_ok;
    // Rankings.
    std::string personal, country_and_region;
    // Achievements and leaderboards views; "{0}" stands for the band's count or the level.
    std::string achievements_title, leaderboards_title, achievement_crystals, achievement_falls, achievement_clears,
        achievement_level, achievement_reached, leaderboard_ice_cube, leaderboard_death, leaderboard_attempt,
        leaderboard_you, leaderboard_empty, close;
    // Rating prompt.
    std::string rating_title, rating_subtitle, rating_rate, rating_ratelater;
    // In the files, not shown.
    std::string app_name;
    std::vector<GuideText> level_names;

    // The page's hint list and effect text for stamp pages 1 to 10; nothing for other pages.
    const std::vector<GuideText>* StampPage(int page) const;
    const std::string* StampPageEffect(int page) const;
};

}  // namespace floe
