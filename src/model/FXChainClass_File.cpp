// An effects chain edit object as a chain file, and its sending to the
// keyboard's chain edit buffer.
#include "model/FXChainClass.h"

#include "app/MacModule.h"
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
    // The chain object holds 16 boxes; a larger count is not read past them.
    const int boxes = std::min(NoOfBoxes(), BoxCount);
    for (int box = 0; box < boxes; ++box) {
        const QByteArray boxText
            = NQ4_File_Module::GET_DATA_FROM_FILE(BoxOpen + twoDigits(box), BoxClose + twoDigits(box), text);
        if (!boxText.isEmpty())
            SetChainBox(boxText, box);
    }
}

void FXChainClass::Send_FX(int number, int, bool newQueue) const
{
    if (newQueue)
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
    // Held, since the progress window may replace SendSpool while it runs.
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    if (!queue)
        return;
    const QString prefix = MacModule::FourDigits(number) + ChainName();
    const int boxes = std::min(NoOfBoxes(), BoxCount);
    for (int box = 0; box < boxes; ++box) {
        const QByteArray& boxText = ChainBox[std::size_t(box)];
        if (boxText.isEmpty())
            continue;
        const int part = ChainPart::FirstBox + box;
        const QByteArray message = Model_Module::Dump_Print(number, DumpType::FXChain, DumpSource::Stored, part, 0,
                                                            boxText, Model_Module::OpBlockMore);
        if (!message.isEmpty())
            queue->Add(message, prefix + QStringLiteral(" FX Box ") + QString::number(box + 1), part);
    }
    // A base message without a block would end without F7: never built.
    if (!Chain.isEmpty()) {
        const QByteArray base
            = Model_Module::Dump_Print(number, DumpType::FXChain, DumpSource::Stored, ChainPart::Base, 0,
                                       wireSafeName(Chain), Model_Module::OpBlock);
        if (!base.isEmpty())
            queue->Add(base, prefix + QStringLiteral(" FX Base"), ChainPart::Base);
    }
    queue->Start(SpoolClass::Small);
}
