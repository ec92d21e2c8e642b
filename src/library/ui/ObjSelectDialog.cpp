/*
 * Runs a modal picker that returns a slot number or a special code. ShowMe() makes a fresh window,
 * fills its Rows model, highlights the current number, blocks in runModal() and then reads
 * NewDest. While the window is open the list and the number field drive each other through
 * ListB_Change() and EFT_TextChange(), with gonX keeping a typed text from being rewritten. Every
 * way of ending the window goes through finish(), which turns NewDest from the highlighted number
 * into the final answer.
 */
#include "library/ui/ObjSelectDialog.h"

#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "files/TaggedText.h"
#include "library/ArrangementChoosers.h"
#include "library/SetupArrangeClass.h"
#include "library/ui/DependencyListView.h"
#include "model/NQ4Class.h"

#include <QAbstractTableModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace ObjSelect {

// Row r holds number r + 1; the rows are never reordered.
class Rows : public QAbstractTableModel {
public:
    enum Column { Id, Object, Destination, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // Takes both containers by value and moves them in. The reset pair tells the view that all old
    // rows and indexes are void, so the new data must be stored between the two calls. Marks are
    // keyed by number, not by row: the mark for row 0 has key 1.
    void Fill(std::vector<QString> names, QHash<int, QString> marks)
    {
        beginResetModel();
        names_ = std::move(names);
        marks_ = std::move(marks);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(names_.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : ColumnCount; }

    // The row must lie in 0 to rowCount() - 1, since names_ is indexed unchecked. A number without
    // a mark gives an empty destination.
    QString Text(int row, int column) const
    {
        switch (column) {
        case Id: return QString::fromLatin1(TaggedText::Number4(row + 1));
        case Object: return names_[std::size_t(row)];
        case Destination: return marks_.value(row + 1);
        default: return {};
        }
    }
    bool Marked(int row) const { return marks_.contains(row + 1); }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        if (role == Qt::DisplayRole)
            return Text(index.row(), index.column());
        if (role == Qt::FontRole && index.column() == Destination && Marked(index.row())) {
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        // Stands in the order of the Column enum; a new column needs an entry in both.
        static const char* const headings[ColumnCount] = {"ID#", "Object", "Destination"};
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
            return {};
        return QString::fromLatin1(headings[section]);
    }

private:
    std::vector<QString> names_;
    QHash<int, QString> marks_;
};

namespace {

// Only the address matters: it identifies the owner to Slot.install().
const int OpenerOwner = 0;
constexpr int Cancelled = -1;
const QString Gap = QStringLiteral("    ");

QLabel* label(QWidget* parent, const QString& name, const QRect& place, bool bold)
{
    auto* l = new QLabel(QStringLiteral("-"), parent);
    l->setObjectName(name);
    l->setGeometry(place);
    QFont font = l->font();
    font.setBold(bold);
    l->setFont(font);
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QRect& place)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(place);
    // Qt lets an auto-default button take over Return when it gets the focus. Turning that off
    // leaves Return with SelP, the one button made default.
    b->setAutoDefault(false);
    QFont font = b->font();
    font.setPixelSize(11);
    b->setFont(font);
    return b;
}

} // namespace

Dialog::Dialog() : ViewWindow<QDialog>(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ObjSelect"));
    setWindowTitle(QStringLiteral("Select new destination..."));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(Width, Height);

    NewD = label(this, QStringLiteral("NewD"), {3, 0, 384, 16}, true);
    CurD2 = label(this, QStringLiteral("CurD2"), {0, 14, 112, 16}, false);
    CurD2->setText(QStringLiteral("With:"));
    CurD2->setAlignment(Qt::AlignCenter);
    CurD = label(this, QStringLiteral("CurD"), {3, 28, 384, 16}, true);
    // The number field stands over the right end of the head lines.
    EFT = new QLineEdit(this);
    EFT->setObjectName(QStringLiteral("EFT"));
    // Covers y 11 to 33 and so overlaps NewD (0 to 16) and CurD (28 to 44). It stays on top
    // because it is created after them.
    EFT->setGeometry(290, 11, 80, 22);

    rows_ = new Rows(this);
    ListB = new FixedColumnsView(this);
    ListB->setObjectName(QStringLiteral("ListB"));
    ListB->setGeometry(0, 47, Width, 257);
    ListB->setModel(rows_);
    ListB->SetColumnWidths({50, 180});

    SeqUU = button(this, QStringLiteral("SeqUU"), QStringLiteral("Assign IDs to Empty Locations"), {183, 314, 196, 18});
    SeqP = button(this, QStringLiteral("SeqP"), QStringLiteral("Select and make it sequential"), {183, 341, 196, 18});
    CanP = button(this, QStringLiteral("CanP"), QStringLiteral("Cancel"), {183, 368, 80, 18});
    SelP = button(this, QStringLiteral("SelP"), QStringLiteral("Select"), {299, 368, 80, 18});
    SelP->setDefault(true);

    // Has to follow setModel(): the view gets its selection model there, and a later setModel()
    // would replace it and leave this connection behind on the old one.
    connect(ListB->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ListB_Change(); });
    connect(ListB, &QAbstractItemView::doubleClicked, this, [this] { finish(NewDest); });
    connect(SelP, &QPushButton::clicked, this, [this] { finish(NewDest); });
    connect(CanP, &QPushButton::clicked, this, [this] { finish(Cancelled); });
    // The offset marks the sequential choice on top of the number: with 12 highlighted the answer
    // is 10012.
    connect(SeqP, &QPushButton::clicked, this, [this] { finish(NewDest + SetupArrangeClass::ChooserSequential); });
    connect(SeqUU, &QPushButton::clicked, this, [this] { finish(SetupArrangeClass::ChooserAssignUnused); });
    connect(EFT, &QLineEdit::textChanged, this, [this](const QString& text) { EFT_TextChange(text); });
}

Dialog::~Dialog() = default;

void Dialog::Install()
{
    // The check makes a repeated Install() harmless; the first opener stays.
    if (!Slot.installed())
        Slot.install(&OpenerOwner, {[](const SetupArrangeClass& arrangement, const QString& kind, int current,
                                       const QString& text) { return ShowMe(arrangement, kind, current, text); }});
}

int Dialog::SelectedRow() const { return ListB->SelectedRow(); }

void Dialog::fill(const SetupArrangeClass& arrangement, const QString& kind)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const int last = LastNumber(kind);
    // Sized for every number even without a store, so the rows still appear, with empty names and
    // no marks. A negative last number gives an empty list.
    std::vector<QString> names(std::size_t(qMax(0, last)));
    if (store) {
        for (int number = 1; number <= last; ++number)
            names[std::size_t(number - 1)] = ListedName(*store, kind, number);
    }
    rows_->Fill(std::move(names), store ? DestinationMarks(arrangement, *store, kind) : QHash<int, QString>());
}

void Dialog::selectRow(int row)
{
    ListB->selectRow(row);
    ListB->scrollTo(rows_->index(row, 0), QAbstractItemView::PositionAtCenter);
}

void Dialog::ListB_Change()
{
    const int row = SelectedRow();
    // A cleared selection keeps the previous NewDest and head line.
    if (row < 0)
        return;
    NewDest = row + 1;
    // Writing the field fires EFT_TextChange(), which selects this same row again; the selection
    // does not change, so the exchange ends there. When the field started the move, its text is
    // left alone: a typed "007" is not cut to "7".
    if (!gonX)
        EFT->setText(QString::number(NewDest));
    NewD->setText(rows_->Text(row, Rows::Id) + Gap + rows_->Text(row, Rows::Object));
}

void Dialog::EFT_TextChange(const QString& text)
{
    const int number = MacModule::LeadingNumber(text);
    // An empty or out-of-range entry leaves the highlight and NewDest as they were, so half-typed
    // numbers do no damage.
    if (number < 1 || number > rows_->rowCount())
        return;
    gonX = true;
    selectRow(number - 1);
    gonX = false;
}

int Dialog::ShowMe(const SetupArrangeClass& arrangement, const QString& kind, int current, const QString& text)
{
    delete existing();
    Dialog& dialog = instance();
    dialog.fill(arrangement, kind);
    dialog.CurD->setText(QString::fromLatin1(TaggedText::Number4(current)) + Gap + text);
    if (current >= 1 && current <= dialog.rows_->rowCount())
        dialog.selectRow(current - 1);
    // Matters when current is outside the list: no row was highlighted, so the field is still
    // empty and NewDest is 0.
    dialog.EFT->setText(QString::number(current));
    dialog.runModal();
    // Copied before the window is handed over for deletion, which happens later from the event
    // loop.
    const int answer = dialog.NewDest;
    dialog.deleteLater();
    return answer;
}

void Dialog::finish(int answer)
{
    NewDest = answer;
    done(answer == Cancelled ? Rejected : Accepted);
}

void Dialog::reject()
{
    // The close box picks the highlighted number, as "Select" does.
    finish(NewDest);
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog answers Escape with reject(), which here would return the highlighted number as if
    // "Select" had been pressed. Swallowing the key prevents that.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    ViewWindow<QDialog>::keyPressEvent(event);
}

} // namespace ObjSelect
