#include "ThemePictures.h"

#include "app/SpringboardTheme.h"
#include "app/ToolRegistry.h"
#include "foundation/ToolModule.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace pk {

namespace {

// ---- tools: colour and glyph ---------------------------------------------------------------

struct ToolLook {
    const char* glyph;  // ligature of the Material Icons font
    QRgb color;
};

// Each tool's glyph and colour, as its folder describes it, by icon name.
const QHash<QString, ToolLook>& toolLooks() {
    static const QHash<QString, ToolLook> looks = [] {
        QHash<QString, ToolLook> out;
        for (const ToolModule& m : toolModules())
            out.insert(QString::fromLatin1(m.iconName), {m.glyph, m.colour});
        return out;
    }();
    return looks;
}

// A glyph of the icon font as a path centred on `center`, `px` pixels high.
QPainterPath glyphPath(const QString& ligature, double px, QPointF center) {
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(std::max(1, int(std::lround(px))));
    QPainterPath path;
    path.addText(0, 0, font, ligature);
    QRectF box = path.boundingRect();
    if (box.isEmpty() || box.width() > px * 1.8) {
        // The font lacks the glyph: a plain ring stands in.
        path = QPainterPath();
        path.addEllipse(QPointF(0, 0), px * 0.36, px * 0.36);
        path.addEllipse(QPointF(0, 0), px * 0.22, px * 0.22);
        box = path.boundingRect();
    }
    return path.translated(center - box.center());
}

QPainterPath roundedRect(const QRectF& r, double radius) {
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

// Deterministic pseudo-random numbers for textures.
double noise(int i, int seed = 0) {
    const double v = std::sin(i * 12.9898 + seed * 78.233) * 43758.5453;
    return v - std::floor(v);
}

QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// ---- tool icons --------------------------------------------------------------------------------

void drawIconST01(QPainter& p, const ToolLook& look) {  // glossy classic
    const QColor c(look.color);
    const QRectF r(2, 2, 60, 60);
    p.fillPath(roundedRect(r.translated(0, 1.5), 12), QColor(0, 0, 0, 70));
    QLinearGradient g(0, 2, 0, 62);
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(0.5, c);
    g.setColorAt(1, c.darker(140));
    p.fillPath(roundedRect(r, 12), g);
    p.strokePath(roundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 11.5), QPen(c.darker(170), 1));
    const QPainterPath glyph = glyphPath(look.glyph, 34, QPointF(32, 33));
    p.fillPath(glyph.translated(0, 1.2), QColor(0, 0, 0, 90));
    p.fillPath(glyph, Qt::white);
    // The gloss over the upper half.
    QPainterPath gloss;
    gloss.addEllipse(QRectF(-18, -40, 100, 72));
    gloss = gloss.intersected(roundedRect(r, 12));
    QLinearGradient gg(0, 2, 0, 32);
    gg.setColorAt(0, QColor(255, 255, 255, 165));
    gg.setColorAt(1, QColor(255, 255, 255, 25));
    p.fillPath(gloss, gg);
}

void drawIconST02(QPainter& p, const ToolLook& look) {  // bubble
    const QColor c(look.color);
    const QPointF center(37.5, 31);
    QRadialGradient shadow(QPointF(37.5, 63), 22);
    shadow.setColorAt(0, QColor(0, 0, 0, 80));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(15, 59, 45, 8));
    QRadialGradient g(center + QPointF(-9, -11), 40);
    g.setColorAt(0, c.lighter(175));
    g.setColorAt(0.55, c);
    g.setColorAt(1, c.darker(165));
    p.setBrush(g);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    p.drawEllipse(center, 29, 29);
    const QPainterPath glyph = glyphPath(look.glyph, 31, center + QPointF(0, 1.5));
    p.fillPath(glyph.translated(0, 1), QColor(0, 0, 0, 70));
    p.fillPath(glyph, Qt::white);
    QRadialGradient spot(QPointF(28, 15), 13);
    spot.setColorAt(0, QColor(255, 255, 255, 210));
    spot.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(spot);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(14, 6, 28, 17));
}

void drawIconST03(QPainter& p, const ToolLook& look) {  // flat tile
    const QColor c(look.color);
    const QRectF r(1, 1, 62, 62);
    p.fillPath(roundedRect(r, 5), c);
    QPainterPath band;
    band.addRect(QRectF(1, 48, 62, 15));
    p.fillPath(band.intersected(roundedRect(r, 5)), c.darker(118));
    p.fillRect(QRectF(4, 1, 56, 1), QColor(255, 255, 255, 60));
    p.fillPath(glyphPath(look.glyph, 34, QPointF(32, 27)), Qt::white);
}

void drawIconST04(QPainter& p, const ToolLook& look, const QString& icon) {  // paper tag
    const QColor c(look.color);
    p.save();
    const double tilt = (int(qHash(icon) % 7) - 3) * 1.2;
    p.translate(39.5, 40);
    p.rotate(tilt);
    p.translate(-39.5, -40);
    QPainterPath tag;
    tag.moveTo(22, 6);
    tag.lineTo(57, 6);
    tag.lineTo(67, 16);
    tag.lineTo(67, 69);
    tag.lineTo(12, 69);
    tag.lineTo(12, 16);
    tag.closeSubpath();
    p.fillPath(tag.translated(2, 3), QColor(0, 0, 0, 70));
    QLinearGradient paper(0, 6, 0, 69);
    paper.setColorAt(0, QColor("#fffdf3"));
    paper.setColorAt(1, QColor("#eadfc4"));
    p.fillPath(tag, paper);
    QPainterPath stripe;
    stripe.addRect(QRectF(12, 58, 55, 11));
    p.fillPath(stripe, c);
    p.strokePath(tag, QPen(QColor("#b9a67f"), 0.8));
    // The hole, its ring and the string.
    p.setPen(QPen(QColor("#c8b48a"), 1.6));
    p.setBrush(QColor("#8a7a5a"));
    p.drawEllipse(QPointF(39.5, 14), 3.2, 3.2);
    p.setPen(QPen(QColor("#7a5a33"), 1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath string;
    string.moveTo(39.5, 14);
    string.cubicTo(36, 8, 44, 3, 41, -2);
    p.drawPath(string);
    p.fillPath(glyphPath(look.glyph, 30, QPointF(39.5, 37)), c.darker(115));
    p.restore();
}

void drawIconST05(QPainter& p, const ToolLook& look) {  // neon
    const QColor c = QColor(look.color).lighter(125);
    const QRectF r(2, 2, 60, 60);
    QLinearGradient g(0, 2, 0, 62);
    g.setColorAt(0, QColor("#1d1d20"));
    g.setColorAt(1, QColor("#050506"));
    p.fillPath(roundedRect(r, 13), g);
    p.strokePath(roundedRect(r.adjusted(1, 1, -1, -1), 12), QPen(withAlpha(c, 90), 3));
    p.strokePath(roundedRect(r.adjusted(1, 1, -1, -1), 12), QPen(withAlpha(c, 230), 1));
    const QPainterPath glyph = glyphPath(look.glyph, 34, QPointF(32, 32));
    p.strokePath(glyph, QPen(withAlpha(c, 45), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(glyph, QPen(withAlpha(c, 110), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(glyph, c.lighter(135));
}

void drawIconST06(QPainter& p, const ToolLook& look) {  // cartoon sticker
    const QColor c = QColor(look.color).lighter(118);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawEllipse(QRectF(6, 7, 56, 56));
    p.setBrush(c);
    p.setPen(QPen(QColor("#1b1b1b"), 3));
    p.drawEllipse(QRectF(4, 4, 55, 55));
    p.setPen(QPen(QColor(255, 255, 255, 200), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(11, 10, 41, 41), 100 * 16, 60 * 16);
    const QPainterPath glyph = glyphPath(look.glyph, 31, QPointF(31.5, 32.5));
    p.fillPath(glyph, QColor("#1b1b1b"));
}

void drawIconST07(QPainter& p, const ToolLook& look) {  // brushed metal
    const QColor c(look.color);
    const QRectF r(2, 2, 60, 60);
    const QPainterPath body = roundedRect(r, 11);
    p.fillPath(roundedRect(r.translated(0, 1.5), 11), QColor(0, 0, 0, 110));
    QLinearGradient g(0, 2, 0, 62);
    g.setColorAt(0, QColor("#f4f5f7"));
    g.setColorAt(0.5, QColor("#c3c7cc"));
    g.setColorAt(1, QColor("#8c9198"));
    p.fillPath(body, g);
    p.save();
    p.setClipPath(body);
    for (int y = 2; y < 62; ++y) {
        const double n = noise(y, 7);
        p.fillRect(QRectF(2, y, 60, 0.6),
                   n > 0.5 ? QColor(255, 255, 255, int(25 * n)) : QColor(0, 0, 0, int(18 * n)));
    }
    p.restore();
    p.strokePath(roundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 10.5), QPen(QColor("#4d5157"), 1));
    p.strokePath(roundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 9.5), QPen(QColor(255, 255, 255, 150), 1));
    const QPainterPath glyph = glyphPath(look.glyph, 33, QPointF(32, 32));
    p.fillPath(glyph.translated(0, 1), QColor(255, 255, 255, 200));
    QLinearGradient ink(0, 16, 0, 48);
    ink.setColorAt(0, c.darker(190));
    ink.setColorAt(1, c.darker(130));
    p.fillPath(glyph, ink);
}

void drawIconST08(QPainter& p, const ToolLook& look) {  // modern gradient
    const QColor c(look.color);
    const QRectF r(1, 1, 62, 62);
    QLinearGradient g(0, 0, 64, 64);
    g.setColorAt(0, c.lighter(135));
    g.setColorAt(1, c.darker(118));
    p.fillPath(roundedRect(r, 14), g);
    QLinearGradient sheen(0, 1, 0, 32);
    sheen.setColorAt(0, QColor(255, 255, 255, 55));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(roundedRect(r, 14), sheen);
    const QPainterPath glyph = glyphPath(look.glyph, 36, QPointF(32, 32));
    p.fillPath(glyph.translated(0, 1), QColor(0, 0, 0, 45));
    p.fillPath(glyph, Qt::white);
}

// ---- backgrounds -----------------------------------------------------------------------------

constexpr double W = 320, H = 460;

void fillVertical(QPainter& p, std::initializer_list<std::pair<double, QColor>> stops) {
    QLinearGradient g(0, 0, 0, H);
    for (const auto& [at, color] : stops) g.setColorAt(at, color);
    p.fillRect(QRectF(0, 0, W, H), g);
}

void softSpot(QPainter& p, QPointF at, double radius, QColor color) {
    QRadialGradient g(at, radius);
    g.setColorAt(0, color);
    g.setColorAt(1, withAlpha(color, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, radius, radius);
}

void drawWood(QPainter& p) {
    const QColor planks[] = {QColor("#8b5a2b"), QColor("#9a6634"), QColor("#7f4f24"), QColor("#93602f")};
    for (int i = 0; i < 4; ++i) {
        const QRectF plank(i * 80, 0, 80, H);
        QLinearGradient g(plank.left(), 0, plank.right(), 0);
        g.setColorAt(0, planks[i].darker(112));
        g.setColorAt(0.5, planks[i].lighter(108));
        g.setColorAt(1, planks[i].darker(115));
        p.fillRect(plank, g);
        p.save();
        p.setClipRect(plank);
        for (int k = 0; k < 14; ++k) {
            QPainterPath grain;
            const double x0 = plank.left() + 4 + k * 5.5 + noise(k, i) * 3;
            grain.moveTo(x0, 0);
            for (double y = 0; y <= H; y += 20)
                grain.lineTo(x0 + std::sin(y / (38 + 9 * noise(k, i + 3)) + k) * (2 + 3 * noise(k, i + 9)),
                             y);
            p.strokePath(grain, QPen(QColor(60, 30, 10, 30 + int(35 * noise(k, i + 5))), 1));
        }
        // A knot.
        const QPointF knot(plank.left() + 20 + 40 * noise(i, 2), 60 + 320 * noise(i, 4));
        for (int ring = 0; ring < 4; ++ring) {
            p.setPen(QPen(QColor(60, 30, 10, 70), 1));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(knot, 3 + ring * 3.5, 7 + ring * 5);
        }
        p.restore();
        p.fillRect(QRectF(plank.right() - 1.5, 0, 1.5, H), QColor(40, 20, 5, 160));
    }
}

void drawBackground(QPainter& p, const QString& style) {
    p.setRenderHint(QPainter::Antialiasing);
    if (style == "black") {
        p.fillRect(QRectF(0, 0, W, H), Qt::black);
        softSpot(p, QPointF(160, 170), 300, QColor("#3a3a3e"));
    } else if (style == "blue") {
        fillVertical(p, {{0, QColor("#5b9cf0")}, {0.6, QColor("#1f5cbf")}, {1, QColor("#0b2a66")}});
        QPainterPath sheen;
        sheen.moveTo(0, 120);
        sheen.lineTo(W, 20);
        sheen.lineTo(W, 140);
        sheen.lineTo(0, 260);
        p.fillPath(sheen, QColor(255, 255, 255, 22));
    } else if (style == "dream") {
        fillVertical(p, {{0, QColor("#ffc7e6")}, {0.5, QColor("#c3b1ff")}, {1, QColor("#8fd3ff")}});
        for (int i = 0; i < 14; ++i)
            softSpot(p, QPointF(W * noise(i, 1), H * noise(i, 2)), 20 + 50 * noise(i, 3),
                     QColor(255, 255, 255, 70));
    } else if (style == "gray") {
        fillVertical(p, {{0, QColor("#9a9aa0")}, {1, QColor("#55555a")}});
        for (double y = 0; y < H; y += 2) p.fillRect(QRectF(0, y, W, 1), QColor(255, 255, 255, 10));
        for (double x = 0; x < W; x += 2) p.fillRect(QRectF(x, 0, 1, H), QColor(0, 0, 0, 12));
    } else if (style == "leaf") {
        fillVertical(p, {{0, QColor("#8fd16a")}, {1, QColor("#1c5f27")}});
        for (int i = 0; i < 6; ++i) {
            p.save();
            p.translate(W * noise(i, 5), H * noise(i, 6));
            p.rotate(360 * noise(i, 7));
            QPainterPath leaf;
            leaf.moveTo(0, 0);
            leaf.cubicTo(50, -60, 150, -50, 200, 0);
            leaf.cubicTo(150, 50, 50, 60, 0, 0);
            p.fillPath(leaf, QColor(255, 255, 255, 22));
            p.setPen(QPen(QColor(255, 255, 255, 40), 2));
            p.drawLine(QPointF(0, 0), QPointF(200, 0));
            for (int v = 1; v < 6; ++v) {
                p.drawLine(QPointF(v * 32, 0), QPointF(v * 32 + 22, -22 + v));
                p.drawLine(QPointF(v * 32, 0), QPointF(v * 32 + 22, 22 - v));
            }
            p.restore();
        }
    } else if (style == "metal") {
        fillVertical(p, {{0, QColor("#e3e5e8")}, {0.5, QColor("#b4b8bd")}, {1, QColor("#8f949a")}});
        for (int y = 0; y < int(H); ++y) {
            const double n = noise(y, 11);
            p.fillRect(QRectF(0, y, W, 1),
                       n > 0.5 ? QColor(255, 255, 255, int(40 * n)) : QColor(0, 0, 0, int(22 * n)));
        }
    } else if (style == "paper") {
        p.fillRect(QRectF(0, 0, W, H), QColor("#fbf6e8"));
        for (double y = 70; y < H; y += 22) p.fillRect(QRectF(0, y, W, 1), QColor(90, 140, 200, 70));
        p.fillRect(QRectF(36, 0, 1.5, H), QColor(220, 70, 70, 110));
        softSpot(p, QPointF(W, H), 240, QColor(150, 120, 60, 50));
    } else if (style == "pink") {
        fillVertical(p, {{0, QColor("#ffc2da")}, {1, QColor("#ef4f8b")}});
        for (int i = 0; i < 22; ++i) {
            const QPointF at(W * noise(i, 21), H * noise(i, 22));
            const double s = 6 + 10 * noise(i, 23);
            QPainterPath heart;
            heart.moveTo(at + QPointF(0, s * 0.35));
            heart.cubicTo(at + QPointF(-s, -s * 0.4), at + QPointF(-s * 0.4, -s), at + QPointF(0, -s * 0.35));
            heart.cubicTo(at + QPointF(s * 0.4, -s), at + QPointF(s, -s * 0.4), at + QPointF(0, s * 0.35));
            p.fillPath(heart, QColor(255, 255, 255, 55));
        }
    } else if (style == "wooden") {
        drawWood(p);
    } else if (style == "ST02") {  // under the sea
        fillVertical(p, {{0, QColor("#3fd0f7")}, {0.55, QColor("#137ec2")}, {1, QColor("#082f66")}});
        for (int i = 0; i < 5; ++i) {
            QPainterPath ray;
            const double x = 30 + i * 65;
            ray.moveTo(x, 0);
            ray.lineTo(x + 30, 0);
            ray.lineTo(x + 90, H);
            ray.lineTo(x + 40, H);
            p.fillPath(ray, QColor(255, 255, 255, 14));
        }
        for (int i = 0; i < 26; ++i) {
            const QPointF at(W * noise(i, 31), H * noise(i, 32));
            const double r = 2 + 9 * noise(i, 33);
            p.setPen(QPen(QColor(255, 255, 255, 120), 1));
            p.setBrush(QColor(255, 255, 255, 25));
            p.drawEllipse(at, r, r);
        }
    } else if (style == "ST03") {  // slate
        fillVertical(p, {{0, QColor("#2e3b43")}, {1, QColor("#10181c")}});
        for (double x = -H; x < W; x += 14) {
            p.setPen(QPen(QColor(255, 255, 255, 8), 1));
            p.drawLine(QPointF(x, H), QPointF(x + H, 0));
        }
    } else if (style == "ST04") {  // cork board
        p.fillRect(QRectF(0, 0, W, H), QColor("#c89a5c"));
        for (int i = 0; i < 2600; ++i) {
            const QPointF at(W * noise(i, 41), H * noise(i, 42));
            const double n = noise(i, 43);
            p.fillRect(QRectF(at, QSizeF(1.2 + n * 1.6, 1.2 + n)),
                       n > 0.5 ? QColor(90, 55, 20, 90) : QColor(240, 210, 160, 90));
        }
        softSpot(p, QPointF(0, 0), 260, QColor(0, 0, 0, 40));
        softSpot(p, QPointF(W, H), 260, QColor(0, 0, 0, 50));
        p.fillRect(QRectF(0, 0, W, 6), QColor("#6b4523"));
        p.fillRect(QRectF(0, H - 6, W, 6), QColor("#6b4523"));
    } else if (style == "ST05") {  // black with a neon grid
        p.fillRect(QRectF(0, 0, W, H), QColor("#040406"));
        for (double x = 0; x <= W; x += 20) p.fillRect(QRectF(x, 0, 1, H), QColor(0, 255, 255, 16));
        for (double y = 0; y <= H; y += 20) p.fillRect(QRectF(0, y, W, 1), QColor(0, 255, 255, 16));
        softSpot(p, QPointF(160, H + 40), 260, QColor(255, 0, 170, 70));
        softSpot(p, QPointF(40, -20), 180, QColor(0, 200, 255, 45));
    } else if (style == "ST06" || style == "cartoon") {  // a cartoon landscape; bg_cartoon at sunset
        const bool sunset = style == "cartoon";
        if (sunset)
            fillVertical(p, {{0, QColor("#ff8a5b")}, {0.6, QColor("#ffd38a")}, {1, QColor("#ffe9b0")}});
        else
            fillVertical(p, {{0, QColor("#6fcbff")}, {0.7, QColor("#d9f3ff")}, {1, QColor("#eafaff")}});
        const QPen ink(QColor("#1b1b1b"), 2.5);
        p.setPen(ink);
        p.setBrush(QColor(sunset ? "#ff5e3a" : "#ffd93b"));
        p.drawEllipse(sunset ? QPointF(70, 300) : QPointF(262, 58), 30, 30);
        auto cloud = [&](QPointF at, double s) {
            QPainterPath c;
            const QPointF centers[] = {at, at + QPointF(20 * s, -8 * s), at + QPointF(38 * s, 2 * s)};
            const QSizeF radii[] = {{22 * s, 15 * s}, {18 * s, 16 * s}, {18 * s, 13 * s}};
            for (int i = 0; i < 3; ++i) {
                QPainterPath puff;
                puff.addEllipse(centers[i], radii[i].width(), radii[i].height());
                c = c.united(puff);
            }
            p.setBrush(Qt::white);
            p.drawPath(c);
        };
        // Clouds only where no icon's name lies over them.
        cloud(QPointF(40, 70), 1.0);
        cloud(QPointF(240, 250), 0.7);
        QPainterPath far;
        far.moveTo(0, 380);
        far.cubicTo(80, 320, 160, 330, 220, 370);
        far.cubicTo(260, 350, 300, 345, W, 360);
        far.lineTo(W, H);
        far.lineTo(0, H);
        far.closeSubpath();
        p.setBrush(QColor(sunset ? "#5e9a3a" : "#7ad14b"));
        p.drawPath(far);
        QPainterPath near;
        near.moveTo(0, 420);
        near.cubicTo(100, 380, 200, 400, W, 410);
        near.lineTo(W, H);
        near.lineTo(0, H);
        near.closeSubpath();
        p.setBrush(QColor(sunset ? "#3f7a25" : "#4fb62e"));
        p.drawPath(near);
    } else if (style == "ST07") {  // carbon fibre
        p.fillRect(QRectF(0, 0, W, H), QColor("#1b1c1f"));
        for (int y = 0; y < int(H); y += 6)
            for (int x = 0; x < int(W); x += 6) {
                const bool odd = ((x + y) / 6) % 2;
                QLinearGradient g(x, y, x + 6, y + 6);
                g.setColorAt(0, odd ? QColor("#2c2e33") : QColor("#222428"));
                g.setColorAt(1, odd ? QColor("#18191c") : QColor("#2a2c30"));
                p.fillRect(QRectF(x, y, 6, 6), g);
            }
        QLinearGradient shine(0, 0, 0, H);
        shine.setColorAt(0, QColor(255, 255, 255, 40));
        shine.setColorAt(0.35, QColor(255, 255, 255, 0));
        shine.setColorAt(1, QColor(0, 0, 0, 90));
        p.fillRect(QRectF(0, 0, W, H), shine);
    } else if (style == "ST08") {  // aurora
        fillVertical(p, {{0, QColor("#241b57")}, {0.5, QColor("#3b2b80")}, {1, QColor("#0d5a6e")}});
        softSpot(p, QPointF(40, 80), 190, QColor(255, 110, 199, 110));
        softSpot(p, QPointF(300, 220), 210, QColor(77, 208, 225, 100));
        softSpot(p, QPointF(120, 420), 200, QColor(124, 77, 255, 110));
        for (int i = 0; i < 40; ++i)
            softSpot(p, QPointF(W * noise(i, 51), H * 0.6 * noise(i, 52)), 1.5 + 1.5 * noise(i, 53),
                     QColor(255, 255, 255, 160));
    }
}

// ---- buttons ---------------------------------------------------------------------------------

struct ButtonLook {
    QColor top, bottom, border;
};

ButtonLook buttonLook(const QString& style) {
    static const QHash<QString, ButtonLook> looks = {
        {"black", {QColor("#4a4a4e"), QColor("#0f0f10"), QColor("#000000")}},
        {"blue", {QColor("#6aa6f5"), QColor("#1c5cc0"), QColor("#0e3a80")}},
        {"dream", {QColor("#d8bfff"), QColor("#8c68d6"), QColor("#5e3fa8")}},
        {"gray", {QColor("#b5b5bb"), QColor("#6a6a70"), QColor("#48484c")}},
        {"leaf", {QColor("#8fdc68"), QColor("#3b8f29"), QColor("#235c17")}},
        {"metal", {QColor("#fbfbfc"), QColor("#aeb2b8"), QColor("#70757c")}},
        {"paper", {QColor("#fffdf5"), QColor("#e6d8b8"), QColor("#b09a6e")}},
        {"pink", {QColor("#ffa3c9"), QColor("#e23f7c"), QColor("#a8245a")}},
        {"stone", {QColor("#a9a39a"), QColor("#5f5a53"), QColor("#3d3a35")}},
        {"wooden", {QColor("#c08850"), QColor("#6e4420"), QColor("#472a12")}},
        {"ST02", {QColor("#78e0ff"), QColor("#1487c2"), QColor("#0b5a85")}},
        {"ST04", {QColor("#f0d5a8"), QColor("#c49a5e"), QColor("#8a6a3a")}},
        {"ST06", {QColor("#ffe95c"), QColor("#ffb700"), QColor("#1b1b1b")}},
        {"ST07", {QColor("#70757d"), QColor("#25282c"), QColor("#101214")}},
        {"ST08", {QColor("#8f7cff"), QColor("#4b35c4"), QColor("#2a1d80")}},
    };
    return looks.value(style, looks.value("black"));
}

void drawButton(QPainter& p, const QString& style, bool pressed, bool arrow, double w) {
    constexpr double h = 30;
    const ButtonLook look = buttonLook(style);
    QPainterPath shape;
    const QRectF r(0.75, 0.75, w - 1.5, h - 1.5);
    if (arrow) {
        // A back button: the left end comes to a point.
        const double rad = 7;
        shape.moveTo(r.left() + 12, r.top());
        shape.lineTo(r.right() - rad, r.top());
        shape.quadTo(r.right(), r.top(), r.right(), r.top() + rad);
        shape.lineTo(r.right(), r.bottom() - rad);
        shape.quadTo(r.right(), r.bottom(), r.right() - rad, r.bottom());
        shape.lineTo(r.left() + 12, r.bottom());
        shape.lineTo(r.left() + 1, r.center().y() + 1.5);
        shape.quadTo(r.left(), r.center().y(), r.left() + 1, r.center().y() - 1.5);
        shape.closeSubpath();
    } else {
        shape.addRoundedRect(r, 7, 7);
    }
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, pressed ? look.top.darker(125) : look.top);
    g.setColorAt(1, pressed ? look.bottom.darker(125) : look.bottom);
    p.fillPath(shape, g);
    if (style == "stone") {
        p.save();
        p.setClipPath(shape);
        for (int i = 0; i < 160; ++i)
            p.fillRect(QRectF(w * noise(i, 61), h * noise(i, 62), 1, 1),
                       noise(i, 63) > 0.5 ? QColor(255, 255, 255, 60) : QColor(0, 0, 0, 60));
        p.restore();
    } else if (style == "wooden") {
        p.save();
        p.setClipPath(shape);
        for (int k = 0; k < 6; ++k)
            p.fillRect(QRectF(0, 3 + k * 4.5 + noise(k, 64) * 2, w, 0.8), QColor(50, 25, 5, 60));
        p.restore();
    }
    if (!pressed) {
        QPainterPath top;
        top.addRect(QRectF(0, 0, w, h / 2));
        QLinearGradient gloss(0, 0, 0, h / 2);
        gloss.setColorAt(0, QColor(255, 255, 255, 90));
        gloss.setColorAt(1, QColor(255, 255, 255, 15));
        p.fillPath(shape.intersected(top), gloss);
    }
    p.strokePath(shape, QPen(look.border, style == "ST06" ? 2 : 1));
}

// ---- logos -----------------------------------------------------------------------------------

void drawLogo(QPainter& p, const QString& style) {
    constexpr double w = 130, h = 30;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(21);
    QPainterPath text;
    text.addText(0, 0, font, QStringLiteral("Pocketkit"));
    QFont small = font;
    small.setPixelSize(8);
    const QRectF box = text.boundingRect();
    text.addText(box.right() + 1, box.top() + 7, small, QStringLiteral("TM"));
    text = text.translated(QPointF(w / 2, h / 2) - text.boundingRect().center());

    if (style == "ST02") {  // bubbly
        QLinearGradient g(0, 4, 0, 30);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor("#aef0ff"));
        p.strokePath(text, QPen(QColor("#0b5f91"), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.fillPath(text, g);
        p.setPen(QPen(QColor(255, 255, 255, 200), 1));
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawEllipse(QPointF(5, 9), 3.5, 3.5);
        p.drawEllipse(QPointF(126, 23), 2.5, 2.5);
    } else if (style == "ST03") {  // tiles mark and plain white
        const QColor tiles[] = {QColor("#2fb457"), QColor("#1e6fd9"), QColor("#ff9500"), QColor("#e8453c")};
        for (int i = 0; i < 4; ++i) p.fillRect(QRectF(1 + (i % 2) * 9, 6 + (i / 2) * 9, 8, 8), tiles[i]);
        p.save();
        p.translate(w / 2 + 9, h / 2);
        p.scale(0.86, 0.86);
        p.translate(-w / 2, -h / 2);
        p.fillPath(text, Qt::white);
        p.restore();
    } else if (style == "ST07") {  // chrome
        QLinearGradient g(0, 5, 0, 29);
        g.setColorAt(0, Qt::white);
        g.setColorAt(0.5, QColor("#8f959c"));
        g.setColorAt(0.55, QColor("#5d636a"));
        g.setColorAt(1, QColor("#e9ebee"));
        p.strokePath(text, QPen(QColor("#141518"), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.fillPath(text, g);
    } else if (style == "ST08") {  // soft glow
        p.strokePath(text, QPen(QColor(255, 140, 220, 70), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.strokePath(text, QPen(QColor(150, 230, 255, 90), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.fillPath(text, Qt::white);
    } else {  // cartoon lettering (ST06 and the logos the ST06 springboard shows on other backgrounds)
        p.save();
        p.translate(w / 2, h / 2);
        p.rotate(-3);
        p.translate(-w / 2, -h / 2);
        p.strokePath(text.translated(1.5, 2),
                     QPen(QColor("#1b1b1b"), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.strokePath(text, QPen(QColor("#1b1b1b"), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QLinearGradient g(0, 6, 0, 28);
        g.setColorAt(0, QColor("#fff176"));
        g.setColorAt(1, QColor("#ffb300"));
        p.fillPath(text, g);
        p.restore();
    }
}

bool contains(const std::vector<std::string>& list, const QString& s) {
    const std::string v = s.toStdString();
    return std::find(list.begin(), list.end(), v) != list.end();
}

QString folderFor(const QString& style) {
    return QString::fromStdString(SpringboardTheme::folderForStyle(style.toStdString()));
}

}  // namespace

const QStringList& ThemePictures::iconNames() {
    static const QStringList names = [] {
        QStringList out;
        for (const auto& k : ToolRegistry::kinds()) out << QString::fromLatin1(k.iconName);
        out.removeDuplicates();
        return out;
    }();
    return names;
}

ThemePictures::Name ThemePictures::parse(const QString& path) {
    Name none;
    if (!path.endsWith(QLatin1String(".png"))) return none;
    const QString stem = path.left(path.size() - 4);
    const int slash = stem.lastIndexOf('/');
    const QString folder = slash < 0 ? QString() : stem.left(slash);
    const QString base = stem.mid(slash + 1);
    const auto& backgrounds = SpringboardTheme::backgroundStyles();
    const auto& buttons = SpringboardTheme::buttonStyles();
    const auto& springboards = SpringboardTheme::springboardStyles();

    Name n;
    if (base.endsWith(QLatin1String("_Pocketkit"))) {
        n.kind = Kind::Logo;
        n.style = base.left(base.size() - 10);
        if ((contains(backgrounds, n.style) || n.style == "ST03") && folder == folderFor(n.style)) return n;
        return none;
    }
    if (base.startsWith(QLatin1String("bg_"))) {
        n.kind = Kind::Background;
        n.style = base.mid(3);
        if (n.style == "cartoon") return folder == folderFor("ST06") ? n : none;
        if (n.style == "ST03") return folder.isEmpty() ? n : none;
        return contains(backgrounds, n.style) && folder == folderFor(n.style) ? n : none;
    }
    if (!base.startsWith(QLatin1String("bt_"))) return none;
    const QString rest = base.mid(3);
    if (rest.startsWith(QLatin1String("apps_"))) {
        n.kind = Kind::AppsButton;
        n.style = rest.mid(5);
        return contains(buttons, n.style) && n.style != "ST06" && folder == folderFor(n.style) ? n : none;
    }
    n.kind = Kind::Button;
    n.pressed = rest.endsWith(QLatin1String("_on"));
    n.style = n.pressed ? rest.left(rest.size() - 3) : rest;
    if (contains(buttons, n.style) && folder == folderFor(n.style)) return n;

    const int cut = rest.indexOf('_');
    if (cut < 0) return none;
    n = Name{};
    n.kind = Kind::ToolIcon;
    n.style = rest.left(cut);
    n.icon = rest.mid(cut + 1);
    if (contains(springboards, n.style) && iconNames().contains(n.icon) && folder == folderFor(n.style))
        return n;
    return none;
}

QSize ThemePictures::naturalSize(const Name& name) {
    switch (name.kind) {
    case Kind::ToolIcon:
        if (name.style == "ST02") return {75, 74};
        if (name.style == "ST04") return {79, 87};
        return {64, 64};
    case Kind::Background:
        return {320, 460};
    case Kind::Button:
    case Kind::AppsButton:
        return {60, 30};
    case Kind::Logo:
        return {130, 30};
    case Kind::None:
        break;
    }
    return {};
}

QImage ThemePictures::draw(const QString& path, QSize pixels) {
    const Name name = parse(path);
    if (name.kind == Kind::None) return {};
    QSize natural = naturalSize(name);
    if (!pixels.isValid() || pixels.isEmpty()) pixels = natural * 2;
    // Buttons are drawn at the width they are shown at, so that their round ends stay round.
    if (name.kind == Kind::Button || name.kind == Kind::AppsButton)
        natural.setWidth(std::max(30, int(std::lround(30.0 * pixels.width() / pixels.height()))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(double(pixels.width()) / natural.width(), double(pixels.height()) / natural.height());

    switch (name.kind) {
    case Kind::ToolIcon: {
        const ToolLook look = toolLooks().value(name.icon, ToolLook{"apps", 0x8e8e93});
        const int style = name.style.mid(2).toInt();
        switch (style) {
        case 1:
            drawIconST01(p, look);
            break;
        case 2:
            drawIconST02(p, look);
            break;
        case 3:
            drawIconST03(p, look);
            break;
        case 4:
            drawIconST04(p, look, name.icon);
            break;
        case 5:
            drawIconST05(p, look);
            break;
        case 6:
            drawIconST06(p, look);
            break;
        case 7:
            drawIconST07(p, look);
            break;
        default:
            drawIconST08(p, look);
            break;
        }
        break;
    }
    case Kind::Background:
        drawBackground(p, name.style);
        break;
    case Kind::Button:
        drawButton(p, name.style, name.pressed, false, natural.width());
        break;
    case Kind::AppsButton:
        drawButton(p, name.style, false, true, natural.width());
        break;
    case Kind::Logo:
        drawLogo(p, name.style);
        break;
    case Kind::None:
        break;
    }
    return image;
}

}  // namespace pk
