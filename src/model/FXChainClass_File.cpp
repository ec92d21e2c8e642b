// An effects chain edit object as a chain file, and its sending to the
// keyboard's chain edit buffer.
#include "model/FXChainClass.h"

#include "app/ObjectNumbers.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "device/SpoolClass.h"
#include "files/NQ4_File_Module.h"
#include "files/TaggedText.h"
#include "model/StoredObjectEdits.h"

#include <algorithm>
#include <memory>

namespace {

const QByteArray RecordOpen = "FX***Data>";
const QByteArray RecordClose = "<FX***Data";
const QByteArray BaseOpen = "FXCh*Data>";
const QByteArray BaseClose = "<FXCh*Data";
const QByteArray BoxOpen = "FXBX*Data>";
const QByteArray BoxClose = "<FXBX*Data";

QByteArray twoDigits(int box) { return QByteArray::number(box).rightJustified(2, '0'); }

// The keyboard reads only 7-bit bytes between F0 and F7: a name byte above
// 7F travels as a space, as it would show when read back.
QByteArray wireSafeName(QByteArray base)
{
    const qsizetype name = std::min<qsizetype>(NameBytes::Field, base.size());
    return base.replace(0, name, ObjectEdits::AsciiName(base.left(name)));
}

} // namespace

QByteArray FXChainClass::Format_FXC(int number) const
{
    if (Chain.isEmpty())
        return {};
    QByteArray text = RecordOpen + TaggedText::Number4(number) + BaseOpen + Chain + BaseClose;
    const int boxes = std::min(NoOfBoxes(), BoxCount);
    for (int box = 0; box < boxes; ++box) {
        const QByteArray& boxText = ChainBox[std::size_t(box)];
        if (!boxText.isEmpty())
            text += BoxOpen + twoDigits(box) + boxText + BoxClose + twoDigits(box);
    }
    return text + RecordClose + TaggedText::Number4(number);
}

void FXChainClass::U_Format_FXC(const QByteArray& text)
{
    const QByteArray base = NQ4_File_Module::GET_DATA_FROM_FILE(BaseOpen, BaseClose, text);
    if (base.isEmpty())
        return;
    SetChain(base, ObjectModule::Cur_Chain);
    // Only the box texts are taken: the record may be read into a chain that
    // is not the one on screen, and decoding a box would write the shown
    // box's values and rack. A box is decoded when it is set again.
    // The chain object holds 16 boxes; a larger count is not read past them.
    const int boxes = std::min(NoOfBoxes(), BoxCount);
    for (int box = 0; box < boxes; ++box) {
        const QByteArray boxText
            = NQ4_File_Module::GET_DATA_FROM_FILE(BoxOpen + twoDigits(box), BoxClose + twoDigits(box), text);
        if (!boxText.isEmpty())
            ChainBox[std::size_t(box)] = boxText;
    }
}

void FXChainClass::Send_FX(int number, int, bool newQueue) const
{
    if (newQueue)
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
    // Held, since the progress window may replace SendSpool while it runs.
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    if (queue && Spool(number, 0))
        queue->Start(SpoolClass::Small);
}

bool FXChainClass::Spool(int number, int) const
{
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    // A chain never received or loaded has no base to close the chain with:
    // its boxes alone would leave the keyboard's chain half replaced.
    if (!queue || Chain.isEmpty())
        return false;
    struct Entry {
        QByteArray message;
        QString description;
        int kind;
    };
    // An entry's kind is what it carries: an effect box, or the chain.
    QList<Entry> entries;
    const QString prefix = ObjectNumbers::FourDigits(number) + QLatin1Char(' ') + ChainName();
    const int boxes = std::min(NoOfBoxes(), BoxCount);
    for (int box = 0; box < boxes; ++box) {
        const QByteArray& boxText = ChainBox[std::size_t(box)];
        if (!boxText.isEmpty())
            entries.append({Model_Module::Dump_Print(number, DumpType::FXChain, DumpSource::Stored,
                                                     ChainPart::FirstBox + box, 0, boxText, Model_Module::OpBlockMore),
                            prefix + QStringLiteral(" FX Box ") + QString::number(box + 1), DumpType::FXPreset});
    }
    // The boxes always go first: the base closes the chain.
    entries.append({Model_Module::Dump_Print(number, DumpType::FXChain, DumpSource::Stored, ChainPart::Base, 0,
                                             wireSafeName(Chain), Model_Module::OpBlock),
                    prefix + QStringLiteral(" FX Base"), DumpType::FXChain});
    // A number the message cannot carry builds no message: then none is
    // queued, rather than part of the chain.
    if (std::any_of(entries.cbegin(), entries.cend(), [](const Entry& e) { return e.message.isEmpty(); }))
        return false;
    for (const Entry& e : entries)
        queue->Add(e.message, e.description, e.kind);
    return true;
}
