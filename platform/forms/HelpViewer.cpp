// The help viewer window and the help file's format.
#include "platform/forms/detail/HelpViewer.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QWidget>

#include "platform/basic/Text.h"
#include "platform/basic/detail/QtText.h"
#include "platform/forms/App.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/detail/WidgetHooks.h"
#include "platform/forms/detail/WindowRegistry.h"

namespace vb::help {

namespace {

// Renders a topic as its title in an h2 heading. Each run of consecutive "- " lines becomes one
// list, each other nonblank line a paragraph, and a blank line only ends a list. Example: "a", "-
// b", "- c" gives <p>a</p><ul><li>b</li><li>c</li></ul>.
QString html(const Topic& t) {
    QString out = QStringLiteral("<h2>%1</h2>").arg(t.title.toHtmlEscaped());
    bool inList = false;
    for (const QString& line : t.lines) {
        const bool point = line.startsWith(QStringLiteral("- "));
        if (point && !inList) out += QStringLiteral("<ul>");
        if (!point && inList) out += QStringLiteral("</ul>");
        inList = point;
        if (point)
            out += QStringLiteral("<li>%1</li>").arg(line.mid(2).toHtmlEscaped());
        else if (!line.trimmed().isEmpty())
            out += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    }
    // Closes a list left open when the topic's last line is a point.
    if (inList) out += QStringLiteral("</ul>");
    return out;
}

// The window: topics on the left, the chosen one on the right. Alt+Space
// opens its window menu (Restore, Minimize, Close), so that a key string
// can minimise, restore and close it as the system's window menu would.
class ViewerWindow : public QWidget {
public:
    ViewerWindow(QString path, HelpFile file) : path_(std::move(path)), file_(std::move(file)) {
        // Closing deletes the window, and the QPointer current then becomes null, so the next Show
        // builds a new viewer.
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(file_.title);
        auto* layout = new QHBoxLayout(this);
        topics_ = new QListWidget(this);
        text_ = new QTextBrowser(this);
        for (const Topic& t : file_.topics) topics_->addItem(t.title);
        topics_->setMaximumWidth(220);
        layout->addWidget(topics_);
        layout->addWidget(text_, 1);
        connect(topics_, &QListWidget::currentRowChanged, this, [this](int row) {
            if (row >= 0 && row < static_cast<int>(file_.topics.size())) {
                // shown_ follows the selected row; ShownContext reports it.
                shown_ = file_.topics[static_cast<size_t>(row)].context;
                text_->setHtml(html(file_.topics[static_cast<size_t>(row)]));
            }
        });
        menu_ = new QMenu(this);
        menu_->addAction(QStringLiteral("&Restore"), this, [this] { showNormal(); });
        menu_->addAction(QStringLiteral("Mi&nimize"), this, [this] { showMinimized(); });
        menu_->addSeparator();
        menu_->addAction(QStringLiteral("&Close"), this, [this] { close(); });
        // Alt+Space reaches the window whichever part has the focus.
        for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(topics_), static_cast<QWidget*>(text_)})
            new EventHook(w, [this](QEvent* e) {
                // Returning true consumes Alt+Space on each of the three widgets, so neither the
                // list nor the browser handles it.
                if (e->type() != QEvent::KeyPress) return false;
                auto* k = static_cast<QKeyEvent*>(e);
                if (k->key() != Qt::Key_Space || !(k->modifiers() & Qt::AltModifier)) return false;
                menu_->popup(mapToGlobal(QPoint(0, 0)));
                return true;
            });
        // Paired with the Unregister in the destructor.
        registry::Register(this);
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect r = s->availableGeometry();
            // 640 by 480, shrunk to the primary screen's available area.
            resize(std::min(640, r.width()), std::min(480, r.height()));
        }
    }
    ~ViewerWindow() override { registry::Unregister(this); }

    const QString& Path() const { return path_; }
    Long Shown() const { return shown_; }
    void ShowContext(Long context) {
        // Picks the last topic with the matching context. Row 0 is used when none matches.
        int row = 0;
        for (size_t i = 0; i < file_.topics.size(); ++i)
            if (file_.topics[i].context == context) row = static_cast<int>(i);
        // Clearing the row first makes currentRowChanged fire even when the row is unchanged, so
        // the text and shown_ are refreshed.
        topics_->setCurrentRow(-1);
        topics_->setCurrentRow(row);
    }

private:
    QString path_;
    HelpFile file_;
    QListWidget* topics_;
    QTextBrowser* text_;
    QMenu* menu_;
    Long shown_ = 0;
};

// At most one viewer exists at a time.
QPointer<ViewerWindow> current;

}  // namespace

// Lines starting with ";" are skipped. "title X" sets the title, and "topic N name" starts a
// topic. Other lines, blank ones included, go into the last topic; those before the first topic
// are dropped. Fails on an unreadable file, a non-integer N, or a file without topics.
bool Read(const String& path, HelpFile& out) {
    QFile f(ToQString(path));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    out = {};
    const QString text = ToQString(String(bytes.constData(), static_cast<size_t>(bytes.size())));
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QStringLiteral("title "))) {
            out.title = line.mid(6).trimmed();
        } else if (line.startsWith(QStringLiteral("topic "))) {
            const QString rest = line.mid(6).trimmed();
            const qsizetype blank = rest.indexOf(QLatin1Char(' '));
            bool ok = false;
            Topic t;
            // Example: "topic 12 Getting started" gives context 12, title "Getting started";
            // "topic 7" gives context 7 and an empty title.
            t.context = rest.left(blank < 0 ? rest.size() : blank).toInt(&ok);
            if (!ok) return false;
            t.title = blank < 0 ? QString() : rest.mid(blank + 1).trimmed();
            out.topics.push_back(t);
        } else if (!out.topics.empty()) {
            out.topics.back().lines << line;
        }
    }
    return !out.topics.empty();
}

void Show(const String& path, Long context) {
    App();
    const QString qpath = ToQString(path);
    // The open viewer is reused only for the same path. Another path is read first, and the old
    // viewer closes only if that read succeeds.
    if (!current || current->Path() != qpath) {
        HelpFile file;
        if (!Read(path, file)) {
            // On a failed read the message box is shown, and any open viewer stays as it was.
            MsgBox("Cannot open the help file " + path + ".", vbExclamation | vbOKOnly, "Help");
            return;
        }
        if (current) current->close();
        current = new ViewerWindow(qpath, std::move(file));
    }
    current->ShowContext(context);
    // A minimized viewer is restored rather than just shown.
    if (current->isMinimized())
        current->showNormal();
    else
        current->show();
    // Raising is skipped on the offscreen platform.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) current->raise();
    current->activateWindow();
    registry::SetActive(current);
}

QWidget* Viewer() { return current.data(); }

// -1 when no viewer is open.
Long ShownContext() { return current ? current->Shown() : -1; }

}  // namespace vb::help
