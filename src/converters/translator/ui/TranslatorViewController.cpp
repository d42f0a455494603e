#include "TranslatorViewController.h"

#include "app/ToolRegistry.h"
#include "converters/translator/LocalApertium.h"
#include "converters/translator/TranslationText.h"
#include "converters/translator/TranslatorFavorites.h"
#include "foundation/ServerText.h"
#include "foundation/Strings.h"

#include <iostream>

namespace pk {

namespace {

std::string text(const std::string& key) { return Strings::tr("common", key); }

QString qs(const std::string& s) { return QString::fromStdString(s); }

bool openWithPickerUp = false;

constexpr const char* kNetworkMessage = "Pocketkit™ was unable to establish a network connection to fulfill "
                                        "your request. Please check your network "
                                        "connection and try again.";

}  // namespace

TranslatorViewController::TranslatorViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context) {
    // Languages at creation: stored codes that the table knows, else the user's language,
    // else English to Spanish.
    const auto known = [this](const char* key) {
        const std::string code = ctx_.settings.stringForKey(key).value_or("");
        return languages_.languageCodeAvailable(code) ? code : std::string();
    };
    sourceCode_ = known(kSourceLanguageKey);
    targetCode_ = known(kTargetLanguageKey);
    if (sourceCode_.empty()) {
        const std::string preferred = Strings::preferredLanguage();
        if (languages_.languageCodeAvailable(preferred)) {
            sourceCode_ = preferred;
        } else {
            sourceCode_ = "en";
            targetCode_ = "es";
        }
    }
    if (targetCode_.empty()) targetCode_ = sourceCode_ == "en" ? "es" : "en";

    const std::string stored = ctx_.settings.stringForKey(kSourceTextKey).value_or("");
    sourceEmpty_ = stored.empty() || stored == placeholder().toStdString();
    sourceText_ = sourceEmpty_ ? std::string() : stored;
    targetText_ = ctx_.settings.stringForKey(kTargetTextKey).value_or("");
    if (openWithPickerUp) {
        openWithPickerUp = false;
        setLanguage();
    }
}

void TranslatorViewController::setOpenWithPickerUp(bool on) { openWithPickerUp = on; }

TranslatorViewController::~TranslatorViewController() {
    // A reply still on its way finds nobody to deliver to.
    lifetime_.end();
    if (translateTimer_) ctx_.host.cancelTimer(translateTimer_);
}

QString TranslatorViewController::title() const {
    return qs(ctx_.nameForToolID(kToolID, ToolRegistry::defaultName(kToolID).value_or("Translator")));
}

QString TranslatorViewController::sourceLanguageName() const {
    return qs(languages_.localNameForLanguageCode(sourceCode_).value_or(sourceCode_));
}

QString TranslatorViewController::targetLanguageName() const {
    return qs(languages_.localNameForLanguageCode(targetCode_).value_or(targetCode_));
}

QString TranslatorViewController::placeholder() const { return qs(text("Enter text here")); }

bool TranslatorViewController::autoCorrection() const { return sourceCode_ == Strings::preferredLanguage(); }

QString TranslatorViewController::pickerButtonTitle() const {
    return qs(text(sourceEmpty_ ? "Close" : "Translate"));
}

QStringList TranslatorViewController::languageNames() const {
    QStringList names;
    for (const auto& entry : languages_.languages()) names << qs(entry.localName);
    return names;
}

QString TranslatorViewController::translatingMessage() const { return qs(text("Translating ...")); }
QString TranslatorViewController::translatingTitle() const { return qs(text("Info")); }

QString TranslatorViewController::caption() const {
    auto service = makeTranslationService(configuredTranslationServiceName(), "localhost");
    return qs(text(service ? service->caption() : "Powered by Apertium"));
}

QString TranslatorViewController::cancelTitle() const { return qs(text("Cancel")); }
QString TranslatorViewController::translateTitle() const { return qs(text("Translate")); }

void TranslatorViewController::beginEditing() {
    if (pickerUp_) hideLanguagePicker();
    if (!editing_) {
        editing_ = true;
        emit editingChanged();
    }
}

void TranslatorViewController::sourceTextEdited(const QString& text) {
    const std::string t = text.toStdString();
    if (t == sourceText_ && !(sourceEmpty_ && !t.empty())) return;
    setSource(t == placeholder().toStdString() ? std::string() : t);
    storeTexts();
    ctx_.settings.synchronize();
}

void TranslatorViewController::setSource(const std::string& text) {
    sourceText_ = text;
    sourceEmpty_ = text.empty();
    emit textsChanged();
    emit pickerChanged();  // the picker's button title follows sourceEmpty
}

void TranslatorViewController::hideKeyboard() {
    if (!editing_) return;
    editing_ = false;
    emit editingChanged();
}

void TranslatorViewController::storeTexts() {
    ctx_.settings.setString(kSourceTextKey, sourceEmpty_ ? placeholder().toStdString() : sourceText_);
    ctx_.settings.setString(kTargetTextKey, targetText_);
}

void TranslatorViewController::alertNoData() {
    ctx_.host.showAlert(Alert{text("Info"), text("No Data"), {text("OK")}});
}

void TranslatorViewController::translateButton() {
    hideKeyboard();
    ctx_.settings.setString(kSourceTextKey, sourceEmpty_ ? placeholder().toStdString() : sourceText_);
    ctx_.settings.synchronize();
    if (translating_) return;  // one request at a time; the alert is up until it ends
    if (sourceEmpty_ || sourceText_.empty()) {
        alertNoData();
        return;
    }
    const std::string base = ctx_.build.translationServer;
    const std::string reachHost = configuredReachabilityHost(base.empty() ? "http://127.0.0.1" : base);
    if (!ctx_.host.hostReachable(reachHost)) {
        ctx_.host.showAlert(Alert{text("Info"), text(kNetworkMessage), {text("OK")}});
        return;
    }
    translating_ = true;
    emit translatingChanged();
    // A moment for the alert to come up before the request starts.
    translateTimer_ = ctx_.host.startTimer(0.1, false, lifetime_.guard([this] {
        translateTimer_ = 0;
        translateMain();
    }));
}

std::unique_ptr<TranslationService> TranslatorViewController::makeService(std::string* error) const {
    const std::string name = configuredTranslationServiceName();
    std::string base = ctx_.build.translationServer;
    if (base.empty()) {
        if (name != "apertium") {
            *error = "No translation server is set.";
            return nullptr;
        }
        base = LocalApertium::sharedBaseUrl(error);
        if (base.empty()) return nullptr;
    }
    auto service = makeTranslationService(name, base);
    if (!service) *error = "Unknown translation service: " + name;
    return service;
}

void TranslatorViewController::translateMain() {
    std::string error;
    std::shared_ptr<TranslationService> service = makeService(&error);
    if (!service) {
        std::cerr << error << "\n";
        finishTranslation(std::nullopt);
        return;
    }
    const auto from = service->serviceCode(sourceCode_);
    const auto to = service->serviceCode(targetCode_);
    if (!from || !to) {
        std::cerr << "No " << service->kind() << " code for " << (!from ? sourceCode_ : targetCode_) << "\n";
        finishTranslation(std::nullopt);
        return;
    }
    const LifetimeToken alive = lifetime_.token();
    ctx_.host.httpGet(service->requestUrl(sourceText_, *from, *to), TranslationService::kLimits,
                      [this, alive, service](const HttpResponse& response) {
                          if (!alive.alive()) return;  // the tool was left meanwhile
                          finishTranslation(service->readReply(response));
                      });
}

void TranslatorViewController::finishTranslation(const std::optional<std::string>& result) {
    targetText_ = ServerText::forDisplay(displayTranslation(result.value_or("")));
    translating_ = false;
    ctx_.settings.setString(kTargetTextKey, targetText_);
    ctx_.settings.synchronize();
    emit textsChanged();
    emit translatingChanged();
    hideKeyboard();
}

void TranslatorViewController::setLanguage() {
    hideKeyboard();
    pickerRows_[0] = std::max(0, languages_.indexOfLanguageCode(sourceCode_));
    pickerRows_[1] = std::max(0, languages_.indexOfLanguageCode(targetCode_));
    pickerUp_ = true;
    emit pickerChanged();
}

void TranslatorViewController::selectPickerRow(int wheel, int row) {
    if (wheel < 0 || wheel > 1 || row < 0 || row >= static_cast<int>(languages_.count())) return;
    if (pickerRows_[wheel] == row) return;
    pickerRows_[wheel] = row;
    emit pickerChanged();
}

void TranslatorViewController::hideLanguagePicker() {
    if (!pickerUp_) return;
    pickerUp_ = false;
    emit pickerChanged();
}

void TranslatorViewController::closeLanguagePicker() {
    pickerUp_ = false;
    sourceCode_ = *languages_.appleCodeAtIndex(pickerRows_[0]);
    targetCode_ = *languages_.appleCodeAtIndex(pickerRows_[1]);
    ctx_.settings.setString(kSourceLanguageKey, sourceCode_);
    ctx_.settings.setString(kTargetLanguageKey, targetCode_);
    ctx_.settings.setString(kSourceTextKey, sourceEmpty_ ? placeholder().toStdString() : sourceText_);
    ctx_.settings.synchronize();
    emit pickerChanged();
    emit languagesChanged();
    if (!sourceEmpty_) translateButton();
}

void TranslatorViewController::swapButton() {
    std::swap(sourceCode_, targetCode_);
    if (sourceEmpty_) sourceText_.clear();
    std::swap(sourceText_, targetText_);
    sourceEmpty_ = sourceText_.empty() || sourceText_ == placeholder().toStdString();
    if (sourceEmpty_) sourceText_.clear();
    emit languagesChanged();
    emit textsChanged();
    emit pickerChanged();
    writeDefaults();
}

void TranslatorViewController::writeDefaults() {
    storeTexts();
    ctx_.settings.setString(kSourceLanguageKey, sourceCode_);
    ctx_.settings.setString(kTargetLanguageKey, targetCode_);
    ctx_.settings.synchronize();
}

void TranslatorViewController::clearSource() {
    sourceText_.clear();
    targetText_.clear();
    sourceEmpty_ = true;
    setFavoriteRow(-1);
    storeTexts();
    ctx_.settings.synchronize();
    emit textsChanged();
    emit pickerChanged();
}

void TranslatorViewController::sendMail() {
    if (!ctx_.host.canSendMail()) {
        ctx_.host.showAlert(Alert{text("Info"), text("NoEmail"), {text("OK")}});
        return;
    }
    if (targetText_.empty()) {
        alertNoData();
        return;
    }
    MailMessage mail;
    mail.body = targetText_;
    mail.bodyIsHtml = false;
    ctx_.host.composeMail(mail, [](MailResult) {});
}

void TranslatorViewController::addToFavorite() {
    if (sourceEmpty_ || sourceText_.empty() || targetText_.empty()) {
        alertNoData();
        return;
    }
    if (favoriteRow_ == -1) {
        addToFavoriteMain(true);
        return;
    }
    const LifetimeToken alive = lifetime_.token();
    ctx_.host.showAlert(Alert{text("Add to Favorites"), "", {text("Cancel"), text("Add"), text("Replace")}},
                        [this, alive](int button) {
                            if (!alive.alive()) return;
                            if (button == 1) addToFavoriteMain(true);
                            if (button == 2) addToFavoriteMain(false);
                        });
}

void TranslatorViewController::addToFavoriteMain(bool add) {
    const std::string path = ctx_.dataPath(TranslatorFavorites::kFileName);
    auto list = TranslatorFavorites::load(path);
    const TranslatorFavorite record{sourceCode_, sourceText_, targetCode_, targetText_};
    const bool rowValid = favoriteRow_ >= 0 && favoriteRow_ < static_cast<int>(list.size());
    if (add || !rowValid) {
        list.insert(list.begin(), record);
        if (rowValid) setFavoriteRow(favoriteRow_ + 1);  // still names the loaded favourite
    } else {
        list[favoriteRow_] = record;
    }
    if (!TranslatorFavorites::save(path, list)) std::cerr << "Could not write " << path << "\n";
    emit favoritesChanged();
}

void TranslatorViewController::loadFavorite(int row, const std::string& sourceCode,
                                            const std::string& sourceText, const std::string& targetCode,
                                            const std::string& targetText) {
    // A code the table does not know keeps the current language on that side.
    if (languages_.languageCodeAvailable(sourceCode)) sourceCode_ = sourceCode;
    if (languages_.languageCodeAvailable(targetCode)) targetCode_ = targetCode;
    sourceText_ = sourceText;
    targetText_ = targetText;
    sourceEmpty_ = false;
    setFavoriteRow(row);
    emit languagesChanged();
    emit textsChanged();
    emit pickerChanged();
    writeDefaults();
}

void TranslatorViewController::setFavoriteRow(int row) {
    if (row == favoriteRow_) return;
    favoriteRow_ = row;
    emit favoriteRowChanged();
}

void TranslatorViewController::storeSample(AppContext& context) {
    context.settings.setString(kSourceLanguageKey, "en");
    context.settings.setString(kTargetLanguageKey, "es");
    context.settings.setString(kSourceTextKey, "The house is red and the garden is big.");
    context.settings.setString(kTargetTextKey, "La casa es roja y el jardín es grande.");
    context.settings.synchronize();
}

}  // namespace pk
