#pragma once
// The IDs of the tools: the numbers the tool registry, the settings and the backups know them by.

namespace pk::ToolIds {

constexpr int Currency = 0, DateCalc = 1, DaysUntil = 2, Holidays = 3, Level = 4, Loan = 5, PCalendar = 6,
              TipCalc = 7, Unit = 8, PriceGrab = 9, SalePrice = 10, Flashlight = 11, Random = 12,
              SystemInfo = 13, WebApp = 14, BatteryLife = 15, Ruler = 16, Dashboard = 17, Translator = 18,
              Wallet = 19, AlarmClock = 20, Mirror = 21;
// The built-in web entries.
constexpr int WebGames = 10001, GoogleBooks = 10002, GoogleReader = 10003, GoogleTalk = 10004,
              GoogleNews = 10005, Gmail = 10006, GoogleDocs = 10007, GoogleBuzz = 10008,
              GoogleCalendar = 10009, IGoogle = 10010;
constexpr int FirstBuiltInWeb = 10001, LastBuiltInWeb = 10010, Yahoo = 10100;

}  // namespace pk::ToolIds
