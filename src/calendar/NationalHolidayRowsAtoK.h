/*
 * Holds each country's holidays as compile-time rows of title key and textual date rule, so a
 * change in a holiday is a change of data, not of logic. The rules share one notation: a fixed
 * month-day, a counted weekday of a month, or a day offset from a movable feast, narrowed by year
 * or weekday conditions in braces. Where comma-separated alternatives overlap, the narrower one
 * stands first, and the rows rely on the first fitting one being taken. Titles and dates may both
 * repeat within a list, so neither identifies a row by itself.
 */
#pragma once
// Holiday rows of the countries from Argentina to Kuwait, in alphabetical order of the country
// name. Included only by NationalHolidayRows.cpp, which binds each row to its country index.
//
// A row lists the country's holidays in the order its list is built: title key (looked up in
// the "holidays" string table, kept letter for letter), date rule (see HolidayRule), and
// optionally a text appended to the looked-up title: "(1429)" for the second Islamic New Year
// of 2008, "(day in lieu)" for a day off given in place of a holiday.

#include "calendar/HolidayRule.h"

namespace pk::holiday_rows {

// E stands for western Easter Sunday and the number counts days from it. In 2024 Easter is 31
// March, so E-48 is Monday 12 February and E-47 the Tuesday after. Both Carnival rows give nothing
// before 2011, as they have no "otherwise". National Flag Day has two alternatives that both fit
// 2012; the one with the third Monday of June names that year and stands first, so 2012 gives 18
// June and not 20 June.
constexpr HolidayItem kArgentina[] = {
    {"New Year's Day", "01-01"},
    {"Carnival Monday", "E-48 {from 2011}"},
    {"Carnival Tuesday", "E-47 {from 2011}"},
    {"Maundy Thursday", "E-3"},
    {"Good Friday", "E-2"},
    {"Memorial Day", "03-24"},
    {"Malvinas Day", "04-02"},
    {"Labor Day", "05-01"},
    {"Revolución de Mayo", "05-25"},
    {"Anniversary of the death of General Martín Miguel de Güemes", "06-17 s5 moved {from 2016}"},
    {"National Flag Day", "Mon#3 06 {until 2010, 2012}, 06-20 {from 2011}"},
    {"National Independence Day", "07-09"},
    {"Anniversary of the death of General José de San Martín", "Mon#3 08"},
    {"Columbus Day", "10-12 s5 moved"},
    {"Day of National Sovereignty", "11-20 s5 moved {from 2010}"},
    {"Immaculate Conception", "12-08"},
    {"Christmas Eve", "12-24"},
    {"Christmas Day", "12-25"},
    {"New year's Eve", "12-31"},
};

// A plain row keeps the real date, and its "Public Holiday" partner with "if moved" carries the
// substitute day under a title of its own. Queen's and King's Birthday share one rule but split at
// 2022/2023, so no year shows both. The word "next" matters at Christmas: in 2021 the 25th is a
// Saturday and gives Monday 27, so Boxing Day on Sunday finds that Monday taken and gives Tuesday
// 28. In 2022 Christmas Day is a Sunday, the Monday is Boxing Day, and the day off becomes Tuesday
// 27.
constexpr HolidayItem kAustralia[] = {
    {"New Year's Day", "01-01"},
    {"New Year's Day Public Holiday", "01-01 s1 if moved"},
    {"Australia Day(National Day)", "01-26"},
    {"Australia Day Public Holiday", "01-26 s1 if moved"},
    {"Good Friday", "E-2"},
    {"Easter Saturday", "E-1"},
    {"Easter Sunday", "E"},
    {"Easter Monday", "E+1"},
    {"Labour Day(WA)", "Mon#1 03"},
    {"Labour Day(Tas, Vic)", "Mon#2 03"},
    {"Labour Day(ACT, NSW, SA)", "Mon#1 10"},
    {"Labour Day(Qld, NT)", "Mon#1 05"},
    {"Mother's Day", "Sun#2 05"},
    {"Anzac Day", "04-25"},
    {"Anzac Day Public Holiday", "04-25 s1 if moved"},
    {"Queen's Birthday", "Mon#2 06 {until 2022}"},
    {"King's Birthday", "Mon#2 06 {from 2023}"},
    {"Father's Day", "Sun#1 09"},
    {"National Day of Mourning for Queen Elizabeth II", "09-22 {2022}"},
    // The states' public holiday acts (e.g. NSW Public Holidays Act 2010 s. 4): Christmas Day
    // or Boxing Day on a weekend gives the next weekday that is not already a holiday.
    {"Christmas Day", "12-25 observed Sat>Mon Sun>Mon next"},
    {"Boxing Day", "12-26 observed Sat>Mon Sun>Mon next"},
};

// The offsets from Easter fix the weekday: E+39 and E+60 are Thursdays, E+50 is a Monday. With
// Easter on 20 April 2025 they give 29 May, 19 June and 9 June. The title "Christmas" is a
// different key from the "Christmas Day" used in many other lists; since the lookup goes by exact
// letters, making the two alike here would also need a matching entry in the string table.
constexpr HolidayItem kAustria[] = {
    {"New Year's Day", "01-01"},
    {"Epiphany", "01-06"},
    {"Saint Joseph", "03-19"},
    {"Good Friday", "E-2"},
    {"Easter Monday", "E+1"},
    {"Labor Day", "05-01"},
    {"Saint Florian", "05-04"},
    {"Ascension Day", "E+39"},
    {"Whit Monday", "E+50"},
    {"Corpus Christi", "E+60"},
    {"Assumption of Mary", "08-15"},
    {"Rupert of Salzburg", "09-24"},
    {"Carinthian Plebiscite", "10-10"},
    {"National Day (Declaration of Neutrality)", "10-26"},
    {"All Saints Day", "11-01"},
    {"Martin of Tours", "11-11"},
    {"Leopold III, Margrave of Austria", "11-15"},
    {"Immaculate Conception", "12-08"},
    {"Christmas Eve", "12-24"},
    {"Christmas", "12-25"},
    {"St. Stephen's Day", "12-26"},
    {"New Year's Eve", "12-31"},
};

// The two rows limited to 2010 repeat the title of a holiday that fell on a Saturday: 10 July
// gives Monday 12 July, and 25 December gives Monday 27 December. The third value tells the two
// entries of one title apart. The October holiday changes both name and rule between 2012 and
// 2013, from the fixed 11 October to the second Monday, which lies between the 8th and the 14th;
// in 2013 it is the 14th.
constexpr HolidayItem kBahamas[] = {
    {"New Year's Day", "01-01"},
    {"Majority Rule Day", "01-10 {from 2014}"},
    {"Good Friday", "E-2"},
    {"Easter Day", "E"},
    {"Easter Monday", "E+1"},
    {"Whit Sunday(Pentecost)", "E+49"},
    {"Whit Monday", "E+50"},
    {"Labour Day", "06-04"},
    {"Independence Day", "07-10"},
    {"Independence Day", "07-12 {2010}", "(day in lieu)"},
    {"Emancipation Day", "08-02"},
    {"Discovery Day/Columbus Day Holiday", "10-11 {until 2012}"},
    {"National Heroes' Day", "Mon#2 10 {from 2013}"},
    {"Christmas Day", "12-25"},
    {"Boxing Day", "12-26"},
    {"Christmas Day", "12-27 {2010}", "(day in lieu)"},
};

constexpr HolidayItem kBangladesh[] = {
    {"Shahid Dibosh(International Mother Language Day)", "02-21"},
    {"Eid-e-Milad-Un Nabi(Prophet's Birthday)", "PB+1"},
    {"Sheikh Mujibur Rahman's Birth Anniversary", "03-17 {until 2024}"},
    {"Independence Day(National Day)", "03-26"},
    {"Pahela Baishakh(Bengla New Year)", "04-14"},
    {"Labour Day", "05-01"},
    {"Buddha Purnuma(Buddha Day)", "VK-1 {2010}, otherwise VK"},
    {"July Bank Holiday", "07-01"},
    // The Islamic nights by the Hijri calendar (the day after the Umm al-Qura date, as the moon
    // is sighted in Bangladesh a day later); the Hindu feasts by the Hindu lunar calendar.
    {"Shab e-Barat(Ascension of the Prophet)", "I08-15+1"},
    {"July Mass Uprising Day", "08-05 {from 2025}"},
    {"National Mourning Day", "08-15 {until 2023}"},
    {"Sri Krishna Janamashtami", "H05-23"},
    {"Public Holiday for Shab-e-Qadar(Night of Destiny)", "I09-27+1"},
    // Three days of each Eid from the day the moon is sighted (Ministry of Public
    // Administration's yearly holiday notification).
    {"Eid-ul-Fiter(End of Ramadan)", "RF estimated"},
    {"Eid-ul-Fiter Holiday", "RF+1 estimated"},
    {"Eid-ul-Fiter Holiday", "RF+2 estimated"},
    {"Durga Puja(Bijoya Dashami)", "H07-10 afternoon"},
    {"National Revolution Day", "11-07"},
    {"Eid-ul-Azha(Feast of Sacrifice)", "SF estimated"},
    {"Eid-ul-Azha Holiday", "SF+1 estimated"},
    {"Eid-ul-Azha Holiday", "SF+2 estimated"},
    {"Bijoy Dibosh(Victory Day)", "12-16"},
    {"Ashura(Muharrum)", "01-08 {2009}"},
    {"Ashura(Muharrum)", "12-27 {2009}"},
    {"Ashura(Muharrum)", "12-17 {2010}"},
    // A general holiday of every year's list (Cabinet Division's holiday notification), by the
    // local sighting a day after the Umm al-Qura date as in the years above.
    {"Ashura(Muharrum)", "I01-10+1 estimated {from 2011}"},
    {"Christmas Day", "12-25"},
    {"New Year's Eve", "12-31"},
};

// E+49 is seven full weeks after Easter and so a Sunday, with E+50 as its Monday. In 2024 they are
// 19 and 20 May. Ascension Day can meet a fixed holiday: Easter on 23 March 2008 puts E+39 on 1
// May, where Labor Day already stands, and both rows then give that date.
constexpr HolidayItem kBelgium[] = {
    {"New Year's Day", "01-01"},  {"Easter Day", "E"},           {"Easter Monday", "E+1"},
    {"Labor Day", "05-01"},       {"Ascension Day", "E+39"},     {"Pentecost", "E+49"},
    {"Pentecost Monday", "E+50"}, {"National Holiday", "07-21"}, {"Assumption of Mary", "08-15"},
    {"All Saints Day", "11-01"},  {"Armistice Day", "11-11"},    {"Christmas Day", "12-25"},
};

// A second day off has its own row and not a day count, because its title differs from that of the
// first day: 1 and 2 January, 20 and 21 July, 30 September and 1 October. The apostrophe stands in
// a different place in the two July titles and is part of each lookup key.
constexpr HolidayItem kBotswana[] = {
    {"New Year's Day", "01-01"},  {"New Year Holiday", "01-02"},
    {"Good Friday", "E-2"},       {"Easter Day", "E"},
    {"Easter Monday", "E+1"},     {"Labor Day", "05-01"},  // 1 May; 23 May is Jamaica's Labour Day
    {"Ascension Day", "E+39"},    {"Sir Seretse Khama Day", "07-01"},
    {"Presidents' Day", "07-20"}, {"President's Day Holiday", "07-21"},
    {"Botswana Day", "09-30"},    {"Botswana Day Holiday", "10-01"},
    {"Christmas Day", "12-25"},   {"Boxing Day", "12-26"},
};

// Carnival and Ash Wednesday are three consecutive days counted back from Easter: for 20 April
// 2025, E-48, E-47 and E-46 are 3, 4 and 5 March. "Sun#2" is the second Sunday of the month given
// after it, so it lies between the 8th and the 14th; Mothers' Day 2025 is 11 May. Black
// Consciousness Day gives no date before 2024.
constexpr HolidayItem kBrazil[] = {
    {"New Year's Day", "01-01"},
    {"Carnival Monday", "E-48"},
    {"Carnival Tuesday", "E-47"},
    {"Ash Wednesday", "E-46"},
    {"Good Friday", "E-2"},
    {"Tiradentes", "04-21"},
    {"Labor Day", "05-01"},
    {"Mothers' Day", "Sun#2 05"},
    {"Corpus Christi", "E+60"},
    {"Valentine Day", "06-12"},
    {"St. John's Day", "06-24"},
    {"Fathers' Day", "Sun#2 08"},
    {"Independence Day", "09-07"},
    {"Our Lady of Aparecida", "10-12"},
    {"All Souls Day", "11-02"},
    {"Proclamation of the Republic", "11-15"},
    {"Black Consciousness Day", "11-20 {from 2024}"},
    {"Christmas Eve", "12-24"},
    {"Christmas", "12-25"},
    {"New Year's Eve", "12-31"},
};

// O stands for Orthodox Easter Sunday, which often differs from E, so these three rows must not be
// switched to the western anchor. In 2024 O is 5 May: Good Friday is 3 May, and Easter Monday is 6
// May, the same day as the fixed Saint George's Day, so two titles share it. The bridge day is
// limited to 2010, when 6 May was a Thursday and the 7th joined it to the weekend.
constexpr HolidayItem kBulgaria[] = {
    {"New Year's Day", "01-01"},
    {"Liberation Day(National Day)", "03-03"},
    {"Orthodox Good Friday", "O-2"},
    {"Orthodox Easter", "O"},
    {"Orthodox Easter Monday", "O+1"},
    {"Labour Day", "05-01"},
    {"Saint George's Day/Army Day", "05-06"},
    {"Saint George's Day Bridge Public Holiday", "05-07 {2010}"},
    {"Culture and Literacy Day", "05-24"},
    {"Unification Day", "09-06"},
    {"Independence Day", "09-22"},
    {"Revival Leader's Day", "11-01"},
    {"Christmas Eve", "12-24"},
    {"Christmas Day", "12-25"},
    {"Second Day of Christmas", "12-26"},
    {"New Year's Eve", "12-31"},
};

// New Year's Day and Independence Day share 1 January as two separate titles. The feast of
// sacrifice fell twice in 2006, in January and again at the end of December, because the lunar
// year is shorter than the solar one. The SF row stands for one feast in a year, so the January
// feast has its own row limited to 2006; without the limit, 10 January would show up every year.
constexpr HolidayItem kCameroon[] = {
    {"New Year's Day", "01-01"},  {"Independence Day", "01-01"},
    {"Youth Day", "02-11"},       {"The Prophet's Birthday", "PB"},
    {"Good Friday", "E-2"},       {"Easter Sunday", "E"},
    {"Labor Day", "05-01"},       {"National Day", "05-20"},
    {"Ascension Day", "E+39"},    {"Assumption Day", "08-15"},
    {"Unification Day", "10-01"}, {"Eid ul-Fitr", "RF"},
    {"Eid ul-adha", "SF"},        {"Eid ul-adha", "01-10 {2006}"},
    {"Christmas Day", "12-25"},
};

// Victoria Day is the Monday before 25 May, so it lies between the 18th and the 24th, and no
// counted Monday can express that: it was the third Monday in 2024 (20 May) but the fourth in 2023
// (22 May). That is why it uses a named rule. Civic Holiday and Alberta Heritage Day have the same
// rule on purpose, as two titles for one first Monday of August. The clock changes are counted
// Sundays; in 2024 they fall on 10 March and 3 November.
constexpr HolidayItem kCanada[] = {
    {"New Year's Day", "01-01"},
    {"Valentine's Day", "02-14"},
    {"Alberta Family Day", "Mon#3 02"},
    {"Daylight Saving Time Begins", "Sun#2 03"},
    {"St Patrick's Day", "03-17"},
    {"April Fool's Day", "04-01"},
    {"Good Friday", "E-2"},
    {"Easter", "E"},
    {"Easter Monday", "E+1"},
    {"Mother's Day", "Sun#2 05"},
    {"Father's Day", "Sun#3 06"},
    {"Victoria Day", "VictoriaDay"},
    {"Saint Jean Baptiste", "06-24"},
    {"Canada Day", "07-01"},
    {"Civic Holiday", "Mon#1 08"},
    {"Alberta Heritage Day", "Mon#1 08"},
    {"Labour Day", "Mon#1 09"},
    {"National Day for Truth and Reconciliation", "09-30 {from 2021}"},
    {"Thanksgiving Day", "Mon#2 10"},
    {"Halloween", "10-31"},
    {"Daylight Saving Time Ends", "Sun#1 11"},
    {"Remembrance Day", "11-11"},
    {"Christmas Day", "12-25"},
    {"Boxing Day", "12-26"},
};

// Prayer Day at E+26 is a Friday, since 26 is three weeks and five days after a Sunday; with
// Easter on 31 March 2024 it is 26 April. The Christian feasts here all count from E, and an O
// anchor would move them in the years when the two Easters differ. The second Tabaski row adds the
// January feast of 2006 to the one from SF.
constexpr HolidayItem kCentralAfricanRepublic[] = {
    {"New Year's Day", "01-01"},
    {"Boganda Day", "03-29"},  // 29 March (1959), not January
    {"Easter Sunday", "E"},
    {"Easter Monday", "E+1"},
    {"Labor Day", "05-01"},
    {"Ascension Day", "E+39"},
    {"Whit Sunday(Pentecost)", "E+49"},  // western Easter, like its other feasts
    {"Whit Monday", "E+50"},             // western Easter, like its other feasts
    {"Prayer Day", "E+26"},
    {"Independence Day", "08-13"},
    {"Assumption Day", "08-15"},
    {"Korité (End of Ramadan)", "RF"},
    {"Tabaski (Feast of Sacrifice)", "SF"},
    {"Tabaski (Feast of Sacrifice)", "01-10 {2006}"},
    {"All Saints Day", "11-01"},
    {"Proclamation of the Republic", "12-01"},
    {"Christmas Day", "12-25"},
};

// The weekday conditions look at the original date, not at the shifted one. In 2021, 29 June is a
// Tuesday and gives Monday 28 June; in 2023 a Thursday gives Monday 26 June; in 2018 a Friday
// gives Monday 2 July. Saturday, Sunday and Monday, as well as the years before 2000, fall through
// to "otherwise" and stay put. The long rules are adjacent literals that the compiler joins, so
// the space before each break has to remain. Indigenous Peoples' Day is pinned for 2021 and
// follows a named solstice rule from 2022.
constexpr HolidayItem kChile[] = {
    {"New Year's Day", "01-01"},
    {"Good Friday", "E-2"},
    {"Holy Saturday", "E-1"},
    {"Labor Day", "05-01"},
    {"Navy Day", "05-21"},
    {"Indigenous Peoples' Day", "06-21 {2021}, JuneSolsticeCL {from 2022}"},
    // On a Tuesday, Wednesday or Thursday moved back to the Monday of its week, on a Friday to
    // the next Monday (Law 19.668 of 2000).
    {"St. Peter and St. Paul",
     "06-29-1 {from 2000 and when 06-29 is Tue}, 06-29-2 {from 2000 and when 06-29 is Wed}, 06-29-3 {from "
     "2000 and when 06-29 is Thu}, 06-29+3 {from 2000 and when 06-29 is Fri}, otherwise 06-29"},
    {"Our Lady of Mount Carmel", "07-16"},
    {"Assumption of Mary", "08-15"},
    {"National Holiday", "09-18"},
    {"Army Day", "09-19"},
    {"Columbus Day",
     "10-12-1 {from 2000 and when 10-12 is Tue}, 10-12-2 {from 2000 and when 10-12 is Wed}, 10-12-3 {from "
     "2000 and when 10-12 is Thu}, 10-12+3 {from 2000 and when 10-12 is Fri}, otherwise 10-12"},
    {"Reformation Day", "10-31"},
    {"All Saints Day", "11-01"},
    {"Immaculate Conception", "12-08"},
    {"Christmas Day", "12-25"},
};

// C rules name a month and day of the Chinese lunar calendar. New Year's Eve is written as the
// first day minus one because the last lunar month may have 29 or 30 days, so no fixed day number
// would do; for 29 January 2025 it gives 28 January. In Summer Solstice the leap years 2008 to
// 2020 also fit the range 2000-2020, so 20 June must stand before 21 June. Both solstice rows give
// nothing outside their listed years.
constexpr HolidayItem kChina[] = {
    {"New Year's Day", "01-01"},
    {"The Chinese New Year", "C01-01"},
    {"The Chinese New Year's Eve", "C01-01-1"},
    {"Valentine's Day", "02-14"},
    {"Lantern Festival", "C01-15"},
    {"International Women's Day", "03-08"},
    {"Arbor Day", "03-12"},
    {"April Fool's Day", "04-01"},
    // Qingming is the day of its solar term, 4 or 5 April (National Holidays regulation, State
    // Council, 2007).
    {"Qingming Festival", "Qingming"},
    {"International Worker's Day", "05-01"},
    {"International Worker's Day Holiday", "05-02 {from 2025}"},
    {"Dragon Boat Festival", "C05-05"},
    {"Youth Day", "05-04"},
    {"Mother's Day", "Sun#2 05"},
    {"International Children's Day", "06-01"},
    {"Father's Day", "Sun#3 06"},
    {"Summer Solstice", "06-20 {2008, 2012, 2016, 2020}, 06-21 {2000-2020}"},
    {"The CPC Founding Day", "07-01"},
    {"Hong Kong Special Administrative Region Establishment Day", "07-01"},
    {"Double Seven Festival", "C07-07"},
    {"Spirit Festival", "C07-15"},
    {"Army Day", "08-01"},
    {"Mid-Autumn Festival", "C08-15"},
    {"Teacher's Day", "09-10"},
    // 1 to 3 October (National Annual Holidays and Memorial Days Regulation, 1999).
    {"National Day", "10-01 for 3 days {from 1999}, otherwise 10-01"},
    {"Double Ninth Festival", "C09-09"},
    {"Winter Solstice", "12-21 {2008, 2009, 2010, 2012, 2013, 2014}, 12-22 {2007, 2011}"},
    {"Macau Special Administrative Region Establishment Day", "12-20"},
    {"Christmas Day", "12-25"},
};

// The movable feasts start from a fixed weekday, so their shift is constant. With Easter on 31
// March 2024, Ascension is Thursday 9 May and moves to Monday 13 May, Corpus Christi goes from
// Thursday 30 May to Monday 3 June, and Sacred Heart from Friday 7 June to Monday 10 June. Before
// 1984 the "otherwise" part leaves them on the church date. Good Friday, Independence Day and
// Christmas, among others, carry no move and keep their own day.
constexpr HolidayItem kColombia[] = {
    {"New Year's Day", "01-01"},
    {"Epiphany", "01-06 s4 moved"},
    {"Saint Joseph's Day", "03-19 s4 moved"},
    {"Moundy Thursday", "E-3"},
    {"Good Friday", "E-2"},
    {"Labor Day", "05-01"},
    // Moved to the following Monday like the other movable days (Law 51 of 1983).
    {"Ascension of Jesus", "E+39 s4 moved {from 1984}, otherwise E+39"},
    {"Corpus Christi", "E+60 s4 moved {from 1984}, otherwise E+60"},
    {"Sacred Heart", "E+68 s4 moved {from 1984}, otherwise E+68"},
    {"St. Peter and St. Paul", "06-29 s4 moved"},
    {"Independence Day", "07-20"},
    {"Battle of Boyacá", "08-07"},
    {"Assumption of Mary", "08-15 s4 moved"},
    {"Columbus Day", "10-12 s4 moved"},
    {"All Saints Day", "11-01 s4 moved"},
    {"Independence of Cartagena", "11-11 s4 moved"},
    {"Immaculate Conception", "12-08"},
    {"Christmas Day", "12-25"},
};

// Abolition of the Army Day has a start year and no "otherwise", so lists before 2020 leave it
// out. The title with a slash at 15 August is a single key for two occasions and must not be split
// into two rows unless the string table has both parts.
constexpr HolidayItem kCostaRica[] = {
    {"New Year's Day", "01-01"},
    {"Maundy Thursday", "E-3"},
    {"Good Friday", "E-2"},
    {"Easter Day", "E"},
    {"Juan Santamaria Day", "04-11"},
    {"Labor Day", "05-01"},
    {"Guanacaste Day", "07-25"},
    {"Lady of the Angel's Day", "08-02"},
    {"Mother's Day/Assumption", "08-15"},
    {"Independence Day", "09-15"},
    {"Día de la Raza Holiday", "10-18"},
    {"Abolition of the Army Day", "12-01 {from 2020}"},
    {"Christmas Day", "12-25"},
};

// Three rows change together between 2019 and 2020: Statehood Day goes from 25 June to 30 May,
// Independence Day ends and Remembrance Day begins. Their year limits meet without gap or overlap,
// so moving one means checking the others. The new Statehood Day can meet a movable feast: in 2024
// Corpus Christi (E+60) is also 30 May, and both rows give it.
constexpr HolidayItem kCroatia[] = {
    {"New Year's Day", "01-01"},
    {"Epiphany", "01-06"},
    {"Easter Sunday", "E"},
    {"Easter Monday", "E+1"},
    {"Labor Day", "05-01"},
    {"Corpus Christi", "E+60"},
    {"Anti-fascist struggle day", "06-22"},
    {"Statehood Day", "06-25 {until 2019}, 05-30 {from 2020}"},
    {"Victory and Homeland Thanksgiving Day", "08-05"},
    {"Assumption of Mary", "08-15"},
    {"Independence Day", "10-08 {until 2019}"},
    {"All Saints Day", "11-01"},
    {"Remembrance Day", "11-18 {from 2020}"},
    {"Christmas Day", "12-25"},
    {"St. Stephen's Day", "12-26"},
};

// Good Friday is limited to 2016 and later, while Easter Monday has no limit, so earlier years
// show only the Monday. With Easter on 27 March 2016 the first Good Friday listed is 25 March.
constexpr HolidayItem kCzechRepublic[] = {
    {"New Year's Day", "01-01"},
    {"Good Friday", "E-2 {from 2016}"},
    {"Easter Monday", "E+1"},
    {"Labor Day", "05-01"},
    {"Liberation Day", "05-08"},
    {"Saints Cyril and Methodius Day", "07-05"},
    {"Jan Hus Day", "07-06"},
    {"St. Wenceslas Day", "09-28"},
    {"Independent Czechoslovak State Day", "10-28"},
    {"Struggle for Freedom and Democracy Day", "11-17"},
    {"Christmas Eve", "12-24"},
    {"Christmas Day", "12-25"},
    {"St. Stephen's Day", "12-26"},
};

// General Prayer Day, the Friday 26 days after Easter, ends with 2023: Easter on 9 April gives 5
// May that year, and from 2024 the row gives no date. The row is kept and not deleted so that the
// lists of past years stay right. Palm Sunday at E-7 opens the week that runs to Easter.
constexpr HolidayItem kDenmark[] = {
    {"New Year's Day", "01-01"},
    {"Palm Sunday", "E-7"},
    {"Maundy Thursday", "E-3"},
    {"Good Friday", "E-2"},
    {"Easter Sunday", "E"},
    {"Easter Monday", "E+1"},
    {"General Prayer Day", "E+26 {until 2023}"},
    {"Ascension Day", "E+39"},
    {"Whit Sunday", "E+49"},
    {"Whit Monday", "E+50"},
    {"Constitution Day", "06-05"},
    {"Christmas Eve's Day", "12-24"},
    {"First Day of Christmas", "12-25"},
    {"Second Day of Christmas", "12-26"},
};

// Only Epiphany, Labor Day and Constitution Day carry a move; the other holidays stay on their
// date whatever the weekday. Corpus Christi is one of those that stay: E+60 is a Thursday, in 2025
// the 19th of June.
constexpr HolidayItem kDominicanRepublic[] = {
    {"New Year's Day", "01-01"},
    {"Catholic day of the Epiphany", "01-06 s5 moved"},
    {"Dia de la Altagracia(Patroness Day)", "01-21"},
    {"Duarte's Day", "01-25"},
    {"Independence Day", "02-27"},
    {"Good Friday", "E-2"},
    {"Labor Day", "05-01 s5 moved"},
    {"Catholic Corpus Christi", "E+60"},
    {"Restoration Day", "08-16"},
    {"Virgen de las Mercedes(A Patroness Day)", "09-24"},
    {"Constitution Day", "11-06 s5 moved"},
    {"Christmas Day", "12-25"},
};

// The years in brackets belong to the titles and name the historical event. They are part of the
// lookup key and do not limit the row; a limit by year would stand in braces in the rule. The
// fixed days carry no move, so they may fall on a weekend.
constexpr HolidayItem kEcuador[] = {
    {"New Year's Day", "01-01"},
    {"Maundy Thursday", "E-3"},
    {"Good Friday", "E-2"},
    {"Labor Day", "05-01"},
    {"The Battle of Pichincha (1822)", "05-24"},
    {"The Birthday of Simón Bolivar (1783)", "07-24"},
    {"Declaration of Independence of Quito (1809)", "08-10"},
    {"Independence of Guayaquil (1820)", "10-09"},
    {"All Souls Day", "11-02"},
    {"Independence of Cuenca (1820)", "11-03"},
    {"Foundation of Quito (1534)", "12-06"},
    {"Christmas Day", "12-25"},
    {"New Year's Eve", "12-31"},
};

// In Old Calendarists' Christmas the year 2100 still gives 7 January, because that day comes
// before the end of February, where the two calendars drift apart. The spring feast is the Monday
// after Orthodox Easter, hence O+1. The IN row takes its Hijri year from the calculation, while
// the extra New Year of 10 January 2008 has "(1429)" written out. The rows for 2006 repeat the
// Sacrifice block for the January feast: Arafat Day on the 9th, then 10 to 12 January, so a change
// in the length of the feast touches both places.
constexpr HolidayItem kEgypt[] = {
    // Christmas of the Julian calendar: 7 January until the Julian leap day of 2100 widens
    // the gap to 14 days.
    {"Christmas(Old Calendarists)", "01-07 {before 2101}, 01-08 {from 2101}"},
    {"January 25 Revolution Day / Police Day", "01-25 {from 2010}"},
    {"Sportsmen's Day", "03-01"},
    {"Mother's Day", "03-21"},
    {"Sinai Liberation Day", "04-25"},
    {"Labor Day", "05-01"},
    {"Evacuation Day(Eid el-Galaa)", "06-18"},
    {"June 30 Revolution Day", "06-30 {from 2015}"},
    {"Revolution Day", "07-23"},
    {"Flooding of the Nile(Wafaa Elnil)", "08-15"},
    {"Armed Forces Day", "10-06"},
    {"Egyptian Naval Day", "10-21"},
    {"Suez Day / Popular Resistance Day", "10-24"},
    {"Victory Day", "12-23"},
    {"Sham El Nessim(Spring Festival)", "O+1"},
    {"Islamic New Year", "IN (with Hijri suffix)"},
    {"Islamic New Year", "01-10 {2008}", "(1429)"},
    {"Prophet Mohamed's Birthday", "PB"},
    // Three days of the Ramadan feast; Arafat Day and three days of the feast of the Sacrifice
    // (the Prime Minister's yearly decrees on official holidays under Labour Law 12 of 2003).
    // The days follow the moon's sighting.
    {"Ramadan Feast", "RF for 3 days estimated"},
    {"Arafat Day", "SF-1 estimated"},
    {"Sacrifice Feast", "SF for 3 days estimated"},
    {"Arafat Day", "01-09 {2006}"},
    {"Sacrifice Feast", "01-10 for 3 days {2006}"},
};

// The three days before Easter run from Thursday to Saturday; in 2024 they are 28, 29 and 30
// March. Easter Sunday itself has no row. The other holidays are fixed dates without any move to a
// weekday.
constexpr HolidayItem kElSalvador[] = {
    {"New Year's Day", "01-01"},
    {"Peace Accords Day", "01-16"},
    // Thursday, Friday and Saturday of Holy Week; 6 August, the feast of the Divine Saviour,
    // nationwide (Labour Code, art. 190; San Salvador also has 3 to 5 August).
    {"Maundy Thursday", "E-3"},
    {"Good Friday", "E-2"},
    {"Holy Saturday", "E-1"},
    {"Labor Day", "05-01"},
    {"The Day of the Cross", "05-03"},
    {"Mothers' Day", "05-10"},
    {"Feast of the Divine Saviour of the World", "08-06"},
    {"Independence Day", "09-15"},
    {"Día de la Raza(Columbus Day)", "10-12"},
    {"Day of the Dead", "11-02"},
    {"Queen of the Peace Day", "11-21"},
    {"Festival Day of the Virgin Guadalupe", "12-12"},
    {"Christmas Day", "12-25"},
};

// Corpus Christi is the one feast here that moves after Easter. As Easter lies between 22 March
// and 25 April, E+60 lies between 21 May and 24 June, so it can also meet the fixed 5 June, namely
// when Easter is 6 April; both titles then stand on one day.
constexpr HolidayItem kEquatorialGuinea[] = {
    {"New Year's Day", "01-01"},
    {"Good Friday", "E-2"},
    {"Easter Day", "E"},
    {"Labor Day", "05-01"},
    {"Presidents' Day", "06-05"},
    {"Corpus Christi Day", "E+60"},
    {"Freedom Day (Golpe de la Libertad)", "08-03"},
    {"Constitution Day (Carta de Akonibe)", "08-15"},
    {"Independence Day", "10-12"},
    {"Immaculate Conception Day", "12-08"},
    {"Christmas Day", "12-25"},
};

// The "Afternoon before" rows are plain dates: that only half the day is free is said by the title
// alone, since the rule has no mark for it. Each of them is the eve of another row and has to
// follow if that date changes: 23 February for the 24th, 22 June for the 23rd, 23 December for the
// 24th, and 31 December for New Year's Day.
constexpr HolidayItem kEstonia[] = {
    {"New Year's Day", "01-01"},
    {"Afternoon before Independence Day", "02-23"},
    {"Independence Day", "02-24"},
    {"Good Friday", "E-2"},
    {"Easter Day", "E"},
    {"Spring Day", "05-01"},
    {"Whit Sunday(Pentecost)", "E+49"},
    {"Afternoon before Victory Day", "06-22"},
    {"Victory Day", "06-23"},
    {"Midsummer/Saint John's Day", "06-24"},
    // Holidays and Days of National Importance Act, 1998.
    {"Day of Restoration of Independence", "08-20 {from 1998}"},
    {"Afternoon before Christmas Eve", "12-23"},
    {"Christmas Eve", "12-24"},
    {"Christmas Day", "12-25"},
    {"Second Day of Christmas", "12-26"},
    {"Afternoon before New Year's Day", "12-31"},
};

// Good Friday and Easter follow the Orthodox anchor O, whereas Christmas, Timket, New Year and
// Meskel are written as fixed Gregorian dates. In 2024 Orthodox Easter is 5 May, so Fasika and
// Patriots' Victory Day share that day. The Islamic feasts move through the year by the lunar
// calendar, so the list order is not date order in every year.
constexpr HolidayItem kEthiopia[] = {
    {"Ethiopian Christmas(Genna)", "01-07"},
    {"Timket(Epiphany)", "01-19"},
    {"The Prophet's Birthday (Mouloud)", "PB"},
    {"Adwa Victory Day", "03-02"},
    {"Ethiopian Good Friday(Siklet)", "O-2"},
    {"Ethiopian Easter(Fasika)", "O"},
    {"International Labour Day", "05-01"},
    {"Patriots' Victory Day", "05-05"},
    {"Dergue Downfall Day(National Day)", "05-28"},
    {"Id Al Fetir(End of Ramadan)", "RF"},
    {"Ethiopian New Year", "09-11"},
    {"Meskel(Discovery of the True Cross)", "09-27"},
    {"Id Al Adaha / Arefa(Feast of Sacrifice)", "SF"},
};

// "Sat>=06-20" is the first Saturday on or after 20 June, so Midsummer's Day lies between 20 and
// 26 June; in 2025 it is the 21st. All Saints Day starts the search at 31 October and may fall on
// that day itself, as in 2026. A rule for the first Saturday of November would miss that year and
// give 7 November.
constexpr HolidayItem kFinland[] = {
    {"New Year's Day", "01-01"},      {"Epiphany", "01-06"},          {"Good Friday", "E-2"},
    {"Easter Sunday", "E"},           {"Easter Monday", "E+1"},       {"Labor Day", "05-01"},
    {"Ascension Day", "E+39"},        {"Pentecost", "E+49"},          {"Midsummer's Day", "Sat>=06-20"},
    {"All Saints Day", "Sat>=10-31"}, {"Independence Day", "12-06"},  {"Christmas Eve", "12-24"},
    {"Christmas Day", "12-25"},       {"St. Stephen's Day", "12-26"},
};

// Mother's Day needs a named rule because it depends on two dates: it is the last Sunday of May,
// or the first Sunday of June if Pentecost takes that Sunday. In 2023 Easter on 9 April puts
// Pentecost (E+49) on 28 May, the last Sunday of the month, so Mother's Day is 4 June. A counted
// Sunday of May would get such years wrong.
constexpr HolidayItem kFrance[] = {
    {"New Year's Day", "01-01"}, {"Valentine's Day", "02-14"},    {"Grand Mother's Day", "Sun#1 03"},
    {"Easter Day", "E"},         {"Easter Monday", "E+1"},        {"Labor Day", "05-01"},
    {"V-E Day", "05-08"},        {"Ascension Day", "E+39"},       {"Mother's Day", "MothersDayFR"},
    {"Pentecost", "E+49"},       {"Father's Day", "Sun#3 06"},    {"Whit Monday", "E+50"},
    {"Bastille Day", "07-14"},   {"Assumption of Mary", "08-15"}, {"Grand Father's Day", "Sun#1 10"},
    {"All Saints Day", "11-01"}, {"Armistice Day", "11-11"},      {"Christmas Day", "12-25"},
};

// A4 is the fourth Sunday of Advent, the last Sunday before 25 December, and the earlier Sundays
// count back from it by weeks. In 2024 A4 is 22 December, so 3., 2. and 1.Advent are 15, 8 and 1
// December, the day for the dead is 24 November and Memorial Day 17 November. A4 may be as late as
// 24 December, as in 2023, and then shares the day with Christmas Eve. Halloween and Reformation
// Day always share 31 October.
constexpr HolidayItem kGermany[] = {
    {"New Year's Day", "01-01"},
    {"Epiphany", "01-06"},
    {"Valentine's Day", "02-14"},
    {"Carnival Monday", "E-48"},
    {"Carnival", "E-47"},
    {"Ash Wednesday", "E-46"},
    {"Good Friday", "E-2"},
    {"Easter Day", "E"},
    {"Easter Monday", "E+1"},
    {"Labor Day", "05-01"},
    {"Mother's Day", "Sun#2 05"},
    {"Ascension Day", "E+39"},
    {"Whit Sunday", "E+49"},
    {"Whit Monday", "E+50"},
    {"Corpus Christi", "E+60"},
    {"Peace of Augsburg", "08-08"},
    {"Assumption Day", "08-15"},
    {"German Unity Day", "10-03"},
    {"Thanksgiving Day", "Sun#1 10"},
    {"Halloween", "10-31"},
    {"Reformation Day", "10-31"},
    {"All Saints Day", "11-01"},
    {"Memorial Day", "A4-35"},
    {"Repentance Day", "RepentanceDay"},
    {"Sunday in commemoration of the dead", "A4-28"},
    {"1.Advent", "A4-21"},
    {"2.Advent", "A4-14"},
    {"Barbara", "12-04"},
    {"St Nicholas", "12-06"},
    {"3.Advent", "A4-7"},
    {"4.Advent", "A4"},
    {"Christmas Eve", "12-24"},
    {"Christmas Day 1", "12-25"},
    {"Christmas Day 2", "12-26"},
    {"New Year's Eve", "12-31"},
};

// All movable feasts here count from Orthodox Easter. For 5 May 2024, Clean Monday (O-48) is 18
// March and the Monday at O+50 is 24 June. A test of these rows needs a year in which the two
// Easters differ: in 2025 both are 20 April, so a wrong E would go unnoticed. The escaped quotes
// around "Ochi day" are part of the lookup key.
constexpr HolidayItem kGreece[] = {
    {"New Year's Day", "01-01"},
    {"Theophany", "01-06"},
    {"The Three Holy Hierarchs(School only)", "01-30"},
    {"Clean Monday", "O-48"},
    {"25th of March", "03-25"},
    {"Great and Holy Friday", "O-2"},
    {"Pascha", "O"},
    {"Bright Monday", "O+1"},
    {"Holy Sprit Monday", "O+50"},
    {"Labor Day", "05-01"},
    {"The Dormition of the Holy Virgin", "08-15"},
    {"The \"Ochi day\"", "10-28"},
    {"Polytechneio(School only)", "11-17"},
    {"Christmas Day", "12-25"},
    {"Synaxis of the Mother of God", "12-26"},
};

// Army Day tests the weekday of 30 June itself and moves it next to a weekend from 2013 on. A
// Tuesday goes back to Monday 29 June, as in 2020; a Wednesday goes to Friday 2 July, as in 2021;
// a Thursday goes to Friday 1 July, as in 2022, where it meets the July Bank Holiday. On the other
// weekdays, and before 2013, "otherwise" keeps 30 June. All conditions must name 06-30, not the
// date that the alternative gives.
constexpr HolidayItem kGuatemala[] = {
    {"New Year's Day", "01-01"},
    {"Maundy Thursday", "E-3"},
    {"Good Friday", "E-2"},
    {"Holy Saturday", "E-1"},
    {"Easter Day", "E"},
    {"Labor Day", "05-01"},
    {"Army Day", "06-29 {from 2013 and when 06-30 is Tue}, 07-02 {from 2013 and when 06-30 is Wed}, "
                 "07-01 {from 2013 and when 06-30 is Thu}, otherwise 06-30"},
    {"July Bank Holiday", "07-01"},
    {"Assumption Day(only for Guatemala City)", "08-15"},
    {"Independence Day", "09-15"},
    {"Revolution Day", "10-20"},
    {"All Saints Day", "11-01"},
    {"Christmas Eve", "12-24"},
    {"Christmas Day", "12-25"},
    {"New year's Eve", "12-31"},
};

// LQ, RF and SF are lunar feasts that come about 11 days earlier each year, so their place after
// Independence Day is list order and not date order. The second Tabaski row supplies the January
// feast of 2006, the year that had two; its title is the same as that of the SF row, so both show
// alike.
constexpr HolidayItem kGuinea[] = {
    {"New Year's Day", "01-01"},
    {"Public Holiday (Sacrifice du 40e jour)", "01-06"},
    {"The Prophet's Birthday", "PB"},
    {"Second Republic Day", "04-03"},
    {"Easter Day", "E"},
    {"Easter Monday", "E+1"},
    {"Labor Day", "05-01"},
    {"Africa Day", "05-25"},
    {"Assumption Day", "08-15"},
    {"Independence Day", "10-02"},
    {"Lailatoul Qadr", "LQ"},
    {"Korité (End of Ramadan)", "RF"},
    {"Tabaski (Feast of Sacrifice)", "SF"},
    {"Tabaski (Feast of Sacrifice)", "01-10 {2006}"},
    {"All Saints Day", "11-01"},
    {"Christmas Day", "12-25"},
};

// No row here depends on Easter; apart from Korité and Tabaski the dates are fixed. The extra
// Tabaski row must keep its limit to 2006, since the SF row already covers the regular feast.
constexpr HolidayItem kGuineaBissau[] = {
    {"New Year's Day", "01-01"},
    {"Heroes' Day(Death of Amilcar Cabral)", "01-20"},
    {"International Women's Day", "03-08"},  // 8 March, not 8 May
    {"Labor Day", "05-01"},
    {"Pidjiguiti Day", "08-03"},
    {"Korité (End of Ramadan)", "RF"},
    {"Tabaski (Feast of Sacrifice)", "SF"},
    {"Tabaski (Feast of Sacrifice)", "01-10 {2006}"},
    {"National Day", "09-24"},
    {"Readjustment Movement Day", "11-14"},
    {"Christmas Day", "12-25"},
};

// Without "moved" or "observed" in any rule, a holiday on a Sunday stays there. Movable and fixed
// days can meet: in 2023 Easter on 9 April puts Ascension (E+39) on 18 May, which is also Flag and
// University Day. "Carnaval Monday" is spelled differently from the "Carnival Monday" of other
// lists and is a key of its own.
constexpr HolidayItem kHaiti[] = {
    // The holidays of the Labour Code (decree of 24 February 1984) keep their day.
    {"Independence Day", "01-01"},
    {"Ancestry Day/National Day", "01-02"},
    {"Carnaval Monday", "E-48"},
    {"Mardi Gras", "E-47"},
    {"Good Friday", "E-2"},
    {"Pan-American Day/Bastilla's Day", "04-14"},
    {"Labor Day", "05-01"},
    {"Ascension", "E+39"},
    {"Flag and University Day", "05-18"},
    {"Corpus Christi", "E+60"},
    {"Assumption", "08-15"},
    {"Anniversary of the Death of Dessalines", "10-17"},
    {"United Nations Day", "10-24"},
    {"All Saints Day", "11-01"},
    {"All Souls Day", "11-02"},
    {"Armed Forces Day", "11-18"},
    {"Christmas", "12-25"},
};

// Four consecutive days from E-3 to E make up the end of Holy Week, in 2025 from 17 to 20 April.
// They are separate rows because each has its own title. The remaining holidays are fixed dates
// without conditions.
constexpr HolidayItem kHonduras[] = {
    {"New Year's Day", "01-01"},
    {"Maundy Thursday", "E-3"},
    {"Good Friday", "E-2"},
    {"Holy Saturday", "E-1"},
    {"Easter Day", "E"},
    {"Americas' Day", "04-14"},
    {"Labor Day", "05-01"},
    {"Independence Day", "09-15"},
    {"General Francisco Morazán's Birthday", "10-03"},
    {"Día de la Raza(Columbus Day)", "10-12"},
    {"Army Day", "10-21"},
    {"Christmas Day", "12-25"},
};

// "next" has to skip days that are holidays themselves. In 2023 the Lunar New Year runs from
// Sunday 22 to Tuesday 24 January, so the day in lieu is Wednesday the 25th. In 2021 Ching Ming is
// Sunday 4 April, and as the 5th is Easter Monday it gives Tuesday the 6th. The clause can't take
// effect on the three Easter rows, whose weekdays are fixed. Mid-Autumn uses C08-16, the day after
// the festival, whereas the list for China has C08-15; the two must not be made alike.
constexpr HolidayItem kHongKong[] = {
    // General Holidays Ordinance (Cap. 149) s. 3: a general holiday on a Sunday gives the next
    // day that is not a general holiday; Lunar New Year's Day and the two days after it are
    // general holidays, each with its own day in lieu.
    {"New Year's Day", "01-01 observed Sun>Mon next"},
    {"The Chinese New Year", "C01-01 for 3 days observed Sun>Mon next"},
    // Ching Ming is the day of its solar term, 4 or 5 April (Cap. 149, Schedule).
    {"Ching Ming Festival", "Qingming observed Sun>Mon next"},
    {"Good Friday", "E-2 observed Sun>Mon next"},
    {"Holy Saturday", "E-1 observed Sun>Mon next"},
    {"Easter Monday", "E+1 observed Sun>Mon next"},
    {"Labor Day", "05-01 observed Sun>Mon next"},
    {"Buddha's Birthday", "C04-08 observed Sun>Mon next"},
    {"Dragon Boat Festival", "C05-05 observed Sun>Mon next"},
    {"Hong Kong Special Administrative Region Establishment Day", "07-01 observed Sun>Mon next"},
    {"Mid-Autumn Festival", "C08-16 observed Sun>Mon next"},
    {"National Day of People's Republic of China", "10-01 observed Sun>Mon next"},
    {"Chung Yeung Festival", "C09-09 observed Sun>Mon next"},
    {"Christmas Day", "12-25 observed Sun>Mon next"},
    {"Boxing Day", "12-26 observed Sun>Mon next"},
};

// Good Friday starts in 2017, when Easter on 16 April gives the 14th; the other Easter and
// Pentecost rows have no limit. The two National Days differ only by the text in brackets, which
// keeps their keys apart.
constexpr HolidayItem kHungary[] = {
    {"New Year's Day", "01-01"},
    {"National Day(1848 Revolution)", "03-15"},
    {"Good Friday", "E-2 {from 2017}"},
    {"Easter Sunday", "E"},
    {"Easter Monday", "E+1"},
    {"Labor Day", "05-01"},
    {"Pentecost Sunday", "E+49"},
    {"Pentecost Monday", "E+50"},
    {"St. Stephen's Day", "08-20"},
    {"National Day(1956 Revolution)", "10-23"},
    {"All Saints Day", "11-01"},
    {"Christmas Day", "12-25"},
    {"Second Day of Christmas", "12-26"},
};

// India: the holidays every central government office keeps (the Ministry of Personnel's
// yearly list under the Negotiable Instruments Act 1881 s. 25: the three national days and the
// feasts of the religions), and Holi, which the offices in Delhi keep as well. The Hindu, Jain,
// Buddhist and Sikh feasts by the lunar calendar of the Indian almanacs; the Islamic ones a day
// after the Umm al-Qura date, as the moon is sighted in India a day later than in Mecca.
constexpr HolidayItem kIndia[] = {
    {"Republic Day", "01-26 {from 1950}"},
    {"Holi", "H12-15+1 half"},
    {"Mahavir Jayanti", "H01-13"},
    // Declared a closed holiday of the central government offices every year since 2015.
    {"Dr. B. R. Ambedkar's Birthday", "04-14 {from 2015}"},
    {"Good Friday", "E-2"},
    {"Buddha Purnima", "H02-15"},
    {"Independence Day", "08-15 {from 1947}"},
    {"Janmashtami", "H05-23"},
    {"Gandhi Jayanti", "10-02"},
    {"Dussehra", "H07-10 afternoon"},
    {"Diwali (Deepavali)", "H07-30 sunset"},
    {"Guru Nanak's Birthday", "H08-15"},
    {"Christmas Day", "12-25"},
    {"Idu'l Fitr", "I10-01+1"},
    {"Idu'l Zuha (Bakrid)", "I12-10+1"},
    {"Muharram", "I01-10+1"},
    {"Milad-un-Nabi (Prophet's Birthday)", "I03-12+1"},
};

// One title, "Shared Holiday by Government Decree", serves three different days, so a search by
// title alone would not find a single row. Waisak is pinned for 2008 to 2010 and follows VK in
// other years. The two election rows are limited to 2009. Two rows have 10 January with different
// meanings: the additional feast of sacrifice of 2006, and the additional Islamic New Year of
// 2008, whose Hijri year is given as text.
constexpr HolidayItem kIndonesia[] = {
    {"New Year's Day", "01-01"},
    {"Shared Holiday by Government Decree", "01-01"},
    {"Chinese New Year (Imlek)", "C01-01"},
    {"The Prophet's Birthday (Maulidur Rasul)", "PB"},
    {"Hari Raya Nyepi Tahun Baru (Hindu New Year)", "Nyepi"},
    {"Good Friday (Hari Raya Paskah)", "E-2"},
    {"Easter Day", "E"},
    {"Waisak (Buddha Day)", "05-19 {2008}, 05-09 {2009}, 05-27 {2010}, otherwise VK"},
    {"Ascension Day", "E+39"},
    {"Labor Day", "05-01 {from 2014}"},
    {"Pancasila Day", "06-01 {from 2017}"},
    {"Public Holiday(Legislative Elections)", "04-09 s3 moved {2009}"},
    {"Public Holiday(Presidential Election)", "07-09 s3 moved {2009}"},
    {"Prophet's Ascension(Isra' Miraj Nabi)", "IM"},
    {"Independence Day", "08-17 s3 moved"},
    {"Hari Raya Idul Fitri (End of Ramadan)", "RF"},
    {"Idul Fitri Holiday", "RF+1"},
    {"Shared Holiday by Government Decree", "RF+2"},
    {"Idul Adha (Feast of Sacrifice)", "SF"},
    {"Idul Adha (Feast of Sacrifice)", "01-10 {2006}"},
    {"Islamic New Year", "IN (with Hijri suffix)"},
    {"Islamic New Year", "01-10 {2008}", "(1429)"},
    {"Shared Holiday by Government Decree", "12-24"},
    {"Christmas Day", "12-25"},
    {"New Year's Eve Bank Holiday", "12-31"},
};

// St Brigid's Day is the first Monday of February unless the 1st is a Friday, and that case has to
// come first because the second condition fits the same years. In 2024 it is Monday 5 February; in
// 2030 the 1st is a Friday and is kept, where the Monday rule would give the 4th. "last Mon 10"
// cannot be replaced by a counted Monday: it is the fifth in 2023 (30 October) and the fourth in
// 2024 (28 October).
constexpr HolidayItem kIreland[] = {
    {"New Year's Day", "01-01"},
    {"St Brigid's Day", "02-01 {from 2023 and when 02-01 is Fri}, Mon#1 02 {from 2023}"},
    {"St Patrick's Day", "03-17"},
    {"Public Holiday", "03-18 {2022}"},
    {"Easter Monday", "E+1"},
    {"Labor Day", "Mon#1 05"},
    {"June Holiday", "Mon#1 06"},
    {"August Holiday", "Mon#1 08"},
    {"October Holiday", "last Mon 10"},
    {"Christmas Day", "12-25"},
    {"St. Stephen's Day", "12-26"},
};

// Easter Monday can fall on the fixed Anniversary of Liberation: Easter on 24 April 2011 puts both
// on the 25th, and each row still gives its own entry. St. Francis of Assisi Day gives no date
// before 2026.
constexpr HolidayItem kItaly[] = {
    {"New Year's Day", "01-01"},
    {"Epiphany", "01-06"},
    {"Easter Sunday", "E"},
    {"Easter Monday", "E+1"},
    {"Anniversary of Liberation", "04-25"},
    {"Labor Day", "05-01"},
    {"Republic Day", "06-02"},
    {"Ferragosto/Assumption Day", "08-15"},
    {"St. Francis of Assisi Day", "10-04 {from 2026}"},
    {"All Saints Day", "11-01"},
    {"Day of Dead", "11-02"},
    {"Victory Day", "11-04"},
    {"Immaculate Conception", "12-08"},
    {"Christmas Day", "12-25"},
    {"St. Stephen's Day", "12-26"},
};

// The date 10 January appears twice for different reasons: in 2006 as an additional Tabaski and in
// 2008 as an additional Islamic New Year. Each is limited to its year because RF, SF and IN
// already supply the regular feasts. The IN row takes the Hijri year for its title from the
// calculation, the fixed row of 2008 has it written out.
constexpr HolidayItem kIvoryCoast[] = {
    {"New Year's Day", "01-01"},
    {"Armed Forces Day", "01-20"},
    {"The Prophet's Birthday (Mawloud)", "PB"},
    {"Easter Sunday", "E"},
    {"Easter Monday", "E+1"},
    {"Labor Day", "05-01"},
    {"Ascension Day", "E+39"},
    {"Whit Sunday(Pentecost)", "E+49"},  // western Easter, like its other feasts
    {"Whit Monday", "E+50"},             // western Easter, like its other feasts
    {"Independence Day(National Day)", "08-07"},
    {"Assumption Day", "08-15"},
    {"Lailatou-Kadr (Quran Revalation)", "LQ"},
    {"Korité (End of Ramadan)", "RF"},
    {"Tabaski (Feast of Sacrifice)", "SF"},
    {"Tabaski (Feast of Sacrifice)", "01-10 {2006}"},
    {"All Saints Day", "11-01"},
    {"Peace Day", "11-15"},
    {"Islamic New Year", "IN (with Hijri suffix)"},
    {"Islamic New Year", "01-10 {2008}", "(1429)"},
    {"Christmas Day", "12-25"},
};

// "Mon#3 10" lies between 15 and 21 October, in 2024 on the 21st. Ash Wednesday is 46 days before
// Easter: for 31 March 2024 that is 14 February.
constexpr HolidayItem kJamaica[] = {
    {"New Year's Day", "01-01"},
    {"Ash Wednesday", "E-46"},
    {"Good Friday", "E-2"},
    {"Easter Day", "E"},
    {"Easter Monday", "E+1"},
    {"Labor Day", "05-23"},
    {"Labor Day", "05-25", "(day in lieu)"},
    {"Emancipation Day", "08-01"},
    {"Independence Day", "08-06"},
    // The third Monday of October (National Heroes Day, Holidays (Public General) Act, 1969).
    {"National Heroes' Day", "Mon#3 10"},
    {"Christmas Day", "12-25"},
    {"Boxing Day", "12-26"},
};

// Pinned years stand before the general rule that also fits them: Mountain Day has 10 August for
// 2020 and 8 August for 2021, ahead of 11 August from 2016. The October sports holiday is two rows
// because its title changes after 2019; the later row pins 2020 and 2021 in July and returns to
// the second Monday of October in 2022. The Emperor's Birthday deliberately has no date in 2019,
// between 23 December 2018 and 23 February 2020. The equinoxes are calculated for 1980 to 2099
// only and use a fixed day outside that range.
constexpr HolidayItem kJapan[] = {
    {"New Year's Day", "01-01"},
    {"Coming-of-Age Day", "Mon#2 01"},
    {"National Foundation Day", "02-11"},
    {"Vernal Equinox", "VernalEquinoxJP {1980-2099}, otherwise 03-20"},
    {"Shōwa Day", "04-29"},
    {"Constitution Day", "05-03"},
    {"Greenery Day", "05-04"},
    {"Children's Day", "05-05"},
    {"Enthronement Day", "05-01 {2019}"},
    {"Marine Day", "07-23 {2020}, 07-22 {2021}, otherwise Mon#3 07"},
    {"Mountain Day", "08-10 {2020}, 08-08 {2021}, 08-11 {from 2016}"},
    {"Respect-for-the-Aged Day", "Mon#3 09"},
    {"Autumnal Equinox", "AutumnalEquinoxJP {1980-2099}, otherwise 09-23"},
    {"Health and Sports Day", "Mon#2 10 {until 2019}"},
    {"Sports Day", "07-24 {2020}, 07-23 {2021}, Mon#2 10 {from 2022}"},
    {"Culture Day", "11-03"},
    {"Enthronement Ceremony Day", "10-22 {2019}"},
    {"Labor Thanksgiving Day", "11-23"},
    {"The Emperor's Birthday", "12-23 {until 2018}, 02-23 {from 2020}"},
};

// The rows for 2006 repeat the feast of sacrifice day by day: SF to SF+4 corresponds to 10 to 14
// January, for the first of the two feasts of that year. A change to the number of days has to be
// made in both groups. The end of Ramadan takes four days, RF to RF+3, and the last has a title of
// its own.
constexpr HolidayItem kJordan[] = {
    {"New Year's Day", "01-01"},
    {"Mawlid al-Navi (Prophet's Birthday)", "PB"},
    {"Labor Day", "05-01"},
    {"Independence Day", "05-25"},
    {"Islamic New Year", "IN (with Hijri suffix)"},
    {"Islamic New Year", "01-10 {2008}", "(1429)"},
    {"Eid al Fitr(End of Ramadan)", "RF"},
    {"Eid al Fitr", "RF+1"},
    {"Eid al Fitr", "RF+2"},
    {"Eid al Fitr Bank Holiday", "RF+3"},
    {"Eid al Adha (Feast of Sacrifice)", "SF"},
    {"Eid al Adha Holiday", "SF+1"},
    {"Eid al Adha Holiday", "SF+2"},
    {"Eid al Adha Holiday", "SF+3"},
    {"Eid al Adha Holiday", "SF+4"},
    {"Eid al Adha (Feast of Sacrifice)", "01-10 {2006}"},
    {"Eid al Adha Holiday", "01-11 {2006}"},
    {"Eid al Adha Holiday", "01-12 {2006}"},
    {"Eid al Adha Holiday", "01-13 {2006}"},
    {"Eid al Adha Holiday", "01-14 {2006}"},
    {"Christmas Day", "12-25"},
};

// The 10 October holiday has four titles whose years do not overlap: 2018 belongs to the first,
// 2019 and 2020 to the second, 2021 to 2023 to the third, and 2024 onwards to the fourth. From
// 2013 to 2017 none fits, so the day is absent. The substitute clause comes after the year
// condition: in 2021 the 10th is a Sunday and gives Monday 11 October. For 20 October the title
// changes between 2012 and 2013. The feast of 10 January 2006 was a Tuesday and so needs no
// substitute clause.
constexpr HolidayItem kKenya[] = {
    // Public Holidays Act (Cap. 110) s. 2(2): a public holiday on a Sunday gives the Monday after
    // (the next day that is not a holiday).
    {"New Year's Day", "01-01 observed Sun>Mon next"},
    {"Good Friday", "E-2 observed Sun>Mon next"},
    {"Easter Monday", "E+1 observed Sun>Mon next"},
    {"Labor Day", "05-01 observed Sun>Mon next"},
    {"Madaraka Day", "06-01 observed Sun>Mon next"},
    {"Moi Day", "10-10 {until 2012, 2018} observed Sun>Mon next"},
    {"Huduma Day", "10-10 {2019, 2020} observed Sun>Mon next"},
    {"Utamaduni Day", "10-10 {2021-2023} observed Sun>Mon next"},
    {"Mazingira Day", "10-10 {from 2024} observed Sun>Mon next"},
    {"Eid al-Fitr(End of Ramadan)", "RF observed Sun>Mon next"},
    {"Kenyatta Day", "10-20 {until 2012} observed Sun>Mon next"},
    {"Mashujaa Day", "10-20 {from 2013} observed Sun>Mon next"},
    {"Feast of the Sacrifice", "SF observed Sun>Mon next"},
    {"Feast of the Sacrifice", "01-10 {2006}"},
    {"Independence Day", "12-12 observed Sun>Mon next"},
    {"Christmas Day", "12-25 observed Sun>Mon next"},
    {"Boxing Day", "12-26 observed Sun>Mon next"},
};

// The feast of sacrifice covers six days, from SF-3 to SF+2; the days before it are listed after
// it, so the order of the rows is not the order of the dates. Only the first day has the name of
// the feast, the others share the "Holiday" title. The additional New Year holiday is limited to
// 2010, when 1 January was a Friday and the 3rd a Sunday. As in the other lists with IN, the New
// Year of January 2008 is a fixed row with its Hijri year as text.
constexpr HolidayItem kKuwait[] = {
    {"Gregorian New Year", "01-01"},
    {"Gregorian New Year Holiday", "01-03 {2010}"},
    {"National Day", "02-25"},
    {"Prophet's Birthday", "PB"},
    {"Prophet's Ascension(Isra and Miraj)", "IM"},
    {"Government Holiday", "09-09"},
    {"Eid al Fitr(End of Ramadan)", "RF"},
    {"Eid al Fitr Holiday", "RF+1"},
    {"Eid al Fitr Holiday", "RF+2"},
    {"Eid al Adha (Feast of Sacrifice)", "SF"},
    {"Eid al Adha Holiday", "SF+1"},
    {"Eid al Adha Holiday", "SF+2"},
    {"Eid al Adha Holiday", "SF-1"},
    {"Eid al Adha Holiday", "SF-2"},
    {"Eid al Adha Holiday", "SF-3"},
    {"Eid al Adha (Feast of Sacrifice)", "01-10 {2006}"},
    {"Eid al Adha Holiday", "01-11 {2006}"},
    {"Eid al Adha Holiday", "01-12 {2006}"},
    {"Eid al Adha Holiday", "01-13 {2006}"},
    {"Eid al Adha Holiday", "SF-1 {2006}"},
    {"Eid al Adha Holiday", "SF-2 {2006}"},
    {"Islamic New Year", "IN (with Hijri suffix)"},
    {"Islamic New Year", "01-10 {2008}", "(1429)"},
};

}  // namespace pk::holiday_rows
