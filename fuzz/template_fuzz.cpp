// Random texts go through the template file reader as a loaded template
// would bring them, and through the template kit's file commands as a file
// the user opens. Whatever the text, nothing reads or writes out of bounds
// and nothing is thrown; the tag index finds the blocks a search would; a
// read gives controls or a fault, never both and never neither; no more than
// 301 controls come back, none with more rows in use than it has; every
// value a control sends goes to an id of the layer parameter table and a
// layer a program has; what is read writes out and reads back; and the open
// command puts exactly what was read onto the surface without a word, or
// refuses the file in one message and leaves the surface as it was, and
// never writes the file.
#include "template_kit/KitFileCommands.h"
#include "template_kit/NumberedTags.h"
#include "template_kit/TemplateFile.h"

#include "FuzzSupport.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>

namespace {

using fuzz::fail;

KitControl seedKnob()
{
    KitControl knob;
    knob.Caption = "Vol";
    knob.Min = 0;
    knob.Max = 127;
    knob.CntType = 3;
    knob.Left = 10;
    knob.Top = 20;
    knob.PCount = 2;
    knob.rows[0] = {12, 0, 0, 127, 1};
    knob.rows[1] = {40, 1, 127, 0, 1};
    return knob;
}

std::unique_ptr<fuzz::ChosenFile> chosen;

// The surface the open command loads onto: one control in use and one
// placed past the count (each control holds all its rows, so the surface is
// kept small: copying it is what an input costs).
const KitPanel& heldSurface()
{
    static const KitPanel panel = [] {
        KitPanel held;
        KitControl spare = seedKnob();
        spare.Caption = "Spare";
        held.ParK = {seedKnob(), spare};
        return held;
    }();
    return panel;
}

void openAsTheUserDoes(const QByteArray& text, const TemplateFile::ReadResult& read)
{
    chosen->write(text);
    KitPanel panel = heldSurface();
    const KitPanel& before = heldSurface();
    chosen->dialogs.take();
    const bool loaded = KitFileCommands(panel).Kit_Load_As();
    const int said = chosen->dialogs.take();
    if (loaded != read.ok() || said != (loaded ? 0 : 1))
        fail("a template loaded with a message, or refused without one", said);
    if (!loaded && panel != before)
        fail("a refused template changed the surface", 0);
    if (loaded
        && (panel.CntCount != int(read.controls.size())
            || !std::equal(read.controls.begin(), read.controls.end(), panel.ParK.begin())))
        fail("the surface holds other controls than the file's", panel.CntCount);
    chosen->checkUnwritten(text, "the template file was written by its load");
}

void writeSeeds(const QString& folder)
{
    KitControl led = seedKnob();
    led.CntType = 1;
    led.PCount = 0;
    const KitControl panel[] = {seedKnob(), led};
    fuzz::WriteSeed(folder, QStringLiteral("seed-two-controls"), TemplateFile::Kit_CollectAll(panel));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    fuzz::WriteSeedsIfAsked(writeSeeds);
    chosen = std::make_unique<fuzz::ChosenFile>(QStringLiteral("chosen.q4t"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    // The blocks found by the tag index are those the search cuts out.
    for (const auto& [open, close] : {std::pair("<Control", "Control>"), std::pair("<Parameter", "Parameter>")}) {
        const NumberedTags opens(text, open, 0);
        const NumberedTags closes(text, close, 4);
        for (int n = 0; n < 4; ++n) {
            const QByteArray number = QByteArray::number(n).rightJustified(3, '0');
            if (NumberedTags::Between(text, opens, closes, n)
                != TemplateFile::K_GET_DATA_FROM_FILE(open + number, close + number, text))
                fail("the tag index cut another block than the search", n);
        }
    }
    const TemplateFile::ReadResult read = TemplateFile::Kit_GetAll(text);
    if (read.ok() == read.controls.empty())
        fail("a read gave controls and a fault, or neither", qsizetype(read.controls.size()));
    if (read.controls.size() > std::size_t(TemplateFile::LastReadControl + 1))
        fail("more controls than are read", qsizetype(read.controls.size()));
    for (const KitControl& control : read.controls) {
        if (control.PCount.toInt() < 0 || control.PCount.toInt() > KitControl::MaxRows)
            fail("a row count outside the rows", control.PCount.toInt());
        for (int value : {control.Min.toInt(), control.Max.toInt(), 0}) {
            for (const KitSend& send : control.sends(value)) {
                if (send.id < 0 || send.id > LastLayerParameterId)
                    fail("a value sent outside the layer parameter table", send.id);
                if (send.layer < 0 || send.layer > LastKitLayer)
                    fail("a value sent to a layer no program has", send.layer);
            }
        }
    }
    // What was read is written and read again as a save and a load would.
    // Nothing is escaped, so a caption may hold another block's tags and the
    // text read again need not give the same controls; it must still read.
    const TemplateFile::ReadResult again = TemplateFile::Kit_GetAll(TemplateFile::Kit_CollectAll(read.controls));
    if (again.ok() == again.controls.empty())
        fail("a second read gave controls and a fault, or neither", qsizetype(again.controls.size()));
    openAsTheUserDoes(text, read);
    return 0;
}
