// The public-holiday law changes applied to the country rows: one case per change, in the year
// it takes effect and in a year before it that keeps the old list, with the law it comes from.
// holiday_law_changes.tsv is the reviewed list of these changes; every one of its lines has its
// cases here. Every entry of the lists of 2000-2012 stays on its day (testdata/holiday_lists_2000_2012,
// written by tools/holidays/dump-holiday-lists before the changes); those years gain only the
// holidays that laws of those years added.
#include "calendar/HolidayCountry.h"
#include "calendar/HolidayListFixture.h"
#include "calendar/HolidayListText.h"
#include "calendar/HolidayMendedRows.h"
#include "calendar/NationalHolidays.h"
#include "foundation/testing/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pk {
namespace {

using test::listOf;

struct LawCase {
    const char* code;
    int year;
    const char* day;  // nullptr: no entry of that title in that year
    const char* title;
    const char* original;  // the day a weekend rule moved it from, or nullptr
    const char* source;
};

constexpr LawCase kLawCases[] = {
    {"US", 2021, "2021-06-19", "Juneteenth National Independence Day", nullptr, "Pub. L. 117-17"},
    {"US", 2020, nullptr, "Juneteenth National Independence Day", nullptr, "Pub. L. 117-17: from 2021"},
    {"JP", 2016, "2016-08-11", "Mountain Day", nullptr, "Act No. 43 of 2014"},
    {"JP", 2015, nullptr, "Mountain Day", nullptr, "Act No. 43 of 2014: from 2016"},
    {"JP", 2020, "2020-08-10", "Mountain Day", nullptr,
     "Tokyo 2020 special measures act (Act No. 68 of 2020)"},
    {"JP", 2021, "2021-08-08", "Mountain Day", nullptr,
     "Tokyo 2020 special measures act (Act No. 68 of 2020)"},
    {"JP", 2020, "2020-07-23", "Marine Day", nullptr, "Tokyo 2020 special measures act"},
    {"JP", 2021, "2021-07-22", "Marine Day", nullptr, "Tokyo 2020 special measures act"},
    {"JP", 2019, "2019-07-15", "Marine Day", nullptr, "Act on National Holidays: third Monday of July"},
    {"JP", 2022, "2022-07-18", "Marine Day", nullptr, "Act on National Holidays: third Monday of July"},
    {"JP", 2019, "2019-10-14", "Health and Sports Day", nullptr, "Act No. 57 of 2018: renamed from 2020"},
    {"JP", 2020, nullptr, "Health and Sports Day", nullptr, "Act No. 57 of 2018: renamed from 2020"},
    {"JP", 2020, "2020-07-24", "Sports Day", nullptr, "Tokyo 2020 special measures act"},
    {"JP", 2021, "2021-07-23", "Sports Day", nullptr, "Tokyo 2020 special measures act"},
    {"JP", 2022, "2022-10-10", "Sports Day", nullptr, "Act No. 57 of 2018: second Monday of October"},
    {"JP", 2019, nullptr, "Sports Day", nullptr, "Act No. 57 of 2018: from 2020"},
    {"JP", 2018, "2018-12-23", "The Emperor's Birthday", nullptr,
     "Act on National Holidays before the abdication"},
    {"JP", 2019, nullptr, "The Emperor's Birthday", nullptr, "Act No. 63 of 2017: none in 2019"},
    {"JP", 2020, "2020-02-23", "The Emperor's Birthday", nullptr, "Act No. 63 of 2017"},
    {"JP", 2019, "2019-05-01", "Enthronement Day", nullptr, "Act No. 99 of 2018"},
    {"JP", 2020, nullptr, "Enthronement Day", nullptr, "Act No. 99 of 2018: 2019 only"},
    {"JP", 2019, "2019-10-22", "Enthronement Ceremony Day", nullptr, "Act No. 99 of 2018"},
    {"NZ", 2021, nullptr, "Matariki", nullptr, "Te Kāhui o Matariki Public Holiday Act 2022: from 2022"},
    {"NZ", 2022, "2022-06-24", "Matariki", nullptr, "Act of 2022, Schedule 1"},
    {"NZ", 2026, "2026-07-10", "Matariki", nullptr, "Act of 2022, Schedule 1"},
    {"NZ", 2052, "2052-06-21", "Matariki", nullptr, "Act of 2022, Schedule 1"},
    {"NZ", 2053, nullptr, "Matariki", nullptr, "Act of 2022, Schedule 1 ends in 2052"},
    {"NZ", 2022, "2022-06-06", "Queen's Birthday", nullptr, "Holidays Act 2003 s.44: first Monday of June"},
    {"NZ", 2023, nullptr, "Queen's Birthday", nullptr, "King's Birthday from 2023"},
    {"NZ", 2023, "2023-06-05", "King's Birthday", nullptr, "Holidays Act 2003 s.44 (employment.govt.nz)"},
    {"NZ", 2022, "2022-09-26", "Queen Elizabeth II Memorial Day", nullptr,
     "Queen Elizabeth II Memorial Day Act 2022"},
    {"NZ", 2010, nullptr, "Substitute Holiday", nullptr, "Sunday 25 April 2010: Mondayised from 2014"},
    {"NZ", 2015, "2015-04-27", "Substitute Holiday", nullptr,
     "Holidays Act 2003 s 45A: Anzac Day on a Saturday"},
    {"NZ", 2016, "2016-02-08", "Substitute Holiday", nullptr,
     "Holidays Act 2003 s 45A: Waitangi Day on a Saturday"},
    {"AU", 2022, "2022-06-13", "Queen's Birthday", nullptr, "second Monday of June"},
    {"AU", 2023, nullptr, "Queen's Birthday", nullptr, "King's Birthday from 2023"},
    {"AU", 2023, "2023-06-12", "King's Birthday", nullptr, "state public holiday laws"},
    {"AU", 2022, "2022-09-22", "National Day of Mourning for Queen Elizabeth II", nullptr, "pmc.gov.au"},
    {"GB", 2019, "2019-05-06", "Early May Bank Holiday", nullptr, "first Monday of May"},
    {"GB", 2020, "2020-05-08", "Early May Bank Holiday", nullptr, "gov.uk/bank-holidays (VE Day 75)"},
    {"GB", 2023, "2023-05-01", "Early May Bank Holiday", nullptr, "first Monday of May"},
    {"GB", 2023, "2023-05-08", "Coronation of King Charles III", nullptr, "gov.uk/bank-holidays"},
    {"GB", 2022, "2022-06-02", "Spring Bank Holiday", nullptr, "gov.uk/bank-holidays"},
    {"GB", 2022, "2022-06-03", "Queen's Platinum Jubilee", nullptr, "gov.uk/bank-holidays"},
    {"GB", 2022, "2022-09-19", "State Funeral of Queen Elizabeth II", nullptr, "gov.uk/bank-holidays"},
    {"IE", 2022, nullptr, "St Brigid's Day", nullptr, "public holiday regulations of 2022: from 2023"},
    {"IE", 2023, "2023-02-06", "St Brigid's Day", nullptr, "first Monday of February"},
    {"IE", 2026, "2026-02-02", "St Brigid's Day", nullptr, "first Monday of February"},
    {"IE", 2030, "2030-02-01", "St Brigid's Day", nullptr, "1 February 2030 is a Friday"},
    {"IE", 2022, "2022-03-18", "Public Holiday", nullptr, "public holiday regulations of 2022"},
    {"CA", 2020, nullptr, "National Day for Truth and Reconciliation", nullptr,
     "S.C. 2021, c. 11: from 2021"},
    {"CA", 2021, "2021-09-30", "National Day for Truth and Reconciliation", nullptr, "S.C. 2021, c. 11"},
    {"BR", 2023, nullptr, "Black Consciousness Day", nullptr, "Lei 14.759/2023: from 2024"},
    {"BR", 2024, "2024-11-20", "Black Consciousness Day", nullptr, "Lei 14.759/2023"},
    {"AR", 2010, nullptr, "Carnival Monday", nullptr, "Decree 1584/2010: from 2011"},
    {"AR", 2011, "2011-03-07", "Carnival Monday", nullptr, "Decree 1584/2010 art. 1 (Easter 24 April 2011)"},
    {"AR", 2011, "2011-03-08", "Carnival Tuesday", nullptr, "Decree 1584/2010 art. 1"},
    {"AR", 2013, "2013-02-11", "Carnival Monday", nullptr, "Law 27.399 art. 2 (Easter 31 March 2013)"},
    {"AR", 2011, "2011-06-20", "National Flag Day", nullptr, "Decree 1584/2010: immovable"},
    {"AR", 2012, "2012-06-18", "National Flag Day", nullptr, "the 2012 list keeps its day"},
    {"AR", 2013, "2013-06-20", "National Flag Day", nullptr, "Law 27.399 art. 2: immovable"},
    {"AR", 2015, nullptr, "Anniversary of the death of General Martín Miguel de Güemes", nullptr,
     "Law 27.258 (2016)"},
    {"AR", 2026, "2026-06-15", "Anniversary of the death of General Martín Miguel de Güemes", "2026-06-17",
     "Law 27.399 art. 6: a Wednesday goes back to Monday"},
    {"AR", 2009, nullptr, "Day of National Sovereignty", nullptr, "Decree 1584/2010: from 2010"},
    {"AR", 2010, "2010-11-20", "Day of National Sovereignty", nullptr, "a Saturday stays"},
    {"AR", 2013, "2013-11-18", "Day of National Sovereignty", "2013-11-20",
     "Law 27.399 art. 6: a Wednesday goes back to Monday"},
    {"PE", 2023, nullptr, "Battle of Arica and Flag Day", nullptr, "Ley 31788: from 2024"},
    {"PE", 2024, "2024-06-07", "Battle of Arica and Flag Day", nullptr, "Ley 31788"},
    {"PE", 2021, nullptr, "Battle of Junín", nullptr, "Ley 31530: from 2022"},
    {"PE", 2022, "2022-08-06", "Battle of Junín", nullptr, "Ley 31530"},
    {"PE", 2021, nullptr, "Battle of Ayacucho", nullptr, "Ley 31381: from 2022"},
    {"PE", 2022, "2022-12-09", "Battle of Ayacucho", nullptr, "Ley 31381"},
    {"MX", 2018, nullptr, "Transmission of Federal Executive Power", nullptr,
     "inauguration on 1 December until 2018"},
    {"MX", 2024, "2024-10-01", "Transmission of Federal Executive Power", nullptr, "LFT art. 74 fr. VII"},
    {"MX", 2027, nullptr, "Transmission of Federal Executive Power", nullptr, "every six years only"},
    {"MX", 2030, "2030-10-01", "Transmission of Federal Executive Power", nullptr, "LFT art. 74 fr. VII"},
    {"PE", 2023, nullptr, "Peruvian Air Force Day", nullptr, "Ley 31822: from 2024"},
    {"PE", 2024, "2024-07-23", "Peruvian Air Force Day", nullptr, "Ley 31822"},
    {"PH", 2009, nullptr, "Eidul Adha", nullptr, "Republic Act No. 9849: from 2010"},
    {"PH", 2010, "2010-11-17", "Eidul Adha", nullptr, "Republic Act No. 9849"},
    {"PH", 2026, "2026-05-27", "Eidul Adha", nullptr,
     "Republic Act No. 9849; feast of the Sacrifice 27 May 2026"},
    {"PA", 2021, nullptr, "National Day of Mourning", nullptr, "Ley 291 de 2022: from 2022"},
    {"PA", 2022, "2022-12-20", "National Day of Mourning", nullptr, "Ley 291 de 2022"},
    {"BS", 2013, nullptr, "Majority Rule Day", nullptr, "Majority Rule (Public Holiday) Act 2013: from 2014"},
    {"BS", 2014, "2014-01-10", "Majority Rule Day", nullptr, "Majority Rule (Public Holiday) Act 2013"},
    {"BS", 2012, "2012-10-11", "Discovery Day/Columbus Day Holiday", nullptr, "kept as the 2012 list was"},
    {"BS", 2013, nullptr, "Discovery Day/Columbus Day Holiday", nullptr,
     "replaced by National Heroes' Day in 2013"},
    {"BS", 2013, "2013-10-14", "National Heroes' Day", nullptr, "second Monday of October"},
    {"KR", 2012, nullptr, "Hangul Day", nullptr, "Regulations on Holidays of Government Offices: from 2013"},
    {"KR", 2013, "2013-10-09", "Hangul Day", nullptr, "Regulations on Holidays of Government Offices"},
    {"KR", 2025, nullptr, "Constitution Day", nullptr, "Act on Public Holidays as amended in 2026"},
    {"KR", 2026, "2026-07-17", "Constitution Day", nullptr, "Act on Public Holidays as amended in 2026"},
    {"CN", 2024, nullptr, "International Worker's Day Holiday", nullptr,
     "State Council Decree No. 795: from 2025"},
    {"CN", 2025, "2025-05-02", "International Worker's Day Holiday", nullptr, "State Council Decree No. 795"},
    {"TW", 2025, nullptr, "Little New Year", nullptr, "Act of 2025: first in 2026"},
    {"TW", 2026, "2026-02-15", "Little New Year", nullptr, "Lunar New Year 17 February 2026"},
    {"TW", 2024, nullptr, "Labor Day", nullptr, "Act of 2025"},
    {"TW", 2025, "2025-05-01", "Labor Day", nullptr, "Act of 2025"},
    {"TW", 2025, "2025-09-28", "Confucius' Birthday/Teachers' Day", nullptr, "Act of 2025, art. 4"},
    {"TW", 2025, "2025-10-25", "Taiwan Retrocession Day", nullptr, "Act of 2025, art. 4"},
    {"TW", 2025, "2025-12-25", "Constitution Day", nullptr, "Act of 2025, art. 4"},
    {"TW", 2024, nullptr, "Constitution Day", nullptr, "Act of 2025"},
    {"TH", 2016, "2016-05-05", "Coronation Day", nullptr, "kept until 2016"},
    {"TH", 2017, nullptr, "Coronation Day", nullptr,
     "cabinet resolutions of 2017: no Coronation Day until 2020"},
    {"TH", 2020, "2020-05-04", "Coronation Day", nullptr, "cabinet resolution of 21 May 2019"},
    {"TH", 2018, nullptr, "HM Queen Suthida's Birthday", nullptr, "cabinet resolution of 14 May 2019"},
    {"TH", 2019, "2019-06-03", "HM Queen Suthida's Birthday", nullptr, "cabinet resolution of 14 May 2019"},
    {"TH", 2016, nullptr, "HM King Vajiralongkorn's Birthday", nullptr, "from 2017"},
    {"TH", 2017, "2017-07-28", "HM King Vajiralongkorn's Birthday", nullptr, "cabinet resolution of 2017"},
    {"TH", 2016, nullptr, "King Bhumibol Memorial Day", nullptr, "from 2017"},
    {"TH", 2017, "2017-10-13", "King Bhumibol Memorial Day", nullptr, "cabinet resolution of 2017"},
    {"ID", 2016, nullptr, "Pancasila Day", nullptr, "Keppres 24/2016: from 2017"},
    {"ID", 2017, "2017-06-01", "Pancasila Day", nullptr, "Keppres 24/2016"},
    {"BD", 2023, "2023-08-15", "National Mourning Day", nullptr, "kept until 2023"},
    {"BD", 2024, nullptr, "National Mourning Day", nullptr, "Cabinet Division, 13 Aug 2024"},
    {"BD", 2024, "2024-03-17", "Sheikh Mujibur Rahman's Birth Anniversary", nullptr, "kept until 2024"},
    {"BD", 2025, nullptr, "Sheikh Mujibur Rahman's Birth Anniversary", nullptr,
     "Council of Advisers, Oct 2024"},
    {"RU", 2004, nullptr, "New Year Holiday", nullptr, "Federal Law No. 201-FZ of 2004: from 2005"},
    {"RU", 2005, "2005-01-05", "New Year Holiday", nullptr, "Labour Code art. 112 as amended by 201-FZ"},
    {"RU", 2012, "2012-01-05", "New Year Holiday", nullptr, "Labour Code art. 112 as amended by 201-FZ"},
    {"RU", 2013, "2013-01-06", "New Year Holiday", nullptr,
     "Labour Code art. 112 as amended by Federal Law No. 35-FZ of 2012"},
    {"RU", 2026, "2026-01-08", "New Year Holiday", nullptr,
     "Labour Code art. 112 as amended by Federal Law No. 35-FZ of 2012"},
    {"MY", 2009, nullptr, "Malaysia Day", nullptr, "cabinet decision of October 2009: from 2010"},
    {"MY", 2010, "2010-09-16", "Malaysia Day", nullptr, "cabinet decision of October 2009"},
    {"EG", 2009, nullptr, "January 25 Revolution Day / Police Day", nullptr, "from 2010"},
    {"EG", 2010, "2010-01-25", "January 25 Revolution Day / Police Day", nullptr,
     "cabinet decisions of 2010 and 2012"},
    {"EG", 2014, nullptr, "June 30 Revolution Day", nullptr, "from 2015"},
    {"EG", 2015, "2015-06-30", "June 30 Revolution Day", nullptr, "cabinet decisions from 2015"},
    {"QA", 2011, nullptr, "National Sport Day", nullptr, "Emiri Resolution No. 80 of 2011: from 2012"},
    {"QA", 2012, "2012-02-14", "National Sport Day", nullptr, "Emiri Resolution No. 80 of 2011"},
    {"QA", 2026, "2026-02-10", "National Sport Day", nullptr,
     "Emiri Resolution No. 80 of 2011: second Tuesday of February"},
    {"CR", 2019, nullptr, "Abolition of the Army Day", nullptr, "Ley 9803: from 2020"},
    {"CR", 2020, "2020-12-01", "Abolition of the Army Day", nullptr, "Ley 9803"},
    {"SA", 2021, nullptr, "Founding Day", nullptr, "Royal Order A/371: from 2022"},
    {"SA", 2022, "2022-02-22", "Founding Day", nullptr, "Royal Order A/371"},
    {"TR", 2016, nullptr, "Democracy and National Unity Day", nullptr,
     "Law No. 2429 as amended in 2016: from 2017"},
    {"TR", 2017, "2017-07-15", "Democracy and National Unity Day", nullptr,
     "Law No. 2429 as amended in 2016"},
    {"UA", 2023, "2023-01-07", "Orthodox Christmas", nullptr, "kept until 2023"},
    {"UA", 2024, nullptr, "Orthodox Christmas", nullptr, "Law of 28 Jul 2023 (bill 9431)"},
    {"UA", 2016, nullptr, "Christmas Day", nullptr, "Law of November 2017: from 2017"},
    {"UA", 2017, "2017-12-25", "Christmas Day", nullptr, "Law of November 2017"},
    {"UA", 2014, nullptr, "Defenders of Ukraine Day", nullptr, "Law of 2015: from 2015"},
    {"UA", 2015, "2015-10-14", "Defenders of Ukraine Day", nullptr, "Law of 2015"},
    {"UA", 2023, "2023-10-01", "Defenders of Ukraine Day", nullptr, "Law of 28 Jul 2023 (bill 9431)"},
    {"UA", 2021, nullptr, "Statehood Day", nullptr, "Law of 2022 (bill 5864): from 2022"},
    {"UA", 2023, "2023-07-28", "Statehood Day", nullptr, "Law of 2022 (bill 5864)"},
    {"UA", 2024, "2024-07-15", "Statehood Day", nullptr, "Law of 28 Jul 2023 (bill 9431)"},
    {"RO", 2023, nullptr, "Epiphany", nullptr, "Codul muncii art. 139 as completed in 2023: from 2024"},
    {"RO", 2024, "2024-01-06", "Epiphany", nullptr, "Codul muncii art. 139"},
    {"RO", 2024, "2024-01-07", "Saint John the Baptist", nullptr, "Codul muncii art. 139"},
    {"RO", 2017, nullptr, "Orthodox Good Friday", nullptr, "Legea 64/2018: from 2018"},
    {"RO", 2018, "2018-04-06", "Orthodox Good Friday", nullptr,
     "Legea 64/2018 (Orthodox Easter 8 April 2018)"},
    {"RO", 2011, nullptr, "St. Andrew's Day", nullptr, "Legea 147/2012: from 2012"},
    {"RO", 2012, "2012-11-30", "St. Andrew's Day", nullptr, "Legea 147/2012"},
    {"HR", 2019, "2019-06-25", "Statehood Day", nullptr, "kept until 2019"},
    {"HR", 2020, "2020-05-30", "Statehood Day", nullptr, "NN 110/2019"},
    {"HR", 2019, "2019-10-08", "Independence Day", nullptr, "kept until 2019"},
    {"HR", 2020, nullptr, "Independence Day", nullptr, "NN 110/2019"},
    {"HR", 2019, nullptr, "Remembrance Day", nullptr, "NN 110/2019: from 2020"},
    {"HR", 2020, "2020-11-18", "Remembrance Day", nullptr, "NN 110/2019"},
    {"CZ", 2015, nullptr, "Good Friday", nullptr, "Act No. 359/2015 Coll.: from 2016"},
    {"CZ", 2016, "2016-03-25", "Good Friday", nullptr, "Act No. 359/2015 Coll."},
    {"HU", 2016, nullptr, "Good Friday", nullptr, "Labour Code as amended in 2016: from 2017"},
    {"HU", 2017, "2017-04-14", "Good Friday", nullptr, "Labour Code as amended in 2016"},
    {"DK", 2023, "2023-05-05", "General Prayer Day", nullptr, "kept until 2023"},
    {"DK", 2024, nullptr, "General Prayer Day", nullptr, "Act of 2023 abolishing Great Prayer Day"},
    {"PT", 2012, "2012-06-07", "Corpus Christi (feast)", nullptr, "kept as the 2012 list was"},
    {"PT", 2014, nullptr, "Corpus Christi (feast)", nullptr, "Lei 23/2012"},
    {"PT", 2016, "2016-05-26", "Corpus Christi (feast)", nullptr, "Lei 8/2016"},
    {"PT", 2013, nullptr, "Republic Day", nullptr, "Lei 23/2012"},
    {"PT", 2016, "2016-10-05", "Republic Day", nullptr, "Lei 8/2016"},
    {"PT", 2015, nullptr, "All Saints Day", nullptr, "Lei 23/2012"},
    {"PT", 2016, "2016-11-01", "All Saints Day", nullptr, "Lei 8/2016"},
    {"PT", 2014, nullptr, "Restoration of Independence", nullptr, "Lei 23/2012"},
    {"PT", 2016, "2016-12-01", "Restoration of Independence", nullptr, "Lei 8/2016"},
    {"AN", 2013, "2013-04-30", "Queen's Day", nullptr, "kept until 2013"},
    {"AN", 2014, nullptr, "Queen's Day", nullptr, "Koningsdag from 2014"},
    {"AN", 2014, "2014-04-26", "King's Day", nullptr, "27 April 2014 is a Sunday"},
    {"AN", 2015, "2015-04-27", "King's Day", nullptr, "Besluit van 2013 (Koningsdag)"},
    {"LU", 2018, nullptr, "Europe Day", nullptr, "Loi du 25 avril 2019: from 2019"},
    {"LU", 2019, "2019-05-09", "Europe Day", nullptr, "Loi du 25 avril 2019"},
    {"LT", 2019, nullptr, "All Souls' Day", nullptr, "Labour Code as amended in 2020: from 2020"},
    {"LT", 2020, "2020-11-02", "All Souls' Day", nullptr, "Labour Code as amended in 2020"},
    {"LT", 2011, nullptr, "Christmas Eve", nullptr, "Labour Code as amended in 2011: from 2012"},
    {"LT", 2012, "2012-12-24", "Christmas Eve", nullptr, "Labour Code as amended in 2011"},
    {"IT", 2025, nullptr, "St. Francis of Assisi Day", nullptr, "Legge 151/2025: from 2026"},
    {"IT", 2026, "2026-10-04", "St. Francis of Assisi Day", nullptr, "Legge 151/2025"},
    {"KE", 2012, "2012-10-20", "Kenyatta Day", nullptr, "the lists up to 2012 keep the old title"},
    {"KE", 2013, nullptr, "Kenyatta Day", nullptr, "Constitution of Kenya 2010 art. 9(3)"},
    {"KE", 2013, "2013-10-20", "Mashujaa Day", nullptr, "Constitution of Kenya 2010 art. 9(3)"},
    {"KE", 2012, "2012-10-10", "Moi Day", nullptr, "the lists up to 2012 keep it"},
    {"KE", 2013, nullptr, "Moi Day", nullptr, "Constitution of Kenya 2010 art. 9(3)"},
    {"KE", 2018, "2018-10-10", "Moi Day", nullptr, "High Court JR No. 292 of 2017"},
    {"KE", 2019, "2019-10-10", "Huduma Day", nullptr, "presidential declaration of 2019"},
    {"KE", 2021, nullptr, "Huduma Day", nullptr, "renamed Utamaduni Day"},
    {"KE", 2021, "2021-10-10", "Utamaduni Day", nullptr, "Interior Ministry statement of 6 Oct 2021"},
    {"KE", 2024, nullptr, "Utamaduni Day", nullptr, "Statute Law (Miscellaneous Amendments) Act 2024"},
    {"KE", 2024, "2024-10-10", "Mazingira Day", nullptr, "Statute Law (Miscellaneous Amendments) Act 2024"},
    {"MD", 2012, nullptr, "Christmas Day", nullptr, "Labour Code art. 111 as amended in Dec 2013: from 2013"},
    {"MD", 2013, "2013-12-25", "Christmas Day", nullptr, "Labour Code art. 111 (1) i1)"},
    {"MD", 2023, nullptr, "Children's Day", nullptr, "Labour Code art. 111 as amended in 2023: from 2024"},
    {"MD", 2024, "2024-06-01", "Children's Day", nullptr, "Labour Code art. 111 as amended in 2023"},
    {"SK", 2023, "2023-09-01", "Day of the Constitution of the Slovak Republic", nullptr,
     "a day of rest until 2023"},
    {"SK", 2024, nullptr, "Day of the Constitution of the Slovak Republic", nullptr,
     "Act No. 241/1993 Coll. as amended in 2023"},
    {"SK", 2024, "2024-11-17", "Struggle for Freedom and Democracy Day", nullptr, "a day of rest until 2024"},
    {"SK", 2025, nullptr, "Struggle for Freedom and Democracy Day", nullptr,
     "Act No. 241/1993 Coll. as amended in 2025"},
    {"SK", 2026, nullptr, "Day of Victory over fascism", nullptr, "consolidation act of 2025: 2026 only"},
    {"SK", 2027, "2027-05-08", "Day of Victory over fascism", nullptr, "a day of rest again from 2027"},
    {"SK", 2026, nullptr, "Day of Our Lady of Sorrows, patron saint of Slovakia", nullptr,
     "consolidation act of 2025: 2026 only"},
    {"SK", 2027, "2027-09-15", "Day of Our Lady of Sorrows, patron saint of Slovakia", nullptr,
     "a day of rest again from 2027"},
    {"CL", 2020, nullptr, "Indigenous Peoples' Day", nullptr, "Ley 21.357: from 2021"},
    {"CL", 2021, "2021-06-21", "Indigenous Peoples' Day", nullptr, "Ley 21.357: 21 June for 2021"},
    {"CL", 2025, "2025-06-20", "Indigenous Peoples' Day", nullptr, "Ley 21.357: solstice 20 June 22:42"},
    {"CL", 2026, "2026-06-21", "Indigenous Peoples' Day", nullptr, "Ley 21.357: solstice 21 June 04:24"},
    {"GT", 2010, "2010-06-30", "Army Day", nullptr, "the lists up to 2012 keep 30 June"},
    {"GT", 2015, "2015-06-29", "Army Day", nullptr, "Decreto 42-2010 art. 2: a Tuesday goes to Monday"},
    {"GT", 2021, "2021-07-02", "Army Day", nullptr, "Decreto 42-2010 art. 2: a Wednesday goes to Friday"},
    {"GT", 2016, "2016-07-01", "Army Day", nullptr, "Decreto 42-2010 art. 2: a Thursday goes to Friday"},
    {"GT", 2017, "2017-06-30", "Army Day", nullptr, "Decreto 42-2010 art. 2: a Friday stays"},
    {"UA", 2023, "2023-05-09", "Victory Day", nullptr, "Labour Code art. 73 before Law No. 3107-IX"},
    {"UA", 2024, "2024-05-08", "Victory Day", nullptr, "Law No. 3107-IX of 29 May 2023"},
    {"BD", 2024, nullptr, "July Mass Uprising Day", nullptr,
     "Cabinet Division gazette of 2 Jul 2025: from 2025"},
    {"BD", 2025, "2025-08-05", "July Mass Uprising Day", nullptr, "Cabinet Division gazette of 2 Jul 2025"},
    {"ID", 2013, nullptr, "Labor Day", nullptr, "Keppres 24/2013: from 2014"},
    {"ID", 2014, "2014-05-01", "Labor Day", nullptr, "Keppres 24/2013"},
    {"PK", 2023, nullptr, "Youm-e-Takbeer", nullptr, "Cabinet Division: from 2024"},
    {"PK", 2024, "2024-05-28", "Youm-e-Takbeer", nullptr, "Cabinet Division press release of 27 May 2024"},
    {"TW", 2010, nullptr, "Children's Day", nullptr, "Implementation Measures as amended in 2010: from 2011"},
    {"TW", 2011, "2011-04-04", "Children's Day", nullptr, "Implementation Measures as amended in 2010"},
    {"TW", 2014, nullptr, "Substitute Holiday", nullptr,
     "Tomb Sweeping Day on Saturday 5 April 2014: from 2015"},
    {"TW", 2026, "2026-04-03", "Substitute Holiday", nullptr, "Children's Day on Saturday 4 April 2026"},
    {"TW", 2026, "2026-04-06", "Substitute Holiday", nullptr, "Tomb Sweeping Day on Sunday 5 April 2026"},
    {"TW", 2027, "2027-10-11", "Substitute Holiday", nullptr, "Double Tenth Day on a Sunday"},
    {"KR", 2013, nullptr, "Substitute Holiday", nullptr,
     "Regulations on Holidays of Government Offices: from 2014"},
    {"KR", 2019, "2019-05-06", "Substitute Holiday", nullptr, "Children's Day on Sunday 5 May 2019"},
    {"KR", 2020, nullptr, "Substitute Holiday", nullptr, "Sunday 1 March 2020: national days from 2021"},
    {"KR", 2021, "2021-08-16", "Substitute Holiday", nullptr,
     "Act No. 18291 of 2021: Liberation Day on a Sunday"},
    {"KR", 2023, "2023-05-29", "Substitute Holiday", nullptr,
     "Regulations as amended in 2023: Buddha's Birthday"},
    {"KR", 2027, "2027-07-19", "Substitute Holiday", nullptr, "Constitution Day on Saturday 17 July 2027"},
    {"KR", 2027, "2027-12-27", "Substitute Holiday", nullptr, "Christmas Day on a Saturday"},
};

TEST(HolidayLawChanges, EachChangeFromItsYearAndTheOldListBefore) {
    for (const LawCase& c : kLawCases) {
        const std::string list = listOf(c.code, c.year);
        if (!c.day) {
            // no line of that title, with any day
            EXPECT_EQ(list.find(std::string("\t") + c.title + "\n"), std::string::npos)
                << c.code << " " << c.year << ": " << c.title << " should be absent (" << c.source << ")\n"
                << list;
            EXPECT_EQ(list.find(std::string("\t") + c.title + "\t"), std::string::npos)
                << c.code << " " << c.year << ": " << c.title << " should be absent";
            continue;
        }
        std::string line = std::string(c.day) + "\t" + c.title;
        if (c.original) line += std::string("\t") + c.original;
        EXPECT_NE(("\n" + list).find("\n" + line + "\n"), std::string::npos)
            << c.code << " " << c.year << ": " << line << " (" << c.source << ")\n"
            << list;
    }
}

TEST(HolidayLawChanges, TheListOfChangesAndTheCasesAgree) {
    const auto changes =
        test::readHolidayLawChanges(pk::test::requiredEnv("POCKETKIT_HOLIDAY_LAW_CHANGES").c_str());
    ASSERT_GT(changes.size(), 50u);
    std::set<std::pair<std::string, std::string>> cased;
    for (const LawCase& c : kLawCases) cased.insert({c.code, c.title});
    for (const auto& change : changes) {
        SCOPED_TRACE(change.code + " " + change.title);
        EXPECT_GE(HolidayCountry::indexOfCode(change.code), 0);
        EXPECT_TRUE(change.change.rfind("added", 0) == 0 || change.change.rfind("ended", 0) == 0 ||
                    change.change.rfind("moved", 0) == 0)
            << change.change;
        EXPECT_GE(change.from, 2000);
        EXPECT_LE(change.from, 2027);
        EXPECT_FALSE(change.source.empty());
        EXPECT_TRUE(cased.count({change.code, change.title})) << "no case for this change";
    }
}

TEST(HolidayLawChanges, TheListsOf2000To2012KeepEveryEntryAndAddOnlyTheLaws) {
    const auto fixture =
        test::HolidayListFixture::read(pk::test::requiredEnv("POCKETKIT_HOLIDAY_FIXTURE_2000_2012").c_str());
    ASSERT_TRUE(fixture) << pk::test::requiredEnv("POCKETKIT_HOLIDAY_FIXTURE_2000_2012");
    ASSERT_EQ(fixture->lists().size(), 98u * 13u);
    // (code, title) -> first year of an addition the list of changes names
    std::map<std::pair<std::string, std::string>, int> added;
    for (const auto& c :
         test::readHolidayLawChanges(pk::test::requiredEnv("POCKETKIT_HOLIDAY_LAW_CHANGES").c_str())) {
        if (c.change.rfind("added", 0) != 0 && c.change.rfind("moved", 0) != 0) continue;
        auto [it, fresh] = added.emplace(std::make_pair(c.code, c.title), c.from);
        if (!fresh) it->second = std::min(it->second, c.from);
    }
    int additions = 0;
    for (const auto& [code, year] : fixture->lists()) {
        SCOPED_TRACE(code + " " + std::to_string(year));
        const auto list =
            NationalHolidays::holidaysForIndexOfCountry(HolidayCountry::indexOfCode(code), year);
        ASSERT_TRUE(list);
        std::vector<bool> used(list->size(), false);
        const auto oldEntries = fixture->entries(code, year);
        for (const auto& old : oldEntries) {
            bool found = false;
            for (std::size_t i = 0; i < list->size() && !found; ++i) {
                const auto& e = (*list)[i];
                found =
                    !used[i] && e.title == old.title && e.date == old.date && e.originalDate == old.original;
                if (found) used[i] = true;
            }
            EXPECT_TRUE(found || test::mendedAway(code, year, old, *list))
                << old.title << " is gone from its day";
        }
        // what the old list lacks is a holiday a law added, from the law's year (or a mended row)
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (used[i] || test::mendedAddition(code, (*list)[i], oldEntries)) continue;
            const auto law = added.find({code, (*list)[i].title});
            EXPECT_TRUE(law != added.end() && year >= law->second)
                << (*list)[i].title << " was added by no law";
            ++additions;
        }
    }
    EXPECT_GT(additions, 0);
}

}  // namespace
}  // namespace pk
