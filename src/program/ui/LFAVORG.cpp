/*
 * Edits a private copy of a favourites list in a tool window and lists it again after each
 * successful step. ShowMe fills the copy held by Organizer, and showRows turns it into rows. Up,
 * Down and Remove pass through Organizer.Move, which answers with the row to select next, and that
 * selection can in turn apply the entry to an open LayMix. Rows and entries must therefore stay in
 * the same order. Only OK hands the copy back.
 */
#include "program/ui/LFAVORG.h"

#include "app/Declaration_Module.h"
#include "main/ui/WindowKeys.h"
#include "program/ui/LayMix.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

using Organizer_t = GEN_StrLayer_Module::FavoritesOrganizer;

namespace {

void setPixelSize(QWidget* w, int size)
{
    QFont font = w->font();
    font.setPixelSize(size);
    w->setFont(font);
}

} // namespace

LFAVORG::LFAVORG() : ViewWindow<QWidget>(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("LFAVORG"));
    setWindowTitle(QStringLiteral("Organize Favorites"));
    // Closing deletes the window together with Organizer and its copy.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(250, 250);

    ListF = new QListWidget(this);
    ListF->setObjectName(QStringLiteral("ListF"));
    ListF->setGeometry(6, 7, 365, 363);
    ListF->setSelectionMode(QAbstractItemView::SingleSelection);
    ListF->setDragDropMode(QAbstractItemView::NoDragDrop);
    ListF->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setPixelSize(ListF, 11);
    connect(ListF, &QListWidget::itemSelectionChanged, this, &LFAVORG::ListF_Change);

    // The index serves as the button's place in PushB and as the code given to PushB_Action, so
    // both follow Organizer's numbering.
    const auto button = [this](int index, const char* caption, int top) {
        auto* b = new QPushButton(QLatin1String(caption), this);
        b->setObjectName(QStringLiteral("PushB%1").arg(index));
        b->setGeometry(383, top, 80, 20);
        setPixelSize(b, 12);
        connect(b, &QPushButton::clicked, this, [this, index] { PushB_Action(index); });
        PushB[std::size_t(index)] = b;
    };
    button(Organizer_t::OK, "OK", 337);
    PushB[Organizer_t::OK]->setDefault(true);
    button(Organizer_t::Up, "Up", 81);
    button(Organizer_t::Down, "Down", 111);
    button(Organizer_t::Remove, "Remove", 154);
    CheckB = new QCheckBox(QStringLiteral("Browse"), this);
    CheckB->setObjectName(QStringLiteral("CheckB"));
    CheckB->setGeometry(383, 14, 100, 20);
    CheckB->setChecked(true);
    setPixelSize(CheckB, 12);
    button(Organizer_t::Cancel, "Cancel", 307);

    resize(473, 377);
    // Hiding keeps the organiser open: the mixer hides it when it closes, and
    // "Organize" shows it again filled anew.
    bindOpenFlag(Declaration_Module::LFAVORG_Win, OpenWhile::ShownUntilClosed);
}

LFAVORG::~LFAVORG() = default;

void LFAVORG::showMe(const QString& kind, const ColStrClass& list)
{
    instance().ShowMe(kind, list);
}

void LFAVORG::ShowMe(const QString& kind, const ColStrClass& list)
{
    Organizer.Fill(kind, list);
    // No row is selected on opening, so nothing is applied until the user picks one.
    showRows(-1);
    show();
    raise();
    activateWindow();
}

void LFAVORG::showRows(int selected)
{
    {
        // Keeps the handler from running while the list is emptied and refilled. The block ends
        // before the new row is selected, because that selection is meant to be heard.
        const QSignalBlocker quiet(ListF);
        ListF->clear();
        ListF->addItems(Organizer.RowTexts());
    }
    if (selected >= 0)
        ListF->setCurrentRow(selected);
}

void LFAVORG::ListF_Change()
{
    const QList<QListWidgetItem*> chosen = ListF->selectedItems();
    if (chosen.isEmpty() || !CheckB->isChecked())
        return;
    // The selection has no effect when no mixer exists; this does not create one.
    if (LayMix* mixer = LayMix::existing())
        mixer->ApplyARR(Organizer.FAVOR.A(ListF->row(chosen.first())));
}

void LFAVORG::PushB_Action(int index)
{
    switch (index) {
    case Organizer_t::OK:
        // The copy is handed back before close(), which sets the window's deletion going.
        Organizer.GiveBack();
        close();
        return;
    case Organizer_t::Cancel:
        close();
        return;
    default:
        break;
    }
    const QList<QListWidgetItem*> chosen = ListF->selectedItems();
    const int selected = chosen.isEmpty() ? -1 : ListF->row(chosen.first());
    // A selection of -1 stands for none. An empty answer leaves the list as it is; otherwise the
    // rows are rebuilt and the selected one is applied again while Browse is checked.
    if (const std::optional<int> next = Organizer.Move(Organizer_t::Button(index), selected))
        showRows(*next);
}

void LFAVORG::resizeEvent(QResizeEvent* event)
{
    ViewWindow<QWidget>::resizeEvent(event);
    // The size it opens at keeps the design's places; the rule follows the
    // user's resizing.
    if (!sized_) {
        sized_ = true;
        return;
    }
    const int w = width();
    const int h = height();
    // The offsets repeat the opening layout: 473 - 90 = 383 for the column and 473 - 108 = 365 for
    // the list. At 573 by 477 the column stands at 483, OK at 437 and Cancel at 407.
    for (QWidget* control : {static_cast<QWidget*>(CheckB), static_cast<QWidget*>(PushB[0]),
                             static_cast<QWidget*>(PushB[1]), static_cast<QWidget*>(PushB[2]),
                             static_cast<QWidget*>(PushB[3]), static_cast<QWidget*>(PushB[4])})
        control->move(w - 90, control->y());
    ListF->resize(w - 108, h - 15);
    PushB[Organizer_t::OK]->move(PushB[Organizer_t::OK]->x(), h - 40);
    PushB[Organizer_t::Cancel]->move(PushB[Organizer_t::Cancel]->x(), h - 70);
}

void LFAVORG::keyPressEvent(QKeyEvent* event)
{
    // A key that is not handled is ignored, so Qt can pass it on.
    if (Win_Manage_Module::Win_Key_Down(this, 0, 0, *event))
        event->accept();
    else
        event->ignore();
}
