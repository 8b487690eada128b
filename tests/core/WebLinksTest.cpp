// The airline address of a row, and which links open in which mode.
#include "core/WebAddresses.h"
#include "tests/support/LookupFixture.h"

#include <gtest/gtest.h>

namespace skyvarna {
namespace {

TEST(AirlineURL, TakesTheAddressOutOfTheRow)
{
    struct Case
    {
        const char* row;
        const char* address;
    };
    const Case cases[] = {
        {"Aba Air  www.abaair.com", "www.abaair.com"},
        {"LANExpress  www.lan.com/www/", "www.lan.com/www/"},
        {"Canadian Western Airlines  www2.cwa.example", "www2.cwa.example"},
        {"bmi British Midland  www.flybmi.com/", "www.flybmi.com/"},
        {"Air New Zealand  airnewzealand.co.nz/", "airnewzealand.co.nz/"},
        {"Numeric Air  192.0.2.7/air", "192.0.2.7/air"},
        {"Two W Air  ww.twow.example", "ww.twow.example"},
        {"Just A Name", "Just A Name"},
        {"WWW Caps  WWW.caps.example", "WWW.caps.example"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(AirlineURL(c.row), c.address);
    }
}

TEST(WebAddresses, EveryAddressLeavesWithAScheme)
{
    struct Case
    {
        std::string_view address;
        const char* leaves;
    };
    const Case cases[] = {
        {"www.airalps.at", "http://www.airalps.at"},
        // Host and port, or a numeric host: no browser may read them as a scheme or a file.
        {"www.aeroland.gr:80/", "http://www.aeroland.gr:80/"},
        {"flyviva.com:80/index.html", "http://flyviva.com:80/index.html"},
        {"195.167.49.231/olympic/", "http://195.167.49.231/olympic/"},
        // Nor as an option.
        {"-new-window", "http://-new-window"},
        // "://" later in the address is no scheme of its own.
        {"www.a.example/go?to=http://b.example", "http://www.a.example/go?to=http://b.example"},
        {"www.a.example/x://y", "http://www.a.example/x://y"},
        {"://a.example", "http://://a.example"},
        {"1http://a.example", "http://1http://a.example"},
        // Addresses with their own scheme keep it.
        {FirstBannerURL, "http://www.hullway.example"},
        {SecondBannerURL, "http://www.keelnet.example"},
        {PublisherURL, "http://www.tolvane.example"},
        {"https://a.example/", "https://a.example/"},
        {"HTTP://A.EXAMPLE", "HTTP://A.EXAMPLE"},
        {"svn+ssh://a.example", "svn+ssh://a.example"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(withScheme(c.address), c.leaves);
    }
}

// The About window's caption names the publisher's host without its scheme.
TEST(WebAddresses, WithoutSchemeIsWhatFollowsTheFirstSchemeSeparator)
{
    const struct
    {
        std::string_view url;
        std::string_view host;
    } cases[] = {
        {PublisherURL, "www.tolvane.example"},
        {"https://www.a.example/x", "www.a.example/x"},
        {"www.a.example", "www.a.example"},
        {"http://a.example/?next=http://b.example", "a.example/?next=http://b.example"},
        {"://", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutScheme(c.url), c.host) << c.url;
}

class WebLinksTest : public ::testing::Test
{
protected:
    WebLinksTest() { lookup.modes.windowShown(); }
    fixture::Lookup lookup;
};

TEST_F(WebLinksTest, AirlineLinkActsOnlyInAirlineMode)
{
    lookup.links.rowDoubleClicked();
    lookup.links.openAirlineSite();
    lookup.modes.showByName();
    lookup.links.rowDoubleClicked();
    EXPECT_TRUE(lookup.opened.empty());

    lookup.modes.showAirlines();
    lookup.links.openAirlineSite();
    lookup.clickRow(4);
    lookup.links.rowDoubleClicked();
    lookup.clickRow(3);
    lookup.links.openAirlineSite();
    EXPECT_EQ(lookup.opened,
              (std::vector<std::string>{"http://www.airalps.at", "http://www.lan.com/www",
                                        "http://airtwo.example/"}));
}

TEST_F(WebLinksTest, BannersOpenTheirSitesInEveryModeAndChangeNothing)
{
    for (auto switchMode :
         {&LookupModes::showByCode, &LookupModes::showByName, &LookupModes::showAirlines}) {
        (lookup.modes.*switchMode)();
        lookup.searchBox.setText("A");
        const int selected = lookup.resultList.selectedRow();
        lookup.links.openHullway();
        lookup.links.openKeelnet();
        lookup.links.openSeavox();
        EXPECT_EQ(lookup.resultList.selectedRow(), selected);
        EXPECT_EQ(lookup.searchBox.text(), "A");
    }
    ASSERT_EQ(lookup.opened.size(), 9u);
    EXPECT_EQ(lookup.opened[6], FirstBannerURL);
    EXPECT_EQ(lookup.opened[7], SecondBannerURL);
    EXPECT_EQ(lookup.opened[8], PublisherURL);
}

} // namespace
} // namespace skyvarna
