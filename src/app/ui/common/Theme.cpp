#include "Theme.h"

#include "app/SpringboardTheme.h"
#include "foundation/AppContext.h"
#include "foundation/Resources.h"

#include <QQmlEngine>
#include <QUrl>

namespace pk {

namespace {
bool g_picturesAvailable = false;
double g_pictureScale = 2;
}  // namespace

Theme::Theme(QObject* parent) : QObject(parent) { refresh(); }

Theme* Theme::instance() {
    static Theme* theme = new Theme;
    return theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*) {
    Theme* theme = instance();
    QQmlEngine::setObjectOwnership(theme, QQmlEngine::CppOwnership);
    return theme;
}

void Theme::setPicturesAvailable(bool available) { g_picturesAvailable = available; }
bool Theme::picturesAvailable() const { return g_picturesAvailable; }
QString Theme::resourcePicture(const std::string& relative) {
    if (g_picturesAvailable) return QLatin1String(ResourceScheme) + QString::fromStdString(relative);
    return QUrl::fromLocalFile(QString::fromStdString(Resources::path(relative))).toString();
}

void Theme::setPictureScale(double scale) { g_pictureScale = scale; }
double Theme::pictureScale() const { return g_pictureScale; }

QString Theme::appsButtonPicture() const {
    return picture(QString::fromStdString(SpringboardTheme::appsButtonPath(button_.toStdString())));
}

bool Theme::darkButtonText() const { return SpringboardTheme::darkButtonText(button_.toStdString()); }

QString Theme::picture(const QString& path) const {
    if (path.isEmpty() || !g_picturesAvailable) return {};
    return QLatin1String(PictureScheme) + path;
}

void Theme::refresh() {
    const AppContext* ctx = AppContext::current();
    const ThemeChoice choice = ctx ? ThemeChoice::fromSettings(ctx->settings) : ThemeChoice{};
    const QString sb = QString::fromStdString(choice.springboard), bt = QString::fromStdString(choice.button);
    if (sb == springboard_ && bt == button_) return;
    springboard_ = sb;
    button_ = bt;
    emit changed();
}

}  // namespace pk
