// Text on the surface: Print, TextWidth and TextHeight. Text is drawn in the
// fore colour with a transparent background, without antialiasing, and is
// not subject to the drawing mode.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/basic/detail/QtText.h"
#include "platform/drawing/Surface.h"
#include "platform/drawing/detail/QtFont.h"
#include "platform/drawing/detail/SurfaceImages.h"

namespace vb {

namespace {
QFont surfaceFont(const FontSpec& spec) {
    QFont f = ToQFont(spec);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// Lines of a text: CR LF, CR or LF each end one.
QStringList linesOf(const String& text) {
    QString s = ToQString(text);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s.split(QLatin1Char('\n'));
}

bool haveGui() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

// Pixel extent of text in a font; without a GUI application (no font
// database) an estimate from the pixel size.
QSize extent(const QFont& f, const QStringList& lines) {
    int w = 0;
    if (!haveGui()) {
        for (const QString& l : lines) w = std::max<int>(w, static_cast<int>(l.size()) * f.pixelSize() / 2);
        return {w, static_cast<int>(lines.size()) * f.pixelSize()};
    }
    const QFontMetrics fm(f);
    for (const QString& l : lines) w = std::max(w, fm.horizontalAdvance(l));
    return {w, static_cast<int>(lines.size()) * fm.height()};
}
}  // namespace

Single Surface::TextWidth(const String& text) const {
    return static_cast<Single>(extent(surfaceFont(font_), linesOf(text)).width() * unitsPerPixelX_);
}

Single Surface::TextHeight(const String& text) const {
    return static_cast<Single>(extent(surfaceFont(font_), linesOf(text)).height() * unitsPerPixelY_);
}

void Surface::Print(const String& text, PrintEnd end) {
    const QFont f = surfaceFont(font_);
    const QStringList lines = linesOf(text);
    if (!haveGui()) {
        if (end == PrintEnd::SameLine && lines.size() == 1) {
            curX_ += TextWidth(text);
            return;
        }
        curX_ = static_cast<Single>(scaleLeft_);
        curY_ += TextHeight(text);
        return;
    }
    const QFontMetricsF fm(f);
    const int lineHeight = QFontMetrics(f).height();  // as TextHeight measures a line
    const QColor colour = QColor::fromRgb(penPixel(-1));
    QImage& target = detail::Target(*this);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const double px = std::floor(ToPixelX(curX_) + 0.5), py = std::floor(ToPixelY(curY_) + 0.5);
        const double advance = fm.horizontalAdvance(line);
        if (std::abs(px) < 1e7 && std::abs(py) < 1e7 && !line.isEmpty() && !target.isNull()) {
            const QRect cell(static_cast<int>(px), static_cast<int>(py),
                             static_cast<int>(std::ceil(advance + fm.maxWidth())), lineHeight);
            QPainter p(&target);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setFont(f);
            p.setPen(colour);
            p.drawText(QPointF(cell.x(), cell.y() + fm.ascent()), line);
            p.end();
            if (autoRedraw_) detail::CopyPersistentToShown(*this, cell);
            detail::Changed(*this, cell);
        }
        if (end == PrintEnd::SameLine && i == lines.size() - 1) {
            // The next print goes on where this text ended; the position
            // keeps its fraction, so text printed a character at a time
            // spaces as the whole word would.
            curX_ = static_cast<Single>(curX_ + advance * unitsPerPixelX_);
            return;
        }
        curX_ = static_cast<Single>(scaleLeft_);
        curY_ = static_cast<Single>(curY_ + lineHeight * unitsPerPixelY_);
    }
}

}  // namespace vb
