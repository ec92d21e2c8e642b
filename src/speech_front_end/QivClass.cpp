/*
 * Connects the navigation tree to the edited data, the search combo and the effects chain chooser.
 * The constructor installs hooks that bring in program names and layer and zone summaries; they
 * capture this, so the destructor has to remove them. The BY_ methods turn a bank or category name
 * into an index for the search combo, and EDIT_FXCHAIN turns the armed control into a recorded
 * effects slot.
 */
#include "speech_front_end/QivClass.h"

#include "app/Declaration_Module.h"
#include "effects/FXWindows.h"
#include "main/Program_Banks_Module.h"
#include "main/SearchViews.h"
#include "model/EditFollowers.h"
#include "multi/ZoneArrayCont.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramChoosers.h"
#include "speech_front_end/QIVSView.h"

namespace {

constexpr int ProgramBanks = 16;
constexpr int MainCategories = 21;

QStringList longBankNames()
{
    QStringList names;
    for (int bank = 0; bank < ProgramBanks; ++bank)
        names.append(Program_Banks_Module::BankNameLG(bank));
    return names;
}

QStringList mainCategoryNames()
{
    // A longer list is cut to 21 names; a shorter one comes back whole.
    return Program_Banks_Module::CategoryPrg_M.mid(0, MainCategories);
}

// The index of text among names, letter case ignored; -1 when absent.
int indexOfName(const QStringList& names, const QString& text)
{
    // The first match wins when two names differ only in letter case.
    for (int i = 0; i < names.size(); ++i) {
        if (SearchViews::Same(names[i], text))
            return i;
    }
    return -1;
}

} // namespace

QivClass::QivClass()
{
    EditFollowers::NavigationTree.install(
        this, {.ChannelProgramNamed =
                   [this](int channel, const QString& caption) {
                       // The range check comes before the cast, which would turn a negative
                       // channel into a huge index.
                       if (channel >= 0 && channel < int(ChanName.size()))
                           ChanName[std::size_t(channel)] = caption;
                   },
               .LayerSummaryArrived =
                   [this](const QStringList& names, int last, const QList<PrgCOMMView::LayerSummary>& layers) {
                       ADD_LAYERS(QString(), names, last);
                       LayerSummaries = layers;
                   },
               .ZoneSummaryArrived =
                   [this](const QStringList& names, int last) {
                       ADD_ZONES(QString(), names, last);
                       SetControlFocus();
                   },
               .ZoneArrived = [this](int zone) { ZONE_ARRIVED(zone); },
               .ZoneProgramAssigned =
                   [this](int zone, int program) { ADD_upZONE(ZoneSummaryState::ProgramName(program), zone); }});
}

QivClass::~QivClass() { EditFollowers::NavigationTree.remove(this); }

QStringList QivClass::BY_MAKESEARCH(const QString& view)
{
    if (SearchViews::Same(view, SearchViews::ProgramBank))
        return longBankNames();
    if (SearchViews::Same(view, SearchViews::Category))
        return mainCategoryNames();
    return {};
}

void QivClass::Z_SEARCH(int index, const QString& view)
{
    QIVSView::Slot.run(&QIVSView::Hooks::PrepareSearch, index, view);
}

bool QivClass::BY_PRGBANK(const QString& text) { return prepareNamed(longBankNames(), text, SearchViews::ProgramBank); }

bool QivClass::BY_CATEGORY(const QString& text)
{
    return prepareNamed(mainCategoryNames(), text, SearchViews::Category);
}

bool QivClass::prepareNamed(const QStringList& names, const QString& text, const QString& view)
{
    // The position in the list is itself the bank or category number, so the third name gives 2.
    // Empty text counts as not found, even if a name in the list is empty. True tells the caller
    // only that the name was found.
    const int index = text.isEmpty() ? -1 : indexOfName(names, text);
    if (index < 0)
        return false;
    Z_SEARCH(index, view);
    return true;
}

bool QivClass::EDIT_FXCHAIN()
{
    const QvSVirPRGCont* armed = New_ProgramModule::QVSACT;
    if (!armed)
        return false;
    // Created on first need and kept, even when the armed control turns out below to be no chain
    // slot.
    if (!VFX) {
        VFX = std::make_unique<QIVFXClass>();
        // The front end's chooser follows the edited chain from now on.
        if (QIVS_Module::QIVC.get() == this) {
            // The hooks hold this plain pointer; the chooser's destructor removes them. A QivClass
            // other than the shared one gets a chooser that follows nothing.
            QIVFXClass* chooser = VFX.get();
            FXWindows::ChainChooser.install(
                chooser, {.OrganizeChain = [chooser](int boxes) { chooser->OrganizeChain(boxes); },
                          .ChainMapSetCaption = [chooser](int box) { chooser->ChainMapSetCaption(box); }});
        }
    }
    // The program's chain slots by their common parameter.
    static constexpr struct {
        int parameter;
        int kind;
    } ChainSlots[] = {
        {84, FXSelect::ProgramInsert},
        {96, FXSelect::ProgramAux1},
        {108, FXSelect::ProgramAux2},
    };
    const int channel = Declaration_Module::CUR_CHANNEL;
    for (const auto& slot : ChainSlots) {
        // Compared by address, so the armed control has to be the common table's own entry.
        if (armed != New_ProgramModule::CommonEntry(slot.parameter))
            continue;
        // Must come before PRG_COM is indexed with the channel.
        if (!New_ProgramModule::ValidChannel(channel))
            return false;
        // If entry 96 is armed, this records FXSelect::ProgramAux1 with the value of
        // PRG_COM[channel][96] as the current chain. The layer is 0 because none of these slots
        // belongs to a layer.
        VFX->ShowFXSelect(slot.kind, channel, 0, New_ProgramModule::PRG_COM[std::size_t(channel)][slot.parameter]);
        return true;
    }
    return false;
}
