// The font selection dialog. The toolkit's own font dialog has no text
// colour, so this one is composed: name, style and size lists with their
// edit lines, the effects (strikeout, underline, colour) and a sample.
#include "platform/forms/FontDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <iterator>

#include "platform/basic/Errors.h"
#include "platform/basic/detail/QtText.h"
#include "platform/forms/App.h"
#include "platform/drawing/Colors.h"
#include "platform/forms/Form.h"
#include "platform/drawing/detail/QtFont.h"
#include "platform/forms/detail/CodePageValidator.h"
#include "platform/forms/detail/Runtime.h"
#include "platform/forms/detail/WidgetHooks.h"

namespace vb {

namespace {

// Set by the hooks below. While capturing is true, ShowFont asks scripted instead of showing the
// dialog, and an empty scripted counts as Cancel.
bool capturing = false;
std::function<bool(FontChoice&, Long)> scripted;

// The largest size the dialog takes, in points.
constexpr double MaxPoints = 720;

// QBColor turns qb into the Long colour value that fill() stores in the combo item and compares
// with the start colour.
struct NamedColour {
    const char* name;
    Integer qb;  // its number in the classic palette
};
// In the order the system's font dialog lists them.
constexpr NamedColour kColours[] = {
    {"Black", 0}, {"Maroon", 4},  {"Green", 2},  {"Olive", 6},    {"Navy", 1},    {"Purple", 5},
    {"Teal", 3},  {"Gray", 8},    {"Silver", 7}, {"Red", 12},     {"Lime", 10},   {"Yellow", 14},
    {"Blue", 9},  {"Fuchsia", 13}, {"Aqua", 11}, {"White", 15},
};

// The row index encodes the style as bold times 2 plus italic. fill(), updateSample() and
// tryAccept() all rely on this order.
const char* const kStyles[] = {"Regular", "Italic", "Bold", "Bold Italic"};
const int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// The border is drawn from 0,0 to 23,11, so with a one-pixel pen it traces the pixmap's outermost
// pixels.
QIcon swatch(Long colour) {
    QPixmap p(24, 12);
    p.fill(ToQColor(colour));
    QPainter painter(&p);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 23, 11);
    return QIcon(p);
}

// Seven significant digits in 'g' form write 8 as "8" and 10.5 as "10.5", so a whole size matches
// its list entry's text exactly.
QString sizeText(Single size) { return QString::number(static_cast<double>(size), 'g', 7); }

// Dialog whose edit lines and lists mirror each other through signals. The sample follows every
// change, and choice_ keeps the starting values until tryAccept() copies a validated choice into
// it.
class FontPicker : public QDialog {
public:
    FontPicker(QWidget* parent, const FontChoice& start, bool effects, const String& refusedInName)
        : QDialog(parent), choice_(start), refusedInName_(refusedInName) {
        setWindowTitle(QStringLiteral("Font"));
        auto* grid = new QGridLayout(this);

        auto* nameLabel = new QLabel(QStringLiteral("&Font:"), this);
        auto* styleLabel = new QLabel(QStringLiteral("Font st&yle:"), this);
        auto* sizeLabel = new QLabel(QStringLiteral("&Size:"), this);
        name_ = new QLineEdit(this);
        // A name is kept as code-page text, like a text box's; the name the
        // program gave (read from its file) blocks no edit.
        name_->setValidator(new CodePageValidator(name_, [given = ToQString(start.FontName)] { return given; }));
        style_ = new QLineEdit(this);
        style_->setReadOnly(true);
        size_ = new QLineEdit(this);
        names_ = new QListWidget(this);
        styles_ = new QListWidget(this);
        sizes_ = new QListWidget(this);
        nameLabel->setBuddy(name_);
        styleLabel->setBuddy(styles_);
        sizeLabel->setBuddy(size_);
        grid->addWidget(nameLabel, 0, 0);
        grid->addWidget(styleLabel, 0, 1);
        grid->addWidget(sizeLabel, 0, 2);
        grid->addWidget(name_, 1, 0);
        grid->addWidget(style_, 1, 1);
        grid->addWidget(size_, 1, 2);
        grid->addWidget(names_, 2, 0);
        grid->addWidget(styles_, 2, 1);
        grid->addWidget(sizes_, 2, 2);
        grid->setColumnStretch(0, 3);
        grid->setColumnStretch(1, 2);
        grid->setColumnStretch(2, 1);

        // OK goes through tryAccept, which can keep the dialog open; Cancel rejects at once.
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
        grid->addWidget(buttons, 1, 3, 2, 1, Qt::AlignTop);
        connect(buttons, &QDialogButtonBox::accepted, this, &FontPicker::tryAccept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* effectsBox = new QGroupBox(QStringLiteral("Effects"), this);
        auto* effectsLayout = new QVBoxLayout(effectsBox);
        strike_ = new QCheckBox(QStringLiteral("Stri&keout"), effectsBox);
        underline_ = new QCheckBox(QStringLiteral("&Underline"), effectsBox);
        auto* colourLabel = new QLabel(QStringLiteral("&Color:"), effectsBox);
        colour_ = new QComboBox(effectsBox);
        colourLabel->setBuddy(colour_);
        effectsLayout->addWidget(strike_);
        effectsLayout->addWidget(underline_);
        effectsLayout->addWidget(colourLabel);
        effectsLayout->addWidget(colour_);
        // A hidden effects box still holds the start values, and ShowFont puts the old effects
        // back in that case.
        effectsBox->setVisible(effects);
        grid->addWidget(effectsBox, 3, 0);

        auto* sampleBox = new QGroupBox(QStringLiteral("Sample"), this);
        auto* sampleLayout = new QVBoxLayout(sampleBox);
        sample_ = new QLabel(QStringLiteral("AaBbYyZz"), sampleBox);
        sample_->setAlignment(Qt::AlignCenter);
        sample_->setFixedSize(220, 80);
        sampleLayout->addWidget(sample_);
        grid->addWidget(sampleBox, 3, 1, 1, 2);

        // fill() runs before any signal is connected, so filling the lists triggers no handler;
        // that is why updateSample is called explicitly at the end.
        fill();
        // Each edit line, then its list, then the effects and the buttons.
        style_->setFocusPolicy(Qt::NoFocus);
        QWidget* chain[] = {name_, names_, styles_, size_, sizes_, strike_, underline_, colour_,
                            buttons->button(QDialogButtonBox::Ok), buttons->button(QDialogButtonBox::Cancel)};
        // Links each widget to the next in the array, so Tab follows it from the name line to
        // Cancel.
        for (size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);
        // setText emits textChanged but not textEdited, so a list pick updates the sample without
        // moving the list again.
        connect(names_, &QListWidget::currentTextChanged, this, [this](const QString& t) {
            if (!t.isEmpty() && name_->text() != t) name_->setText(t);
        });
        connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) {
            // Typing a name moves the list to the first name that starts so.
            const auto found = names_->findItems(t, Qt::MatchStartsWith);
            if (!found.isEmpty()) {
                // Blocked so that the list's currentTextChanged does not overwrite the partial
                // text the user typed.
                const QSignalBlocker block(names_);
                names_->setCurrentItem(found.first());
            }
            updateSample();
        });
        connect(name_, &QLineEdit::textChanged, this, [this] { updateSample(); });
        connect(styles_, &QListWidget::currentRowChanged, this, [this](int row) {
            // A row of -1 means no current row, which would index outside kStyles.
            if (row < 0) return;
            style_->setText(QString::fromLatin1(kStyles[row]));
            updateSample();
        });
        connect(sizes_, &QListWidget::currentTextChanged, this, [this](const QString& t) {
            if (!t.isEmpty() && size_->text() != t) size_->setText(t);
        });
        // Exact text selects its list row, for example "10"; any other text, such as "10.5",
        // clears the list's selection. Blocking keeps the list from writing back into the edit.
        connect(size_, &QLineEdit::textChanged, this, [this](const QString& t) {
            const auto found = sizes_->findItems(t, Qt::MatchExactly);
            const QSignalBlocker block(sizes_);
            if (found.isEmpty())
                sizes_->clearSelection();
            else
                sizes_->setCurrentItem(found.first());
            updateSample();
        });
        connect(strike_, &QCheckBox::toggled, this, [this] { updateSample(); });
        connect(underline_, &QCheckBox::toggled, this, [this] { updateSample(); });
        connect(colour_, &QComboBox::currentIndexChanged, this, [this] { updateSample(); });
        name_->setFocus();
        updateSample();
    }

    // Holds the starting values unless OK passed tryAccept.
    const FontChoice& Choice() const { return choice_; }

private:
    void fill() {
        // The classic names the savers store, then the machine's own.
        QStringList families{"Arial", "Courier New", "MS Sans Serif", "MS Serif", "Times New Roman"};
        for (QString f : QFontDatabase::families()) {
            // Families whose names start with a dot or fall outside the code page are skipped.
            if (f.startsWith(QLatin1Char('.')) || !InCodePage(f)) continue;
            // A family that several foundries make is listed once.
            const qsizetype foundry = f.indexOf(QStringLiteral(" ["));
            if (foundry > 0) f.truncate(foundry);
            families << f;
        }
        families.removeDuplicates();
        families.sort(Qt::CaseInsensitive);
        names_->addItems(families);
        const QString start = ToQString(choice_.FontName);
        name_->setText(start);
        // MatchFixedString ignores case, so a stored name with different capitals still selects
        // its row while the edit keeps the given spelling.
        const auto found = names_->findItems(start, Qt::MatchFixedString);
        if (!found.isEmpty()) {
            const QSignalBlocker block(names_);
            names_->setCurrentItem(found.first());
        }

        for (const char* s : kStyles) styles_->addItem(QString::fromLatin1(s));
        // Bold and italic give row 2 + 1 = 3, "Bold Italic".
        const int style = (choice_.FontBold ? 2 : 0) + (choice_.FontItalic ? 1 : 0);
        styles_->setCurrentRow(style);
        style_->setText(QString::fromLatin1(kStyles[style]));

        for (int s : kSizes) sizes_->addItem(QString::number(s));
        size_->setText(sizeText(choice_.FontSize));
        const auto listed = sizes_->findItems(size_->text(), Qt::MatchExactly);
        if (!listed.isEmpty()) {
            const QSignalBlocker block(sizes_);
            sizes_->setCurrentItem(listed.first());
        }

        strike_->setChecked(choice_.FontStrikethru != False);
        underline_->setChecked(choice_.FontUnderline != False);
        // When no palette entry equals the start colour, at stays -1 and the Custom item below is
        // added.
        const Long startColour = NormalColor(choice_.Color);
        int at = -1;
        for (const NamedColour& c : kColours) {
            const Long value = QBColor(c.qb);
            colour_->addItem(swatch(value), QString::fromLatin1(c.name), QVariant::fromValue<qlonglong>(value));
            if (value == startColour) at = colour_->count() - 1;
        }
        if (at < 0) {
            // A colour of the user's own from an earlier choice stays choosable.
            colour_->addItem(swatch(startColour), QStringLiteral("Custom"), QVariant::fromValue<qlonglong>(startColour));
            at = colour_->count() - 1;
        }
        colour_->setCurrentIndex(at);
    }

    // A size is written with a point, as the dialog shows it, or with the
    // decimal separator of the user's locale; a size has no thousands, so a
    // group separator makes it no number.
    bool readSize(double& points) const {
        // The text is tried first as a C-locale number, then in the user's locale. "10,5" is
        // therefore 10.5 where the comma is the decimal sign, "1,000" fails in an English locale,
        // and any value outside 1 to 720 is refused.
        const QString text = size_->text().trimmed();
        bool ok = false;
        points = text.toDouble(&ok);
        if (!ok) {
            QLocale own;
            own.setNumberOptions(QLocale::RejectGroupSeparator);
            points = own.toDouble(text, &ok);
        }
        return ok && points >= 1 && points <= MaxPoints;
    }

    void updateSample() {
        FontSpec spec;
        spec.Name = FromQString(name_->text());
        double points = 0;
        // The sample is capped at 48 points inside its fixed 220 by 80 label; an unreadable size
        // shows at 8.
        spec.Size = static_cast<Single>(readSize(points) ? std::min(points, 48.0) : 8.0);
        const int row = styles_->currentRow();
        spec.Bold = CBool(row >= 2);
        spec.Italic = CBool(row == 1 || row == 3);
        spec.Underline = CBool(underline_->isChecked());
        spec.Strikethrough = CBool(strike_->isChecked());
        sample_->setFont(ToQFont(spec));
        QPalette p = sample_->palette();
        p.setColor(QPalette::WindowText, ToQColor(static_cast<Long>(colour_->currentData().toLongLong())));
        sample_->setPalette(p);
    }

    void tryAccept() {
        double points = 0;
        // An empty name refuses OK silently and puts the focus back on the name line.
        if (name_->text().trimmed().isEmpty()) {
            name_->setFocus();
            return;
        }
        const String name = FromQString(name_->text().trimmed());
        // The first refused character in the name is the one the message names. An empty refusal
        // set matches nothing.
        if (const size_t at = name.find_first_of(refusedInName_); at != String::npos) {
            MsgBox("A font name cannot hold the character " + name.substr(at, 1) + ".\r\n\r\nType another name.",
                   vbExclamation | vbOKOnly, "Font");
            name_->setFocus();
            name_->selectAll();
            return;
        }
        if (!readSize(points)) {
            MsgBox("Size must be a number between 1 and 720.", vbExclamation | vbOKOnly, "Font");
            size_->setFocus();
            size_->selectAll();
            return;
        }
        // choice_ changes only here, so Cancel or a refused OK leaves it at the starting values.
        choice_.FontName = name;
        choice_.FontSize = static_cast<Single>(points);
        const int row = styles_->currentRow();
        choice_.FontBold = CBool(row >= 2);
        choice_.FontItalic = CBool(row == 1 || row == 3);
        choice_.FontUnderline = CBool(underline_->isChecked());
        choice_.FontStrikethru = CBool(strike_->isChecked());
        choice_.Color = static_cast<Long>(colour_->currentData().toLongLong());
        accept();
    }

    FontChoice choice_;
    String refusedInName_;
    QLineEdit *name_, *style_, *size_;
    QListWidget *names_, *styles_, *sizes_;
    QCheckBox *strike_, *underline_;
    QComboBox* colour_;
    QLabel* sample_;
};

}  // namespace

// Either way the choice starts as a copy of the properties, which change only on OK. When the
// choice is scripted, no window, event loop or pending-end check is involved.
void CommonDialog::ShowFont() {
    const bool effects = (flags_ & cdlCFEffects) != 0;
    bool accepted = false;
    FontChoice result = choice_;
    if (capturing) {
        // With no script installed, capturing counts as Cancel.
        accepted = scripted && scripted(result, flags_);
    } else {
        App();
        runtime::RethrowPendingEnd();
        FontPicker picker(owner_.Widget(), choice_, effects, refusedInName_);
        picker.setWindowModality(Qt::ApplicationModal);
        // The guard turns the loop scope's callback into nothing once the picker is gone.
        QPointer<FontPicker> guard(&picker);
        const runtime::ModalOwner owner;
        {
            runtime::LoopScope scope([guard] {
                if (guard) guard->reject();
            });
            accepted = picker.exec() == QDialog::Accepted;
        }
        runtime::RethrowPendingEnd();
        // The picker's choice is read even after Cancel, but the return below discards it.
        result = picker.Choice();
    }
    if (!accepted) {
        if (cancelError_) Raise(err::CancelSelected);
        return;
    }
    // Without effects the user could not see these fields, so the earlier values are kept over
    // whatever the picker held.
    if (!effects) {
        result.FontUnderline = choice_.FontUnderline;
        result.FontStrikethru = choice_.FontStrikethru;
        result.Color = choice_.Color;
    }
    choice_ = result;
}

namespace hooks {
// Every later ShowFont is answered by this function until RestoreFontDialog is called.
void CaptureFontDialog(std::function<bool(FontChoice&, Long)> answer) {
    capturing = true;
    scripted = std::move(answer);
}
// Clearing the function also releases anything it captured.
void RestoreFontDialog() {
    capturing = false;
    scripted = {};
}
}  // namespace hooks

}  // namespace vb
