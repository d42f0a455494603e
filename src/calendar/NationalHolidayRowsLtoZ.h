#pragma once
// Holiday rows of the countries from Latvia to Venezuela, in alphabetical order of the country
// name. Included only by NationalHolidayRows.cpp, which binds each row to its country index.
//
// A row lists the country's holidays in the order its list is built: title key (looked up in
// the "holidays" string table, kept letter for letter), date rule (see HolidayRule), and
// optionally a text appended to the looked-up title: "(1429)" for the second Islamic New Year
// of 2008, "(day in lieu)" for a day off given in place of a holiday.

#include "calendar/HolidayRule.h"

namespace pk::holiday_rows {

constexpr HolidayItem kLatvia[] = {
    {"New Year's Day", "01-01"},
    {"Good Friday", "E-2"},
    {"Easter Sunday", "E"},
    {"Easter Monday", "E+1"},
    {"Labor Day", "05-01"},
    // Law on Holidays, Remembrance and Celebration Days, s. 1: 4 May and 18 November on a
    // weekend give the next working day off.
    {"Declaration of Independence", "05-04 observed Sat>Mon Sun>Mon {from 2008}"},
    {"Midsummer Eve", "06-23"},
    {"Midsummer", "06-24"},
    {"Proclamation of the Republic of Latvia", "11-18 observed Sat>Mon Sun>Mon {from 2008}"},
    {"Christmas Eve", "12-24"},
    {"Christmas Day", "12-25"},
    {"Second Day of Christmas", "12-26"},
    {"New Year's Eve", "12-31"},
};

constexpr HolidayItem kLiechtenstein[] = {
    {"New Year's Day", "01-01"},    {"Saint Berchtolds' Day", "01-02"},
    {"Epiphany", "01-06"},          {"Candlemas", "02-02"},
    {"Shrove Tuesday", "03-03"},    {"Saint Joseph's Day", "03-19"},
    {"Good Friday", "E-2"},         {"Easter Day", "E"},
    {"Easter Monday", "E+1"},       {"Labor Day", "05-01"},
    {"Ascension Day", "E+39"},      {"Whit Sunday(Pentecost)", "E+49"},
    {"Whit Monday", "E+50"},        {"Corpus Christi Day", "E+60"},
    {"National Day", "08-15"},      {"Mary's Birthday (Nativity of Our Lady)", "09-08"},
    {"All Saints Day", "11-01"},    {"Immaculate Conception", "12-08"},
    {"Christmas Eve", "12-24"},     {"Christmas Day", "12-25"},
    {"St. Stephen's Day", "12-26"}, {"New Year's Eve", "12-31"},
};

constexpr HolidayItem kLithuania[] = {
    {"New Year's Day", "01-01"},
    {"Day of Re-establishment of the State of Lithuania(1918)", "02-16"},
    {"Day of Restitution of Independence of Lithuania", "03-11"},
    // Easter Sunday and Monday (Labour Code, art. 123).
    {"Easter Day", "E"},
    {"Easter Monday", "E+1"},
    {"Labor Day", "05-01"},
    {"Mother's Day", "Sun#1 05"},
    {"Father's Day", "Sun#1 06"},
    {"St. John's Day/Day of Dew", "06-24"},
    {"Statehood Day", "07-06"},
    {"Assumption Day", "08-15"},
    {"All Saints Day", "11-01"},
    {"All Souls' Day", "11-02 {from 2020}"},
    {"Christmas Eve", "12-24 {from 2012}"},
    // 25 and 26 December (Labour Code, art. 123).
    {"Christmas Day", "12-25"},
    {"Second Day of Christmas", "12-26"},
};

constexpr HolidayItem kLuxembourg[] = {
    {"New Year's Day", "01-01"},
    {"Carnival (jour férié d'usage)", "E-48"},
    {"Good Friday", "E-2"},
    {"Easter Day", "E"},
    {"Easter Monday", "E+1"},
    {"Labor Day", "05-01"},
    {"Europe Day", "05-09 {from 2019}"},
    {"Ascension Day", "E+39"},
    {"Whit Sunday(Pentecost)", "E+49"},
    {"Whit Monday", "E+50"},
    {"Grand Duke's Birthday (National Day)", "06-23"},
    {"Assumption of Mary", "08-15"},
    {"Luxembourg City Kermesse (jour férié d'usqge)", "07-23"},
    {"All Saints Day", "11-01"},
    {"Christmas Eve", "12-24"},
    {"Christmas Day", "12-25"},
    {"Saint-Ètienne", "12-26"},
};

constexpr HolidayItem kMacau[] = {
    {"New Year's Day(Fraternidade Universal)", "01-01"},
    {"Lunar New Year(Novo Ano Lunar)", "C01-01"},
    {"Lunar New Year Holiday", "C01-01+1"},
    {"Lunar New Year Holiday", "C01-01+2"},
    // the day of the solar term, 4 or 5 April (Administrative Regulation 60/2000, holidays)
    {"Cheng Ming Festival(Tomb Sweeping Day)", "Qingming"},
    {"Good Friday", "E-2"},
    {"Holy Saturday", "E-1"},
    {"Easter Day", "E"},
    {"Easter Monday", "E+1"},
    {"Labor Day", "05-01"},
    {"The Buddha's Birthday (Dia do Buda)", "C04-08"},
    {"Tung Ng (Dragon Boat Festival)", "C05-05"},
    {"July Bank Holiday", "07-01"},
    {"PRC National Day", "10-01"},
    {"PRC National Day Holiday", "10-02"},
    {"Chong Chao (Mid-Autumn Festival)", "C08-15"},
    {"Chong Chao Bank Holiday", "C08-15+1"},
    {"Chong Yeong (Ancestors' Day)", "C09-09"},
    {"All Souls Day(Dia de Finados)", "11-02"},
    {"Immaculate Conception", "12-08"},  // 8 December, not the 12th
    {"Macau SARE Day", "12-20"},
    {"Macau SARE Bank Holiday", "12-21"},
    {"Dongzhi (Winter Solstice)", "12-21 {2008, 2009, 2010, 2012, 2013, 2014}"},
    {"Dongzhi (Winter Solstice)", "12-22 {2007, 2011}"},
    {"Christmas Eve", "12-24"},  // 24 December, not Christmas Day
    {"Christmas Day", "12-25"},
    {"Chiristmas Bank Holiday", "12-26"},
};

constexpr HolidayItem kMacedonia[] = {
    {"New Year's Day(Nova Godina)", "01-01"},
    {"Badnik", "01-06"},
    {"Orthodox Christmas", "01-07"},
    {"Bogojavlenie(Vodici)", "01-19"},
    {"Orthodox Good Friday(Veliki Petok)", "O-2"},
    {"Orthodox Easter(Prv den veligden)", "O"},
    {"Orthodox Easter Monday(Vtor den Veligden)", "O+1"},
    {"Labour Day(Den na trudot)", "05-01"},
    {"Duhovden(All Souls)", "05-21"},
    {"Saints Cyril and Methodius' Day", "05-24"},
    {"Iliden Day(Republic Day)", "08-02"},
    {"Golema Bogorodica(Dormition of the Holy Mother of God)", "08-28"},
    {"Independence Day", "09-08"},
    {"Ramazan Bajram(End of Ramadan)", "RF-1"},
    {"Uprising Against Fascism Day", "10-11"},
    {"Day of the Macedonian Revolution", "10-23"},
    {"Kurban Bajram(Feast of Sacrifice)", "SF-1"},
    {"Day of the Albanian Alphabet", "11-22"},
    {"St. Kliment Ohirdski(St. Clement of Ohrid)", "12-08"},
};

constexpr HolidayItem kMadagascar[] = {
    {"New Year's Day", "01-01"}, {"Women's Day(for Women only)", "03-08"},
    {"Martyrs' Day", "03-29"},   {"Easter Day", "E"},
    {"Easter Monday", "E+1"},    {"Labor Day", "05-01"},
    {"Ascension Day", "E+39"},   {"Pentecost", "E+49"},
    {"Whit Monday", "E+50"},     {"Independence Day", "06-26"},
    {"Assumption Day", "08-15"}, {"All Saints Day", "11-01"},
    {"Christmas Day", "12-25"},
};

constexpr HolidayItem kMalaysia[] = {
    {"New Year's Day", "01-01"},
    {"Federal Territory Day(KUL LBN PJY)", "02-01"},
    // Holidays Act 1951 s. 3: a public holiday on a Sunday gives the next day that is none
    // (in the states whose weekend is Saturday and Sunday).
    {"Chinese New Year", "C01-01 observed Sun>Mon next"},
    {"Chinese New Year, Day 2", "C01-01+1 observed Sun>Mon next"},
    {"The Prophet's Birthday (Maulidur Rasul)", "PB"},
    {"Labor Day", "05-01"},
    {"Wesak Day(Birth of Buddha)", "05-19 {2008}, 05-09 {2009}, 05-28 {2010}, 05-17 {2011}, otherwise VK"},
    // the Yang di-Pertuan Agong's official birthday: the first Monday of June since 2020
    // (federal gazette of the holidays of 2020)
    {"King's Birthday", "Mon#1 06 {from 2020}, otherwise 06-05"},
    {"National Day", "08-31"},
    {"Malaysia Day", "09-16 {from 2010}"},
    // Two days of Hari Raya Puasa, one of Hari Raya Qurban, from the day the Keeper of the
    // Rulers' Seal announces after the sighting (Holidays Act 1951).
    {"Hari Raya Puasa (End of Ramadan)", "RF estimated"},
    {"Hari Raya Puasa Holiday", "RF+1 estimated"},
    // Deepavali of the Tamil almanacs: the day of Naraka Chaturdashi at sunrise.
    {"Deepavali", "10-29 {2008}, 10-17 {2009}, 11-05 {2010}, 10-26 {2011}, otherwise H07-29"},
    {"Hari Raya Qurban (Feast of Sacrifice)", "SF estimated"},
    {"Awal Muharram(Islamic New Year)", "IN (with Hijri suffix)"},
    {"Awal Muharram(Islamic New Year)", "01-10 {2008}", "(1429)"},
    {"Christmas Day", "12-25"},
};

constexpr HolidayItem kMali[] = {
    {"New Year's Day", "01-01"},
    {"Armed Forces Day", "01-20"},
    {"The Prophet's Birthday (Mawloud)", "PB"},
    {"Easter Monday", "E+1"},
    {"Day of Democracy", "03-26"},
    {"Labor Day", "05-01"},
    {"Africa Day", "05-25"},
    {"Independence Day", "09-22"},
    {"Korité (End of Ramadan)", "RF"},
    {"Tabaski (Feast of Sacrifice)", "SF"},
    {"Tabaski (Feast of Sacrifice)", "01-10 {2006}"},
    {"Christmas Day", "12-25"},
};

constexpr HolidayItem kMalta[] = {
    {"New Year's Day", "01-01"},
    {"Feast of St. Paul's Shipwreck", "02-10"},
    {"Feast of St. Joseph", "03-19"},
    {"Freedom Day (Jum il-Helsien)", "03-31"},
    {"Good Friday", "E-2"},
    {"Easter Day", "E"},
    {"Workers' Day (Jum il-Haddiem)", "05-01"},
    {"Sette Giugno", "06-07"},
    {"Feast of St. Peter and St. Paul (L-Imnarja)", "06-29"},
    {"Feast of Assumption", "08-15"},
    {"Feast of Our Lady of Victories (Jum il-Vittorja)", "09-08"},
    {"Independence Day(Jum I-Indipendenza)", "09-21"},
    {"Immaculate Conception", "12-08"},
    {"Republic Day (Jum ir-Repubblika)", "12-13"},
    {"Christmas Day", "12-25"},
};

constexpr HolidayItem kMauritius[] = {
    {"New Year's Day", "01-01"},
    {"New Year Holiday", "01-02"},  // the second of the two New Year days
    {"The Chinese New Year", "C01-01"},
    {"Abolition Day", "02-01"},
    // The Hindu and Tamil feasts by the Hindu lunar calendar.
    {"Thaipoosam Cavadee", "Thaipusam"},
    {"Maha Shivaratree", "H11-29 midnight"},
    {"National Day", "03-12"},
    {"Ougadi", "H01-01"},
    {"Labor Day", "05-01"},
    {"Ganesh Chathurthi", "H06-04 midday"},
    {"Hari Raya Puasa (End of Ramadan)", "RF"},
    {"Divali (Festival of Lights)", "10-29 {2008}, 10-17 {2009}, 11-05 {2010}, otherwise H07-30 sunset"},
    {"All Saints Day", "11-01"},
    {"Arrival of Indentured Labourers", "11-02"},
    {"Christmas Day", "12-25"},
};

constexpr HolidayItem kMexico[] = {
    {"New Year's Day", "01-01"},
    {"Epiphany", "01-06"},
    // Since 2006 on Mondays: the first of February, the third of March and of November
    // (Federal Labour Law, art. 74, reform of 2006).
    {"Constitution Day", "02-05 {before 2006}, otherwise Mon#1 02"},
    {"Valentine's Day", "02-14"},
    {"Flag Day", "02-24"},
    {"Benito Juárez's Birthday", "03-21 {before 2006}, otherwise Mon#3 03"},
    {"Maundy Thursday", "E-3"},
    {"Good Friday", "E-2"},
    {"Easter Sunday", "E"},
    {"Children's Day", "04-30"},
    {"Labour Day", "05-01"},
    {"Cinco de Mayo", "05-05"},
    {"Mother's Day", "05-10"},
    {"Father's Day", "Sun#3 06"},
    {"Presidential Address", "09-01"},
    {"Young Cadets", "09-13"},
    {"Shout of Dolores", "09-15"},
    {"Independence Day", "09-16"},
    {"Transmission of Federal Executive Power", "10-01 {every 6 from 2024}"},
    {"Columbus Day", "10-12"},
    {"All Saints Day", "11-01"},
    {"All Souls Day", "11-02"},
    {"Revolution Day", "11-20 {before 2006}, otherwise Mon#3 11"},
    {"Day of the Virgin of Guadalupe", "12-12"},
    {"Christmas Eve", "12-24"},
    {"Christmas Day", "12-25"},
    {"New Year's Eve", "12-31"},
};

constexpr HolidayItem kMoldova[] = {
    {"New Year's Day", "01-01"},
    {"Public Holiday", "01-02 {2009}"},
    {"Public Holiday", "01-05 {2009}"},
    {"Public Holiday", "01-06 {2009}"},
    {"Public Holiday", "01-09 {2009}"},
    {"Orthodox Christmas (Craciunul)", "01-07"},
    {"Orthodox Christmas Holiday", "01-08"},
    {"Intl' Women's Day", "03-08"},
    {"Orthodox Easter(Paste)", "O"},
    {"Orthodox Easter Monday(Doua zi de Paste)", "O+1"},
    {"Memory/Parents' Day(Pastele Blanjinilor)", "04-27"},
    {"Intl' Solidarity Day of Workers", "05-01"},
    {"Victory Day(Ziua Victoriei)", "05-09"},
    {"Children's Day", "06-01 {from 2024}"},
    {"Independence Day(Ziua Republicii)", "08-27"},
    {"National Language Day(Limba Noastra)", "08-31"},
    {"Chisinau Day (Hramul Chisinaului)", "12-25"},
    {"Christmas Day", "12-25 {from 2013}"},
};

constexpr HolidayItem kMozambique[] = {
    {"New Year's Day", "01-01"},
    {"New Year's Day", "01-01 s3 if moved", "(day in lieu)"},
    {"Heroes' Day", "02-03"},
    {"Heroes' Day", "02-03 s3 if moved", "(day in lieu)"},
    {"Women's Day", "04-07"},
    {"Women's Day", "04-07 s3 if moved", "(day in lieu)"},
    {"Workers' Day", "05-01"},
    {"Workers' Day", "05-01 s3 if moved", "(day in lieu)"},
    {"Independence Day", "06-25"},
    {"Independence Day", "06-25 s3 if moved", "(day in lieu)"},
    {"Lusaka Peace Agreement Day", "09-07"},
    {"Lusaka Peace Agreement Day", "09-07 s3 if moved", "(day in lieu)"},
    {"Armed Forces Day", "09-25"},
    {"Armed Forces Day", "09-25 s3 if moved", "(day in lieu)"},
    {"Peace and National Reconcillation Day", "10-04"},
    {"Peace and National Reconcillation Day", "10-04 s3 if moved", "(day in lieu)"},
    {"Family Day / Christmas Day", "12-25"},
    {"Family Day / Christmas Day", "12-25 s3 if moved", "(day in lieu)"},
};

constexpr HolidayItem kNetherlands[] = {
    {"New Year's Day", "01-01"},
    {"Good Friday", "E-2"},
    // Easter Monday, Whit Monday and the second day of Christmas are days off of their own
    // (Algemene termijnenwet, 1964).
    {"Easter Sunday", "E"},
    {"Easter Monday", "E+1"},
    {"Queen's Day", "04-30 {until 2013}"},
    {"King's Day", "04-26 {from 2014 and when 04-27 is Sun}, 04-27 {from 2014}"},
    {"Remembrance of the dead", "05-04"},
    {"Liberation Day", "05-05"},
    {"Ascension Day", "E+39"},
    {"Pentecost", "E+49"},
    {"Whit Monday", "E+50"},
    {"Saint Nicholas' Eve", "12-05"},
    {"Christmas Day", "12-25"},
    {"Second Day of Christmas", "12-26"},
};

constexpr HolidayItem kNewZealand[] = {
    // Holidays Act 2003 s. 45: these four days on a weekend are observed on the next Monday or
    // Tuesday that is not already one of them.
    {"New Year's Day", "01-01 observed Sat>Mon Sun>Mon next"},
    {"Day after New Year's Day", "01-02 observed Sat>Mon Sun>Mon next"},
    {"Southland Anniversary Day", "Mon#3 01"},
    {"Anniversary Day Auckland / Northland", "Mon#5 01 {from 2012}"},
    {"Waitangi Day", "02-06"},
    {"Substitute Holiday", "02-06 s1 if moved {from 2014}"},
    {"Taranaki (New Plymouth) Anniversary Day", "Mon#2 03"},
    {"Good Friday", "E-2"},
    {"Easter Sunday", "E"},
    {"Easter Monday", "E+1"},
    {"Labor Day", "Mon#4 10"},
    {"Anzac Day", "04-25"},
    {"Substitute Holiday", "04-25 s1 if moved {from 2014}"},
    {"Queen's Birthday", "Mon#1 06 {until 2022}"},
    {"King's Birthday", "Mon#1 06 {from 2023}"},
    // The days the law lists, 2022 to 2052.
    {"Matariki", "06-24 {2022}, 07-14 {2023}, 06-28 {2024}, 06-20 {2025}, 07-10 {2026}, "
                 "06-25 {2027}, 07-14 {2028}, 07-06 {2029}, 06-21 {2030}, 07-11 {2031}, "
                 "07-02 {2032}, 06-24 {2033}, 07-07 {2034}, 06-29 {2035}, 07-18 {2036}, "
                 "07-10 {2037}, 06-25 {2038}, 07-15 {2039}, 07-06 {2040}, 07-19 {2041}, "
                 "07-11 {2042}, 07-03 {2043}, 06-24 {2044}, 07-07 {2045}, 06-29 {2046}, "
                 "07-19 {2047}, 07-03 {2048}, 06-25 {2049}, 07-15 {2050}, 06-30 {2051}, "
                 "06-21 {2052}"},
    {"Canterbury (South) Anniversary Day", "Mon#4 09"},
    {"Queen Elizabeth II Memorial Day", "09-26 {2022}"},
    {"Hawkes' Bay Anniversary Day", "Fri#3 10"},
    {"Marlborough Anniversary Day", "Mon#5 10"},
    {"Westland Anniversary Day", "Mon#1 12"},
    {"Christmas Day", "12-25 observed Sat>Mon Sun>Mon next"},
    {"Boxing Day", "12-26 observed Sat>Mon Sun>Mon next"},
};

constexpr HolidayItem kNicaragua[] = {
    {"New Year's Day", "01-01"},
    {"Air Force Day", "02-01"},
    {"Holy Thursday", "E-3"},
    {"Labor Day", "05-01"},
    {"Army Day", "05-27"},
    {"Liberation Day/FSLN Revolution Day", "07-19"},
    {"Fiesta de Santiago", "07-25"},
    {"Fiesta de Santo Domingo", "08-01"},
    {"Battle of San Jacinto", "09-14"},
    {"Independence Day", "09-15"},
    {"Indigenous Resistance Day", "10-12"},
    {"La Griteria Immaculate", "12-07"},
    {"Immaculate Conception", "12-08"},  // 8 December, not Guadalupe's 12th
    {"Christmas Day", "12-25"},
    {"New Year's Eve", "12-31"},  // 31 December, not Independence Day's 09-15
};

constexpr HolidayItem kNiger[] = {
    {"New Year's Day", "01-01"},
    {"Concord Day", "04-24"},
    {"Worker's Day", "05-01"},
    {"Independence Day", "08-03"},
    {"Settler's Day", "09-05"},
    {"Republic Day", "12-18"},
    {"The Prophet's Birthday (Mawlid)", "PB"},
    {"Easter Monday", "E+1"},
    {"Muharram(Islamic New Year)", "IN (with Hijri suffix)"},
    {"Muharram(Islamic New Year)", "01-10 {2008}", "(1429)"},
    {"Laylat al-Qadr", "LQ"},
    {"Eid al Fitr", "RF"},
    {"Tabaski (Feast of Sacrifice)", "SF"},
    {"Tabaski (Feast of Sacrifice)", "01-10 {2006}"},
    {"Christmas Day", "12-25"},
};

constexpr HolidayItem kNorway[] = {
    {"New Year's Day", "01-01"},    {"Palm Sunday", "E-7"},        {"Maundy Thursday", "E-3"},
    {"Good Friday", "E-2"},         {"Easter Sunday", "E"},        {"Easter Monday", "E+1"},
    {"Labor Day", "05-01"},         {"Constitution Day", "05-17"}, {"Ascension Day", "E+39"},
    {"Pentecost", "E+49"},          {"Whit Monday", "E+50"},       {"Christmas Day", "12-25"},
    {"St. Stephen's Day", "12-26"},
};

constexpr HolidayItem kPakistan[] = {
    {"New Year Bank Holiday", "01-01"},
    {"Kashmir Day", "02-05"},
    {"Eid Milad un Nabi(Prophet's Birthday)", "PB"},
    {"Pakistan Day", "03-23"},
    {"Labour Day", "05-01"},
    {"Youm-e-Takbeer", "05-28 {from 2024}"},
    {"July Bank Holiday", "07-01"},
    {"Start of Ramadan Bank Holiday", "08-12 {2010}"},
    {"Independence Day", "08-14"},
    // Three days of each Eid from the day the moon is sighted (Cabinet Division's yearly
    // notification of public holidays).
    {"Eidul Fitr(End of Ramadan)", "RF estimated"},
    {"Eidul Fitr Holiday", "RF+1 estimated"},
    {"Eidul Fitr Holiday", "RF+2 estimated"},
    {"Allama lqbal Day", "11-09"},
    {"Eidul Azha(Feast of Sacrifice)", "SF estimated"},
    {"Eidul Azha Holiday", "SF+1 estimated"},
    {"Eidul Azha Holiday", "SF+2 estimated"},
    {"Ashura Holiday(Yaum-e-Ashur)", "12-16 {2010}"},
    {"Ashura Holiday(Yaum-e-Ashur)", "12-17 {2010}"},
    {"Quaid-e-Azam's Birthday/Christmas Day", "12-25"},
    {"Second Day of Christmas", "12-26"},
    {"Anniversary of Benazir Bhutto's Death(Sindh)", "12-27"},
};

constexpr HolidayItem kPanama[] = {
    // Labour Code (Cabinet Decree 252 of 1971) art. 47: a national holiday or day of mourning
    // keeps its day, and on a Sunday the Monday after is the day of rest.
    {"New Year's Day", "01-01 observed Sun>Mon"},
    {"Martyrs' Day", "01-09 observed Sun>Mon"},  // 9 January (1964)
    {"Carnaval(Shrove Monday)", "E-48"},
    {"Carnaval(Mardi Gras)", "E-47"},
    {"Carnival(Ash Wednesday)", "E-46"},
    {"Maundy Thursday", "E-3"},
    {"Good Friday", "E-2"},
    {"Holy Saturday", "E-1"},
    {"Easter", "E"},
    {"Labor Day", "05-01 observed Sun>Mon"},
    {"Presidential Inauguration Day", "07-01 s4 moved"},
    {"Panama La Vieja Day", "08-15 s2 moved"},
    {"Independence Day(Colombia)", "11-03 observed Sun>Mon"},
    {"Flag Day", "11-04"},
    {"Colon Day", "11-05 observed Sun>Mon"},
    {"Los Santos Uprising Day", "11-10 observed Sun>Mon"},  // 10 November, not Colon Day's 5th
    {"Independence Day(Espana)", "11-28 observed Sun>Mon"},
    {"Mothers' Day", "12-08 observed Sun>Mon"},
    {"National Day of Mourning", "12-20 {from 2022} observed Sun>Mon"},
    {"Christmas Eve", "12-24 s2 moved"},
    {"Christmas", "12-25 observed Sun>Mon"},
    {"New Year's Eve", "12-31"},
};

constexpr HolidayItem kParaguay[] = {
    {"New Year's Day", "01-01"},
    {"National Heroes' Day", "03-01"},
    {"Maundy Thursday", "E-3"},
    {"Good Friday", "E-2"},
    {"Easter Day", "E"},
    {"Labor Day", "05-01"},
    // 14 and 15 May (Labour Code, Law 213 of 1993, art. 217).
    {"National Independence Day", "05-14"},
    {"National Independence Day", "05-15"},
    {"Chaco Armistice Day", "06-12"},
    {"Founding of Asunción", "08-15"},
    {"Boqueron Battle Victory Day", "09-29"},
    {"Virgin of Caacupe", "12-08"},
    {"Christmas Day", "12-25"},
    {"New Year's Eve Bank Holiday", "12-31"},
};

constexpr HolidayItem kPeru[] = {
    {"New Year's Day", "01-01"},
    {"Maundy Thursday", "E-3"},
    {"Good Friday", "E-2"},
    {"Easter Day", "E"},
    {"Labor Day", "05-01"},
    {"Battle of Arica and Flag Day", "06-07 {from 2024}"},
    // Legislative Decree 713 (1991) art. 6: the holidays keep their day.
    {"St. Peter and St. Paul", "06-29"},
    {"Peruvian Air Force Day", "07-23 {from 2024}"},
    // 28 and 29 July are both days off (Legislative Decree 713, 1991, art. 6).
    {"Independence Day", "07-28 for 2 days"},
    {"Battle of Junín", "08-06 {from 2022}"},
    {"Santa Rosa de Lima", "08-30"},
    {"Battle of Angamos", "10-08"},
    {"All Saints Day", "11-01"},
    {"Immaculate Conception", "12-08"},
    {"Battle of Ayacucho", "12-09 {from 2022}"},
    {"Christmas Day", "12-25"},
};

constexpr HolidayItem kPhilippines[] = {
    {"New Year's Day", "01-01"},
    {"The Chinese New Year", "C01-01"},
    {"People Power Day", "02-25"},
    {"Maundy Thursday", "E-3"},
    {"Good Friday", "E-2"},
    {"Easter Sunday", "E"},
    {"Bataan and Corregidor Day", "04-09"},
    {"Labor Day", "05-01"},
    {"Independence Day", "06-12"},
    {"Ninoy Aquino Day", "08-21"},
    {"National Heroes' Day", "last Mon 08"},
    {"All Saints Day", "11-01"},
    {"Eidul Fitr", "RF"},
    {"Eidul Adha", "SF {from 2010}"},
    {"Bonifacio Day", "11-30"},
    {"Christmas Day", "12-25"},
    {"Rizal Day", "12-30"},
    {"New Year's Eve", "12-31"},
};

constexpr HolidayItem kPoland[] = {
    {"New Year's Day", "01-01"},
    {"Epiphany", "01-06"},
    {"Grandma's Day", "01-21"},
    {"Grandpa's Day", "01-22"},
    {"Valentine's Day", "02-14"},
    {"April Fool's Day", "04-01"},
    {"Easter", "E"},
    {"Easter Monday", "E+1"},
    // Pentecost Sunday and Corpus Christi are days off too (Act on Days Off Work, 1951, art. 1).
    {"Pentecost", "E+49"},
    {"Corpus Christi", "E+60"},
    {"Labour Day", "05-01"},
    {"Constitution Day May 3", "05-03"},
    {"Mother's Day", "05-26"},
    {"Children's Day", "06-01"},
    {"Father's Day", "06-23"},
    {"Assumption Day", "08-15"},
    {"All Saints Day", "11-01"},
    {"All Souls' Day", "11-02"},
    {"Independence Day", "11-11"},
    {"St. Andrew's Day", "11-30"},
    {"Christmas Eve", "12-24"},
    {"First Day of Christmas", "12-25"},
    {"Second Day of Christmas", "12-26"},
};

constexpr HolidayItem kPortugal[] = {
    {"New Year's Day", "01-01"},
    {"Carnival", "E-47"},
    {"Good Friday", "E-2"},
    {"Easter Day", "E"},
    {"Freedom Day", "04-25"},
    {"Labor Day", "05-01"},
    {"Corpus Christi (feast)", "E+60 {except 2013-2015}"},
    {"Portugal Day", "06-10"},
    {"Assumption Day", "08-15"},
    {"Republic Day", "10-05 {except 2013-2015}"},
    {"All Saints Day", "11-01 {except 2013-2015}"},
    {"Restoration of Independence", "12-01 {except 2013-2015}"},
    {"Immaculate Conception", "12-08"},
    {"Christmas Day", "12-25"},
};

constexpr HolidayItem kPuertoRico[] = {
    {"New Year's Day", "01-01"},
    {"Epiphany", "01-06"},
    {"Birthday of Eugenio María de Hostos", "01-11"},
    {"President's Day, Washington's Birthday", "Mon#3 02"},
    {"Birthday of Luis Muñoz Marín", "02-18"},
    {"Emancipation Day", "03-22"},
    {"Good Friday", "E-2"},
    {"Birthday of José de Diego", "04-16"},
    {"Memorial Day", "last Mon 05"},
    {"Independence Day", "07-04"},
    {"Birthday of Don Luis Muñoz Rivera", "Mon#3 07"},
    {"Commonwealth Constitution Day", "07-25"},
    {"Birthday of Dr. José Celso Barbosa", "07-27"},
    {"Labor Day", "Mon#1 09"},
    {"Columbus Day", "Mon#2 10"},
    {"Veterans Day", "11-11"},
    {"Discovery of Puerto Rico", "11-19"},
    {"Thanksgiving Day", "Thu#4 11"},
    {"Christmas Eve", "12-24"},
    {"Christmas Day", "12-25"},
    {"New year's Eve", "12-31"},
};

constexpr HolidayItem kQatar[] = {
    {"New Year's Day", "01-01"},
    {"National Sport Day", "Tue#2 02 {from 2012}"},
    // Three days of each Eid (Labour Law 14 of 2004, art. 79, in force 2005); the longer
    // breaks before it. The days follow the moon's sighting.
    {"Eid al Fitr(End of Ramadan)", "RF estimated"},
    {"Eid al Fitr", "RF+1 estimated"},
    {"Eid al Fitr", "RF+2 estimated"},
    {"Eid al Fitr", "RF+3 {before 2005}"},
    {"Eid al Fitr", "RF-1 {before 2005}"},
    {"Eid al Fitr", "RF-2 {before 2005}"},
    {"Eid al Adha (Feast of Sacrifice)", "SF estimated"},
    {"Eid al Adha Holiday", "SF+1 estimated"},
    {"Eid al Adha Holiday", "SF+2 estimated"},
    {"Eid al Adha Holiday", "SF+3 {before 2005}"},
    {"Eid al Adha Holiday", "SF-1 {before 2005}"},
    {"Eid al Adha (Feast of Sacrifice)", "01-10 {2006}"},
    {"Eid al Adha Holiday", "01-11 {2006}"},
    {"Eid al Adha Holiday", "01-12 {2006}"},
    {"Eid al Adha Holiday", "01-13 {2006}"},
    {"Eid al Adha Holiday", "SF-1 {2006}"},
    {"National Day", "12-18"},
};

constexpr HolidayItem kReunion[] = {
    {"New Year's Day", "01-01"}, {"Good Friday", "E-2"},
    {"Easter Day", "E"},         {"Easter Monday", "E+1"},
    {"Labor Day", "05-01"},      {"Victory Day", "05-08"},
    {"Ascension Day", "E+39"},   {"Whit Sunday(Pentecost)", "E+49"},
    {"Whit Monday", "E+50"},     {"National Day", "07-14"},
    {"Assumption Day", "08-15"}, {"All Saints Day", "11-01"},
    {"Armistice Day", "11-11"},  {"Abolition Day", "12-20"},
    {"Christmas Day", "12-25"},
};

constexpr HolidayItem kRomania[] = {
    // 1 and 2 January, 25 and 26 December (Labour Code, Law 53/2003, art. 139).
    {"New Year's Day", "01-01 for 2 days"},
    {"Epiphany", "01-06 {from 2024}"},
    {"Saint John the Baptist", "01-07 {from 2024}"},
    {"Unification Day", "01-24"},
    {"Dragobetele", "02-24"},
    {"Spring festival", "03-01"},
    {"Women's Day", "03-08"},
    {"Orthodox Good Friday", "O-2 {from 2018}"},
    // The first and second day of Orthodox Easter (Labour Code, art. 139).
    {"Easter(Orthodox)", "O"},
    {"Easter Monday", "O+1"},
    {"Heroes' Day(Ascension)", "O+39"},
    {"Pentecost", "O+49"},
    {"Whit Monday", "O+50"},
    {"Labor Day", "05-01"},
    {"Children's Day", "06-01"},
    {"Flag Day", "06-26"},
    {"National Anthem Day", "06-29"},
    {"Dormition of the Theotokos", "08-15"},
    {"St. Andrew's Day", "11-30 {from 2012}"},
    {"Great Union Day", "12-01"},
    {"Constitution Day", "12-08"},
    {"Christmas Day", "12-25"},
    {"Second Day of Christmas", "12-26"},
};

constexpr HolidayItem kRussia[] = {
    {"New Year's Day", "01-01"},
    {"New Year Holiday", "01-02 {from 2005}"},
    {"New Year Holiday", "01-03 {from 2005}"},
    {"New Year Holiday", "01-04 {from 2005}"},
    {"New Year Holiday", "01-05 {from 2005}"},
    {"New Year Holiday", "01-06 {from 2013}"},
    {"New Year Holiday", "01-08 {from 2013}"},
    {"Orthodox Christmas", "01-07"},
    // Labour Code (2001) art. 112: a holiday on a weekend day moves that day off to the next
    // working day after the holiday; the January holidays' weekends are the government's to
    // move each year, so they get none here.
    {"Defender of the Fatherland Day", "02-23 observed Sat>Mon Sun>Mon next {from 2002}"},
    {"International Women's Day", "03-08 observed Sat>Mon Sun>Mon next {from 2002}"},
    {"Spring and Labor Day", "05-01 observed Sat>Mon Sun>Mon next {from 2002}"},
    {"Victory Day", "05-09 observed Sat>Mon Sun>Mon next {from 2002}"},
    {"Russia Day", "06-12 observed Sat>Mon Sun>Mon next {from 2002}"},
    {"Unity Day", "11-04 observed Sat>Mon Sun>Mon next {from 2005}"},
};

constexpr HolidayItem kSaudiArabia[] = {
    {"Ashura", "01-08 {2009}"},
    {"Ashura", "12-27 {2009}, 12-16 {2010}"},
    {"Mawlid al-Navi (Prophet's Birthday)", "PB"},
    {"Founding Day", "02-22 {from 2022}"},
    // Four days of each Eid: from the day after 29 Ramadan, and from Arafat Day (Labour Law,
    // Royal Decree M/51 of 2005, art. 112, in force 2006); the longer government-sector
    // breaks before it. The days follow the moon's sighting.
    {"Eid al Fitr(End of Ramadan)", "RF estimated"},
    {"Eid al Fitr Holiday", "RF+1 estimated"},
    {"Eid al Fitr Holiday", "RF+2 estimated"},
    {"Eid al Fitr Holiday", "RF+3 {before 2006}"},
    {"Eid al Fitr Holiday", "RF-1 estimated"},
    {"Eid al Fitr Holiday", "RF-2 {before 2006}"},
    {"Eid al Fitr Holiday", "RF-3 {before 2006}"},
    {"Eid al Fitr Holiday", "RF-4 {before 2006}"},
    {"Eid al Fitr Holiday", "RF-5 {before 2006}"},
    {"National Day", "09-23"},
    {"Eid al Adha (Feast of Sacrifice)", "SF estimated"},
    {"Eid al Adha Holiday", "SF+1 estimated"},
    {"Eid al Adha Holiday", "SF+2 estimated"},
    {"Eid al Adha Holiday", "SF+3 {before 2006}"},
    {"Eid al Adha Holiday", "SF+4 {before 2006}"},
    {"Eid al Adha Holiday (Arafat Day)", "SF-1 estimated"},
    {"Eid al Adha Holiday", "SF-2 {before 2006}"},
    {"Eid al Adha Holiday", "SF-3 {before 2006}"},
    {"Eid al Adha Holiday", "SF-4 {before 2006}"},
    {"Eid al Adha (Feast of Sacrifice)", "01-10 {2006}"},
    {"Eid al Adha Holiday", "01-11 {2006}"},
    {"Eid al Adha Holiday", "01-12 {2006}"},
    {"Eid al Adha Holiday", "01-13 {2006}"},
    {"Eid al Adha Holiday", "01-14 {2006}"},
    {"Eid al Adha Holiday (Arafat Day)", "SF-1 {2006}"},
    {"Eid al Adha Holiday", "SF-2 {2006}"},
    {"Eid al Adha Holiday", "SF-3 {2006}"},
    {"Eid al Adha Holiday", "SF-4 {2006}"},
    {"Islamic New Year", "IN (with Hijri suffix)"},
    {"Islamic New Year", "01-10 {2008}", "(1429)"},
};

constexpr HolidayItem kSenegal[] = {
    {"New Year's Day", "01-01"},
    {"Tamkharit (Ashura)", "01-08 {2009}"},
    {"Tamkharit (Ashura)", "12-27 {2009}"},
    {"Magal de Touba Eve", "02-13 {2009}"},
    {"Magal de Touba", "02-14 {2009}"},
    {"Magal de Touba", "02-15 {2009}"},
    {"The Prophet's Birthday (Maouloud)", "PB"},
    {"Independence Day", "04-04"},
    {"Easter Day", "E"},
    {"Easter Monday", "E+1"},
    {"Labor Day", "05-01"},
    {"Ascension Day", "E+39"},
    {"Whit Sunday(Pentecost)", "E+49"},
    {"Whit Monday", "E+50"},
    {"Assumption Day", "08-15"},
    {"All Saints Day", "11-01"},
    {"Christmas Day", "12-25"},
    {"Korité (End of Ramadan)", "RF s3 moved"},
    {"Tabaski (Feast of Sacrifice)", "SF"},
    {"Tabaski (Feast of Sacrifice)", "01-10 {2006}"},
};

constexpr HolidayItem kSingapore[] = {
    // Holidays Act (Cap. 126): two days of Chinese New Year; s. 4(2): a public holiday on a
    // Sunday gives the next day that is not a public holiday.
    {"New Year's Day", "01-01 observed Sun>Mon next"},
    {"The Chinese New Year", "02-15 for 2 days {2010}, otherwise C01-01 for 2 days observed Sun>Mon next"},
    {"Good Friday", "E-2 observed Sun>Mon next"},
    {"Labor Day", "05-01 observed Sun>Mon next"},
    {"Vesak Day",
     "05-19 {2008}, 05-09 {2009}, 05-28 {2010}, 05-17 {2011}, otherwise VK observed Sun>Mon next"},
    {"National Day", "08-09"},
    {"National Day Holiday", "08-10 {when 08-09 is Sun}"},
    {"Hari Raya Puasa (End of Ramadan)", "RF observed Sun>Mon next"},
    // Deepavali of the Tamil almanacs: the day of Naraka Chaturdashi at sunrise.
    {"Deepavali",
     "10-29 {2008}, 10-17 {2009}, 11-05 {2010}, 10-26 {2011}, otherwise H07-29 observed Sun>Mon next"},
    {"Hari Raya Haji (Feast of Sacrifice)", "SF observed Sun>Mon next"},
    {"Hari Raya Haji (Feast of Sacrifice)", "01-10 {2006}"},
    {"Christmas Day", "12-25 observed Sun>Mon next"},
};

constexpr HolidayItem kSlovakia[] = {
    {"New Year's Day", "01-01"},
    {"Epiphany", "01-06"},
    {"Good Friday", "E-2"},
    {"Easter Monday", "E+1"},
    {"Labor Day", "05-01"},
    {"Day of Victory over fascism", "05-08 {except 2026}"},
    {"St. Cyril and Methodius Day", "07-05"},
    {"Slovak National Uprising anniversary", "08-29"},
    {"Day of the Constitution of the Slovak Republic", "09-01 {until 2023}"},
    {"Day of Our Lady of Sorrows, patron saint of Slovakia", "09-15 {except 2026}"},
    {"All Saints Day", "11-01"},
    {"Struggle for Freedom and Democracy Day", "11-17 {until 2024}"},
    {"Christmas Eve", "12-24"},
    {"Christmas Day", "12-25"},
    {"St. Stephen's Day", "12-26"},
};

constexpr HolidayItem kSouthAfrica[] = {
    // Public Holidays Act 36 of 1994 s. 2(1): a public holiday keeps its day, and on a Sunday
    // the Monday after is a public holiday too.
    {"New Year's Day", "01-01 observed Sun>Mon"},
    {"Human Rights Day", "03-21 observed Sun>Mon"},
    {"Good Friday", "E-2"},
    {"Family Day", "E+1"},
    {"Freedom Day", "04-27 observed Sun>Mon"},
    {"Labor Day", "05-01 observed Sun>Mon"},
    {"Youth Day", "06-16 observed Sun>Mon"},
    {"National Women's Day", "08-09 observed Sun>Mon"},
    {"Heritage Day", "09-24 observed Sun>Mon"},
    {"Day of Reconcilation", "12-16 observed Sun>Mon"},
    {"Christmas Day", "12-25 observed Sun>Mon"},
    {"Day of Goodwill", "12-26 observed Sun>Mon"},
};

constexpr HolidayItem kSouthKorea[] = {
    {"New Year's Day", "01-01"},
    // Seollal and Chuseok are three days off: the day before, the day and the day after
    // (Regulations on Holidays of Government Offices, Presidential Decree: Chuseok since 1986,
    // Seollal since 1989). Since 2014 a day of them on a Sunday or on another holiday gives the
    // first weekday after them that is no holiday, and so does Children's Day on a weekend or on
    // another holiday (the same regulations, art. 3, Presidential Decree 24828, 2013).
    {"Seol-nal(New Year)", "L01-01-1 {from 1989} observed Sun>Mon shared next {from 2014}", " (day before)"},
    {"Seol-nal(New Year)", "L01-01 observed Sun>Mon shared next {from 2014}"},
    {"Seol-nal(New Year)", "L01-01+1 {from 1989} observed Sun>Mon shared next {from 2014}", " (day after)"},
    {"Independence Movement Day", "03-01"},
    {"Substitute Holiday", "03-01 s1 if moved {from 2021}"},
    {"Children's Day", "05-05 observed shared next {from 2014}"},
    {"Substitute Holiday", "05-05 s1 if moved {from 2014}"},
    {"Buddha's Birthday", "L04-08"},
    {"Substitute Holiday", "L04-08 s1 if moved {from 2023}"},
    {"Labour Day", "05-01"},
    {"Memorial Day", "06-06"},
    {"Constitution Day", "07-17 {from 2026}"},
    {"Substitute Holiday", "07-17 s1 if moved {from 2026}"},
    {"Liberation Day", "08-15"},
    {"Substitute Holiday", "08-15 s1 if moved {from 2021}"},
    {"Foundation Day", "10-03"},
    {"Substitute Holiday", "10-03 s1 if moved {from 2021}"},
    {"Hangul Day", "10-09 {from 2013}"},
    {"Substitute Holiday", "10-09 s1 if moved {from 2021}"},
    {"Harvest Moon Festival", "L08-15-1 {from 1986} observed Sun>Mon shared next {from 2014}",
     " (day before)"},
    {"Harvest Moon Festival", "L08-15 observed Sun>Mon shared next {from 2014}"},
    {"Harvest Moon Festival", "L08-15+1 {from 1986} observed Sun>Mon shared next {from 2014}",
     " (day after)"},
    {"Christmas Day", "12-25"},
    {"Substitute Holiday", "12-25 s1 if moved {from 2023}"},
};

constexpr HolidayItem kSpain[] = {
    {"New Year's Day", "01-01"},
    {"Epiphany", "01-06"},
    {"Father's Day", "03-19"},
    {"Holy Thursday", "E-3"},
    {"Good Friday", "E-2"},
    {"Easter Monday", "E+1"},
    {"Labor Day", "05-01"},
    {"St. George's Day / Castile and León Day", "04-23"},
    {"St. John's Day", "06-24"},
    {"St. James Day", "07-25"},
    {"Assumption of Mary", "08-15"},
    {"Covadonga and Guadalupe Day", "09-08"},  // 8 September, not St. John's Day
    {"Hispanic Day(Columbus Day)", "10-12"},
    {"All Saints Day", "11-01"},
    {"Constitution Day", "12-06"},
    {"Immaculate Conception", "12-08"},
    {"Christmas Day", "12-25"},
    {"St. Stephen's Day", "12-26"},
};

constexpr HolidayItem kSweden[] = {
    {"New Year's Day", "01-01"},
    {"Twelfth Night", "01-05"},
    {"Epiphany", "01-06"},
    {"Maundy Thursday", "E-3"},
    {"Good Friday", "E-2"},
    {"Easter Sunday", "E"},
    {"Easter Saturday", "E-1"},
    {"Easter Monday", "E+1"},
    {"Walpurgis Night", "04-30"},
    {"Labor Day", "05-01"},
    {"Ascension Day", "E+39"},
    {"Ascension Eve", "E+38"},
    {"Whit Sunday", "E+49"},
    {"National Day of Sweden", "06-06"},
    {"Midsummer's Day", "Sat>=06-20"},
    {"Midsummer's Eve", "Sat>=06-20-1"},
    {"All Saints Day", "Sat>=10-31"},
    {"All Saints Eve", "Sat>=10-31-1"},
    {"Christmas Eve", "12-24"},
    {"Christmas Day", "12-25"},
    {"2nd Day of Christmas", "12-26"},
    {"New Year's Eve", "12-31"},
};

constexpr HolidayItem kSwitzerland[] = {
    {"New Year's Day", "01-01"},
    {"Saint Berchtolds' Day", "01-02"},
    {"Epiphany", "01-06"},
    {"Saint Joseph's Day", "03-19"},
    {"Good Friday", "E-2"},
    {"Easter", "E"},
    {"Easter Monday", "E+1"},
    {"Labor Day", "05-01"},
    {"Ascension Day", "E+39"},
    {"Whit Monday", "E+50"},  // western Easter, like its other feasts
    {"Corpus Christi", "E+60"},
    {"St. Peter and St. Paul", "06-29"},
    {"Swiss National Day", "08-01"},
    {"Assumption of Mary", "08-15"},
    {"Swiss federal fast", "Sun#3 09"},
    {"Swiss federal fast Monday", "Mon#3 09"},
    {"All Saints Day", "11-01"},
    {"Immaculate Conception", "12-08"},
    {"Christmas Day", "12-25"},
    {"St. Stephen's Day", "12-26"},
};

constexpr HolidayItem kTaiwan[] = {
    {"Founding Day", "01-01"},
    {"Substitute Holiday", "01-01 s2 if moved {from 2015}"},
    // The eve and the first three days of the lunar year (Implementation Rules for Memorial
    // Days and Holidays, 2001).
    {"The Chinese New Year", "C01-01 for 3 days"},
    {"The Chinese New Year's Eve", "C01-01-1"},
    {"Little New Year", "C01-01-2 {from 2026}"},
    {"Peace Memorial Day", "02-28"},
    {"Substitute Holiday", "02-28 s2 if moved {from 2015}"},
    {"Children's Day", "04-04 {from 2011}"},
    {"Substitute Holiday", "04-04 s2 if moved {from 2015}"},
    {"Qingming Festival(Tomb Sweeping Day)", "04-05"},
    {"Substitute Holiday", "04-05 s2 if moved {from 2015}"},
    {"Labor Day", "05-01 {from 2025}"},
    {"Substitute Holiday", "05-01 s2 if moved {from 2025}"},
    {"Double Tenth Day", "10-10"},
    {"Substitute Holiday", "10-10 s2 if moved {from 2015}"},
    {"Dragon Boat Festival", "C05-05"},
    {"Substitute Holiday", "C05-05 s2 if moved {from 2015}"},
    {"Mid-Autumn Festival", "C08-15"},
    {"Substitute Holiday", "C08-15 s2 if moved {from 2015}"},
    {"Confucius' Birthday/Teachers' Day", "09-28 {from 2025}"},
    {"Substitute Holiday", "09-28 s2 if moved {from 2025}"},
    {"Taiwan Retrocession Day", "10-25 {from 2025}"},
    {"Substitute Holiday", "10-25 s2 if moved {from 2025}"},
    {"Constitution Day", "12-25 {from 2025}"},
    {"Substitute Holiday", "12-25 s2 if moved {from 2025}"},
};

constexpr HolidayItem kThailand[] = {
    {"New Year's Day", "01-01"},
    {"Makha Bucha Day", "02-28"},
    {"Makha Bucha Holiday", "02-28 s1 if moved"},
    {"King Rama | Memorial and Chakri Day", "04-06"},
    {"Songkran (Thai New Year)", "04-13"},
    {"Songkran Holiday", "04-14"},
    {"Songkran Holiday", "04-15"},
    {"Songkran Holiday", "04-16"},
    {"National Labor Day", "05-01"},
    {"National Labor Day", "05-01 s1 if moved", "(day in lieu)"},
    {"Coronation Day", "05-05 {until 2016}"},
    {"Coronation Day", "05-04 {from 2020}"},
    {"Royal Ploughing Ceremony Holiday", "05-13"},
    // The emergency days the cabinet declared during the unrest of May 2010: that year only.
    {"Emergency Public Holiday", "05-14 {2010}"},
    {"Emergency Public Holiday(Bangkok and neighboring provinces)", "05-17 {2010}"},
    {"Emergency Public Holiday(Bangkok and neighboring provinces)", "05-18 {2010}"},
    {"Emergency Public Holiday(Bangkok and neighboring provinces)", "05-19 {2010}"},
    {"Emergency Public Holiday(Bangkok and neighboring provinces)", "05-20 {2010}"},
    {"Nationwide Bank Holiday", "05-20 {2010}"},
    {"Emergency Public Holiday(Bangkok and neighboring provinces)", "05-21 {2010}"},
    {"Nationwide Bank Holiday", "05-21 {2010}"},
    {"Visakha Bucha Day(Buddha Day)", "05-19 {2008}, 05-09 {2009}, 05-28 {2010}, otherwise VK"},
    {"Mid Year Bank Holiday", "07-01"},
    {"HM Queen Suthida's Birthday", "06-03 {from 2019}"},
    {"HM King Vajiralongkorn's Birthday", "07-28 {from 2017}"},
    {"Asarnha Bucha Day", "07-26"},
    {"Public Sector Holiday", "07-27"},
    {"HM the Queen's Birthday", "08-12"},
    {"Holiday for HM the Queen's Birthday", "08-13 {2010}"},
    {"King Bhumibol Memorial Day", "10-13 {from 2017}"},
    {"Chulalongkorn Day(Rama V Day)", "10-23"},
    {"Chulalongkorn Holiday", "10-23 s1 if moved"},
    {"HM the King's Birthday", "12-05"},
    {"Holiday for HM the King's Birthday", "12-05 s1 if moved"},
    {"Constitution Day", "12-10"},
    {"New Year's Eve", "12-31"},
};

constexpr HolidayItem kTurkey[] = {
    {"New Year's Day", "01-01"},
    {"National Sovereignty and Children's Day", "04-23"},
    {"Labor Day", "05-01"},
    {"Commemoration of Atatürk, Youth and Sports Day", "05-19"},
    {"Democracy and National Unity Day", "07-15 {from 2017}"},
    {"Victory Day", "08-30"},
    {"Republic Day", "10-29"},
    // Ramazan Bayrami: the afternoon of its eve and three days; Kurban Bayrami: the afternoon
    // of its eve and four days (Law 2429 on National Holidays and General Holidays, 1981).
    {"Ramadan Feast Eve", "RF-1 half day"},
    {"Ramadan Feast", "RF for 3 days"},
    {"Sacrifice Feast Eve", "SF-1 half day"},
    {"Sacrifice Feast", "SF for 4 days"},
    {"Sacrifice Feast Eve", "01-09 half day {2006}"},
    {"Sacrifice Feast", "01-10 for 4 days {2006}"},
};

constexpr HolidayItem kUSVirginIslands[] = {
    {"New Year's Day", "01-01"},
    {"Epiphany", "01-06"},
    {"Martin Luther King Day", "Mon#3 01"},
    {"Presidents' Day", "02-16"},
    {"Transfer Day", "03-31"},
    {"Maundy Thursday", "E-3"},
    {"Good Friday", "E-2"},
    {"Easter Day", "E"},
    {"Easter Monday", "E+1"},
    {"Children's Carnival Day", "04-24"},
    {"Grand Carnival Day", "04-25"},
    {"Memorial Day", "last Mon 05"},
    {"Organic Act Day", "06-15"},
    {"Emancipation Day", "07-03"},
    {"Independence Day", "07-04"},
    {"Hurricane Supplication Day", "07-27"},
    {"Labor Day", "Mon#1 09"},
    {"Columbus Day / PR Friendship Day", "Mon#2 10"},
    {"Hurricane Thanksgiving Day", "Mon#3 10"},  // third Monday of October, not July's Supplication Day
    {"Liberty Day", "11-01"},
    {"Veterans Day", "11-11"},
    {"Thanksgiving Day", "Thu#4 11"},
    {"Christmas Day", "12-25"},
    {"Second Day of Christmas", "12-26"},
};

constexpr HolidayItem kUkraine[] = {
    // Labour Code art. 67: a holiday on a weekend gives the next working day off; not under the
    // martial law of 24 February 2022 (Law No. 2136-IX of 15 March 2022, art. 6), and in 2010
    // the cabinet's own days below.
    {"New Year's Day", "01-01 observed Sat>Mon Sun>Mon next {except 2010, from 2023}"},
    {"Bank Holiday", "01-02 {2010}"},
    {"Public Holiday", "01-04 {2010}"},
    {"Public Holiday", "01-05 {2010}"},
    {"Public Holiday", "01-06 {2010}"},
    {"Public Holiday", "01-08 {2010}"},
    {"Bank Holiday", "01-09 {2010}"},
    {"Orthodox Christmas", "01-07 {until 2023} observed Sat>Mon Sun>Mon next {except 2010, from 2022}"},
    {"Orthodox New Year", "01-14"},
    {"Unification Day", "01-22"},
    {"Women's Day", "03-08 observed Sat>Mon Sun>Mon next {except 2010, from 2022}"},
    {"Orthodox Easter", "O"},
    {"Orthodox Easter Monday", "O+1"},
    {"Labor Day", "05-01 observed Sat>Mon Sun>Mon next {except 2010, from 2022}"},
    {"Labor Day Holiday", "05-03 {2010}"},
    {"Labor Day Holiday", "05-04 {2010}"},
    {"Victory Day",
     "05-09 {until 2023}, 05-08 {from 2024} observed Sat>Mon Sun>Mon next {except 2010, from 2022}"},
    {"Victory Day Holiday", "05-10 {2010}"},
    {"Orthodox Pentecost(Triytsia)", "O+49"},
    {"Orthodox Pentecost Monday", "O+50"},
    {"Constitution Day", "06-28 observed Sat>Mon Sun>Mon next {except 2010, from 2022}"},
    {"Statehood Day", "07-28 {2022, 2023}, 07-15 {from 2024}"},
    {"Independence Day", "08-24 observed Sat>Mon Sun>Mon next {except 2010, from 2022}"},
    {"Defenders of Ukraine Day",
     "10-14 {2015-2022}, 10-01 {from 2023} observed Sat>Mon Sun>Mon next {except 2010, from 2022}"},
    {"Christmas Day", "12-25 {from 2017} observed Sat>Mon Sun>Mon next {except 2010, from 2022}"},
    {"Independence Day Holiday", "08-23 {2010}"},
};

constexpr HolidayItem kUnitedArabEmirates[] = {
    {"New Year's Day", "01-01"},
    // Mourning for the ruler of Umm al-Quwain, who died on 2 January 2009: that year only.
    {"Public Sector Holiday (Death of Umm al-Quwain ruler)", "01-02 {2009}"},
    {"Public Sector Holiday (Death of Umm al-Quwain ruler)", "01-03 {2009}"},
    {"Public Sector Holiday (Death of Umm al-Quwain ruler)", "01-04 {2009}"},
    {"Private Sector Holiday(The Prophet's Birthday)", "PB"},
    {"Private Sector Holiday(The Prophet's Birthday)", "PB-1"},
    {"Prophet's Ascension(Isra and Miraj)", "IM"},
    {"Sheikh Zayed's Accession", "08-06"},
    // From 29 Ramadan to 3 Shawwal; Arafat Day and three days of the feast of the Sacrifice
    // (Cabinet Resolution of 2019 on the public and private sectors' holidays; before it, four
    // days of the feast). The days follow the moon's sighting.
    {"Eid al Fitr(End of Ramadan)", "RF estimated"},
    {"Eid al Fitr Holiday", "RF+1 estimated"},
    {"Eid al Fitr Holiday", "RF+2 estimated"},
    {"Eid al Fitr Holiday (Last Day of Ramadan)", "RF-1 estimated"},
    {"National Day", "12-02"},
    {"National Day Holiday", "12-03"},
    {"Eid al Adha (Feast of Sacrifice)", "SF estimated"},
    {"Eid al Adha Holiday", "SF+1 estimated"},
    {"Eid al Adha Holiday", "SF+2 estimated"},
    {"Eid al Adha Holiday", "SF+3 {before 2019}"},
    {"Eid al Adha Holiday", "SF-1 estimated"},
    {"Eid al Adha (Feast of Sacrifice)", "01-10 {2006}"},
    {"Eid al Adha Holiday", "01-11 {2006}"},
    {"Eid al Adha Holiday", "01-12 {2006}"},
    {"Eid al Adha Holiday", "01-13 {2006}"},
    {"Eid al Adha Holiday", "SF-1 {2006}"},
    {"Islamic New Year", "IN (with Hijri suffix)"},
    {"Islamic New Year", "01-10 {2008}", "(1429)"},
};

constexpr HolidayItem kUnitedKingdom[] = {
    // Banking and Financial Dealings Act 1971, sched. 1: a bank holiday on a Saturday or Sunday
    // is made up on the next weekday that is not one already (1 and 2 January in Scotland,
    // 25 and 26 December), New Year's Day in England and Wales since 1974 by proclamation.
    {"New Year's Day", "01-01 observed Sat>Mon Sun>Mon next {from 1974}"},
    {"Second of January(Scotland)", "01-02 observed Sat>Mon Sun>Mon next"},
    {"Saint David's Day(Wales)", "03-01"},
    {"St Patrick's Day(Northern Ireland)", "03-17"},
    {"Mothering Sunday", "E-21"},
    {"Good Friday", "E-2"},
    {"Easter Monday(England/Wales)", "E+1"},
    {"St George's Day(England)", "04-23 s1 moved"},
    {"Royal Wedding Bank Holiday", "04-29 {2011}"},
    {"Early May Bank Holiday", "05-08 {2020}, otherwise Mon#1 05"},
    {"Coronation of King Charles III", "05-08 {2023}"},
    {"Spring Bank Holiday", "06-04 {2012}, 06-02 {2022}, otherwise last Mon 05"},
    {"Queen's Diamond Jubilee", "06-05 {2012}"},
    {"Queen's Platinum Jubilee", "06-03 {2022}"},
    {"Father's Day", "Sun#3 06"},
    {"Battle of the Boyne(Northern Ireland)", "07-12 s1 moved"},
    {"Summer Bank Holiday", "last Mon 08"},
    {"State Funeral of Queen Elizabeth II", "09-19 {2022}"},
    // St Andrew's Day Bank Holiday (Scotland) Act 2007: on a weekend, the Monday after.
    {"St Andrew's Day(Scotland)", "11-30 observed Sat>Mon Sun>Mon {from 2007}"},
    {"Christmas Day", "12-25 observed Sat>Mon Sun>Mon next"},
    {"Boxing Day", "12-26 observed Sat>Mon Sun>Mon next"},
};

constexpr HolidayItem kUnitedStates[] = {
    // 5 U.S.C. 6103(b) (Executive Order 11582, 1971): a federal holiday on a Saturday is
    // observed on the Friday before, on a Sunday on the Monday after.
    {"New Year's Day", "01-01 observed Sat>Fri Sun>Mon {from 1971}"},
    {"Martin Luther King Day", "Mon#3 01"},
    {"Groundhog Day", "02-02"},
    {"Lincoln's Birthday", "02-12"},
    {"Valentine's Day", "02-14"},
    {"Washington's Birthday", "Mon#3 02"},
    {"Daylight Saving Time Begins", "Sun#2 03"},
    {"St. Patrick's Day", "03-17"},
    {"April Fool's Day", "04-01"},
    {"Tax Day", "04-15"},
    {"Earth Day", "04-22"},
    {"Easter", "E"},
    {"Cinco de Mayo", "05-05"},
    {"Mother's Day", "Sun#2 05"},
    {"John F. Kennedy's Birthday", "05-29"},
    {"Memorial Day", "last Mon 05"},
    {"Flag Day", "06-14"},
    {"Father's Day", "Sun#3 06"},
    {"Juneteenth National Independence Day", "06-19 {from 2021} observed Sat>Fri Sun>Mon"},
    {"Independence Day", "07-04 observed Sat>Fri Sun>Mon {from 1971}"},
    {"Labor Day", "Mon#1 09"},
    {"Patriot Day", "09-11"},
    {"Columbus Day", "Mon#2 10"},
    {"Halloween", "10-31"},
    {"Daylight Saving Time Ends", "Sun#1 11"},
    {"Election Day", "ElectionDay"},
    {"Veterans Day", "11-11 observed Sat>Fri Sun>Mon {from 1971}"},
    {"Thanksgiving Day", "Thu#4 11"},
    {"Christmas Eve", "12-24"},
    {"Christmas Day", "12-25 observed Sat>Fri Sun>Mon {from 1971}"},
    {"New Year's Eve", "12-31"},
};

constexpr HolidayItem kUruguay[] = {
    // Law 16.805 (1997) as amended by Law 17.414 (2001): 1 January, 1 May and 25 December keep
    // their day.
    {"New Year's Day", "01-01"},
    {"Epiphany", "01-06"},
    {"Carnaval(Monday & Tuesday)", "E-48"},
    {"Maundy Thursday(Semana Santa)", "E-3"},
    {"Good Friday(Semana Santa)", "E-2"},
    {"Easter", "E"},
    {"Landing of the 33 Patriots Day", "04-19 s4 moved"},
    {"Labor Day", "05-01"},
    {"Battle of Las Piedras Day", "05-18"},
    {"Birthday of José Gervasio Artigas", "06-19"},
    {"Constitution Day", "07-18"},
    {"Independence Day(Declaratoria de la Florida", "08-25"},
    {"Día de la Raza/Sarandí Battle Day", "10-12 s2 moved"},
    {"All Souls Day", "11-02"},
    {"Christmas", "12-25"},
};

constexpr HolidayItem kVenezuela[] = {
    // Organic Labour Law (LOTTT, 2012) art. 184 and the Law of National Holidays: the national
    // holidays keep their day.
    {"New Year's Day", "01-01"},
    {"Epiphany", "01-06"},
    // Carnival Monday and Tuesday, Holy Thursday and Good Friday, 25 December (Organic Labour
    // Law, 2012, art. 184).
    {"Carnival Monday", "E-48"},
    {"Carnival Tuesday", "E-47"},
    {"Maundy Thursday", "E-3"},
    {"Good Friday", "E-2"},
    {"Saint Joseph's Day", "03-19 s4 moved"},
    {"Beginning of the Independence Movement", "04-19"},
    {"Labor Day", "05-01"},
    {"Battle of Carabobo", "06-24"},
    {"Independence Day", "07-05"},
    {"Birth of Simón Bolívar", "07-24"},
    {"Flag Day", "08-03"},
    {"Day of Indigenous Resistance", "10-12"},
    {"All Saints Day", "11-01"},
    {"Feria of La Chinita(Nov. 17~19)", "11-17"},
    {"Immaculate Conception", "12-08"},
    {"Christmas Eve", "12-24"},
    {"Christmas Day", "12-25"},
    {"New Year's Eve", "12-31"},
};

}  // namespace pk::holiday_rows
