// The dispatch table that binds a holiday builder to each index of the country list.
//
// Almost every country is a row of holiday items (NationalHolidayRowsAtoK.h and
// NationalHolidayRowsLtoZ.h, in alphabetical order of the country name) built by the shared
// steps of NationalHolidays::rowsBuilder; Israel and India have builders of their own.
// A row's rules are checked by the compiler.

#include "calendar/NationalHolidays.h"

#include "calendar/NationalHolidayRowsAtoK.h"
#include "calendar/NationalHolidayRowsLtoZ.h"

namespace pk {

namespace {

using namespace holiday_rows;
using NH = NationalHolidays;

constexpr std::array<NH::Builder, NH::kCountryCount> kBuilders = {
    /*  0 AR Argentina                */ &NH::rowsBuilder<kArgentina>,
    /*  1 AU Australia                */ &NH::rowsBuilder<kAustralia>,
    /*  2 AT Austria                  */ &NH::rowsBuilder<kAustria>,
    /*  3 BE Belgium                  */ &NH::rowsBuilder<kBelgium>,
    /*  4 BW Botswana                 */ &NH::rowsBuilder<kBotswana>,
    /*  5 BR Brazil                   */ &NH::rowsBuilder<kBrazil>,
    /*  6 CM Cameroon                 */ &NH::rowsBuilder<kCameroon>,
    /*  7 CA Canada                   */ &NH::rowsBuilder<kCanada>,
    /*  8 CF Central African Republic */ &NH::rowsBuilder<kCentralAfricanRepublic>,
    /*  9 CL Chile                    */ &NH::rowsBuilder<kChile>,
    /* 10 CN China                    */ &NH::rowsBuilder<kChina>,
    /* 11 CO Colombia                 */ &NH::rowsBuilder<kColombia>,
    /* 12 HR Croatia                  */ &NH::rowsBuilder<kCroatia>,
    /* 13 CZ Czech Republic           */ &NH::rowsBuilder<kCzechRepublic>,
    /* 14 DK Denmark                  */ &NH::rowsBuilder<kDenmark>,
    /* 15 DO Dominican Republic       */ &NH::rowsBuilder<kDominicanRepublic>,
    /* 16 EC Ecuador                  */ &NH::rowsBuilder<kEcuador>,
    /* 17 EG Egypt                    */ &NH::rowsBuilder<kEgypt>,
    /* 18 SV El Salvador              */ &NH::rowsBuilder<kElSalvador>,
    /* 19 GQ Equatorial Guinea        */ &NH::rowsBuilder<kEquatorialGuinea>,
    /* 20 EE Estonia                  */ &NH::rowsBuilder<kEstonia>,
    /* 21 FI Finland                  */ &NH::rowsBuilder<kFinland>,
    /* 22 FR France                   */ &NH::rowsBuilder<kFrance>,
    /* 23 DE Germany                  */ &NH::rowsBuilder<kGermany>,
    /* 24 GR Greece                   */ &NH::rowsBuilder<kGreece>,
    /* 25 GT Guatemala                */ &NH::rowsBuilder<kGuatemala>,
    /* 26 GN Guinea                   */ &NH::rowsBuilder<kGuinea>,
    /* 27 GW Guinea-Bissau            */ &NH::rowsBuilder<kGuineaBissau>,
    /* 28 HN Honduras                 */ &NH::rowsBuilder<kHonduras>,
    /* 29 HK Hong Kong                */ &NH::rowsBuilder<kHongKong>,
    /* 30 HU Hungary                  */ &NH::rowsBuilder<kHungary>,
    /* 31 ID Indonesia                */ &NH::rowsBuilder<kIndonesia>,
    /* 32 IE Ireland                  */ &NH::rowsBuilder<kIreland>,
    /* 33 IT Italy                    */ &NH::rowsBuilder<kItaly>,
    /* 34 CI Ivory Coast              */ &NH::rowsBuilder<kIvoryCoast>,
    /* 35 JM Jamaica                  */ &NH::rowsBuilder<kJamaica>,
    /* 36 JP Japan                    */ &NH::rowsBuilder<kJapan>,
    /* 37 IL Israel                   */ &NH::israel,
    /* 38 JO Jordan                   */ &NH::rowsBuilder<kJordan>,
    /* 39 KE Kenya                    */ &NH::rowsBuilder<kKenya>,
    /* 40 LV Latvia                   */ &NH::rowsBuilder<kLatvia>,
    /* 41 LI Liechtenstein            */ &NH::rowsBuilder<kLiechtenstein>,
    /* 42 LT Lithuania                */ &NH::rowsBuilder<kLithuania>,
    /* 43 LU Luxembourg               */ &NH::rowsBuilder<kLuxembourg>,
    /* 44 MO Macau                    */ &NH::rowsBuilder<kMacau>,
    /* 45 MG Madagascar               */ &NH::rowsBuilder<kMadagascar>,
    /* 46 ML Mali                     */ &NH::rowsBuilder<kMali>,
    /* 47 MT Malta                    */ &NH::rowsBuilder<kMalta>,
    /* 48 MU Mauritius                */ &NH::rowsBuilder<kMauritius>,
    /* 49 MX Mexico                   */ &NH::rowsBuilder<kMexico>,
    /* 50 MD Moldova                  */ &NH::rowsBuilder<kMoldova>,
    /* 51 AN Netherlands              */ &NH::rowsBuilder<kNetherlands>,
    /* 52 NZ New Zealand              */ &NH::rowsBuilder<kNewZealand>,
    /* 53 NI Nicaragua                */ &NH::rowsBuilder<kNicaragua>,
    /* 54 NE Niger                    */ &NH::rowsBuilder<kNiger>,
    /* 55 NO Norway                   */ &NH::rowsBuilder<kNorway>,
    /* 56 PA Panama                   */ &NH::rowsBuilder<kPanama>,
    /* 57 PY Paraguay                 */ &NH::rowsBuilder<kParaguay>,
    /* 58 PE Peru                     */ &NH::rowsBuilder<kPeru>,
    /* 59 PH Philippines              */ &NH::rowsBuilder<kPhilippines>,
    /* 60 PL Poland                   */ &NH::rowsBuilder<kPoland>,
    /* 61 PT Portugal                 */ &NH::rowsBuilder<kPortugal>,
    /* 62 PR Puerto Rico              */ &NH::rowsBuilder<kPuertoRico>,
    /* 63 QA Qatar                    */ &NH::rowsBuilder<kQatar>,
    /* 64 KR South Korea              */ &NH::rowsBuilder<kSouthKorea>,
    /* 65 RE Reunion                  */ &NH::rowsBuilder<kReunion>,
    /* 66 RO Romania                  */ &NH::rowsBuilder<kRomania>,
    /* 67 RU Russia                   */ &NH::rowsBuilder<kRussia>,
    /* 68 SA Saudi Arabia             */ &NH::rowsBuilder<kSaudiArabia>,
    /* 69 SN Senegal                  */ &NH::rowsBuilder<kSenegal>,
    /* 70 SG Singapore                */ &NH::rowsBuilder<kSingapore>,
    /* 71 SK Slovakia                 */ &NH::rowsBuilder<kSlovakia>,
    /* 72 ZA South Africa             */ &NH::rowsBuilder<kSouthAfrica>,
    /* 73 ES Spain                    */ &NH::rowsBuilder<kSpain>,
    /* 74 SE Sweden                   */ &NH::rowsBuilder<kSweden>,
    /* 75 CH Switzerland              */ &NH::rowsBuilder<kSwitzerland>,
    /* 76 TW Taiwan                   */ &NH::rowsBuilder<kTaiwan>,
    /* 77 TR Turkey                   */ &NH::rowsBuilder<kTurkey>,
    /* 78 AE United Arab Emirates     */ &NH::rowsBuilder<kUnitedArabEmirates>,
    /* 79 GB United Kingdom           */ &NH::rowsBuilder<kUnitedKingdom>,
    /* 80 UY Uruguay                  */ &NH::rowsBuilder<kUruguay>,
    /* 81 US United States            */ &NH::rowsBuilder<kUnitedStates>,
    /* 82 VI US Virgin Islands        */ &NH::rowsBuilder<kUSVirginIslands>,
    /* 83 VE Venezuela                */ &NH::rowsBuilder<kVenezuela>,
    /* 84 MY Malaysia                 */ &NH::rowsBuilder<kMalaysia>,
    /* 85 CR Costa Rica               */ &NH::rowsBuilder<kCostaRica>,
    /* 86 IN India                    */ &NH::india,
    /* 87 HT Haiti                    */ &NH::rowsBuilder<kHaiti>,
    /* 88 KW Kuwait                   */ &NH::rowsBuilder<kKuwait>,
    /* 89 UA Ukraine                  */ &NH::rowsBuilder<kUkraine>,
    /* 90 MK Macedonia                */ &NH::rowsBuilder<kMacedonia>,
    /* 91 ET Ethiopia                 */ &NH::rowsBuilder<kEthiopia>,
    /* 92 BD Bangladesh               */ &NH::rowsBuilder<kBangladesh>,
    /* 93 BG Bulgaria                 */ &NH::rowsBuilder<kBulgaria>,
    /* 94 BS Bahamas                  */ &NH::rowsBuilder<kBahamas>,
    /* 95 PK Pakistan                 */ &NH::rowsBuilder<kPakistan>,
    /* 96 TH Thailand                 */ &NH::rowsBuilder<kThailand>,
    /* 97 MZ Mozambique               */ &NH::rowsBuilder<kMozambique>,
};

}  // namespace

std::optional<HolidayList> NationalHolidays::computedIndia(int year) { return NH::rowsBuilder<kIndia>(year); }

const std::array<NationalHolidays::Builder, NationalHolidays::kCountryCount>& NationalHolidays::builders() {
    return kBuilders;
}

}  // namespace pk
