#include "files/ui/NQ4_Loader.h"

#include "app/MacModule.h"
#include "controls/ui/PBarClass.h"
#include "device/BulkStore.h"
#include "device/Write_Module_Queues.h"
#include "device/Write_Module_Walks.h"
#include "files/DataFileLoader.h"
#include "files/NQ4LoadCont.h"
#include "files/HLQ_FileM_Module.h"
#include "files/NQ4_File_Module.h"
#include "files/NQ4_LoaderView.h"
#include "files/ui/MenuBarNQ4Load.h"
#include "files/ui/NQ4LoadContPanel.h"
#include "library/ArrangementChoosers.h"
#include "model/NQ4Class.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QTableWidget>

namespace {

// The bar of the dependency walks, for the widget-free walk.
class BarProgress : public WalkProgress {
public:
    explicit BarProgress(PBarClass& bar) : bar_(bar) {}
    void setVisible(bool visible) override { bar_.setVisible(visible); }
    void SetValue(int value) override { bar_.SetValue(value); }

private:
    PBarClass& bar_;
};

// The wait cursor of a dependency view, given back however the view ends.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

NQ4_Loader::NQ4_Loader() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("NQ4_Loader"));
    setWindowTitle(QStringLiteral("Object Loader"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Width, Height);
    setMinimumSize(Width, 64);
    setMaximumSize(32000, 32000);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(0x0D, 0x17, 0x1E));
    setPalette(look);
    setAutoFillBackground(true);

    // Hidden until "Custom", its hooks must reach it from creation: the
    // load-mode question lists the file's objects before the window shows.
    bindOpenFlag(NQ4_LoaderView::NQ4_Loader_ON, OpenWhile::Created);
    bindView(NQ4_LoaderView::Slot,
             {.ListedObjects = [](int type) { return NQ4LoadCont::DisplayObjElse(Store(), type); }});

    // Made with the window, the list opens a new, empty store.
    NQ4PrgC = new NQ4LoadCont::Panel(this);
    NQ4PrgC->setObjectName(QStringLiteral("NQ4PrgC"));
    NQ4PrgC->setGeometry(PanelLeft, PanelTop, NQ4LoadCont::Panel::DesignWidth, NQ4LoadCont::Panel::DesignHeight);
    NQ4PrgC->setFocusPolicy(Qt::NoFocus);

    PathL = new QLabel(QStringLiteral(":"), this);
    PathL->setObjectName(QStringLiteral("PathL"));
    PathL->setGeometry(13, 0, 946, 18);
    QFont font = PathL->font();
    font.setPixelSize(11);
    PathL->setFont(font);
    PathL->setStyleSheet(QStringLiteral("color: #E6E6E6;"));

    pbAR = PBarClass::Laid(this, {533, 6, 335, 6}, 1, QColor(0x05, 0xA9, 0xA5), QColor(0x03, 0x6B, 0x69));
    pbAR->hide();

    bindMenuBar(MenuBarNQ4Load::shared());
    bindScrolling();
    const auto bound = [this](bool (NQ4_Loader::*handler)()) -> NamedMenuBar::Handler {
        return [target = QPointer<NQ4_Loader>(this), handler] { return target && (target->*handler)(); };
    };
    MenuBarNQ4Load::shared().Bind(this, {
        {"FileLoadNQ4Data", bound(&NQ4_Loader::_FileLoadNQ4Data_Action)},
        {"FileSaveNQ4Data", bound(&NQ4_Loader::_FileSaveNQ4Data_Action)},
        {"FileQuit", bound(&NQ4_Loader::_FileQuit_Action)},
        {"MIDISendAllDatatoNQ4", bound(&NQ4_Loader::_MIDISendAllDatatoNQ4_Action)},
        {"MIDISendAllProgram_wdo", bound(&NQ4_Loader::_MIDISendAllProgram_wdo_Action)},
        {"ProgramsSendAllPrograms", bound(&NQ4_Loader::_ProgramsSendAllPrograms_Action)},
        {"MIDISendSetup_wdo", bound(&NQ4_Loader::_MIDISendSetup_wdo_Action)},
        {"SetupsSendAllSetups", bound(&NQ4_Loader::_SetupsSendAllSetups_Action)},
        {"MIDISendAllFXChains", bound(&NQ4_Loader::_MIDISendAllFXChains_Action)},
        {"MIDISendAllAlgorithms", bound(&NQ4_Loader::_MIDISendAllAlgorithms_Action)},
        {"DisplaySetupDependencies", bound(&NQ4_Loader::_DisplaySetupDependencies_Action)},
        {"DisplayProgramsDependencies", bound(&NQ4_Loader::_DisplayProgramsDependencies_Action)},
    });
}

NQ4_Loader::~NQ4_Loader() = default;

NQ4Class& NQ4_Loader::Store() { return *NQ4LoadCont::NQ4mOBJ; }

std::function<NQ4Class*()> NQ4_Loader::StoreWhileOpen() const
{
    return [window = QPointer<const NQ4_Loader>(this)] { return window ? NQ4LoadCont::NQ4mOBJ.get() : nullptr; };
}

void NQ4_Loader::sendFromStore(const std::function<void(NQ4Class&)>& send) const
{
    BulkStore::Send([store = StoreWhileOpen(), &send] {
        if (NQ4Class* loaded = store())
            send(*loaded);
    });
}

void NQ4_Loader::resizeEvent(QResizeEvent* event)
{
    ViewWindow<QWidget>::resizeEvent(event);
    ResizeMe();
}

void NQ4_Loader::showEvent(QShowEvent* event)
{
    ViewWindow<QWidget>::showEvent(event);
    // The system gives a window its final size only as it opens there.
    if (MacModule::MACX)
        ResizeMe();
}

void NQ4_Loader::ResizeMe()
{
    // The window's own menu bar, where it sits above the content, is not
    // part of the height the container follows.
    NQ4PrgC->resize(content().width(), qMax(0, content().height() - PanelTop - PanelBottomMargin));
}

bool NQ4_Loader::LoadTo_ALLarr(bool ask, const QString& name)
{
    if (!DataFileLoader::LoadTo_ALLarr(Store(), ask, name))
        return false;
    PathL->setText(HLQ_FileM_Module::FILEMANFileName);
    return true;
}

void NQ4_Loader::ShowMe()
{
    const QPointer<NQ4_Loader> window = &instance();
    if (!window->LoadTo_ALLarr(true, QString())) {
        window->close();
        return;
    }
    for (const int row : {SelectLoadALL::MultiRow, SelectLoadALL::ProgramRow, SelectLoadALL::FXChainRow,
                          SelectLoadALL::AlgRow}) {
        const int count = NQ4LoadCont::Display_NofO(Store(), SelectLoadALL::RowType(row));
        SelectLoadALL::SetCount(row, QStringLiteral("(%1)").arg(count));
    }
    const int answer = SelectLoadALL::SelectMode(2, QString());
    if (!window)
        return;
    switch (answer) {
    case SelectLoad::Custom:
        window->listMultis();
        window->showInFront();
        return;
    case SelectLoad::SendOriginal:
        window->listMultis();
        DataFileLoader::SendToOriginalLocations(window->StoreWhileOpen());
        break;
    default: break;
    }
    if (window)
        window->close();
}

// ---- the container ----

void NQ4_Loader::listMultis()
{
    NQ4LoadCont::Loaded = true;
    NQ4LoadCont::DisplayObj(Store(), NQ4LoadCont::Multis);
}

void NQ4_Loader::showDependencies(bool multis)
{
    WaitCursor wait;
    // The per-object controls make room for the table.
    NQ4LoadCont::ShowDependencyTable();
    BarProgress bar(*pbAR);
    const QStringList entries = multis ? Write_Module::DisplaylSetup_ALL_obj(Store(), &bar)
                                       : Write_Module::DisplayProgram_ALL_obj(Store(), &bar);
    QTableWidget& table = *NQ4PrgC->DisList;
    table.setRowCount(0);
    table.setColumnCount(DataFileLoader::DependencyColumns);
    table.setHorizontalHeaderLabels(DataFileLoader::DependencyHeadings());
    const std::vector<int> widths =
        DataFileLoader::ColumnWidths(QLatin1String(multis ? DataFileLoader::MultiWidths : DataFileLoader::ProgramsWidths));
    for (int column = 0; column < int(widths.size()); ++column)
        table.setColumnWidth(column, widths[std::size_t(column)]);
    const std::vector<DataFileLoader::DependencyRow> rows = DataFileLoader::DependencyRows(entries);
    table.setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        for (int column = 0; column < DataFileLoader::DependencyColumns; ++column) {
            const QString& cell = rows[std::size_t(row)][std::size_t(column)];
            if (!cell.isEmpty())
                table.setItem(row, column, new QTableWidgetItem(cell));
        }
    }
    table.show();
}

// ---- the menu bar ----

QAction* NQ4_Loader::Item(const char* name) const { return MenuBarNQ4Load::shared().Item(QLatin1String(name)); }

bool NQ4_Loader::_FileLoadNQ4Data_Action()
{
    if (LoadTo_ALLarr(true, QString()))
        listMultis();
    return true;
}

bool NQ4_Loader::_FileSaveNQ4Data_Action()
{
    // The keyboard's whole store, not the file shown here.
    NQ4_File_Module::SaveAllDataAs();
    return true;
}

bool NQ4_Loader::_FileQuit_Action()
{
    close();
    return true;
}

bool NQ4_Loader::_MIDISendAllDatatoNQ4_Action()
{
    sendFromStore([](NQ4Class& store) { Write_Module::Spool_ALL(store, true); });
    return true;
}

bool NQ4_Loader::_MIDISendAllProgram_wdo_Action()
{
    BarProgress bar(*pbAR);
    sendFromStore([&bar](NQ4Class& store) { Write_Module::SpoolProgram_ALL_obj(store, &bar, true); });
    return true;
}

bool NQ4_Loader::_ProgramsSendAllPrograms_Action()
{
    sendFromStore([](NQ4Class& store) { Write_Module::SpoolProgram_ALL(store, 1, 2048, true); });
    return true;
}

bool NQ4_Loader::_MIDISendSetup_wdo_Action()
{
    BarProgress bar(*pbAR);
    sendFromStore([&bar](NQ4Class& store) { Write_Module::SpoolSetup_ALL_obj(store, &bar, true); });
    return true;
}

bool NQ4_Loader::_SetupsSendAllSetups_Action()
{
    sendFromStore([](NQ4Class& store) { Write_Module::SpoolSetup_ALL(store, 1, 2048, true); });
    return true;
}

bool NQ4_Loader::_MIDISendAllFXChains_Action()
{
    sendFromStore([](NQ4Class& store) { Write_Module::SpoolFXChain_ALL(store, 1, 8100, true); });
    return true;
}

bool NQ4_Loader::_MIDISendAllAlgorithms_Action()
{
    sendFromStore([](NQ4Class& store) { Write_Module::SpoolAlg_ALL(store, 1, 2560, true); });
    return true;
}

bool NQ4_Loader::_DisplaySetupDependencies_Action()
{
    showDependencies(true);
    return true;
}

bool NQ4_Loader::_DisplayProgramsDependencies_Action()
{
    showDependencies(false);
    return true;
}
