#include "app/ui/webapps/WebToolAddViewController.h"

#include "foundation/AppContext.h"
#include "foundation/Strings.h"

#include <QVariantMap>

namespace pk {

namespace {

struct Prepared {
    bool set = false;
    std::vector<ToolEntry> list;
    int index = -1;
    bool isEditing = false;
};

Prepared& prepared() {
    static Prepared p;
    return p;
}

std::optional<std::vector<WebAppSuggestion>>& preparedLibrary() {
    static std::optional<std::vector<WebAppSuggestion>> library;
    return library;
}

// The suggestion list is a few kilobytes.
constexpr HttpLimits kLibraryLimits{30, 1024 * 1024};

}  // namespace

void WebToolAddViewController::prepare(std::vector<ToolEntry> list, int index, bool isEditing) {
    prepared() = Prepared{true, std::move(list), index, isEditing};
}

void WebToolAddViewController::prepareLibrary(std::vector<WebAppSuggestion> library) {
    preparedLibrary() = std::move(library);
}

WebToolAddViewController::WebToolAddViewController(QObject* parent)
    : WebToolAddViewController(AppContext::require("WebToolAddViewController"), parent) {}

WebToolAddViewController::WebToolAddViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context),
      guard_(context.host, context.settings, context.build.passphrase, "WebToolAddViewController") {
    Prepared p = std::move(prepared());
    prepared() = Prepared{};
    if (p.set) {
        list_ = std::move(p.list);
        isEditing_ = p.isEditing && p.index >= 0 && p.index < static_cast<int>(list_.size());
        index_ = isEditing_ ? p.index : -1;
    } else {
        ToolRegistry registry(ctx_.dataPath("toolsconf.db"), ctx_.settings);
        auto stored = registry.readFile();
        if (!stored) {
            registry.buildDefaultRegistry(ctx_.host.hasFrontCamera());
            stored = registry.readFile();
        }
        list_ = stored.value_or(std::vector<ToolEntry>{});
    }
    if (isEditing_) {
        const ToolEntry& e = list_[static_cast<size_t>(index_)];
        name_ = QString::fromStdString(e.name);
        address_ = QString::fromStdString(e.address.value_or(""));
    }

    if (!ctx_.settings.objectForKey(WebApps::InformationNoticedKey)) {
        ctx_.settings.setBool(WebApps::InformationNoticedKey, true);
        ctx_.settings.synchronize();
        info("WebAppUseInfo");
    }
    if (auto sample = std::move(preparedLibrary())) {
        preparedLibrary().reset();
        library_ = std::move(*sample);
        state_ = Library::Ready;
    } else {
        // The bundled suggestions show at once; a configured rate server's list replaces them
        // once it arrives. Without a rate server nothing is fetched.
        library_ = WebApps::bundledLibrary();
        state_ = library_.empty() && fromServer() ? Library::Loading : Library::Ready;
        if (fromServer()) download();
    }
    guard_.viewWillAppear();
}

WebToolAddViewController::~WebToolAddViewController() {
    if (retryTimer_) ctx_.host.cancelTimer(retryTimer_);
}

void WebToolAddViewController::setName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    emit fieldsChanged();
}

void WebToolAddViewController::setAddress(const QString& address) {
    if (address == address_) return;
    address_ = address;
    emit fieldsChanged();
}

void WebToolAddViewController::download() {
    const LifetimeToken alive = lifetime_.token();
    ctx_.host.httpGet(WebApps::libraryAddress(ctx_.build.rateServer), kLibraryLimits,
                      [this, alive](const HttpResponse& reply) {
                          if (!alive.alive()) return;
                          auto list = reply.ok() ? WebApps::parseLibrary(reply.body) : std::nullopt;
                          // A list without a usable row does not replace the bundled one.
                          if (list && (!list->empty() || library_.empty())) {
                              library_ = std::move(*list);
                              state_ = Library::Ready;
                          } else {
                              // The bundled list stays; the notice shows only when there is none.
                              state_ = Library::Failed;
                              if (!retryTimer_)
                                  retryTimer_ = ctx_.host.startTimer(1.0, false, lifetime_.guard([this] {
                                      retryTimer_ = 0;
                                      download();
                                  }));
                          }
                          emit libraryChanged();
                      });
}

QVariantList WebToolAddViewController::suggestions() const {
    QVariantList out;
    for (const auto& s : library_)
        out.push_back(QVariantMap{{"name", QString::fromStdString(s.name)},
                                  {"description", QString::fromStdString(s.description)}});
    return out;
}

QString WebToolAddViewController::libraryHeader() const {
    const bool refreshing = library_.empty() && state_ != Library::Ready;
    return QString::fromStdString(
        Strings::tr("common", refreshing ? "Refreshing list from server" : "Popular Web Apps"));
}

bool WebToolAddViewController::fromServer() const { return !ctx_.build.rateServer.empty(); }

void WebToolAddViewController::pickSuggestion(int row) {
    if (row < 0 || row >= static_cast<int>(library_.size())) return;
    name_ = QString::fromStdString(library_[static_cast<size_t>(row)].name);
    address_ = QString::fromStdString(library_[static_cast<size_t>(row)].address);
    emit fieldsChanged();
}

void WebToolAddViewController::info(const char* message) {
    showInfoAlert(ctx_.host, Strings::tr("common", "Info"), Strings::tr("common", message),
                  Strings::tr("common", "OK"));
}

bool WebToolAddViewController::write() {
    return ToolRegistry(ctx_.dataPath("toolsconf.db"), ctx_.settings).writeFile(list_);
}

void WebToolAddViewController::save() {
    using E = WebApps::SaveError;
    auto list = list_;
    switch (WebApps::save(list, isEditing_, index_, name_.toStdString(), address_.toStdString())) {
    case E::EmptyName:
        return info("Please fill name.");
    case E::EmptyAddress:
        return info("Please fill URL.");
    case E::NotAWebAddress:
        return info("Only web addresses starting with http:// or https:// can be saved.");
    case E::Duplicate:
        return info("There are already exactly same Web App is registered.");
    case E::None:
        break;
    }
    list_ = std::move(list);
    if (!write()) {
        info("The Web App could not be saved.");
        return;
    }
    ctx_.host.popScreen(true);
}

void WebToolAddViewController::deleteEntry() {
    if (!isEditing_) return;
    list_.erase(list_.begin() + index_);
    isEditing_ = false;
    index_ = -1;
    write();
    ctx_.host.popScreen(true);
}

void WebToolAddViewController::cancel() { ctx_.host.popScreen(true); }

QString WebToolAddViewController::tr(const QString& text) const {
    return QString::fromStdString(Strings::tr("common", text.toStdString()));
}

}  // namespace pk
