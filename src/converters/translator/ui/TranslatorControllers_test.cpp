// The translator's screens, headless: the Translate tab's rules, the request through the
// host, favourites and mail.
#include "TranslatorMainViewController.h"
#include "converters/translator/TranslationService.h"
#include "converters/translator/TranslatorFavorites.h"
#include "foundation/PlistFile.h"
#include "foundation/Strings.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace pk;

namespace {

constexpr const char* kServer = "http://127.0.0.1:2737";

std::string apertiumUrl(const std::string& text, const std::string& pair) {
    return std::string(kServer) + "/translate?langpair=" + pair + "&q=" + text + "&markUnknown=no&format=txt";
}

struct Translator : test::TestContext {
    Translator() { ctx.build.translationServer = kServer; }
    std::unique_ptr<TranslatorMainViewController> open() {
        return std::make_unique<TranslatorMainViewController>(ctx);
    }
};

std::string lastAlertMessage(const FakeHost& host) {
    return host.lastAlert() && !host.lastAlert()->dismissed ? host.lastAlert()->alert.message : "";
}

}  // namespace

TEST(TranslatorController, FirstStartFollowsTheUsersLanguage) {
    const struct {
        const char* preferred;
        const char* source;
        const char* target;
    } cases[] = {{"fr", "fr", "en"}, {"en", "en", "es"}, {"zu", "en", "es"}};
    for (const auto& c : cases) {
        Strings::setLanguage(c.preferred);
        Translator t;
        auto main = t.open();
        EXPECT_EQ(main->translate()->sourceLanguageCode().toStdString(), c.source) << c.preferred;
        EXPECT_EQ(main->translate()->targetLanguageCode().toStdString(), c.target) << c.preferred;
        EXPECT_EQ(main->translate()->autoCorrection(), std::string(c.preferred) == c.source);
        EXPECT_TRUE(main->translate()->sourceEmpty());
    }
    Strings::setLanguage("");
}

TEST(TranslatorController, StoredCodesAreCheckedAgainstTheTable) {
    Strings::setLanguage("en");
    Translator t;
    t.settings.setString(TranslatorViewController::kSourceLanguageKey, "de");
    t.settings.setString(TranslatorViewController::kTargetLanguageKey, "../../etc");
    t.settings.setString(TranslatorViewController::kSourceTextKey, "Enter text here");
    auto main = t.open();
    EXPECT_EQ(main->translate()->sourceLanguageCode(), "de");
    EXPECT_EQ(main->translate()->targetLanguageCode(), "en");
    EXPECT_TRUE(main->translate()->sourceEmpty());  // the stored placeholder is no text

    t.settings.setString(TranslatorViewController::kSourceLanguageKey, "xx");
    auto again = t.open();
    EXPECT_EQ(again->translate()->sourceLanguageCode(), "en");
    EXPECT_EQ(again->translate()->targetLanguageCode(), "es");
    Strings::setLanguage("");
}

TEST(TranslatorController, NoDataAndNetworkAlerts) {
    Strings::setLanguage("en");
    Translator t;
    auto main = t.open();
    auto* tab = main->translate();
    tab->translateButton();
    EXPECT_EQ(lastAlertMessage(t.host), "No Data");
    t.host.pressAlertButton(0);

    tab->sourceTextEdited("Hello");
    t.host.reachableHosts["127.0.0.1"] = false;
    tab->translateButton();
    EXPECT_NE(lastAlertMessage(t.host).find("unable to establish a network connection"), std::string::npos);
    EXPECT_FALSE(tab->translating());
    EXPECT_EQ(t.host.pendingTimerCount(), 0);
    Strings::setLanguage("");
}

TEST(TranslatorController, TranslatesThroughTheHostAndSwaps) {
    Strings::setLanguage("en");
    Translator t;
    t.host.httpReplies[apertiumUrl("Say%20%22hi%22%20%26%20go", "eng%7Cspa")] = {
        200,
        R"({"responseData":{"translatedText":"Di &quot;hola&quot; &amp; ve&#33;"},"responseStatus":200})",
        ""};
    t.host.deliverHttpImmediately = false;
    auto main = t.open();
    auto* tab = main->translate();
    tab->sourceTextEdited("Say \"hi\" & go");
    tab->translateButton();
    EXPECT_TRUE(tab->translating());
    tab->translateButton();  // ignored while the first is on its way
    t.host.advance(0.1);
    t.host.advance(0.1);
    t.host.flushHttp();
    EXPECT_FALSE(tab->translating());
    EXPECT_EQ(std::count_if(t.host.calls.begin(), t.host.calls.end(),
                            [](const std::string& c) { return c.rfind("httpGet ", 0) == 0; }),
              1);
    EXPECT_EQ(tab->targetText().toStdString(), "Di \"hola\" & ve!");
    // The request carries a translation's limits: kilobytes, within the minute.
    const HttpLimits& limits = t.host.httpLimits[apertiumUrl("Say%20%22hi%22%20%26%20go", "eng%7Cspa")];
    EXPECT_EQ(limits.maxBodyBytes, TranslationService::kMaxReplyBytes);
    EXPECT_EQ(limits.deadlineSeconds, TranslationService::kTimeoutSeconds);
    t.reloadSettings();
    EXPECT_EQ(t.settings.stringForKey(TranslatorViewController::kTargetTextKey), "Di \"hola\" & ve!");

    tab->swapButton();
    EXPECT_EQ(tab->sourceLanguageCode(), "es");
    EXPECT_EQ(tab->sourceText().toStdString(), "Di \"hola\" & ve!");
    EXPECT_EQ(tab->targetText().toStdString(), "Say \"hi\" & go");
    EXPECT_EQ(t.settings.stringForKey(TranslatorViewController::kSourceLanguageKey), "es");

    // A failed request: an empty translation, no alert left.
    tab->sourceTextEdited("unknown");
    tab->translateButton();
    t.host.advance(0.1);
    t.host.flushHttp();
    EXPECT_FALSE(tab->translating());
    EXPECT_EQ(tab->targetText(), "");
    Strings::setLanguage("");
}

TEST(TranslatorController, LeavingWhileTranslatingDropsTheReply) {
    Strings::setLanguage("en");
    Translator t;
    t.host.deliverHttpImmediately = false;
    auto main = t.open();
    main->translate()->sourceTextEdited("Hello");
    main->translate()->translateButton();
    t.host.advance(0.1);
    main.reset();
    t.host.flushHttp();  // nobody is left to receive it
    t.host.advance(1);
    Strings::setLanguage("");
}

TEST(TranslatorController, AddReplaceDeleteAndMoveKeepTheLoadedFavorite) {
    Strings::setLanguage("en");
    Translator t;
    TranslatorFavorites::save(
        t.ctx.dataPath(TranslatorFavorites::kFileName),
        {{"en", "one", "es", "uno"}, {"en", "two", "es", "dos"}, {"en", "three", "es", "tres"}});
    auto main = t.open();
    auto* tab = main->translate();
    auto* favs = main->favorites();
    const auto texts = [&] {
        std::vector<std::string> out;
        for (const auto& f : TranslatorFavorites::load(t.ctx.dataPath(TranslatorFavorites::kFileName)))
            out.push_back(f.sourceText);
        return out;
    };

    favs->selectRow(1);  // "two"
    EXPECT_EQ(main->selectedTab(), 0);
    EXPECT_EQ(tab->favoriteRow(), 1);
    EXPECT_EQ(tab->sourceText(), "two");

    tab->addToFavorite();
    ASSERT_TRUE(t.host.lastAlert());
    EXPECT_EQ(t.host.lastAlert()->alert.title, "Add to Favorites");
    t.host.pressAlertButton("Add");
    EXPECT_EQ(texts(), (std::vector<std::string>{"two", "one", "two", "three"}));
    EXPECT_EQ(tab->favoriteRow(), 2);
    EXPECT_EQ(main->selectedTab(), 1);

    favs->selectRow(2);
    tab->sourceTextEdited("two!");
    tab->addToFavorite();
    t.host.pressAlertButton("Replace");
    EXPECT_EQ(texts(), (std::vector<std::string>{"two", "one", "two!", "three"}));

    favs->moveRow(3, 0);  // a row moves across the loaded one
    EXPECT_EQ(tab->favoriteRow(), 3);
    favs->moveRow(3, 1);  // the loaded one moves
    EXPECT_EQ(tab->favoriteRow(), 1);
    EXPECT_EQ(texts(), (std::vector<std::string>{"three", "two!", "two", "one"}));
    favs->deleteRow(0);  // above it
    EXPECT_EQ(tab->favoriteRow(), 0);
    favs->deleteRow(2);  // below it
    EXPECT_EQ(tab->favoriteRow(), 0);
    favs->deleteRow(0);  // itself
    EXPECT_EQ(tab->favoriteRow(), -1);

    const size_t alerts = t.host.alerts.size();
    tab->addToFavorite();  // adds without asking
    EXPECT_EQ(t.host.alerts.size(), alerts);
    EXPECT_EQ(texts(), (std::vector<std::string>{"two!", "two"}));
    Strings::setLanguage("");
}

TEST(TranslatorController, FavoritesSkipOtherShapesAndListUnknownCodes) {
    Strings::setLanguage("en");
    Translator t;
    const PlistArray rows = {
        PlistDict{{"kSourceLanguageCode", "en"},
                  {"kSourceText", "hi"},
                  {"kTargetLanguageCode", "qq"},
                  {"kTargetText", "x"}},
        PlistDict{{"kSourceLanguageCode", "en"}, {"kSourceText", 5}},
        PlistValue("not a row"),
    };
    PlistFile::writeXml(t.ctx.dataPath(TranslatorFavorites::kFileName), PlistValue(rows));
    auto main = t.open();
    auto* favs = main->favorites();
    ASSERT_EQ(favs->count(), 1);
    const auto row = favs->rows().at(0).toMap();
    EXPECT_EQ(row["sourceLine"].toString(), "[English] hi");
    EXPECT_EQ(row["targetLine"].toString(), "[qq] x");
    favs->selectRow(0);
    EXPECT_EQ(main->translate()->targetLanguageCode(), "es");  // the unknown code keeps the current one

    favs->editAction();
    EXPECT_EQ(favs->editButtonTitle(), "Done");
    Strings::setLanguage("");
}

TEST(TranslatorController, MailsTheTranslation) {
    Strings::setLanguage("en");
    Translator t;
    auto main = t.open();
    auto* tab = main->translate();
    tab->sendMail();
    EXPECT_EQ(lastAlertMessage(t.host), "No Data");
    t.host.pressAlertButton(0);

    TranslatorFavorites::save(t.ctx.dataPath(TranslatorFavorites::kFileName),
                              {{"en", "hello", "es", "hola"}});
    main->favorites()->loadDataFromFile();
    main->favorites()->selectRow(0);
    tab->sendMail();
    ASSERT_EQ(t.host.mails.size(), 1u);
    EXPECT_EQ(t.host.mails[0].body, "hola");
    EXPECT_FALSE(t.host.mails[0].bodyIsHtml);
    EXPECT_TRUE(t.host.mails[0].subject.empty());
    EXPECT_TRUE(t.host.mails[0].recipients.empty());

    t.host.mailAvailable = false;
    tab->sendMail();
    EXPECT_EQ(lastAlertMessage(t.host), Strings::tr("common", "NoEmail"));
    Strings::setLanguage("");
}
