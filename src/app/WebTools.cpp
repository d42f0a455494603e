// The user's web apps (their entries carry their own names) and the built-in web entries.
#include "foundation/ToolModule.h"

namespace pk {

// Every row names the same screen, and the table holds no addresses.
// MainViewController::loadToolViewWithToolID takes the address from the user's registry entry,
// passes it to WebApps::prepareOpen and opens the screen under ToolIds::WebApp. The WebApp row has
// a null name because many entries can share that ID; nameForToolID finds such a name by the
// entry's position instead of by its ID.
std::vector<ToolModule> toolModules_web() {
    return {
        {ToolIds::WebApp, nullptr, "webapp", "WebAppViewController", "public", 0x0a84ff},
        {ToolIds::WebGames, "Web Games", "webgames", "WebAppViewController", "sports_esports", 0xff375f},
        {ToolIds::GoogleBooks, "Google Books", "gbooks", "WebAppViewController", "menu_book", 0x4285f4},
        {ToolIds::GoogleReader, "Google Reader", "greader", "WebAppViewController", "rss_feed", 0xf29900},
        {ToolIds::GoogleTalk, "Google Talk", "gtalk", "WebAppViewController", "chat", 0x0f9d58},
        {ToolIds::GoogleNews, "Google News", "gnews", "WebAppViewController", "newspaper", 0x3b78e7},
        {ToolIds::Gmail, "Gmail", "gmail", "WebAppViewController", "mail", 0xdb4437},
        {ToolIds::GoogleDocs, "Google Docs", "gdocs", "WebAppViewController", "description", 0x4285f4},
        {ToolIds::GoogleBuzz, "Google Buzz", "gbuzz", "WebAppViewController", "campaign", 0xf4b400},
        {ToolIds::GoogleCalendar, "Google Calendar", "gcalendar", "WebAppViewController", "event", 0x1a73e8},
        {ToolIds::IGoogle, "iGoogle", "igoogle", "WebAppViewController", "home", 0x34a853},
        {ToolIds::Yahoo, "Yahoo!", "yahoo", "WebAppViewController", "search", 0x6001d2},
    };
}

}  // namespace pk
