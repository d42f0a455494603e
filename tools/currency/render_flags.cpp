// Renders flag pictures for the currency list: each SVG given on the command line is scaled to
// cover a 3:2 picture (cropped at the centre) and saved as PNG; "--glossy OUT" draws the glossy
// overlay laid over every flag. Built and run by make_currency_resources.py.
//
//   render_flags WIDTH HEIGHT IN.svg=OUT.png ... [--glossy OUT.png]
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <cstdio>
#include <cstring>

static bool renderFlag(const QString& in, const QString& out, int w, int h) {
    QSvgRenderer svg(in);
    if (!svg.isValid()) return false;
    const QSizeF size = svg.defaultSize().isEmpty() ? QSizeF(w, h) : QSizeF(svg.defaultSize());
    const double scale = std::max(w / size.width(), h / size.height());
    const QSizeF drawn = size * scale;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF((w - drawn.width()) / 2, (h - drawn.height()) / 2, drawn.width(), drawn.height()));
    p.end();
    return image.save(out, "PNG", 9);
}

static bool renderGlossy(const QString& out, int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A soft light on the upper half and a thin dark rim.
    QPainterPath upper;
    upper.addRoundedRect(QRectF(0, 0, w, h * 0.5), h * 0.08, h * 0.08);
    QLinearGradient light(0, 0, 0, h * 0.5);
    light.setColorAt(0, QColor(255, 255, 255, 110));
    light.setColorAt(1, QColor(255, 255, 255, 25));
    p.fillPath(upper, light);
    QLinearGradient shade(0, h * 0.5, 0, h);
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 40));
    p.fillRect(QRectF(0, h * 0.5, w, h * 0.5), shade);
    p.setPen(QPen(QColor(0, 0, 0, 70), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), h * 0.08, h * 0.08);
    p.end();
    return image.save(out, "PNG", 9);
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: render_flags WIDTH HEIGHT IN.svg=OUT.png ... [--glossy OUT.png]\n");
        return 2;
    }
    const int w = std::atoi(argv[1]), h = std::atoi(argv[2]);
    int failures = 0;
    for (int i = 3; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--glossy") && i + 1 < argc) {
            if (!renderGlossy(QString::fromLocal8Bit(argv[++i]), w, h)) ++failures;
            continue;
        }
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const int eq = arg.indexOf('=');
        if (eq < 0 || !renderFlag(arg.left(eq), arg.mid(eq + 1), w, h)) {
            std::fprintf(stderr, "cannot render %s\n", argv[i]);
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
