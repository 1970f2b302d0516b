/*
 * Collects the text keys that EN_LANG declares into one flat list, so code can walk the whole
 * table without naming each member. Single keys are pushed one at a time and the arrays go through
 * a small helper, all into one local vector that is returned by value. The list is kept by hand: a
 * key added to the class is missing here until a line is added for it, and nothing at compile time
 * points that out.
 */
#include "content/EN_LANG.h"

namespace
{

// A template because the sources differ in type: arrays of eight, arrays of five, and the tips
// vector. Strings are copied and the source is left as it was; an empty source adds nothing. aMore
// must not be aKeys itself, since a vector cannot insert a range of its own elements.
template <class Keys>
void Append(std::vector<std::string>& aKeys, const Keys& aMore)
{
    aKeys.insert(aKeys.end(), aMore.begin(), aMore.end());
}

} // namespace

// With the tip pool at its initial 32 entries the result has 200 keys: 18 for riders, 18 for
// outfits, 109 from the arrays and 55 single keys at the end. Duplicates would be kept, as nothing
// is filtered.
std::vector<std::string> EN_LANG::LocalizationKeys()
{
    std::vector<std::string> keys;
    keys.push_back(EN_LANG::ZOEY_TITLE);
    keys.push_back(EN_LANG::ZOEY_BIO);
    keys.push_back(EN_LANG::DARRYL_TITLE);
    keys.push_back(EN_LANG::DARRYL_BIO);
    keys.push_back(EN_LANG::LUCAS_TITLE);
    keys.push_back(EN_LANG::LUCAS_BIO);
    keys.push_back(EN_LANG::RACHEL_TITLE);
    keys.push_back(EN_LANG::RACHEL_BIO);
    keys.push_back(EN_LANG::TYLER_TITLE);
    keys.push_back(EN_LANG::TYLER_BIO);
    keys.push_back(EN_LANG::FED_TITLE);
    keys.push_back(EN_LANG::FED_BIO);
    keys.push_back(EN_LANG::JOYCE_TITLE);
    keys.push_back(EN_LANG::JOYCE_BIO);
    keys.push_back(EN_LANG::VICKY_TITLE);
    keys.push_back(EN_LANG::VICKY_BIO);
    keys.push_back(EN_LANG::MAV_TITLE);
    keys.push_back(EN_LANG::MAV_BIO);
    keys.push_back(EN_LANG::OUTFIT_1A_TITLE);
    keys.push_back(EN_LANG::OUTFIT_1B_TITLE);
    keys.push_back(EN_LANG::OUTFIT_2A_TITLE);
    keys.push_back(EN_LANG::OUTFIT_2B_TITLE);
    keys.push_back(EN_LANG::OUTFIT_3A_TITLE);
    keys.push_back(EN_LANG::OUTFIT_3B_TITLE);
    keys.push_back(EN_LANG::OUTFIT_4A_TITLE);
    keys.push_back(EN_LANG::OUTFIT_4B_TITLE);
    keys.push_back(EN_LANG::OUTFIT_5A_TITLE);
    keys.push_back(EN_LANG::OUTFIT_5B_TITLE);
    keys.push_back(EN_LANG::OUTFIT_6A_TITLE);
    keys.push_back(EN_LANG::OUTFIT_6B_TITLE);
    keys.push_back(EN_LANG::OUTFIT_7A_TITLE);
    keys.push_back(EN_LANG::OUTFIT_7B_TITLE);
    keys.push_back(EN_LANG::OUTFIT_8A_TITLE);
    keys.push_back(EN_LANG::OUTFIT_8B_TITLE);
    keys.push_back(EN_LANG::OUTFIT_9A_TITLE);
    keys.push_back(EN_LANG::OUTFIT_9B_TITLE);
    // The arrays are flattened, so the list no longer shows where one ends. The three location
    // arrays take 24 places and the eight task arrays 40.
    Append(keys, EN_LANG::LEVEL_MM_TITLE);
    Append(keys, EN_LANG::LEVEL_LB_TITLE);
    Append(keys, EN_LANG::LEVEL_INFO);
    Append(keys, EN_LANG::LEVEL1_TODO);
    Append(keys, EN_LANG::LEVEL2_TODO);
    Append(keys, EN_LANG::LEVEL3_TODO);
    Append(keys, EN_LANG::LEVEL4_TODO);
    Append(keys, EN_LANG::LEVEL5_TODO);
    Append(keys, EN_LANG::LEVEL6_TODO);
    Append(keys, EN_LANG::LEVEL7_TODO);
    Append(keys, EN_LANG::LEVEL8_TODO);
    Append(keys, EN_LANG::LEVEL_HOWTO);
    // The one source whose length can change at run time. With fewer tips every later key moves
    // forward, so callers should not rely on fixed positions past this point.
    Append(keys, EN_LANG::TIPS_STRING);
    Append(keys, EN_LANG::ACHIEVEMENT_INFO);
    keys.push_back(EN_LANG::RESET_TITLE);
    keys.push_back(EN_LANG::ARE_YOU_SURE);
    keys.push_back(EN_LANG::LOCK_TEXT);
    keys.push_back(EN_LANG::LOCKED_INFO);
    keys.push_back(EN_LANG::WARNING_TEXT);
    keys.push_back(EN_LANG::PROFILE_TITLE_TEXT);
    keys.push_back(EN_LANG::PROFILE_DETAIL_TEXT);
    keys.push_back(EN_LANG::SUCCESSFUL_TEXT);
    keys.push_back(EN_LANG::FAILED_TEXT);
    keys.push_back(EN_LANG::CONFIRM_TITLE);
    keys.push_back(EN_LANG::BEST_COMBO_TEXT);
    keys.push_back(EN_LANG::TOTAL_CAREER_TEXT);
    keys.push_back(EN_LANG::TIPS_TITLE);
    keys.push_back(EN_LANG::EMPTY_EXP);
    keys.push_back(EN_LANG::OPEN_URL);
    keys.push_back(EN_LANG::EMAIL_WARNING);
    keys.push_back(EN_LANG::EMAIL_SENT);
    keys.push_back(EN_LANG::TW_POST_DONE);
    keys.push_back(EN_LANG::TW_POST_FAILED);
    keys.push_back(EN_LANG::UPGRADING_INFO);
    keys.push_back(EN_LANG::ONPURCHASE_ITEM);
    keys.push_back(EN_LANG::QUIT_APP);
    keys.push_back(EN_LANG::RETURN_TEXT);
    keys.push_back(EN_LANG::ERASE_TITLE);
    keys.push_back(EN_LANG::ACHIEVEMENT_TEXT);
    keys.push_back(EN_LANG::HOWTO_TEXT);
    keys.push_back(EN_LANG::BUY_EXP_TITLE);
    keys.push_back(EN_LANG::ITEM_PURCHASE_TITLE);
    keys.push_back(EN_LANG::PURCHASE_TITLE);
    keys.push_back(EN_LANG::MM_CONNECTION_TITLE);
    keys.push_back(EN_LANG::MM_SESSION_TITLE);
    keys.push_back(EN_LANG::COMBO_TEXT);
    keys.push_back(EN_LANG::CAREER_TEXT);
    keys.push_back(EN_LANG::HELP_TEXT);
    keys.push_back(EN_LANG::LB_TITLE);
    keys.push_back(EN_LANG::TUTORIAL_TITLE);
    keys.push_back(EN_LANG::IMPORTANT_TITLE);
    keys.push_back(EN_LANG::OPTION_TITLE);
    keys.push_back(EN_LANG::NOT_VALID_NAME);
    keys.push_back(EN_LANG::OPTION_CANCEL);
    keys.push_back(EN_LANG::CHARACTER_LOCKED);
    keys.push_back(EN_LANG::NEW_PROFILE);
    keys.push_back(EN_LANG::CONNECTING_WAIT);
    keys.push_back(EN_LANG::RESET_DATA);
    keys.push_back(EN_LANG::QUALITY_WARNING);
    keys.push_back(EN_LANG::FB_POST_DONE);
    keys.push_back(EN_LANG::FB_POST_FAILED);
    keys.push_back(EN_LANG::UNABLE_TO_CONNECT);
    keys.push_back(EN_LANG::AUTO_SUBMIT);
    keys.push_back(EN_LANG::TUTORIAL_INFO);
    keys.push_back(EN_LANG::IN_APP_ERROR);
    keys.push_back(EN_LANG::CONNECTION_ERROR);
    keys.push_back(EN_LANG::INTERNET_PERMISSION);
    keys.push_back(EN_LANG::EXPERIENCE_POINTS);
    keys.push_back(EN_LANG::IAP_RESTORED);
    // Each call builds a fresh vector, so a caller may sort or trim its copy without touching the
    // table.
    return keys;
}
