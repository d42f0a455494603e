// Holiday lists of the countries without a hand-picked test of their own in
// NationalHolidays_test.cpp: every country and year builds, and one year of a set of countries
// that together use every kind of rule of the rows, checked entry by entry. The expected days
// were worked out apart from this code, from a calendar (weekdays, western and Orthodox Easter,
// the Chinese lunar calendar) and the feast tables, never copied from the builders' output.
#include "calendar/HolidayCountry.h"
#include "calendar/HolidayListText.h"
#include "calendar/NationalHolidays.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace pk {
namespace {

using test::expected;
using test::listOf;

// ---- every country, every year ----------------------------------------------------------------

// The (title, day) pairs a row asks for twice: in 2006 the feast of the Sacrifice is both on
// 10 January and on 30 December, and these rows repeat the days before it for both, so the
// days before 30 December come twice (in Saudi Arabia only Arafat Day: since 2006 the law's four
// days end the longer block, and Qatar's law gives no day before the feast). In 2042 Taiwan's Mid-Autumn
// Festival and Teachers' Day are both Sunday 28 September, and each has its substitute holiday on the Monday
// after.
struct AskedTwice {
    const char* code;
    int year;
    const char* day;
    const char* title;
};
constexpr AskedTwice kAskedTwice[] = {
    {"SA", 2006, "2006-12-29", "Eid al Adha Holiday (Arafat Day)"},
    {"AE", 2006, "2006-12-29", "Eid al Adha Holiday"},
    {"KW", 2006, "2006-12-28", "Eid al Adha Holiday"},
    {"KW", 2006, "2006-12-29", "Eid al Adha Holiday"},
    {"TW", 2042, "2042-09-29", "Substitute Holiday"},
};

TEST(NationalHolidayRows, EveryCountryListsEveryYearWithoutRepeatsTheRowsDoNotAskFor) {
    using Key = std::tuple<std::string, int, std::string, std::string>;  // code, year, day, title
    std::set<Key> asked;
    for (const auto& a : kAskedTwice) asked.insert({a.code, a.year, a.day, a.title});
    std::set<Key> repeated;
    for (int index = 0; index < NationalHolidays::kCountryCount; ++index) {
        const std::string code = HolidayCountry::codeAtIndex(index);
        for (int year = 2000; year <= 2045; ++year) {
            auto list = NationalHolidays::holidaysForIndexOfCountry(index, year);
            ASSERT_TRUE(list.has_value()) << code << " " << year;
            EXPECT_FALSE(list->empty()) << code << " " << year;
            std::map<std::pair<std::string, std::string>, int> seen;
            for (const auto& e : *list) {
                EXPECT_FALSE(e.title.empty()) << code << " " << year;
                if (!e.date) continue;
                EXPECT_LE(std::abs(e.date->year - year), 1) << code << " " << year << " " << e.title;
                if (e.originalDate) {
                    EXPECT_NE(*e.originalDate, *e.date) << code << " " << year << " " << e.title;
                }
                if (++seen[{e.date->isoString(), e.title}] == 2)
                    repeated.insert({code, year, e.date->isoString(), e.title});
            }
        }
    }
    EXPECT_EQ(repeated, asked);
}

// ---- one year's list of countries that use every kind of rule ----------------------------------

struct CountryYear {
    const char* code;
    int year;
    const char* why;    // what the list shows
    const char* lines;  // expected entries in builder order
};

const CountryYear kLists[] = {
    {"FI", 2011, "Sat>=: 20 June and 31 October 2011 are Mondays, so the Saturdays after them",
     R"(
        2011-01-01 | New Year's Day
        2011-01-06 | Epiphany
        2011-04-22 | Good Friday
        2011-04-24 | Easter Sunday
        2011-04-25 | Easter Monday
        2011-05-01 | Labor Day
        2011-06-02 | Ascension Day
        2011-06-12 | Pentecost
        2011-06-25 | Midsummer's Day
        2011-11-05 | All Saints Day
        2011-12-06 | Independence Day
        2011-12-24 | Christmas Eve
        2011-12-25 | Christmas Day
        2011-12-26 | St. Stephen's Day
    )"},
    {"GR", 2012, "Orthodox Easter 15 April 2012, a week after the western one",
     R"(
        2012-01-01 | New Year's Day
        2012-01-06 | Theophany
        2012-01-30 | The Three Holy Hierarchs(School only)
        2012-02-27 | Clean Monday
        2012-03-25 | 25th of March
        2012-04-13 | Great and Holy Friday
        2012-04-15 | Pascha
        2012-04-16 | Bright Monday
        2012-06-04 | Holy Sprit Monday
        2012-05-01 | Labor Day
        2012-08-15 | The Dormition of the Holy Virgin
        2012-10-28 | The "Ochi day"
        2012-11-17 | Polytechneio(School only)
        2012-12-25 | Christmas Day
        2012-12-26 | Synaxis of the Mother of God
    )"},
    {"UA", 2010, "Orthodox feasts and the one-off rows of 2010",
     R"(
        2010-01-01 | New Year's Day
        2010-01-02 | Bank Holiday
        2010-01-04 | Public Holiday
        2010-01-05 | Public Holiday
        2010-01-06 | Public Holiday
        2010-01-08 | Public Holiday
        2010-01-09 | Bank Holiday
        2010-01-07 | Orthodox Christmas
        2010-01-14 | Orthodox New Year
        2010-01-22 | Unification Day
        2010-03-08 | Women's Day
        2010-04-04 | Orthodox Easter
        2010-04-05 | Orthodox Easter Monday
        2010-05-01 | Labor Day
        2010-05-03 | Labor Day Holiday
        2010-05-04 | Labor Day Holiday
        2010-05-09 | Victory Day
        2010-05-10 | Victory Day Holiday
        2010-05-23 | Orthodox Pentecost(Triytsia)
        2010-05-24 | Orthodox Pentecost Monday
        2010-06-28 | Constitution Day
        2010-08-24 | Independence Day
        2010-08-23 | Independence Day Holiday
    )"},
    {"DO", 2009, "option 5: Tuesday 6 January back to Monday 5, Fridays 1 May and 6 November on to Mondays",
     R"(
        2009-01-01 | New Year's Day
        2009-01-05 | Catholic day of the Epiphany | 2009-01-06
        2009-01-21 | Dia de la Altagracia(Patroness Day)
        2009-01-25 | Duarte's Day
        2009-02-27 | Independence Day
        2009-04-10 | Good Friday
        2009-05-04 | Labor Day | 2009-05-01
        2009-06-11 | Catholic Corpus Christi
        2009-08-16 | Restoration Day
        2009-09-24 | Virgen de las Mercedes(A Patroness Day)
        2009-11-09 | Constitution Day | 2009-11-06
        2009-12-25 | Christmas Day
    )"},
    {"PA", 2011,
     "national days keep their day, Sundays 9 January, 1 May and 25 December give the Monday after; "
     "option 4 (Friday 1 July to Monday 4)",
     R"(
        2011-01-01 | New Year's Day
        2011-01-09 | Martyrs' Day
        2011-01-10 | Martyrs' Day (observed)
        2011-03-07 | Carnaval(Shrove Monday)
        2011-03-08 | Carnaval(Mardi Gras)
        2011-03-09 | Carnival(Ash Wednesday)
        2011-04-21 | Maundy Thursday
        2011-04-22 | Good Friday
        2011-04-23 | Holy Saturday
        2011-04-24 | Easter
        2011-05-01 | Labor Day
        2011-05-02 | Labor Day (observed)
        2011-07-04 | Presidential Inauguration Day | 2011-07-01
        2011-08-15 | Panama La Vieja Day
        2011-11-03 | Independence Day(Colombia)
        2011-11-04 | Flag Day
        2011-11-05 | Colon Day
        2011-11-10 | Los Santos Uprising Day
        2011-11-28 | Independence Day(Espana)
        2011-12-08 | Mothers' Day
        2011-12-23 | Christmas Eve | 2011-12-24
        2011-12-25 | Christmas
        2011-12-26 | Christmas (observed)
        2011-12-31 | New Year's Eve
    )"},
    {"HT", 2012, "the holidays keep their day (Sunday 1 January, Wednesday 15 August)",
     R"(
        2012-01-01 | Independence Day
        2012-01-02 | Ancestry Day/National Day
        2012-02-20 | Carnaval Monday
        2012-02-21 | Mardi Gras
        2012-04-06 | Good Friday
        2012-04-14 | Pan-American Day/Bastilla's Day
        2012-05-01 | Labor Day
        2012-05-17 | Ascension
        2012-05-18 | Flag and University Day
        2012-06-07 | Corpus Christi
        2012-08-15 | Assumption
        2012-10-17 | Anniversary of the Death of Dessalines
        2012-10-24 | United Nations Day
        2012-11-01 | All Saints Day
        2012-11-02 | All Souls Day
        2012-11-18 | Armed Forces Day
        2012-12-25 | Christmas
    )"},
    {"KE", 2012,
     "days in lieu: Sunday 1 January and the table feast on Sunday 19 August give the Mondays after",
     R"(
        2012-01-01 | New Year's Day
        2012-01-02 | New Year's Day (observed)
        2012-04-06 | Good Friday
        2012-04-09 | Easter Monday
        2012-05-01 | Labor Day
        2012-06-01 | Madaraka Day
        2012-10-10 | Moi Day
        2012-08-19 | Eid al-Fitr(End of Ramadan)
        2012-08-20 | Eid al-Fitr(End of Ramadan) (observed)
        2012-10-20 | Kenyatta Day
        2012-10-26 | Feast of the Sacrifice
        2012-12-12 | Independence Day
        2012-12-25 | Christmas Day
        2012-12-26 | Boxing Day
    )"},
    {"SN", 2009, "the 2009 rows, and Sunday 20 September 2009 (Korité) to Monday 21",
     R"(
        2009-01-01 | New Year's Day
        2009-01-08 | Tamkharit (Ashura)
        2009-12-27 | Tamkharit (Ashura)
        2009-02-13 | Magal de Touba Eve
        2009-02-14 | Magal de Touba
        2009-02-15 | Magal de Touba
        2009-03-09 | The Prophet's Birthday (Maouloud)
        2009-04-04 | Independence Day
        2009-04-12 | Easter Day
        2009-04-13 | Easter Monday
        2009-05-01 | Labor Day
        2009-05-21 | Ascension Day
        2009-05-31 | Whit Sunday(Pentecost)
        2009-06-01 | Whit Monday
        2009-08-15 | Assumption Day
        2009-11-01 | All Saints Day
        2009-12-25 | Christmas Day
        2009-09-21 | Korité (End of Ramadan) | 2009-09-20
        2009-11-27 | Tabaski (Feast of Sacrifice)
    )"},
    {"TH", 2010,
     "option 1 only when moved: Sunday 28 February gives 1 March, Saturday 1 May gives Monday 3; the "
     "2010 rows",
     R"(
        2010-01-01 | New Year's Day
        2010-02-28 | Makha Bucha Day
        2010-03-01 | Makha Bucha Holiday
        2010-04-06 | King Rama | Memorial and Chakri Day
        2010-04-13 | Songkran (Thai New Year)
        2010-04-14 | Songkran Holiday
        2010-04-15 | Songkran Holiday
        2010-04-16 | Songkran Holiday
        2010-05-01 | National Labor Day
        2010-05-03 | National Labor Day(day in lieu)
        2010-05-05 | Coronation Day
        2010-05-13 | Royal Ploughing Ceremony Holiday
        2010-05-14 | Emergency Public Holiday
        2010-05-17 | Emergency Public Holiday(Bangkok and neighboring provinces)
        2010-05-18 | Emergency Public Holiday(Bangkok and neighboring provinces)
        2010-05-19 | Emergency Public Holiday(Bangkok and neighboring provinces)
        2010-05-20 | Emergency Public Holiday(Bangkok and neighboring provinces)
        2010-05-20 | Nationwide Bank Holiday
        2010-05-21 | Emergency Public Holiday(Bangkok and neighboring provinces)
        2010-05-21 | Nationwide Bank Holiday
        2010-05-28 | Visakha Bucha Day(Buddha Day)
        2010-07-01 | Mid Year Bank Holiday
        2010-07-26 | Asarnha Bucha Day
        2010-07-27 | Public Sector Holiday
        2010-08-12 | HM the Queen's Birthday
        2010-08-13 | Holiday for HM the Queen's Birthday
        2010-10-23 | Chulalongkorn Day(Rama V Day)
        2010-10-25 | Chulalongkorn Holiday
        2010-12-05 | HM the King's Birthday
        2010-12-06 | Holiday for HM the King's Birthday
        2010-12-10 | Constitution Day
        2010-12-31 | New Year's Eve
    )"},
    {"SG", 2010, "per-year days of 2010; 9 August 2010 is a Monday, so no National Day Holiday",
     R"(
        2010-01-01 | New Year's Day
        2010-02-15 | The Chinese New Year
        2010-02-16 | The Chinese New Year (day 2)
        2010-04-02 | Good Friday
        2010-05-01 | Labor Day
        2010-05-28 | Vesak Day
        2010-08-09 | National Day
        2010-09-10 | Hari Raya Puasa (End of Ramadan)
        2010-11-05 | Deepavali
        2010-11-17 | Hari Raya Haji (Feast of Sacrifice)
        2010-12-25 | Christmas Day
    )"},
    {"ID", 2008,
     "lunar, Islamic and Vesak-type days, option 3 (Sunday 17 August to Monday 18), the two Islamic "
     "New Years of 2008",
     R"(
        2008-01-01 | New Year's Day
        2008-01-01 | Shared Holiday by Government Decree
        2008-02-07 | Chinese New Year (Imlek)
        2008-03-20 | The Prophet's Birthday (Maulidur Rasul)
        2008-03-08 | Hari Raya Nyepi Tahun Baru (Hindu New Year)
        2008-03-21 | Good Friday (Hari Raya Paskah)
        2008-03-23 | Easter Day
        2008-05-19 | Waisak (Buddha Day)
        2008-05-01 | Ascension Day
        2008-07-31 | Prophet's Ascension(Isra' Miraj Nabi)
        2008-08-18 | Independence Day | 2008-08-17
        2008-10-01 | Hari Raya Idul Fitri (End of Ramadan)
        2008-10-02 | Idul Fitri Holiday
        2008-10-03 | Shared Holiday by Government Decree
        2008-12-08 | Idul Adha (Feast of Sacrifice)
        2008-12-29 | Islamic New Year(1430)
        2008-01-10 | Islamic New Year(1429)
        2008-12-24 | Shared Holiday by Government Decree
        2008-12-25 | Christmas Day
        2008-12-31 | New Year's Eve Bank Holiday
    )"},
    {"CI", 2012,
     "Laylat al-Qadr, the Islamic New Year with its Hijri year, Whit Sunday and Monday after western "
     "Easter",
     R"(
        2012-01-01 | New Year's Day
        2012-01-20 | Armed Forces Day
        2012-02-04 | The Prophet's Birthday (Mawloud)
        2012-04-08 | Easter Sunday
        2012-04-09 | Easter Monday
        2012-05-01 | Labor Day
        2012-05-17 | Ascension Day
        2012-05-27 | Whit Sunday(Pentecost)
        2012-05-28 | Whit Monday
        2012-08-07 | Independence Day(National Day)
        2012-08-15 | Assumption Day
        2012-08-16 | Lailatou-Kadr (Quran Revalation)
        2012-08-19 | Korité (End of Ramadan)
        2012-10-26 | Tabaski (Feast of Sacrifice)
        2012-11-01 | All Saints Day
        2012-11-15 | Peace Day
        2012-11-15 | Islamic New Year(1434)
        2012-12-25 | Christmas Day
    )"},
    {"KW", 2006,
     "the feast of the Sacrifice twice in 2006 with its block of days around 10 January, the days "
     "before 30 December twice; the feasts without a table day from the Umm al-Qura calendar",
     R"(
        2006-01-01 | Gregorian New Year
        2006-02-25 | National Day
        2006-04-10 | Prophet's Birthday
        2006-08-21 | Prophet's Ascension(Isra and Miraj)
        2006-09-09 | Government Holiday
        2006-10-23 | Eid al Fitr(End of Ramadan)
        2006-10-24 | Eid al Fitr Holiday
        2006-10-25 | Eid al Fitr Holiday
        2006-12-30 | Eid al Adha (Feast of Sacrifice)
        2006-12-31 | Eid al Adha Holiday
        2007-01-01 | Eid al Adha Holiday
        2006-12-29 | Eid al Adha Holiday
        2006-12-28 | Eid al Adha Holiday
        2006-12-27 | Eid al Adha Holiday
        2006-01-10 | Eid al Adha (Feast of Sacrifice)
        2006-01-11 | Eid al Adha Holiday
        2006-01-12 | Eid al Adha Holiday
        2006-01-13 | Eid al Adha Holiday
        2006-12-29 | Eid al Adha Holiday
        2006-12-28 | Eid al Adha Holiday
        2006-01-31 | Islamic New Year(1427)
    )"},
    {"AE", 2010,
     "birthday of the Prophet and the day before, Isra and Mi'raj, the blocks around both feasts; "
     "the mourning days of 2009 only in 2009",
     R"(
        2010-01-01 | New Year's Day
        2010-02-26 | Private Sector Holiday(The Prophet's Birthday)
        2010-02-25 | Private Sector Holiday(The Prophet's Birthday)
        2010-07-09 | Prophet's Ascension(Isra and Miraj)
        2010-08-06 | Sheikh Zayed's Accession
        2010-09-10 | Eid al Fitr(End of Ramadan)
        2010-09-11 | Eid al Fitr Holiday
        2010-09-12 | Eid al Fitr Holiday
        2010-09-09 | Eid al Fitr Holiday (Last Day of Ramadan)
        2010-12-02 | National Day
        2010-12-03 | National Day Holiday
        2010-11-17 | Eid al Adha (Feast of Sacrifice)
        2010-11-18 | Eid al Adha Holiday
        2010-11-19 | Eid al Adha Holiday
        2010-11-20 | Eid al Adha Holiday
        2010-11-16 | Eid al Adha Holiday
        2010-12-07 | Islamic New Year(1432)
    )"},
    {"BD", 2010, "Vesak one day early in 2010, the day after the birthday of the Prophet, the 2010 Ashura",
     R"(
        2010-02-21 | Shahid Dibosh(International Mother Language Day)
        2010-02-27 | Eid-e-Milad-Un Nabi(Prophet's Birthday)
        2010-03-17 | Sheikh Mujibur Rahman's Birth Anniversary
        2010-03-26 | Independence Day(National Day)
        2010-04-14 | Pahela Baishakh(Bengla New Year)
        2010-05-01 | Labour Day
        2010-05-27 | Buddha Purnuma(Buddha Day)
        2010-07-01 | July Bank Holiday
        2010-07-28 | Shab e-Barat(Ascension of the Prophet)
        2010-08-15 | National Mourning Day
        2010-09-02 | Sri Krishna Janamashtami
        2010-09-07 | Public Holiday for Shab-e-Qadar(Night of Destiny)
        2010-09-10 | Eid-ul-Fiter(End of Ramadan)
        2010-09-11 | Eid-ul-Fiter Holiday
        2010-09-12 | Eid-ul-Fiter Holiday
        2010-10-17 | Durga Puja(Bijoya Dashami)
        2010-11-07 | National Revolution Day
        2010-11-17 | Eid-ul-Azha(Feast of Sacrifice)
        2010-11-18 | Eid-ul-Azha Holiday
        2010-11-19 | Eid-ul-Azha Holiday
        2010-12-16 | Bijoy Dibosh(Victory Day)
        2010-12-17 | Ashura(Muharrum)
        2010-12-25 | Christmas Day
        2010-12-31 | New Year's Eve
    )"},
    {"MO", 2011, "lunar days plus one and two, Dongzhi on 22 December 2011",
     R"(
        2011-01-01 | New Year's Day(Fraternidade Universal)
        2011-02-03 | Lunar New Year(Novo Ano Lunar)
        2011-02-04 | Lunar New Year Holiday
        2011-02-05 | Lunar New Year Holiday
        2011-04-05 | Cheng Ming Festival(Tomb Sweeping Day)
        2011-04-22 | Good Friday
        2011-04-23 | Holy Saturday
        2011-04-24 | Easter Day
        2011-04-25 | Easter Monday
        2011-05-01 | Labor Day
        2011-05-10 | The Buddha's Birthday (Dia do Buda)
        2011-06-06 | Tung Ng (Dragon Boat Festival)
        2011-07-01 | July Bank Holiday
        2011-10-01 | PRC National Day
        2011-10-02 | PRC National Day Holiday
        2011-09-12 | Chong Chao (Mid-Autumn Festival)
        2011-09-13 | Chong Chao Bank Holiday
        2011-10-05 | Chong Yeong (Ancestors' Day)
        2011-11-02 | All Souls Day(Dia de Finados)
        2011-12-08 | Immaculate Conception
        2011-12-20 | Macau SARE Day
        2011-12-21 | Macau SARE Bank Holiday
        2011-12-22 | Dongzhi (Winter Solstice)
        2011-12-24 | Christmas Eve
        2011-12-25 | Christmas Day
        2011-12-26 | Chiristmas Bank Holiday
    )"},
    {"HK", 2007, "Ching Ming on 5 April in 2007, lunar days, Sundays made up on Mondays",
     R"(
        2007-01-01 | New Year's Day
        2007-02-18 | The Chinese New Year
        2007-02-19 | The Chinese New Year (day 2)
        2007-02-20 | The Chinese New Year (day 3)
        2007-02-21 | The Chinese New Year (observed)
        2007-04-05 | Ching Ming Festival
        2007-04-06 | Good Friday
        2007-04-07 | Holy Saturday
        2007-04-09 | Easter Monday
        2007-05-01 | Labor Day
        2007-05-24 | Buddha's Birthday
        2007-06-19 | Dragon Boat Festival
        2007-07-01 | Hong Kong Special Administrative Region Establishment Day
        2007-07-02 | Hong Kong Special Administrative Region Establishment Day (observed)
        2007-09-26 | Mid-Autumn Festival
        2007-10-01 | National Day of People's Republic of China
        2007-10-19 | Chung Yeung Festival
        2007-12-25 | Christmas Day
        2007-12-26 | Boxing Day
    )"},
    {"NZ", 2012,
     "fifth Monday of January from 2012 on, third Friday and the fifth Monday of October falling "
     "back to the fourth",
     R"(
        2012-01-01 | New Year's Day
        2012-01-02 | Day after New Year's Day
        2012-01-03 | New Year's Day (observed)
        2012-01-16 | Southland Anniversary Day
        2012-01-30 | Anniversary Day Auckland / Northland
        2012-02-06 | Waitangi Day
        2012-03-12 | Taranaki (New Plymouth) Anniversary Day
        2012-04-06 | Good Friday
        2012-04-08 | Easter Sunday
        2012-04-09 | Easter Monday
        2012-10-22 | Labor Day
        2012-04-25 | Anzac Day
        2012-06-04 | Queen's Birthday
        2012-09-24 | Canterbury (South) Anniversary Day
        2012-10-19 | Hawkes' Bay Anniversary Day
        2012-10-29 | Marlborough Anniversary Day
        2012-12-03 | Westland Anniversary Day
        2012-12-25 | Christmas Day
        2012-12-26 | Boxing Day
    )"},
    {"IE", 2011, "first Mondays and the last Monday of October",
     R"(
        2011-01-01 | New Year's Day
        2011-03-17 | St Patrick's Day
        2011-04-25 | Easter Monday
        2011-05-02 | Labor Day
        2011-06-06 | June Holiday
        2011-08-01 | August Holiday
        2011-10-31 | October Holiday
        2011-12-25 | Christmas Day
        2011-12-26 | St. Stephen's Day
    )"},
    {"NI", 2011, "Immaculate Conception on 8 December and New Year's Eve on 31 December",
     R"(
        2011-01-01 | New Year's Day
        2011-02-01 | Air Force Day
        2011-04-21 | Holy Thursday
        2011-05-01 | Labor Day
        2011-05-27 | Army Day
        2011-07-19 | Liberation Day/FSLN Revolution Day
        2011-07-25 | Fiesta de Santiago
        2011-08-01 | Fiesta de Santo Domingo
        2011-09-14 | Battle of San Jacinto
        2011-09-15 | Independence Day
        2011-10-12 | Indigenous Resistance Day
        2011-12-07 | La Griteria Immaculate
        2011-12-08 | Immaculate Conception
        2011-12-25 | Christmas Day
        2011-12-31 | New Year's Eve
    )"},
    {"BS", 2010, "days in lieu of 2010",
     R"(
        2010-01-01 | New Year's Day
        2010-04-02 | Good Friday
        2010-04-04 | Easter Day
        2010-04-05 | Easter Monday
        2010-05-23 | Whit Sunday(Pentecost)
        2010-05-24 | Whit Monday
        2010-06-04 | Labour Day
        2010-07-10 | Independence Day
        2010-07-12 | Independence Day(day in lieu)
        2010-08-02 | Emancipation Day
        2010-10-11 | Discovery Day/Columbus Day Holiday
        2010-12-25 | Christmas Day
        2010-12-26 | Boxing Day
        2010-12-27 | Christmas Day(day in lieu)
    )"},
    {"CH", 2012, "Whit Monday after western Easter; third Sunday and Monday of September",
     R"(
        2012-01-01 | New Year's Day
        2012-01-02 | Saint Berchtolds' Day
        2012-01-06 | Epiphany
        2012-03-19 | Saint Joseph's Day
        2012-04-06 | Good Friday
        2012-04-08 | Easter
        2012-04-09 | Easter Monday
        2012-05-01 | Labor Day
        2012-05-17 | Ascension Day
        2012-05-28 | Whit Monday
        2012-06-07 | Corpus Christi
        2012-06-29 | St. Peter and St. Paul
        2012-08-01 | Swiss National Day
        2012-08-15 | Assumption of Mary
        2012-09-16 | Swiss federal fast
        2012-09-17 | Swiss federal fast Monday
        2012-11-01 | All Saints Day
        2012-12-08 | Immaculate Conception
        2012-12-25 | Christmas Day
        2012-12-26 | St. Stephen's Day
    )"},
};

TEST(NationalHolidayRows, OneYearOfCountriesUsingEveryKindOfRule) {
    for (const auto& c : kLists)
        EXPECT_EQ(listOf(c.code, c.year), expected(c.lines)) << c.code << " " << c.year << ": " << c.why;
}

// ---- single days that depend on the year --------------------------------------------------------

struct DayCase {
    const char* code;
    int year;
    const char* line;  // one rendered entry, or a title (with a tab before it) for an absent one
    bool present;
};

constexpr DayCase kDays[] = {
    // Items that exist from a year on, only in named years, or when a day is a Sunday.
    {"NZ", 2011, "\tAnniversary Day Auckland / Northland\n", false},
    {"NZ", 2013, "2013-01-28\tAnniversary Day Auckland / Northland\n", true},  // 4 Mondays: the 4th
    {"NZ", 2011, "2011-12-27\tChristmas Day (observed)\n", true},
    {"SG", 2015, "2015-08-10\tNational Day Holiday\n", true},  // 9 August 2015 is a Sunday
    {"SG", 2012, "2012-05-05\tVesak Day\n", true},  // after its per-year days: the Chinese calendar
    {"SG", 2012, "2012-11-13\tDeepavali\n", true},  // after its per-year days: computed
    {"SG", 2011, "2011-02-03\tThe Chinese New Year\n", true},  // otherwise the lunar New Year
    {"TH", 2011, "\tMakha Bucha Holiday\n", false},            // 28 February 2011 is a Monday
    {"TH", 2011, "\tHoliday for HM the Queen's Birthday\n", false},
    {"UA", 2011, "2011-05-09\tVictory Day\n", true},
    {"UA", 2011, "\tVictory Day Holiday\n", false},
    {"MO", 2008, "2008-12-21\tDongzhi (Winter Solstice)\n", true},
    {"MO", 2015, "\tDongzhi (Winter Solstice)\n", false},
    {"HK", 2003, "2003-04-05\tChing Ming Festival\n", true},
    {"HK", 2011, "2011-04-05\tChing Ming Festival\n", true},  // the solar term's day
    {"HK", 2026, "2026-04-05\tChing Ming Festival\n2026-04-07\tChing Ming Festival (observed)\n", true},
    {"BG", 2010, "2010-05-07\tSaint George's Day Bridge Public Holiday\n", true},
    {"BG", 2011, "\tSaint George's Day Bridge Public Holiday\n", false},
    {"MD", 2009, "2009-01-09\tPublic Holiday\n", true},
    {"MD", 2010, "\tPublic Holiday\n", false},
    {"KW", 2010, "2010-01-03\tGregorian New Year Holiday\n", true},
    {"PK", 2010, "2010-08-12\tStart of Ramadan Bank Holiday\n", true},
    {"PK", 2010, "2010-09-10\tEidul Fitr(End of Ramadan)\n", true},
    {"JM", 2011, "2011-05-25\tLabor Day(day in lieu)\n", true},
    // Shifts: a Thursday is not moved by option 3 (two elements); option 5 takes a Wednesday
    // back to the Monday of its week.
    {"ID", 2009, "2009-04-09\tPublic Holiday(Legislative Elections)\n", true},
    {"ID", 2009, "2009-07-09\tPublic Holiday(Presidential Election)\n", true},
    {"DO", 2010, "2010-01-04\tCatholic day of the Epiphany\t2010-01-06\n", true},
    {"UY", 2011, "2011-04-25\tLanding of the 33 Patriots Day\t2011-04-19\n", true},  // Tuesday
    {"VE", 2012, "2012-03-19\tSaint Joseph's Day\n", true},                          // a Monday stays
    {"PE", 2011, "2011-07-28\tIndependence Day\n2011-07-29\tIndependence Day (day 2)\n",
     true},  // keeps its Thursday
    // Table feasts: Vesak in the year without its one-day-early exception, the second Islamic
    // New Year of 2008 and the Hijri year of the first.
    {"BD", 2009, "2009-05-09\tBuddha Purnuma(Buddha Day)\n", true},
    {"JO", 2008, "2008-01-10\tIslamic New Year(1429)\n", true},
    {"JO", 2008, "2008-12-29\tIslamic New Year(1430)\n", true},
    {"NE", 2008, "2008-01-10\tMuharram(Islamic New Year)(1429)\n", true},
    {"GN", 2011, "2011-08-28\tLailatoul Qadr\n", true},
    // Orthodox Easter: inside and outside its table.
    {"RO", 2012, "2012-04-15\tEaster(Orthodox)\n", true},
    {"ET", 2012, "2012-04-13\tEthiopian Good Friday(Siklet)\n", true},
    {"GR", 2022, "2022-04-24\tPascha\n", true},  // after the Orthodox table: the computus
    // Days mended to the true day of the holiday.
    {"ES", 2011, "2011-09-08\tCovadonga and Guadalupe Day\n", true},
    {"BW", 2011, "2011-05-01\tLabor Day\n", true},
    {"GW", 2011, "2011-03-08\tInternational Women's Day\n", true},
    {"MU", 2011, "2011-01-02\tNew Year Holiday\n", true},
    {"VI", 2011, "2011-10-17\tHurricane Thanksgiving Day\n", true},
    {"CF", 2012, "2012-03-29\tBoganda Day\n", true},
    {"CF", 2012, "2012-05-27\tWhit Sunday(Pentecost)\n", true},
    {"CF", 2012, "2012-05-28\tWhit Monday\n", true},
    {"CH", 2030, "2030-06-10\tWhit Monday\n", true},  // after the Orthodox table too
    // Days in lieu: the holiday keeps its day. Two holidays on one weekend take the weekdays
    // after it in their order; a Saturday observed on the Friday before lies in the year before;
    // a day in lieu that is a holiday already is none; none under Ukraine's martial law.
    {"GB", 2028, "2028-01-01\tNew Year's Day\n", true},
    {"GB", 2028, "2028-01-03\tNew Year's Day (observed)\n", true},
    {"GB", 2028, "2028-01-02\tSecond of January(Scotland)\n", true},
    {"GB", 2028, "2028-01-04\tSecond of January(Scotland) (observed)\n", true},
    {"KE", 2022, "2022-12-27\tChristmas Day (observed)\n", true},  // Boxing Day keeps Monday
    {"US", 2021, "2021-12-31\tNew Year's Day (observed)\n", true},
    {"US", 2022, "\tNew Year's Day (observed)\n", false},
    {"ZA", 2022, "\tChristmas Day (observed)\n", false},
    {"ZA", 2022, "2022-05-02\tLabor Day (observed)\n", true},
    {"PA", 2026, "2026-12-21\tNational Day of Mourning (observed)\n", true},
    {"LV", 2028, "2028-11-20\tProclamation of the Republic of Latvia (observed)\n", true},
    {"UA", 2022, "2022-01-03\tNew Year's Day (observed)\n", true},
    {"UA", 2026, "\tWomen's Day (observed)\n", false},
    // Each day of a holiday of several days has its day in lieu, after the holiday's last day;
    // Korea's from 2014 only.
    {"HK", 2027,
     "2027-02-08\tThe Chinese New Year (day 3)\n2027-02-09\tThe Chinese New Year (day 2) (observed)\n", true},
    {"KR", 2027, "2027-02-08\tSeol-nal(New Year) (day after)\n2027-02-09\tSeol-nal(New Year) (observed)\n",
     true},
    {"KR", 2025,
     "2025-10-07\tHarvest Moon Festival (day after)\n2025-10-08\tHarvest Moon Festival (day before) "
     "(observed)\n",
     true},
    {"KR", 2012, "\tSeol-nal(New Year) (day before) (observed)\n", false},
    // a day shared with another holiday: one day in lieu, the next day that is no holiday
    {"KR", 2025, "2025-05-05\tChildren's Day\n2025-05-06\tChildren's Day (observed)\n", true},
    {"KR", 2028,
     "2028-10-04\tHarvest Moon Festival (day after)\n2028-10-05\tHarvest Moon Festival (observed)\n", true},
    {"MY", 2027, "2027-02-07\tChinese New Year, Day 2\n2027-02-08\tChinese New Year, Day 2 (observed)\n",
     true},
    {"RU", 2026, "2026-03-08\tInternational Women's Day\n2026-03-09\tInternational Women's Day (observed)\n",
     true},
    {"VE", 2026, "2026-04-19\tBeginning of the Independence Movement\n", true},
    // One-off days in their year only; lunar feasts with their calendars.
    {"AE", 2009, "2009-01-02\tPublic Sector Holiday (Death of Umm al-Quwain ruler)\n", true},
    {"AE", 2011, "\tPublic Sector Holiday (Death of Umm al-Quwain ruler)\n", false},
    {"TH", 2011, "\tEmergency Public Holiday\n", false},
    {"ID", 2026, "2026-03-19\tHari Raya Nyepi Tahun Baru (Hindu New Year)\n", true},
    {"MU", 2026, "2026-02-01\tThaipoosam Cavadee\n", true},
    {"MU", 2026, "2026-02-15\tMaha Shivaratree\n", true},
    {"MU", 2026, "2026-03-19\tOugadi\n", true},
    {"BD", 2025, "2025-02-15\tShab e-Barat(Ascension of the Prophet)\n", true},
    {"BD", 2025, "2025-10-02\tDurga Puja(Bijoya Dashami)\n", true},
    {"BD", 2025, "2025-07-06\tAshura(Muharrum)\n", true},   // every year, no longer 2009-2010 only
    {"CN", 2024, "2024-04-04\tQingming Festival\n", true},  // the solar term's day
    {"CN", 2026, "2026-04-05\tQingming Festival\n", true},
};

// ---- days off as the law counts them ------------------------------------------------------------

// Consecutive entries as a list gives them (or, not present, a text the list must not hold).
constexpr DayCase kDaysOff[] = {
    // A holiday of several days: each day its own entry after the first, "(day 2)" and so on; a
    // feast's eve that is an afternoon off says so; Korea's three days around the day itself.
    {"TR", 2026,
     "2026-03-19\tRamadan Feast Eve (half day)\n2026-03-20\tRamadan Feast\n2026-03-21\tRamadan Feast (day "
     "2)\n"
     "2026-03-22\tRamadan Feast (day 3)\n",
     true},
    {"TR", 2026, "2026-05-30\tSacrifice Feast (day 4)\n", true},
    {"KR", 2026,
     "2026-02-16\tSeol-nal(New Year) (day before)\n2026-02-17\tSeol-nal(New Year)\n2026-02-18\tSeol-nal(New "
     "Year) (day after)\n",
     true},
    {"HK", 2026, "2026-02-17\tThe Chinese New Year\n2026-02-18\tThe Chinese New Year (day 2)\n", true},
    {"CN", 2026,
     "2026-10-01\tNational Day\n2026-10-02\tNational Day (day 2)\n2026-10-03\tNational Day (day 3)\n", true},
    {"AN", 2026, "2026-12-25\tChristmas Day\n2026-12-26\tSecond Day of Christmas\n", true},
    {"AN", 2026, "(25~26)", false},
    {"SV", 2026, "2026-04-02\tMaundy Thursday\n2026-04-03\tGood Friday\n2026-04-04\tHoly Saturday\n", true},
    // A feast that begins in late December ends in the next year's list, not in its own.
    {"TR", 2007, "2007-01-01\tSacrifice Feast (day 3)\n2007-01-02\tSacrifice Feast (day 4)\n", true},
    {"TR", 2006, "2007-01-01", false},
    // Monday rules and rows that were missing.
    {"MX", 2005, "2005-02-05\tConstitution Day\n", true},
    {"MX", 2026, "2026-02-02\tConstitution Day\n", true},
    {"MX", 2026, "2026-11-16\tRevolution Day\n", true},
    {"CO", 2026, "2026-05-18\tAscension of Jesus\t2026-05-14\n", true},
    {"CO", 2026, "2026-06-15\tSacred Heart\t2026-06-12\n", true},
    {"JM", 2027, "2027-10-18\tNational Heroes' Day\n", true},
    {"CL", 2027, "2027-06-28\tSt. Peter and St. Paul\n", true},  // a Tuesday
    {"CL", 2024, "2024-06-29\tSt. Peter and St. Paul\n", true},  // a Saturday stays
    {"EE", 2026, "2026-08-20\tDay of Restoration of Independence\n", true},
    {"VE", 2026, "2026-12-25\tChristmas Day\n", true},
    {"PL", 2026, "2026-06-04\tCorpus Christi\n", true},
    // Islamic feasts with the law's number of days: Egypt's Arafat Day and three days of the
    // Sacrifice, Pakistan's three days from the first, no fifth day before the feast in Saudi
    // Arabia, no eve in Qatar. Days that wait for the moon's sighting are estimates after the
    // years announced; Turkey's calendar is computed, not sighted.
    {"EG", 2026,
     "2026-05-26\tArafat Day\n2026-05-27\tSacrifice Feast\n2026-05-28\tSacrifice Feast (day 2)\n"
     "2026-05-29\tSacrifice Feast (day 3)\n",
     true},
    {"PK", 2026, "2026-03-20\tEidul Fitr(End of Ramadan)\n2026-03-21\tEidul Fitr Holiday\n", true},
    {"PK", 2026, "2026-05-29\tEidul Azha Holiday\n", true},
    {"SA", 2026, "2026-03-15\t", false},
    {"SA", 2026, "2026-03-19\tEid al Fitr Holiday\n", true},
    {"QA", 2026, "2026-03-19", false},
    {"PK", 2026, "(estimated)", false},
    {"PK", 2027, "2027-03-09\tEidul Fitr(End of Ramadan) (estimated)\n", true},
    {"TR", 2027, "(estimated)", false},
};

TEST(NationalHolidayRows, DaysOffAsTheLawCountsThem) {
    for (const auto& c : kDaysOff) {
        const std::string list = listOf(c.code, c.year);
        EXPECT_EQ(list.find(c.line) != std::string::npos, c.present)
            << c.code << " " << c.year << ": " << c.line << "in\n"
            << list;
    }
}

TEST(NationalHolidayRows, DaysThatDependOnTheYear) {
    for (const auto& c : kDays) {
        const std::string list = listOf(c.code, c.year);
        EXPECT_EQ(list.find(c.line) != std::string::npos, c.present)
            << c.code << " " << c.year << ": " << c.line << "in\n"
            << list;
    }
}

}  // namespace
}  // namespace pk
