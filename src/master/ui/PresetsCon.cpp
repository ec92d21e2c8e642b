/*
 * Shows the entries of DATACOL as rows beside five buttons and keeps the rows in step with the
 * collection. SetMe is the common rebuild: deleting, loading and the Up and Down refresh end in
 * it, while adding appends a single row. The file name and new entries come from the callbacks in
 * Events. The constructor leaves DATACOL null, so the methods that use it check it first;
 * MakeMasterEQPresets supplies the collection and its leading entries before the first SetMe.
 */
#include "master/ui/PresetsCon.h"

#include "app/MacModule.h"
#include "files/HLQ_FileM_Module.h"
#include "master/MasterEQPresets.h"
#include "platform/Dialogs.h"

#include <QListWidget>
#include <QPushButton>

namespace {

constexpr QRgb EvenRow = 0xF1F6FE;
constexpr QRgb OddRow = 0xFFFFFF;

QPushButton* button(QWidget* parent, const char* caption, const QRect& place)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setGeometry(place);
    QFont font(QStringLiteral("System"));
    font.setPointSize(10);
    b->setFont(font);
    return b;
}

} // namespace

PresetsCon::PresetsCon(QWidget* parent, Events events) : QWidget(parent), events_(std::move(events))
{
    setObjectName(QStringLiteral("Presets"));
    resize(333, 300);
    LB = new QListWidget(this);
    LB->setObjectName(QStringLiteral("LB"));
    LB->setGeometry(0, 0, 231, 300);
    LB->setSelectionMode(QAbstractItemView::SingleSelection);
    LB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LB->setFont(QFont(QStringLiteral("System")));

    PushB[1] = button(this, "Add", {243, 20, 70, 22});
    PushB[2] = button(this, "Delete", {243, 44, 70, 22});
    PushB[3] = button(this, "Up", {243, 86, 70, 22});
    PushB[4] = button(this, "Down ", {243, 116, 70, 22});
    PushB[0] = button(this, "Close", {243, 269, 70, 22});
    PushB[0]->setDefault(true);
    // The lambda captures i by value, so each button keeps reporting its own index after the loop
    // has ended.
    for (int i = 0; i < int(PushB.size()); ++i) {
        PushB[std::size_t(i)]->setObjectName(QStringLiteral("PushB%1").arg(i));
        connect(PushB[std::size_t(i)], &QPushButton::clicked, this, [this, i] { PushB_Action(i); });
    }
}

void PresetsCon::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the height follows the panel. The width stays at 231, clear of the buttons that start
    // at x 243.
    LB->resize(LB->width(), height());
}

void PresetsCon::addRow(const QString& entry)
{
    auto* item = new QListWidgetItem(MasterEQPresets::EntryName(entry));
    // Rows alternate from a pale blue first row; the list never reorders
    // rows without rebuilding, so each row keeps its colour.
    item->setBackground(QColor::fromRgb(LB->count() % 2 == 0 ? EvenRow : OddRow));
    // The item joins the list only now, so the count that chose its colour was its own row index:
    // 0 gives the pale blue, 1 gives white.
    LB->addItem(item);
}

void PresetsCon::SetMe()
{
    LB->clear();
    if (!DATACOL)
        return;
    // The smaller of Count and the size of Item ends the loop, so Item is never indexed past its
    // end.
    for (int i = 0; i < DATACOL->Count && i < DATACOL->Item.size(); ++i)
        addRow(DATACOL->Item.at(i));
}

void PresetsCon::Action_ADD()
{
    const QString entry = ask(events_.AddItem);
    if (entry.isEmpty() || !DATACOL)
        return;
    DATACOL->Add(entry);
    addRow(entry);
}

void PresetsCon::Action_DEL()
{
    const int s = LB->currentRow();
    // Without a selection currentRow is -1, which the second test catches even when NumbOfDef is
    // 0. With NumbOfDef at 2, rows 0 and 1 stay and row 2 is the first that can go.
    if (s < NumbOfDef || s < 0 || !DATACOL)
        return;
    DATACOL->Remove(s, s);
    SetMe();
    // Deleting the last row selects nothing: with five rows and s = 4, the rebuilt list counts 4.
    if (s < LB->count())
        LB->setCurrentRow(s);
}

void PresetsCon::Load_Save(const QString& mode)
{
    const bool save = mode == QLatin1String("S");
    if (!save && mode != QLatin1String("L"))
        return;
    const QString fileName = ask(events_.SetFileName);
    ask(events_.SetHeader);
    if (fileName.isEmpty() || !DATACOL)
        return;
    const QString path = MacModule::app_pref_path + fileName;
    if (save) {
        QString why;
        if (!MacModule::Save_File(path, MasterEQPresets::FileContent(*DATACOL), &why))
            Dialogs::message(HLQ_FileM_Module::NotWrittenText(QStringLiteral("presets"), path, why));
        return;
    }
    // A missing or short file keeps the entries there are; one that is there
    // but cannot be read keeps them too, and says why.
    QByteArray content;
    QString why;
    if (HLQ_FileM_Module::ReadWholeFile(path, content, &why) == HLQ_FileM_Module::FileRead::Unreadable) {
        Dialogs::message(HLQ_FileM_Module::NotReadText(path, why));
        return;
    }
    if (content.size() < MasterEQPresets::RecordBytes)
        return;
    // The records are gathered apart and then replace the old entries, so loading does not append.
    // NumbOfDef is unchanged, so the file's first entries take over the protection from deleting.
    STCollection loaded;
    MasterEQPresets::AddRecords(loaded, content);
    *DATACOL = std::move(loaded);
    SetMe();
}

void PresetsCon::refreshKeepingRow()
{
    // The row is read before SetMe, whose clear drops the selection. With no selection (-1) or the
    // first row (0) nothing is rebuilt.
    const int row = LB->currentRow();
    if (row <= 0)
        return;
    SetMe();
    if (row < LB->count())
        LB->setCurrentRow(row);
}

void PresetsCon::Action_UP() { refreshKeepingRow(); }
void PresetsCon::Action_DN() { refreshKeepingRow(); }

void PresetsCon::PushB_Action(int index)
{
    // Add, Delete, Up and Down start nothing: the list is edited by its host.
    if (index == 0 && events_.HideMe)
        events_.HideMe();
}

PresetsCon* MakeMasterEQPresets(QWidget* parent, std::function<void()> hideMe)
{
    PresetsCon::Events events;
    events.HideMe = std::move(hideMe);
    events.SetFileName = [] { return QString::fromLatin1(MasterEQPresets::FileName); };
    events.SetHeader = [] { return QString::fromLatin1(MasterEQPresets::Header); };
    events.SetFirst = [] { return MasterEQPresets::FirstEntry(); };
    events.SetSecond = [] { return MasterEQPresets::SecondEntry(); };
    // The events are copied, not moved, because SetFirst and SetSecond are still called below.
    auto* panel = new PresetsCon(parent, events);
    // The list is never without its collection: it starts with the two
    // built-in entries, which deleting leaves in place.
    panel->DATACOL = std::make_unique<STCollection>();
    panel->DATACOL->Add(events.SetFirst());
    panel->DATACOL->Add(events.SetSecond());
    panel->NumbOfDef = MasterEQPresets::BuiltInEntries;
    panel->SetMe();
    return panel;
}
