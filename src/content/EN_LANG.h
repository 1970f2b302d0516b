/*
 * Gives the text keys compile-time names, so a mistyped member fails to build where a mistyped
 * literal would not. The members are static inline, so each is one object shared by every source
 * file that includes the header, and a new TIPS_STRING is seen by all of them. That vector is the
 * only member that is not const, and replacing it invalidates references and iterators into the
 * old contents. Location data is spread over parallel arrays joined by index alone, so an entry
 * moved in one has to move in the others. A new key also needs its line in LocalizationKeys.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

// The game's text keys: nearly every member is a localisation key that the menus look up
// in the current language; the _ANALYTICS members are English names sent as analytics
// values. Set once at first use; only the loading screen rewrites TIPS_STRING.
class EN_LANG
{
public:
    // Every localisation key of the table (the analytics names excluded), in declaration
    // order, with TIPS_STRING as it stands now.
    static std::vector<std::string> LocalizationKeys();

    // Riders: title and biography keys, and the English name as an analytics value.
    static inline const std::string ZOEY_TITLE = "char_selection_zoey_title";
    // A fixed English word, not a key: it reads the same whatever language the player has chosen,
    // so analytics values stay comparable. LocalizationKeys leaves it out for the same reason.
    static inline const std::string ZOEY_TITLE_ANALYTICS = "ZOEY";
    static inline const std::string ZOEY_BIO = "char_selection_zoey_bio";
    static inline const std::string DARRYL_TITLE = "char_selection_darryl_title";
    static inline const std::string DARRYL_TITLE_ANALYTICS = "DARRYL";
    static inline const std::string DARRYL_BIO = "char_selection_darryl_bio";
    static inline const std::string LUCAS_TITLE = "char_selection_lucas_title";
    static inline const std::string LUCAS_TITLE_ANALYTICS = "LUCAS";
    static inline const std::string LUCAS_BIO = "char_selection_lucas_bio";
    static inline const std::string RACHEL_TITLE = "char_selection_rachel_title";
    static inline const std::string RACHEL_TITLE_ANALYTICS = "RACHEL";
    static inline const std::string RACHEL_BIO = "char_selection_rachel_bio";
    static inline const std::string TYLER_TITLE = "char_selection_tyler_title";
    static inline const std::string TYLER_TITLE_ANALYTICS = "TYLER";
    static inline const std::string TYLER_BIO = "char_selection_tyler_bio";
    // The member prefix, the key and the analytics value use three different spellings for this
    // rider: FED, frederico and FRED. None can be built from another, so use the members and do
    // not assemble the strings.
    static inline const std::string FED_TITLE = "char_selection_frederico_title";
    static inline const std::string FED_TITLE_ANALYTICS = "FRED";
    static inline const std::string FED_BIO = "char_selection_frederico_bio";
    static inline const std::string JOYCE_TITLE = "char_selection_joyce_title";
    static inline const std::string JOYCE_TITLE_ANALYTICS = "JOYCE";
    static inline const std::string JOYCE_BIO = "char_selection_joyce_bio";
    static inline const std::string VICKY_TITLE = "char_selection_vicky_title";
    static inline const std::string VICKY_TITLE_ANALYTICS = "VICKY";
    static inline const std::string VICKY_BIO = "char_selection_vicky_bio";
    // As with FED, the member prefix is shorter than the word in the key: MAV here, maverick in
    // the string. A search for the key text will not find the uses of the member.
    static inline const std::string MAV_TITLE = "char_selection_maverick_title";
    static inline const std::string MAV_TITLE_ANALYTICS = "MAVERICK";
    static inline const std::string MAV_BIO = "char_selection_maverick_bio";

    // Outfits: title keys and English names as analytics values.
    static inline const std::string OUTFIT_1A_TITLE = "char_selection_outfit_1A_title";
    // Outfit analytics values are display-style names that share nothing with the key, and some
    // contain a space. Changing one starts a new value in the analytics data and leaves the
    // earlier records under the old one.
    static inline const std::string OUTFIT_1A_TITLE_ANALYTICS = "ALPINE PRO";
    // The number and letter form the outfit's code, and the letter is upper case inside an
    // otherwise lower-case key. String comparison is case-sensitive, so "outfit_1b" would be a
    // different key.
    static inline const std::string OUTFIT_1B_TITLE = "char_selection_outfit_1B_title";
    static inline const std::string OUTFIT_1B_TITLE_ANALYTICS = "NIGHT RIDER";
    static inline const std::string OUTFIT_2A_TITLE = "char_selection_outfit_2A_title";
    static inline const std::string OUTFIT_2A_TITLE_ANALYTICS = "POWDER HOUND";
    static inline const std::string OUTFIT_2B_TITLE = "char_selection_outfit_2B_title";
    static inline const std::string OUTFIT_2B_TITLE_ANALYTICS = "NEON STORM";
    static inline const std::string OUTFIT_3A_TITLE = "char_selection_outfit_3A_title";
    static inline const std::string OUTFIT_3A_TITLE_ANALYTICS = "BACKCOUNTRY";
    static inline const std::string OUTFIT_3B_TITLE = "char_selection_outfit_3B_title";
    static inline const std::string OUTFIT_3B_TITLE_ANALYTICS = "RETRO WAVE";
    static inline const std::string OUTFIT_4A_TITLE = "char_selection_outfit_4A_title";
    static inline const std::string OUTFIT_4A_TITLE_ANALYTICS = "GLACIER";
    static inline const std::string OUTFIT_4B_TITLE = "char_selection_outfit_4B_title";
    static inline const std::string OUTFIT_4B_TITLE_ANALYTICS = "SUNSET CREW";
    static inline const std::string OUTFIT_5A_TITLE = "char_selection_outfit_5A_title";
    static inline const std::string OUTFIT_5A_TITLE_ANALYTICS = "SUMMIT";
    static inline const std::string OUTFIT_5B_TITLE = "char_selection_outfit_5B_title";
    static inline const std::string OUTFIT_5B_TITLE_ANALYTICS = "STREET STYLE";
    static inline const std::string OUTFIT_6A_TITLE = "char_selection_outfit_6A_title";
    static inline const std::string OUTFIT_6A_TITLE_ANALYTICS = "FROSTBITE";
    static inline const std::string OUTFIT_6B_TITLE = "char_selection_outfit_6B_title";
    static inline const std::string OUTFIT_6B_TITLE_ANALYTICS = "CANDY SHRED";
    static inline const std::string OUTFIT_7A_TITLE = "char_selection_outfit_7A_title";
    static inline const std::string OUTFIT_7A_TITLE_ANALYTICS = "BLIZZARD";
    static inline const std::string OUTFIT_7B_TITLE = "char_selection_outfit_7B_title";
    static inline const std::string OUTFIT_7B_TITLE_ANALYTICS = "WILD CARD";
    static inline const std::string OUTFIT_8A_TITLE = "char_selection_outfit_8A_title";
    static inline const std::string OUTFIT_8A_TITLE_ANALYTICS = "ICE QUEEN";
    static inline const std::string OUTFIT_8B_TITLE = "char_selection_outfit_8B_title";
    static inline const std::string OUTFIT_8B_TITLE_ANALYTICS = "AURORA";
    static inline const std::string OUTFIT_9A_TITLE = "char_selection_outfit_9A_title";
    static inline const std::string OUTFIT_9A_TITLE_ANALYTICS = "AVALANCHE";
    // Last of the eighteen outfits, nine numbers with an A and a B each. Another number or letter
    // needs its title, its analytics name and a line in LocalizationKeys.
    static inline const std::string OUTFIT_9B_TITLE = "char_selection_outfit_9B_title";
    static inline const std::string OUTFIT_9B_TITLE_ANALYTICS = "MIDNIGHT";

    // The eight multiplayer locations, in one order.
    static inline const std::array<std::string, 8> LEVEL_MM_TITLE = {
        "mm_location_military_base_text", "mm_location_ghost_town_text", "mm_location_newyork_text",
        "mm_location_trainstation_text",  "mm_location_campus_text",     "mm_location_ski_ressort_text",
        "mm_location_mall_text",          "mm_location_beach_text"};
    // Same location order as LEVEL_MM_TITLE, under a separate set of keys so that the two texts
    // can differ. Index 3, for example, is the train station in both:
    // "mm_location_trainstation_text" there and "leaderboards_trainstation" here.
    static inline const std::array<std::string, 8> LEVEL_LB_TITLE = {
        "leaderboards_military_base", "leaderboards_ghost_town",  "leaderboards_newyork", "leaderboards_trainstation",
        "leaderboards_campus",        "leaderboards_ski_ressort", "leaderboards_mall",    "leaderboards_beach"};
    // Location descriptions, again in the shared order, so one location index serves the title,
    // the leaderboard name, the description and the unlock text.
    static inline const std::array<std::string, 8> LEVEL_INFO = {
        "track_select_military_base_desc", "track_select_ghost_town_desc", "track_select_newyork_desc",
        "track_select_trainstation_desc",  "track_select_campus_desc",     "track_select_ski_ressort_desc",
        "track_select_mall_desc",          "track_select_beach_desc"};
    // Five task keys for the first location. The array number counts from 1 while the shared index
    // counts from 0, so location index 0 belongs to LEVEL1_TODO and index 7 to LEVEL8_TODO.
    static inline const std::array<std::string, 5> LEVEL1_TODO = {
        "track_select_military_base_task1", "track_select_military_base_task2", "track_select_military_base_task3",
        "track_select_military_base_task4", "track_select_military_base_task5"};
    // Within a task array the key number is the index plus one: element 0 is
    // "track_select_ghost_town_task1" and element 4 is "track_select_ghost_town_task5".
    static inline const std::array<std::string, 5> LEVEL2_TODO = {
        "track_select_ghost_town_task1", "track_select_ghost_town_task2", "track_select_ghost_town_task3",
        "track_select_ghost_town_task4", "track_select_ghost_town_task5"};
    static inline const std::array<std::string, 5> LEVEL3_TODO = {
        "track_select_newyork_task1", "track_select_newyork_task2", "track_select_newyork_task3",
        "track_select_newyork_task4", "track_select_newyork_task5"};
    // The size is part of the type. A sixth task would not compile until the 5 is raised, but a
    // removed one still compiles and leaves an empty string at the end, which LocalizationKeys
    // would then return as a key.
    static inline const std::array<std::string, 5> LEVEL4_TODO = {
        "track_select_trainstation_task1", "track_select_trainstation_task2", "track_select_trainstation_task3",
        "track_select_trainstation_task4", "track_select_trainstation_task5"};
    static inline const std::array<std::string, 5> LEVEL5_TODO = {
        "track_select_campus_task1", "track_select_campus_task2", "track_select_campus_task3",
        "track_select_campus_task4", "track_select_campus_task5"};
    // The location word "ski_ressort" is spelled alike in all the arrays that name this place. The
    // strings are matched as they stand, so a change of spelling has to be made together with the
    // translation data.
    static inline const std::array<std::string, 5> LEVEL6_TODO = {
        "track_select_ski_ressort_task1", "track_select_ski_ressort_task2", "track_select_ski_ressort_task3",
        "track_select_ski_ressort_task4", "track_select_ski_ressort_task5"};
    static inline const std::array<std::string, 5> LEVEL7_TODO = {"track_select_mall_task1", "track_select_mall_task2",
                                                                  "track_select_mall_task3", "track_select_mall_task4",
                                                                  "track_select_mall_task5"};
    // The eight task arrays are separate members, not one nested array, so code that starts from a
    // location index has to choose the member itself.
    static inline const std::array<std::string, 5> LEVEL8_TODO = {
        "track_select_beach_task1", "track_select_beach_task2", "track_select_beach_task3", "track_select_beach_task4",
        "track_select_beach_task5"};
    // The unlock text of each location, in the shared order: index 2 gives
    // "track_select_newyork_unlock", next to "track_select_newyork_desc" in LEVEL_INFO.
    static inline const std::array<std::string, 8> LEVEL_HOWTO = {
        "track_select_military_base_unlock", "track_select_ghost_town_unlock", "track_select_newyork_unlock",
        "track_select_trainstation_unlock",  "track_select_campus_unlock",     "track_select_ski_ressort_unlock",
        "track_select_mall_unlock",          "track_select_beach_unlock"};
    // The loading screen's tip pool; it replaces the table by copies without the tips
    // that do not apply.
    static inline std::vector<std::string> TIPS_STRING = {
        "loading_tips1",  "loading_tips2",  "loading_tips3",  "loading_tips4",  "loading_tips5",  "loading_tips6",
        "loading_tips7",  "loading_tips8",  "loading_tips9",  "loading_tips10", "loading_tips11", "loading_tips12",
        "loading_tips13", "loading_tips14", "loading_tips15", "loading_tips16", "loading_tips17", "loading_tips18",
        "loading_tips19", "loading_tips20", "loading_tips21", "loading_tips22", "loading_tips23", "loading_tips24",
        "loading_tips25", "loading_tips26", "loading_tips27", "loading_tips28", "loading_tips29", "loading_tips30",
        "loading_tips31", "loading_tips32"};
    // These keys follow none of the prefix patterns used elsewhere and mix upper and lower case.
    // They are still listed by LocalizationKeys, so they count as text keys and their exact case
    // matters.
    static inline const std::array<std::string, 5> ACHIEVEMENT_INFO = {"Minimum_Score", "Secret_Area", "Special_Trick",
                                                                       "Find_All_HiddenItems", "Minimum_ComboScore"};

    // Popup keys.
    static inline const std::string RESET_TITLE = "popup_reset_title";
    static inline const std::string ARE_YOU_SURE = "popup_are_you_text";
    // The member's ending does not tell the key's ending: this _TEXT member holds a _title key,
    // and so do WARNING_TEXT, FAILED_TEXT and BEST_COMBO_TEXT among others. Check the string
    // before choosing a member for a heading or for body text.
    static inline const std::string LOCK_TEXT = "popup_lock_title";
    static inline const std::string LOCKED_INFO = "popup_locked_info_text";
    static inline const std::string WARNING_TEXT = "popup_warning_title";
    // Both halves of the doubled "title_title" belong to the key: the first is the subject, the
    // second the usual ending. PROFILE_DETAIL_TEXT follows the same pattern with "detail_title".
    static inline const std::string PROFILE_TITLE_TEXT = "popup_profile_title_title";
    static inline const std::string PROFILE_DETAIL_TEXT = "popup_profile_detail_title";
    static inline const std::string SUCCESSFUL_TEXT = "popup_sucessful_title";
    static inline const std::string FAILED_TEXT = "popup_failed_title";
    static inline const std::string CONFIRM_TITLE = "popup_confirm_title";
    static inline const std::string BEST_COMBO_TEXT = "popup_best_combo_title";
    // The word order is turned round between member and key, TOTAL_CAREER against "career_total".
    // CAREER_TEXT further down is a separate key with its own text.
    static inline const std::string TOTAL_CAREER_TEXT = "popup_career_total_title";
    // The heading alone; the tips themselves are the entries of TIPS_STRING.
    static inline const std::string TIPS_TITLE = "popup_tips_title";
    static inline const std::string EMPTY_EXP = "popup_empty_exp_text";
    static inline const std::string OPEN_URL = "popup_open_url_text";
    static inline const std::string EMAIL_WARNING = "popup_email_wrong_text";
    static inline const std::string EMAIL_SENT = "popup_email_sent_text";
    // Done and failed are separate keys for each network; the FB pair further down has the same
    // shape. Code that reports a post has to pick by network as well as by outcome.
    static inline const std::string TW_POST_DONE = "popup_tw_post_done_text";
    static inline const std::string TW_POST_FAILED = "popup_tw_post_failed_text";
    static inline const std::string UPGRADING_INFO = "popup_upgrade_info_text";
    static inline const std::string ONPURCHASE_ITEM = "popup_on_purchase_item_text";
    static inline const std::string QUIT_APP = "popup_quit_app_text";
    static inline const std::string RETURN_TEXT = "popup_return_text";
    static inline const std::string ERASE_TITLE = "popup_erase_title";
    static inline const std::string ACHIEVEMENT_TEXT = "popup_achievement_text";
    // One general popup text, not to be confused with LEVEL_HOWTO, which holds a key for each
    // location.
    static inline const std::string HOWTO_TEXT = "popup_howto_text";
    // Three purchase headings stand side by side here, each with its own key: buying experience,
    // buying an item, and the general one.
    static inline const std::string BUY_EXP_TITLE = "popup_buy_exp_title";
    static inline const std::string ITEM_PURCHASE_TITLE = "popup_item_purchase_title";
    static inline const std::string PURCHASE_TITLE = "popup_purchase_title";
    static inline const std::string MM_CONNECTION_TITLE = "popup_mm_connection_title";
    static inline const std::string MM_SESSION_TITLE = "popup_mm_session_title";
    static inline const std::string COMBO_TEXT = "popup_combo_text";
    static inline const std::string CAREER_TEXT = "popup_career_text";
    static inline const std::string HELP_TEXT = "popup_help_text";
    static inline const std::string LB_TITLE = "popup_lb_title";
    static inline const std::string TUTORIAL_TITLE = "popup_tutorial_title";
    static inline const std::string IMPORTANT_TITLE = "popup_important_title";
    static inline const std::string OPTION_TITLE = "popup_option_title";
    static inline const std::string NOT_VALID_NAME = "popup_not_valid_text";
    static inline const std::string OPTION_CANCEL = "popup_option_cancel_text";
    static inline const std::string CHARACTER_LOCKED = "popup_character_locked_text";
    static inline const std::string NEW_PROFILE = "popup_new_profile_text";
    static inline const std::string CONNECTING_WAIT = "popup_connecting_wait_text";
    static inline const std::string RESET_DATA = "popup_reset_data_text";
    static inline const std::string QUALITY_WARNING = "popup_quality_warning_text";
    static inline const std::string FB_POST_DONE = "popup_fb_post_done_text";
    static inline const std::string FB_POST_FAILED = "popup_fb_post_failed_text";
    // Distinct from CONNECTION_ERROR and IN_APP_ERROR below: three failure messages with three
    // keys, so changing the wording of one leaves the others alone.
    static inline const std::string UNABLE_TO_CONNECT = "popup_unable_to_connect_text";
    static inline const std::string AUTO_SUBMIT = "popup_auto_submit_text";
    static inline const std::string TUTORIAL_INFO = "popup_tutorial_info_text";
    static inline const std::string IN_APP_ERROR = "popup_inapp_error_text";
    static inline const std::string CONNECTION_ERROR = "popup_connection_error_text";
    static inline const std::string INTERNET_PERMISSION = "popup_internet_permission_text";
    // The only key in this popup group without the "popup_" prefix, so a search or filter on that
    // prefix misses it.
    static inline const std::string EXPERIENCE_POINTS = "in-app_text_amount_added";
    static inline const std::string IAP_RESTORED = "popup_inapp_restore_text";
};
