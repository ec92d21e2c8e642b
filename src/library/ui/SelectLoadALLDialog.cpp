/*
 * Builds a fixed-size modal dialog with per-kind counts and hands back the index of the button
 * that ended it. Install puts SetCount and SelectMode into Slot as the openers. Both work on the
 * one shared dialog, so counts written before SelectMode stand on the dialog it then runs. Buttons
 * pass their index through PushB_Action to press, and SelectMode reads the answer and deletes the
 * dialog. The "i" buttons only refill and move the one pop-up; they do not end the run.
 */
#include "library/ui/SelectLoadALLDialog.h"

#include "controls/ui/Button_Class.h"
#include "files/NQ4_LoaderView.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace SelectLoadALL {

namespace {

// Only the address is used, as the owner handed to Slot.install; the value is not read.
const int OpenerOwner = 0;

struct ButtonPlace {
    int index;
    const char* caption;
    int left, width;
};
// The index is the answer and the slot in PushB, not the position from left to right.
constexpr std::array<ButtonPlace, 3> ButtonPlaces{{
    {SelectLoad::SendOriginal, "Send to original locations", 14, 200},
    {SelectLoad::Custom, "Custom", 228, 88},
    {SelectLoad::Cancel, "Cancel", 328, 88},
}};
constexpr int ButtonTop = 137;
constexpr int ButtonHeight = 24;
constexpr int RowHeight = 18;
constexpr int PopLeft = 226;

// Rows 0, 1 and 2 come to 20, 40 and 60. The algorithms' row is 9, which the formula would put at
// 200, below the dialog's height of 181, so it gets the next free place, 80.
int rowTop(int row) { return row == AlgRow ? 80 : 20 + 20 * row; }

const char* rowCaption(int row)
{
    switch (row) {
    case MultiRow: return "Multi";
    case ProgramRow: return "Programs";
    case FXChainRow: return "FX Chains";
    default: return "Algs";
    }
}

// Works on a copy, so a label changes only when the result is set on it. Without a family the font
// keeps its own.
QFont sized(QFont font, int pixels, const QString& family = QString())
{
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPixelSize(pixels);
    return font;
}

} // namespace

Dialog::Dialog()
{
    setObjectName(QStringLiteral("SelectLoadALL"));
    setWindowTitle(QStringLiteral("Select Load Mode"));
    setFixedSize(Width, Height);

    for (const ButtonPlace& place : ButtonPlaces) {
        auto* button = new Button_Class(this);
        button->setObjectName(QStringLiteral("PushB%1").arg(place.index));
        button->FontSize = 11;
        button->TextColor = QColor(QRgb(0xDDDDDD));
        button->RC = button->GC = button->BC = 35;
        button->setCaption(QLatin1String(place.caption));
        button->setGeometry(place.left, ButtonTop, place.width, ButtonHeight);
        // The lambda outlives the loop, so it holds the number itself.
        const int index = place.index;
        connect(button, &Button_Class::Click, this, [this, index] { PushB_Action(index); });
        PushB[std::size_t(index)] = button;
    }

    StatO = new QLabel(QStringLiteral("-"), this);
    StatO->setObjectName(QStringLiteral("StatO"));
    StatO->setGeometry(0, 0, Width, 14);
    StatO->setAlignment(Qt::AlignCenter);
    StatO->setFont(sized(StatO->font(), 11, QStringLiteral("Arial")));
    StatO->setStyleSheet(QStringLiteral("color: rgb(0, 0, 64);"));

    PopM = new QComboBox(this);
    PopM->setObjectName(QStringLiteral("PopM"));
    PopM->setGeometry(PopLeft, 18, 201, 20);
    // A child is shown along with its parent unless it was hidden explicitly; BevB_Action shows it
    // once it has entries.
    PopM->hide();

    for (const int row : Rows) {
        auto* label = new QLabel(QLatin1String(rowCaption(row)), this);
        label->setObjectName(QStringLiteral("Stat%1").arg(row));
        label->setGeometry(14, rowTop(row), 100, RowHeight);
        label->setFont(sized(label->font(), 11));
        label->setStyleSheet(QStringLiteral("color: black;"));
        Stat[row] = label;

        auto* count = new QLabel(QStringLiteral("-"), this);
        count->setObjectName(QStringLiteral("NObj%1").arg(row));
        count->setGeometry(141, rowTop(row), 58, RowHeight);
        count->setAlignment(Qt::AlignCenter);
        count->setFont(sized(count->font(), 11));
        count->setStyleSheet(QStringLiteral("color: black;"));
        NObj[row] = count;

        auto* info = new QPushButton(QStringLiteral("i"), this);
        info->setObjectName(QStringLiteral("BevB%1").arg(row));
        info->setGeometry(206, rowTop(row), 17, RowHeight);
        info->setFont(sized(info->font(), 10, QStringLiteral("Arial")));
        // Without auto-default and focus, an "i" button cannot take Return or the keyboard focus
        // from the dialog's answer buttons.
        info->setAutoDefault(false);
        info->setFocusPolicy(Qt::NoFocus);
        connect(info, &QPushButton::clicked, this, [this, row] { BevB_Action(row); });
        BevB[row] = info;
    }
    // The pop-up opens over the rows below the one it stands beside.
    PopM->raise();
}

Dialog::~Dialog() = default;

void Dialog::Install()
{
    // A repeated call leaves the openers that are already installed.
    if (!Slot.installed())
        Slot.install(&OpenerOwner, {.SetCount = [](int row, const QString& caption) { SetCount(row, caption); },
                                    .SelectMode = [](int mode, const QString& text) { return SelectMode(mode, text); }});
}

void Dialog::SetCount(int row, const QString& caption)
{
    Dialog& dialog = instance();
    // Looked up with find, since operator[] would add a null label for an unknown row; such a row
    // is ignored.
    if (const auto label = dialog.NObj.find(row); label != dialog.NObj.end())
        label->second->setText(caption);
}

int Dialog::SelectMode(int, const QString& text)
{
    Dialog& dialog = instance();
    dialog.StatO->setText(text);
    dialog.runModal();
    // The answer lives in the dialog, so it is copied out before the delete; the reference is dead
    // after that.
    const int value = dialog.answer();
    delete &dialog;
    return value;
}

void Dialog::BevB_Action(int row)
{
    // Hidden first, so a kind without objects leaves no list of the previous kind on view.
    PopM->hide();
    const QStringList rows = NQ4_LoaderView::ListedObjects(RowType(row));
    PopM->clear();
    PopM->addItems(rows);
    if (rows.isEmpty())
        return;
    // Row 2, for example, puts the pop-up at 226, 60, three pixels right of its button. A row
    // outside Rows makes at() throw.
    PopM->move(PopLeft, BevB.at(row)->y());
    PopM->setCurrentIndex(0);
    PopM->show();
}

} // namespace SelectLoadALL
