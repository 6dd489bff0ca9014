/*
 * Turns a form's font description into a QFont: names of the classic desktop's faces map to lists
 * of look-alike families with a matching style hint, any other name is tried first with the sans
 * list behind it, the point size becomes whole pixels and the four effects are set.
 */
#include "platform/drawing/detail/QtFont.h"
#include "platform/drawing/Font.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/basic/Text.h"
#include "platform/basic/detail/QtText.h"

namespace vb {

namespace {
// Metric-compatible faces first, then what every Debian desktop has.
const QStringList& sansFaces() {
    static const QStringList l{"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"};
    return l;
}
const QStringList& serifFaces() {
    static const QStringList l{"Liberation Serif", "Tinos", "Nimbus Roman", "DejaVu Serif"};
    return l;
}
const QStringList& monoFaces() {
    static const QStringList l{"Liberation Mono", "Cousine", "Nimbus Mono PS", "DejaVu Sans Mono"};
    return l;
}

enum class Kind { Sans, Serif, Mono, Other };

Kind kindOf(const String& name) {
    // Matching ignores case and surrounding spaces; an empty name counts as sans.
    const String n = LCase(Trim(name));
    static const char* const sans[] = {"ms sans serif", "microsoft sans serif", "arial", "helvetica", "tahoma",
                                       "verdana", "system", "small fonts", "ms shell dlg", "ms shell dlg 2", ""};
    static const char* const serif[] = {"times new roman", "ms serif", "times", "roman", "georgia"};
    static const char* const mono[] = {"courier new", "courier", "fixedsys", "terminal", "lucida console"};
    for (const char* s : sans)
        if (n == s) return Kind::Sans;
    for (const char* s : serif)
        if (n == s) return Kind::Serif;
    for (const char* s : mono)
        if (n == s) return Kind::Mono;
    return Kind::Other;
}
}  // namespace

QFont ToQFont(const FontSpec& f) {
    QFont q;
    switch (kindOf(f.Name)) {
    case Kind::Sans:
        q.setFamilies(sansFaces());
        q.setStyleHint(QFont::SansSerif);
        break;
    case Kind::Serif:
        q.setFamilies(serifFaces());
        q.setStyleHint(QFont::Serif);
        break;
    case Kind::Mono:
        q.setFamilies(monoFaces());
        q.setStyleHint(QFont::TypeWriter);
        break;
    case Kind::Other: {
        // No style hint here: the named face is wanted first, and the sans faces stand in when it
        // is missing.
        QStringList l{ToQString(f.Name)};
        l += sansFaces();
        q.setFamilies(l);
        break;
    }
    }
    // Points at 96 pixels per inch, as the classic desktop measured them.
    double px = std::round(static_cast<double>(f.Size) * 96.0 / 72.0);
    // The default 8.25 points gives round(11.0) = 11 pixels; the negated test also turns NaN and
    // sizes below 0.375 points into 1 pixel.
    if (!(px >= 1.0)) px = 1.0;
    // At most 2000 pixels, whatever the size asks.
    q.setPixelSize(static_cast<int>(std::min(px, 2000.0)));
    // Any value other than False turns an effect on.
    q.setBold(f.Bold != False);
    q.setItalic(f.Italic != False);
    q.setUnderline(f.Underline != False);
    q.setStrikeOut(f.Strikethrough != False);
    return q;
}

}  // namespace vb
