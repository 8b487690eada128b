// A small lookup window without a window: the three tables of a few dozen rows, the
// plain controls, and the search, modes and links wired as the window wires them.
#pragma once

#include "core/LookupModes.h"
#include "core/PrefixSearch.h"
#include "core/WebLinks.h"
#include "tests/support/ControlModels.h"
#include "tests/support/ResultListModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyvarna::fixture {

// 40 rows in the code table's order and forms, with the early AJN row, two rows for
// "AQ", seven for "FR", a doubled row and a last page of its own.
inline Table codeTable()
{
    return Table({
        "AAE : Annaba, Algeria : Les Salines ",                 // 0
        "AAL : Aalborg, Denmark : Aalborg ",                    // 1
        "ABZ : Aberdeen, Scotland, United Kingdom : Dyce ",     // 2
        "ACC : Accra, Ghana : Kotoka ",                         // 3
        "ADD : Addis Ababa, Ethiopia : Bole ",                  // 4
        "ADQ : Kodiak, AK, USA ",                               // 5
        "AGP : Malaga, Spain : Malaga ",                        // 6
        "AJN : Anjouan, Comoros ",                              // 7
        "AJA : Ajaccio, Corsica, France : Campo Dell Oro ",     // 8
        "AKL : Auckland, New Zealand : Auckland ",              // 9
        "ALC : Alicante, Spain : Alicante ",                    // 10
        "ALG : Algiers, Algeria : Houari Boumediene ",          // 11
        "AMM : Amman, Jordan : Queen Alia ",                    // 12
        "AMS : Amsterdam, Netherlands : Schiphol ",             // 13
        "ANC : Anchorage, AK, USA : International ",            // 14
        "ANU : Antigua, Antigua and Barbuda : V C Bird ",       // 15
        "AOI : Ancona, Italy : Falconara ",                     // 16
        "AQJ\xA0: Aqaba, Jordan : Aqaba ",                      // 17
        "AQP : Arequipa, Peru : Rodriguez Ballon ",             // 18
        "BRU : Brussels, Belgium : Brussels ",                  // 19
        "CGB : Cuiaba, Mato Grosso, Brazil : ",                 // 20
        "FLR : Florence, Italy: Firenze ",                      // 21
        "FRA : Frankfurt, Germany : Frankfurt ",                // 22
        "FRB : Forbes, New South Wales, Australia ",            // 23
        "FRE : Fera Island, Solomon Islands ",                  // 24
        "FRO : Floro, Norway : Flora ",                         // 25
        "FRS : Flores, Guatemala : Santa Elena ",               // 26
        "FRU : Bishkek, Kyrgyzstan : Manas ",                   // 27
        "FRW : Francistown, Botswana ",                         // 28
        "HOU : Houston, TX, USA : Hobby ",                      // 29
        "HOU : Houston, TX, USA : Hobby ",                      // 30
        "IZO : Izumo, Japan",                                   // 31
        "LKL :\xA0Lakselv, Norway ",                            // 32
        "MKK: Hoolehua, HI, USA : Municipal ",                  // 33
        "PGVPGV : Greenville, NC, USA ",                        // 34
        "TDD : Trinidad, Bolivia: ",                            // 35
        "YMX : Montreal, Quebec, Canada\xA0: Mirabel Airport ", // 36
        "ZDH : Basel , Switzerland :SBB Rr Station ",           // 37
        "ZRH : Zurich, Switzerland : Zurich ",                  // 38
        "ZTH : Zakinthos, Greece : Zakinthos  ",                // 39
    });
}

inline Table nameTable()
{
    return Table({"Aalborg, Denmark (AAL) - Aalborg", "Aalesund, Norway (AES) - Vigra",
                  "Koln, see Cologne", "Zurich, Switzerland (ZRH) - Zurich"});
}

inline Table airlineTable()
{
    return Table({"AAA - Air Alps Aviation  www.airalps.at", "Aba Air  www.abaair.com",
                  "Air New Zealand  www.airnewzealand.co.nz/", "Air Two  airtwo.example/",
                  "LANExpress  www.lan.com/www"});
}

/// The lookup logic over plain controls, the search box's change event bound to the
/// search as in the window.
struct Lookup
{
    Lookup() : tables{codeTable(), nameTable(), airlineTable()}
    {
        searchBox.setOnChange([this](std::string_view text) { search.searchTextChanged(text); });
        gotoUrlButton.setEnabled(false);
    }

    /// A selection by the user: the list moves its current row, then raises its click.
    void clickRow(int index)
    {
        resultList.selectRow(index);
        search.rowClicked();
    }
    void type(const std::string& text) { searchBox.setText(searchBox.text() + text); }

    ReferenceTables tables;
    ResultListModel resultList;
    TextBoxModel searchBox;
    TextBoxModel detailLine;
    ButtonModel byCodeButton, byNameButton, airlinesButton, gotoUrlButton;
    std::vector<std::string> opened;
    PrefixSearch search{resultList, detailLine};
    LookupModes modes{tables,
                      resultList,
                      searchBox,
                      detailLine,
                      {byCodeButton, byNameButton, airlinesButton, gotoUrlButton}};
    WebLinks links{modes, resultList, [this](const std::string& a) {
                       opened.push_back(a);
                       return LinkOutcome::Opened;
                   }};
};

} // namespace skyvarna::fixture
