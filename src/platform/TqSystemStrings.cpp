/*
 * Holds the permission dialog texts as joined strings and looks one up for the game's current
 * language. GetKey drives the rest: GetCurrentLanguageIndex turns the language into a position,
 * GetKeyRow splits rows until a key matches, and the position picks the cell. The column order
 * ties the table to LANGUAGE_ORDER, so a language added there needs a cell in each written-out
 * row, while the rows from EnglishRow grow by themselves.
 */
#include "platform/TqSystemStrings.h"

#include "engine/core/Log.h"
#include "engine/localization/LanguageCode.h"
#include "engine/localization/Localization.h"

#include <algorithm>

namespace TqPlugin
{

namespace
{

// Column 0 is the key, so EN, the first language, is at 1.
constexpr std::size_t ENGLISH_COLUMN = 1;

// The explanation rows have no translations yet: every language column holds the English.
std::string EnglishRow(std::string_view aKey, std::string_view aText)
{
    std::string row(aKey);
    // One copy per language gives the row the column count that GetKey checks: key "k" and text
    // "t" become "k" followed by ten times "|t".
    for (std::size_t i = 0; i < TqSystemStrings::LANGUAGE_ORDER.size(); ++i)
    {
        row += TqSystemStrings::SEPARATOR;
        row += aText;
    }
    return row;
}

constexpr const char* STORAGE_TEXT = "Storage Permission is required to finish installing the game. Snowboard will "
                                     "not be able to launch if this permission is denied.";
constexpr const char* CALLS_TEXT = "Phone permissions are required for security reasons. Certain game features will "
                                   "not work properly if this permission is denied.";
// The leading space is needed, because this is appended directly to the storage and calls texts.
constexpr const char* SETTINGS_TEXT = " To modify permissions, go to Settings > Apps > Snowboard > Permissions.";

// Empty cells are kept, so "a||b" gives "a", "" and "b". There is no escape: a text that contained
// the separator would be cut in two.
std::vector<std::string> Split(const std::string& aRow)
{
    std::vector<std::string> columns;
    std::size_t start = 0;
    for (std::size_t at = aRow.find(TqSystemStrings::SEPARATOR); at != std::string::npos;
         at = aRow.find(TqSystemStrings::SEPARATOR, start))
    {
        columns.push_back(aRow.substr(start, at - start));
        start = at + 1;
    }
    // The last cell has no separator after it. This push also means the result is never empty,
    // which lets GetKeyRow call front() without a check.
    columns.push_back(aRow.substr(start));
    return columns;
}

} // namespace

const std::vector<std::string>& TqSystemStrings::Rows()
{
    // Built on the first call and shared from then on. Adjacent literals join into one string, so
    // only the comma ends a row; dropping one would merge two keys' rows.
    static const std::vector<std::string> rows = {
        "permission_title_storage|Storage permission|Accès au stockage|Speicherberechtigung|Premiso "
        "Almacenamiento|Permesso di memorizzazione|Разрешение на хранение|Permissão de Armazenamento|저장 "
        "허가|存储权限|ストレージ許可",
        EnglishRow("permission_text1_storage", STORAGE_TEXT),
        EnglishRow("permission_text2_storage", std::string(STORAGE_TEXT) + SETTINGS_TEXT),
        "permission_title_calls|Call permission|Accès aux appels|Anrufberechtigung|Permiso Teléfono|Permesso del "
        "telefono|Разрешение на звонки|Permissão de Chamadas|전화걸기 허가|呼叫权限|通話許可",
        EnglishRow("permission_text1_calls", CALLS_TEXT),
        EnglishRow("permission_text2_calls", std::string(CALLS_TEXT) + SETTINGS_TEXT),
        "permission_title_contacts|Contacts permission|Accès aux contacts|Berechtigung für Kontakte|Permiso "
        "Contactos|Permesso dei contatti|Разрешение на использование контактов|Permissão de Contactos|연락처 "
        "허가|联系人权限|連絡許可",
        EnglishRow("permission_text1_contacts",
                   "It is preferable to enable the Contacts permission to fully experience the game with Play Games."),
        "permission_title_location|Location permission|Accès à la localisation|Standortberechtigung|Permiso "
        "Ubicación|Permesso di localizzazione|Разрешение на позиционирование|Permissão de Localização|위치 "
        "허가|位置权限|位置情報許可",
        EnglishRow("permission_text1_location", "It is preferable to enable the Location permission to increase the "
                                                "chances of finding rewarded video ads."),
        "permission_button_closegame|CLOSE GAME|FERMER LE JEU|SPIEL SCHLIESSEN|CERRAR JUEGO|ESCI DAL GIOCO|ЗАКРЫТЬ "
        "ИГРУ|FECHAR JOGO|게임 닫기|关闭游戏|ゲームを閉じる",
        "permission_button_retry|RETRY|RECOMMENCER|ERNEUT VERSUCHEN|REINTENTAR|RIPROVA|ПОВТОРИТЬ|TENTAR "
        "NOVAMENTE|털가죽|再次一次|リトライ",
        "permission_button_settings|SETTINGS|PARAMÈTRES|EINSTELLUNGEN|CONFIGURACIÓN|IMPOSTAZIONI|НАСТРОЙКИ|DEFINIÇÕES|"
        "설정|设置|設定",
        "permission_button_imsure|I’M SURE|JE SUIS SÛR(E)|ICH BIN MIR SICHER|ESTOY SEGURO|SONO SICURO|Я УВЕРЕН|TENHO "
        "A CERTEZA|확신해요|我确定|確かです",
    };
    return rows;
}

int TqSystemStrings::GetCurrentLanguageIndex()
{
    const std::string code = engine::LanguageCodeName(engine::Localization::Instance().CurrentLanguage());
    const auto found = std::find(LANGUAGE_ORDER.begin(), LANGUAGE_ORDER.end(), code);
    // Positions count from 0 without the key column: DE gives 2.
    return found == LANGUAGE_ORDER.end() ? -1 : static_cast<int>(found - LANGUAGE_ORDER.begin());
}

std::optional<std::vector<std::string>> TqSystemStrings::GetKeyRow(std::string_view aKey)
{
    for (const std::string& row : Rows())
    {
        std::vector<std::string> columns = Split(row);
        // Comparing the split-off key rather than the row's start keeps a key from matching a
        // longer one that begins the same way.
        if (columns.front() == aKey)
        {
            return columns;
        }
    }
    return std::nullopt;
}

std::optional<std::string> TqSystemStrings::GetKey(std::string_view aKey)
{
    const int language = GetCurrentLanguageIndex();
    const std::optional<std::vector<std::string>> row = GetKeyRow(aKey);
    if (!row)
    {
        return std::nullopt;
    }
    if (row->size() == LANGUAGE_ORDER.size() + 1)
    {
        // The + 1 steps over the key: French has index 1 and is read from column 2. The test for
        // -1 has to come before the cast, which would turn it into a huge index.
        return language < 0 ? (*row)[ENGLISH_COLUMN] : (*row)[static_cast<std::size_t>(language) + 1];
    }
    // With a cell missing or extra, later columns no longer line up with LANGUAGE_ORDER, and the
    // index could pick another language's text.
    engine::Log::Error("Language count and row count does not match! Defaulting to english ...");
    return (*row)[ENGLISH_COLUMN];
}

} // namespace TqPlugin
