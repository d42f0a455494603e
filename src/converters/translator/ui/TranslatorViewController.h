#pragma once
// The "Translate" tab: two languages, the text typed and its translation, the language picker,
// mail and favourites. Every text and language survives in the settings store.

#include "converters/translator/GoogleTranslateLanguage.h"
#include "converters/translator/TranslationService.h"
#include "foundation/AppContext.h"
#include "foundation/Lifetime.h"
#include "foundation/ToolIds.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace pk {

class TranslatorViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by TranslatorMainViewController")

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString sourceLanguageCode READ sourceLanguageCode NOTIFY languagesChanged)
    Q_PROPERTY(QString targetLanguageCode READ targetLanguageCode NOTIFY languagesChanged)
    Q_PROPERTY(QString sourceLanguageName READ sourceLanguageName NOTIFY languagesChanged)
    Q_PROPERTY(QString targetLanguageName READ targetLanguageName NOTIFY languagesChanged)
    Q_PROPERTY(QString sourceText READ sourceText NOTIFY textsChanged)
    Q_PROPERTY(QString targetText READ targetText NOTIFY textsChanged)
    Q_PROPERTY(bool sourceEmpty READ sourceEmpty NOTIFY textsChanged)
    Q_PROPERTY(bool clearTextButtonEnabled READ clearTextButtonEnabled NOTIFY textsChanged)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(int favoriteRow READ favoriteRow NOTIFY favoriteRowChanged)
    Q_PROPERTY(bool autoCorrection READ autoCorrection NOTIFY languagesChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
    Q_PROPERTY(bool languagePickerIsUp READ languagePickerIsUp NOTIFY pickerChanged)
    Q_PROPERTY(QString pickerButtonTitle READ pickerButtonTitle NOTIFY pickerChanged)
    Q_PROPERTY(int pickerSourceRow READ pickerSourceRow NOTIFY pickerChanged)
    Q_PROPERTY(int pickerTargetRow READ pickerTargetRow NOTIFY pickerChanged)
    Q_PROPERTY(QStringList languageNames READ languageNames CONSTANT)
    Q_PROPERTY(bool translating READ translating NOTIFY translatingChanged)
    Q_PROPERTY(QString translatingMessage READ translatingMessage CONSTANT)
    Q_PROPERTY(QString translatingTitle READ translatingTitle CONSTANT)
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)
    Q_PROPERTY(QString translateTitle READ translateTitle CONSTANT)

public:
    static constexpr int kToolID = ToolIds::Translator;
    static constexpr const char* kSourceLanguageKey = "kDefaultSourceLanguageCode";
    static constexpr const char* kTargetLanguageKey = "kDefaultTargetLanguageCode";
    static constexpr const char* kSourceTextKey = "kDefaultSourceText";
    static constexpr const char* kTargetTextKey = "kDefaultTargetText";

    explicit TranslatorViewController(AppContext& context, QObject* parent = nullptr);
    ~TranslatorViewController() override;

    QString title() const;
    QString sourceLanguageCode() const { return QString::fromStdString(sourceCode_); }
    QString targetLanguageCode() const { return QString::fromStdString(targetCode_); }
    QString sourceLanguageName() const;
    QString targetLanguageName() const;
    QString sourceText() const { return QString::fromStdString(sourceText_); }
    QString targetText() const { return QString::fromStdString(targetText_); }
    bool sourceEmpty() const { return sourceEmpty_; }
    bool clearTextButtonEnabled() const { return !sourceEmpty_; }
    QString placeholder() const;
    int favoriteRow() const { return favoriteRow_; }
    bool autoCorrection() const;
    bool editing() const { return editing_; }
    bool languagePickerIsUp() const { return pickerUp_; }
    QString pickerButtonTitle() const;
    int pickerSourceRow() const { return pickerRows_[0]; }
    int pickerTargetRow() const { return pickerRows_[1]; }
    QStringList languageNames() const;
    bool translating() const { return translating_; }
    QString translatingMessage() const;
    QString translatingTitle() const;
    QString caption() const;
    QString cancelTitle() const;
    QString translateTitle() const;

    const GoogleTranslateLanguage& languageList() const { return languages_; }

    // Editing the source view: begins (keyboard up), every change, ends.
    Q_INVOKABLE void beginEditing();
    Q_INVOKABLE void sourceTextEdited(const QString& text);
    Q_INVOKABLE void hideKeyboard();
    Q_INVOKABLE void cancelButton() { hideKeyboard(); }

    Q_INVOKABLE void translateButton();
    Q_INVOKABLE void setLanguage();
    Q_INVOKABLE void selectPickerRow(int wheel, int row);
    Q_INVOKABLE void closeLanguagePicker();
    Q_INVOKABLE void hideLanguagePicker();
    Q_INVOKABLE void swapButton();
    Q_INVOKABLE void clearSource();
    Q_INVOKABLE void sendMail();
    Q_INVOKABLE void addToFavorite();
    void addToFavoriteMain(bool add);
    void alertNoData();
    void writeDefaults();

    // The Favorites tab's doings.
    void loadFavorite(int row, const std::string& sourceCode, const std::string& sourceText,
                      const std::string& targetCode, const std::string& targetText);
    void setFavoriteRow(int row);

    // For demonstrations such as the screenshot tour: a stored translation.
    static void storeSample(AppContext& context);
    // For the screenshot tour: the next Translate tab opens with its picker up (once).
    static void setOpenWithPickerUp(bool on);

signals:
    void languagesChanged();
    void textsChanged();
    void favoriteRowChanged();
    void editingChanged();
    void pickerChanged();
    void translatingChanged();
    // After a favourite was added or replaced: the Favorites tab comes into view.
    void favoritesChanged();

private:
    void translateMain();
    void finishTranslation(const std::optional<std::string>& result);
    void setSource(const std::string& text);
    void storeTexts();
    std::unique_ptr<TranslationService> makeService(std::string* error) const;

    AppContext& ctx_;
    GoogleTranslateLanguage languages_;
    std::string sourceCode_, targetCode_;
    std::string sourceText_, targetText_;
    bool sourceEmpty_ = true;
    int favoriteRow_ = -1;
    bool editing_ = false;
    bool pickerUp_ = false;
    int pickerRows_[2] = {0, 0};
    bool translating_ = false;
    TimerId translateTimer_ = 0;
    Lifetime lifetime_;
};

}  // namespace pk
