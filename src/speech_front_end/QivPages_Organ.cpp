#include "speech_front_end/QivClass.h"

#include "app/Declaration_Module.h"
#include "main/SearchViews.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/QivCommands.h"
#include "speech_front_end/QivFamily.h"
#include "speech_front_end/QivPages.h"

#include <span>

using namespace Qt::Literals::StringLiterals;

// The folder builds in unity batches: the pages' short names stay in a
// namespace of their own.
namespace {
namespace qiv_organ {

// The three tables an organ-mode program's parameters lie in.
enum class Table { Organ, Layer, Common };

// A caption of an organ page and the table its id indexes: one page may
// hold ids of all three.
struct PageRow {
    QivPages::CaptionRow caption;
    Table table;
};

using Page = QivPages::PageTitle;

constexpr auto ToneWheelPage = "Tone Wheel"_L1;
constexpr auto OutputPage = "Output"_L1;
constexpr auto DrawbarsPage = "Drawbars"_L1;
constexpr auto OrganEQPage = "DW6 EQ"_L1;
constexpr auto ProgramFXPage = "Program FX"_L1;
constexpr auto PercussionPage = "Percussion "_L1;
constexpr auto KeyClickPage = "Key Click"_L1;
constexpr auto AmpPage = "Amp"_L1;
constexpr auto PitchPage = "Pitch"_L1;
constexpr auto MiscPage = "Miscellaneous"_L1;
constexpr auto Asr1Page = "ASR 1"_L1;
constexpr auto Asr2Page = "ASR 2"_L1;
constexpr auto Lfo1Page = "LFO 1"_L1;
constexpr auto Lfo2Page = "LFO 2"_L1;
constexpr auto Function1Page = "Function 1"_L1;
constexpr auto Function2Page = "Function 2"_L1;
constexpr auto Function3Page = "Function 3"_L1;
constexpr auto Function4Page = "Function 4"_L1;

// The organ page items in the order of their column, each with the title
// its page stores (no title keeps the item's trailing blank).
constexpr Page Pages[] = {
    {ToneWheelPage, "Tone Wheel parameter"_L1},   {OutputPage, "Output parameter"_L1},
    {DrawbarsPage, "Drawbars parameter"_L1},      {OrganEQPage, "DW6 EQ parameter"_L1},
    {ProgramFXPage, "Program FX parameter"_L1},   {PercussionPage, "Percussion parameter"_L1},
    {KeyClickPage, "Key Click parameter"_L1},     {AmpPage, "Amp parameter"_L1},
    {PitchPage, "Pitch parameter"_L1},            {MiscPage, "Miscellaneous parameter"_L1},
    {Asr1Page, "ASR 1 parameter"_L1},             {Asr2Page, "ASR 2 parameter"_L1},
    {Lfo1Page, "LFO 1 parameter"_L1},             {Lfo2Page, "LFO 2 parameter"_L1},
    {Function1Page, "Function 1 parameter"_L1},   {Function2Page, "Function 2 parameter"_L1},
    {Function3Page, "Function 3 parameter"_L1},   {Function4Page, "Function 4 parameter"_L1},
};

constexpr Table Organ = Table::Organ;
constexpr Table Layer = Table::Layer;
constexpr Table Common = Table::Common;

// Every organ page's captions in the order of its parameter list. Captions
// are the keyboard's texts, blanks and spelling included ("Percussion " and
// "Key Click " with their trailing blank, "Soft + SlowDecay Time", "Preamp
// Responce").
constexpr PageRow CaptionRows[] = {
    {{ToneWheelPage, "Globals"_L1, 100}, Common},
    {{ToneWheelPage, "Upper Tonewheel Keymap"_L1, 0}, Layer},
    {{ToneWheelPage, "Upper Volume"_L1, 25}, Organ},
    {{ToneWheelPage, "Lower XPose"_L1, 85}, Organ},
    {{ToneWheelPage, "Upper XPose"_L1, 2}, Layer},
    {{ToneWheelPage, "Bend Range Up"_L1, 37}, Common},
    {{ToneWheelPage, "Bend Range Down"_L1, 53}, Common},
    {{ToneWheelPage, "Num of Tone Wheels"_L1, 3}, Organ},
    {{ToneWheelPage, "Organ Map"_L1, 13}, Organ},
    {{ToneWheelPage, "Wheel Volume Map"_L1, 23}, Organ},

    {{OutputPage, "Out Gain"_L1, 55}, Common},
    {{OutputPage, "Out Pan"_L1, 58}, Common},
    {{OutputPage, "OutPan Mode"_L1, 57}, Common},

    // The nine drawbars by their footage, longest first.
    {{DrawbarsPage, "Drawbars Mode"_L1, 7}, Organ},
    {{DrawbarsPage, "Drawbars Steps"_L1, 8}, Organ},
    {{DrawbarsPage, "16"_L1, 72}, Organ},
    {{DrawbarsPage, "5 1/3"_L1, 73}, Organ},
    {{DrawbarsPage, "8"_L1, 74}, Organ},
    {{DrawbarsPage, "4"_L1, 75}, Organ},
    {{DrawbarsPage, "2 2/3"_L1, 76}, Organ},
    {{DrawbarsPage, "2"_L1, 77}, Organ},
    {{DrawbarsPage, "1 3/5"_L1, 78}, Organ},
    {{DrawbarsPage, "1 1/3"_L1, 79}, Organ},
    {{DrawbarsPage, "1"_L1, 80}, Organ},

    {{OrganEQPage, "Low Shelf Gain"_L1, 28}, Organ},
    {{OrganEQPage, "Low Shelf Width"_L1, 64}, Organ},
    {{OrganEQPage, "Low Shelf Frequency"_L1, 29}, Organ},
    {{OrganEQPage, "Para Mid 1 Gain"_L1, 30}, Organ},
    {{OrganEQPage, "Para Mid 1 Width"_L1, 32}, Organ},
    {{OrganEQPage, "Para Mid 1 Frequency"_L1, 31}, Organ},
    {{OrganEQPage, "Para Mid 2 Gain"_L1, 33}, Organ},
    {{OrganEQPage, "Para Mid 2 Width"_L1, 35}, Organ},
    {{OrganEQPage, "Para Mid 2 Frequency"_L1, 34}, Organ},
    {{OrganEQPage, "High Shelf Gain"_L1, 36}, Organ},
    {{OrganEQPage, "High Shelf Width"_L1, 65}, Organ},
    {{OrganEQPage, "High Shelf Frequency"_L1, 37}, Organ},

    // The program's own effects, the ids its effects page edits.
    {{ProgramFXPage, "Insert FX"_L1, 84}, Common},
    {{ProgramFXPage, "Insert Output"_L1, 83}, Common},
    {{ProgramFXPage, "AUX 1"_L1, 96}, Common},
    {{ProgramFXPage, "AUX 1 Gain"_L1, 86}, Common},
    {{ProgramFXPage, "AUX 1 Gain Type"_L1, 176}, Common},
    {{ProgramFXPage, "AUX 1 Modulation"_L1, 90}, Common},
    {{ProgramFXPage, "AUX 1 Output"_L1, 95}, Common},
    {{ProgramFXPage, "AUX 1 Pre/Post"_L1, 186}, Common},
    {{ProgramFXPage, "AUX 2"_L1, 108}, Common},
    {{ProgramFXPage, "AUX 2 Gain"_L1, 87}, Common},
    {{ProgramFXPage, "AUX 2 Gain Type"_L1, 177}, Common},
    {{ProgramFXPage, "AUX 2 Modulation"_L1, 91}, Common},
    {{ProgramFXPage, "AUX 2 Output"_L1, 107}, Common},
    {{ProgramFXPage, "AUX 2 Pre/Post"_L1, 187}, Common},

    {{PercussionPage, "Percussion "_L1, 43}, Organ},
    {{PercussionPage, "Volume"_L1, 46}, Organ},
    {{PercussionPage, "Decay"_L1, 45}, Organ},
    {{PercussionPage, "Harmonics"_L1, 44}, Organ},
    {{PercussionPage, "Velocity Attack"_L1, 51}, Organ},
    {{PercussionPage, "Low Harmonics"_L1, 48}, Organ},
    {{PercussionPage, "High Harmonics"_L1, 49}, Organ},
    {{PercussionPage, "Steel Bar"_L1, 47}, Organ},
    // Per combination of harmonic and decay: percussion level (52 to 55),
    // decay time (56 to 59), organ level (60 to 63).
    {{PercussionPage, "Low + Fast Perc Level"_L1, 52}, Organ},
    {{PercussionPage, "Low + Fast Decay Time"_L1, 56}, Organ},
    {{PercussionPage, "Low + Fast Organ Level"_L1, 60}, Organ},
    {{PercussionPage, "Low + Slow Perc Level"_L1, 53}, Organ},
    {{PercussionPage, "Low + Slow Decay Time"_L1, 57}, Organ},
    {{PercussionPage, "Low + Slow Organ Level"_L1, 61}, Organ},
    {{PercussionPage, "Soft + Fast Perc Level"_L1, 54}, Organ},
    {{PercussionPage, "Soft + Fast Decay Time"_L1, 58}, Organ},
    {{PercussionPage, "Soft + Fast Organ Level"_L1, 62}, Organ},
    {{PercussionPage, "Soft + Slow Perc Level"_L1, 55}, Organ},
    {{PercussionPage, "Soft + SlowDecay Time"_L1, 59}, Organ},
    {{PercussionPage, "Soft + Slow Organ Level"_L1, 63}, Organ},

    {{KeyClickPage, "Key Click "_L1, 9}, Organ},
    {{KeyClickPage, "Volume"_L1, 41}, Organ},
    {{KeyClickPage, "Decay"_L1, 42}, Organ},
    {{KeyClickPage, "Velocity Track"_L1, 50}, Organ},
    {{KeyClickPage, "Random"_L1, 83}, Organ},
    {{KeyClickPage, "Retrig Threshold"_L1, 66}, Organ},
    {{KeyClickPage, "Pitch"_L1, 40}, Organ},
    {{KeyClickPage, "Note Attack"_L1, 81}, Organ},
    {{KeyClickPage, "Note Release"_L1, 82}, Organ},

    {{AmpPage, "Level"_L1, 76}, Layer},
    {{AmpPage, "Key Track"_L1, 210}, Layer},
    {{AmpPage, "Vel Track"_L1, 211}, Layer},
    {{AmpPage, "Source 1"_L1, 212}, Layer},
    {{AmpPage, "Depth"_L1, 213}, Layer},
    {{AmpPage, "Source 2"_L1, 217}, Layer},
    {{AmpPage, "Depth Control"_L1, 214}, Layer},
    {{AmpPage, "Min Depth"_L1, 215}, Layer},
    {{AmpPage, "Max Depth"_L1, 216}, Layer},

    {{PitchPage, "Pitch"_L1, 218}, Layer},
    {{PitchPage, "Fine"_L1, 219}, Layer},
    {{PitchPage, "Herz"_L1, 228}, Layer},
    {{PitchPage, "Key Track"_L1, 220}, Layer},
    {{PitchPage, "Vel Track"_L1, 221}, Layer},
    {{PitchPage, "Source 1"_L1, 222}, Layer},
    {{PitchPage, "Depth"_L1, 223}, Layer},
    {{PitchPage, "Source 2"_L1, 227}, Layer},
    {{PitchPage, "Depth Control"_L1, 224}, Layer},
    {{PitchPage, "Min Depth"_L1, 225}, Layer},
    {{PitchPage, "Max Depth"_L1, 226}, Layer},

    {{MiscPage, "Preamp Responce"_L1, 5}, Organ},
    {{MiscPage, "Leakage"_L1, 12}, Organ},
    {{MiscPage, "Leak Mode"_L1, 67}, Organ},
    {{MiscPage, "Volume Adjust"_L1, 24}, Organ},
    {{MiscPage, "Speed Control"_L1, 68}, Organ},
    {{MiscPage, "Vib Chor Control"_L1, 69}, Organ},
    {{MiscPage, "Vib Chor Sel"_L1, 70}, Organ},
    {{MiscPage, "Leslie Pedal"_L1, 87}, Organ},
    {{MiscPage, "Sus Pedal"_L1, 22}, Layer},
    {{MiscPage, "Sos Pedal"_L1, 23}, Layer},

    {{Asr1Page, "ASR 1 Trigger"_L1, 86}, Layer},
    {{Asr1Page, "ASR 1 Mode"_L1, 87}, Layer},
    {{Asr1Page, "ASR 1 Delay"_L1, 88}, Layer},
    {{Asr1Page, "ASR 1 Attack"_L1, 89}, Layer},
    {{Asr1Page, "ASR 1 Release"_L1, 90}, Layer},
    {{Asr2Page, "ASR 2 Trigger"_L1, 91}, Layer},
    {{Asr2Page, "ASR 2 Mode"_L1, 92}, Layer},
    {{Asr2Page, "ASR 2 Delay"_L1, 93}, Layer},
    {{Asr2Page, "ASR 2 Attack"_L1, 94}, Layer},
    {{Asr2Page, "ASR 2 Release"_L1, 95}, Layer},

    {{Lfo1Page, "LFO 1 Min Rate"_L1, 96}, Layer},
    {{Lfo1Page, "LFO 1 Max Rate"_L1, 97}, Layer},
    {{Lfo1Page, "LFO 1 Rate Control"_L1, 98}, Layer},
    {{Lfo1Page, "LFO 1 Shape"_L1, 99}, Layer},
    {{Lfo1Page, "LFO 1 Phase"_L1, 100}, Layer},
    {{Lfo2Page, "LFO 2 Min Rate"_L1, 101}, Layer},
    {{Lfo2Page, "LFO 2 Max Rate"_L1, 102}, Layer},
    {{Lfo2Page, "LFO 2 Rate Control"_L1, 103}, Layer},
    {{Lfo2Page, "LFO 2 Shape"_L1, 104}, Layer},
    {{Lfo2Page, "LFO 2 Phase"_L1, 105}, Layer},

    // The layer keeps the four functions' first inputs, then their second
    // inputs, then their function choices.
    {{Function1Page, "Fun. 1 Input a"_L1, 112}, Layer},
    {{Function1Page, "Fun. 1 Input b"_L1, 116}, Layer},
    {{Function1Page, "Fun. 1 Function"_L1, 120}, Layer},
    {{Function2Page, "Fun. 2 Input a"_L1, 113}, Layer},
    {{Function2Page, "Fun. 2 Input b"_L1, 117}, Layer},
    {{Function2Page, "Fun. 2 Function"_L1, 121}, Layer},
    {{Function3Page, "Fun. 3 Input a"_L1, 114}, Layer},
    {{Function3Page, "Fun. 3 Input b"_L1, 118}, Layer},
    {{Function3Page, "Fun. 3 Function"_L1, 122}, Layer},
    {{Function4Page, "Fun. 4 Input a"_L1, 115}, Layer},
    {{Function4Page, "Fun. 4 Input b"_L1, 119}, Layer},
    {{Function4Page, "Fun. 4 Function"_L1, 123}, Layer},
};

// The page an item opens (letter case ignored, as every item the tree
// takes), none for any other item.
const Page* pageOfItem(const QString& item)
{
    return QivPages::PageByItem(Pages, item);
}

// The page a title names, letter case counting.
const Page* pageOfTitle(const QString& title)
{
    for (const Page& page : Pages) {
        if (page.title == title)
            return &page;
    }
    return nullptr;
}

// The row of caption on the page the title names. Each row is asked on its
// own so that its table comes with its id; the comparison is QivPages' own.
const PageRow* captionRowOf(const QString& title, const QString& caption)
{
    const Page* page = pageOfTitle(title);
    if (!page)
        return nullptr;
    for (const PageRow& row : CaptionRows) {
        if (row.caption.page == page->item
            && QivPages::IdOf(std::span(&row.caption, 1), caption) != QivPages::NoMatch)
            return &row;
    }
    return nullptr;
}

} // namespace qiv_organ
} // namespace

QStringList QivClass::PRG_PROGRAMDW6()
{
    QStringList items;
    for (const qiv_organ::Page& page : qiv_organ::Pages)
        items.append(QString(page.item));
    return items;
}

QStringList QivClass::EDIT_DW6(const QString& item)
{
    const qiv_organ::Page* page = qiv_organ::pageOfItem(item);
    if (!page)
        return {};
    xCOMMAND = QString(page->title);
    QStringList captions;
    for (const qiv_organ::PageRow& row : qiv_organ::CaptionRows) {
        if (row.caption.page == page->item)
            captions.append(QString(row.caption.caption));
    }
    return captions;
}

int QivClass::CHG_DW6(const QString& caption)
{
    const qiv_organ::PageRow* row = qiv_organ::captionRowOf(xCOMMAND, caption);
    return row ? row->caption.id : QivPages::NoMatch;
}

QString QivClass::DW6Family(const QString& caption) const
{
    const qiv_organ::PageRow* row = qiv_organ::captionRowOf(xCOMMAND, caption);
    switch (row ? row->table : qiv_organ::Table::Organ) {
    case qiv_organ::Table::Layer:
        return QivFamily::Layer;
    case qiv_organ::Table::Common:
        return QivFamily::ProgramCommon;
    case qiv_organ::Table::Organ:
        break;
    }
    return QivFamily::Organ;
}

bool QivClass::IsOrganPageTitle(const QString& title)
{
    return qiv_organ::pageOfTitle(title) != nullptr;
}

bool QivClass::IsOrganProgram()
{
    const int channel = Declaration_Module::CUR_CHANNEL;
    return channel >= 0 && channel < int(Declaration_Module::DW6_MODE.size())
        && Declaration_Module::DW6_MODE[std::size_t(channel)];
}

bool QivClass::IsOrganPageItem(int column, const QString& item) const
{
    // The program column tells the organ items from the program and layer
    // items they read like: "Program FX", "ASR 1" or "Pitch" there opens the
    // organ page while the program is in organ mode, and the layer page in
    // the layer column.
    if (column < 0 || column >= QIVSView::ColumnCount || !IsOrganProgram() || !qiv_organ::pageOfItem(item))
        return false;
    return SearchViews::Same(QIVSView::Read(&QIVSView::Hooks::Mode, QString(), column), QivCommands::EditProgram);
}
