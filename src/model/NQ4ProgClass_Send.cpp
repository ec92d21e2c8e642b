#include "model/NQ4ProgClass.h"

#include "app/ObjectNumbers.h"
#include "device/Model_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"

#include <memory>

namespace {

using Model_Module::OpBlock;
using Model_Module::OpBlockMore;

constexpr int KindEmpty = -1;
constexpr int MaxLayers = 32;

// Where the messages go: a channel's edit buffer (number 0) or a stored
// program, and the descriptions each form shows.
struct Target {
    int number;
    int channel;
    QString name;

    bool stored() const { return number != 0; }
    int source() const { return stored() ? DumpSource::Stored : channel; }
    QString n() const { return ObjectNumbers::FourDigits(number); }

    QByteArray dump(int part, int index, const QByteArray& data, int opcode) const
    {
        return Model_Module::Dump_Print(number, DumpType::Program, source(), part, index, data, opcode);
    }
    QByteArray emptyLayer(int index) const
    {
        return stored() ? Write_Module::Print_ZeroLayer(number, index)
                        : Write_Module::Print_Edit_ZeroLayer(channel, index, OpBlockMore);
    }
    QByteArray emptyOrgan() const
    {
        return stored() ? Write_Module::Print_ZeroDW6(number) : Write_Module::Print_Edit_ZeroDW6(channel, OpBlockMore);
    }
    QString emptyText() const { return stored() ? QString() : QStringLiteral(" *** "); }
    QString layerText(int layer) const
    {
        const QString text = name + QStringLiteral(" Layer ") + QString::number(layer + 1);
        return stored() ? n() + QLatin1Char(' ') + text : text;
    }
};

} // namespace

void NQ4ProgClass::Send(int channel, int number, bool newQueue) const
{
    if (newQueue)
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
    // Hold the queue: the progress window may replace SendSpool while it runs.
    const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
    if (!queue)
        return;
    Spool(number, channel);
    queue->Start(SpoolClass::Small);
}

void NQ4ProgClass::Spool(int number, int channel) const
{
    SpoolClass* queue = Write_Module::SendSpool.get();
    if (!queue)
        return;
    const Target to{number, channel, QString::fromLatin1(ProgramName())};
    const auto add = [queue](const QByteArray& message, const QString& text, int kind) {
        // A message whose address does not fit its bytes is never built; an
        // empty entry would stall the queue, so it is left out.
        if (!message.isEmpty())
            queue->Add(message, text, kind);
    };
    // A layer within the count whose record is empty packs to nothing: it
    // goes as the empty layer of its index, a whole message like any other.
    const auto addLayer = [&](int layer) {
        const QByteArray packed = PackLayer(layer);
        if (packed.isEmpty())
            add(to.emptyLayer(layer), to.emptyText(), KindEmpty);
        else
            add(to.dump(ProgramPart::Layer, layer, packed, OpBlockMore), to.layerText(layer),
                ProgramPart::Layer);
    };

    if (!DAT_I.isEmpty())
        add(to.dump(ProgramPart::Info, 0, Pack_Info(), OpBlockMore),
            to.stored() ? to.n() + QStringLiteral(" Info Page ") : QStringLiteral(" Info Page "),
            ProgramPart::Info);
    if (!to.stored() || !DAT_VPS.isEmpty())
        add(to.dump(ProgramPart::VPT, 0, Pack_VPS(), OpBlockMore),
            to.stored() ? to.n() + QStringLiteral(" Virrual Par Table ")
                        : QStringLiteral(" Virtual Parameter Table  "),
            ProgramPart::VPT);

    if (DW6on) {
        addLayer(0);
        add(to.emptyLayer(1), to.emptyText(), KindEmpty);
        add(to.dump(ProgramPart::Organ, 0, PackDW6(), OpBlockMore),
            to.stored() ? to.n() + QStringLiteral("  DW6 Seg") : to.name + QStringLiteral(" DW6 Segment"),
            ProgramPart::Organ);
    } else {
        add(to.emptyOrgan(), to.emptyText(), KindEmpty);
        const int layers = layersInUse();
        for (int layer = 0; layer < layers; ++layer)
            addLayer(layer);
        if (layers < MaxLayers)
            add(to.emptyLayer(layers), to.emptyText(), KindEmpty);
    }

    add(to.dump(ProgramPart::Common, 0, PackCommon(), OpBlock),
        to.stored() ? to.n() + QLatin1Char(' ') + to.name + QStringLiteral(" Common ") : QStringLiteral("Common"),
        ProgramPart::Common);
}
