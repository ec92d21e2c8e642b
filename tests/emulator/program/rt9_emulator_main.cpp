// rt9-emulator: the keyboard emulator on JACK MIDI ports, so that the editor
// can be tried over a real MIDI server.
//
//   rt9-emulator [--name NAME] [--model MODEL] [--late MS [--in-turn]] [--programs FROM-TO[,...]]
//                [--organ NUMBER] [--multi-zones ZONES] [--log]
//                [--refuse-stores | --lose-store-acks | --late-store-acks MS]
//                [--lose-answer KIND:NUMBER[:NTH]] [--late-answer KIND:NUMBER:MS]
//                [--bare-refusals] [--lose-prepare-acks NUMBER] [--lose-delete-acks NUMBER]
//                [--other-program NUMBER] [--missing-multi NUMBER] [--not-whole KIND:NUMBER]
//
// It opens an output port "NAME Out:to editor" and an input port
// "NAME In:from editor" (each port a JACK client of its own, so JACK keeps
// both names), prints the two names, one per line, then "ready", and answers
// everything the editor sends until it is told to stop (SIGTERM, SIGINT) or
// its standard input closes. With --log each message it takes is printed as
// "in <hex>" and each answer as "out <hex>". With --late every answer leaves MS
// milliseconds after the message it answers (a keyboard slower than the
// editor's repeat period); with --in-turn as well, it works through what it
// is asked one message at a time, each answer leaving MS after the answer
// before (a busy keyboard). With --programs the keyboard holds a stand-in user
// program of eight layers under each number from FROM to TO ("Program
// 1025" and so on), each read in more than one slice; several numbers and
// ranges are separated by commas. With --organ the
// keyboard holds an organ-mode program under NUMBER ("Organ NUMBER", one
// layer) and plays it on channel 1, as after choosing it on its panel. With
// --multi-zones its multi 1 and its multi edit buffer hold a multi of ZONES
// zones ("Multi Zones", 16 is a full one). The
// store faults, for trying the editor by hand: every store of an edit buffer
// and every save of an object refused, or taken with its acknowledgement
// lost, or taken with its acknowledgement sent MS milliseconds late. With
// --lose-answer the keyboard loses one answer to an open or a read: the NTH
// (the first unless given) refusal, info or slice it sends about object
// NUMBER, as in "--lose-answer refusal:1100"; with --late-answer the first
// such answer leaves MS milliseconds late, after answers to later messages,
// as in "--late-answer refusal:1033:1500". With --bare-refusals every
// refusal carries its code alone (F0 7D 0A 02 00 5A 03 00 04 F7), not the
// type and number of the object refused. With --lose-prepare-acks the
// keyboard takes every announcement (prepare) of object NUMBER but loses its
// acknowledgement, each time it comes, and answers every other object as
// ever. With --lose-delete-acks it deletes object NUMBER as asked, in
// either form of delete, but loses every answer to it (its done status, the
// info of what it now keeps there, a refusal). With --other-program it holds "Other NUMBER" (one layer) under
// NUMBER, in place of what --programs gives it there: a keyboard other than
// the one the editor's bank came from. With --missing-multi it holds no multi
// NUMBER: it refuses its select, which changes nothing, and every request for
// it, as an address it has no block for. With --not-whole it holds under
// NUMBER an object of KIND (program, multi, chain or algorithm) whose bytes
// come whole over the wire but are not laid out as the kind's are: a
// program counting a layer more than it holds, a multi a zone more, an FX
// chain a box more, an algorithm whose first input is code 200 (the
// record's codes run 0 to 10), as in "--not-whole chain:100"; it may be
// given several times.
#include "Emulator.h"
#include "KeyboardState.h"
#include "MultiImage.h"
#include "ObjectServer.h"
#include "StoredImages.h"
#include "Wire.h"

#include <rtmidi/RtMidi.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t stopAsked = 0;

void askStop(int) { stopAsked = 1; }

const std::map<QString, rt9emu::Model>& models()
{
    static const std::map<QString, rt9emu::Model> table = {
        {"rt9", rt9emu::Model::RT9},         {"tarvo", rt9emu::Model::Tarvo},
        {"tarvose", rt9emu::Model::TarvoSE}, {"oldertarvo", rt9emu::Model::OlderTarvo},
        {"nq4le", rt9emu::Model::NQ4LE},     {"rt7", rt9emu::Model::RT7},
        {"nq4k", rt9emu::Model::NQ4K},       {"rt8", rt9emu::Model::RT8},
        {"sevra", rt9emu::Model::Sevra},     {"nq4", rt9emu::Model::NQ4},
        {"vnex", rt9emu::Model::VNex},
    };
    return table;
}

void print(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// What arrives from the editor, put back together into whole messages: a
// system-exclusive message may come in more than one piece.
class Assembler {
public:
    template <class F>
    void take(const QByteArray& packet, F whole)
    {
        for (const char c : packet) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte == 0xF0) {
                pending_ = QByteArray(1, c);
            } else if (!pending_.isEmpty()) {
                if (byte >= 0x80 && byte < 0xF8 && byte != 0xF7) {
                    pending_.clear();  // a status byte cuts an unfinished message off
                } else if (byte < 0xF8) {
                    pending_.append(c);
                    if (byte == 0xF7) {
                        whole(pending_);
                        pending_.clear();
                    }
                }
                continue;
            }
            if (byte != 0xF0) {
                // Channel messages come whole from the port.
                whole(packet);
                return;
            }
        }
    }

private:
    QByteArray pending_;
};

// A dump store of an edit buffer under a user number, and an object's save
// (or save as), as the store faults pick them.
int objectCode(const QByteArray& message)
{
    if (!rt9emu::ObjectServer::isObjectMessage(message) || message.size() < 7)
        return -1;
    return static_cast<unsigned char>(message[6]);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption nameOption("name", "Client name of the emulator's ports.", "name", "RT9 Emulator");
    const QCommandLineOption modelOption("model", "Model whose identity it answers with.", "model", "rt9");
    const QCommandLineOption logOption("log", "Print every message taken and sent.");
    const QCommandLineOption lateOption("late", "Send every answer this many milliseconds late.", "ms", "0");
    const QCommandLineOption inTurnOption("in-turn", "With --late, answer one message after the other.");
    const QCommandLineOption programsOption("programs", "Hold stand-in user programs from FROM to TO.", "from-to");
    const QCommandLineOption organOption("organ", "Hold an organ-mode program under NUMBER and play it on channel 1.",
                                         "number");
    const QCommandLineOption refuseOption(
        "refuse-stores", "Refuse every store under a name, every block sent into a stored object and every object save.");
    const QCommandLineOption loseOption("lose-store-acks", "Take every store and save, but lose its acknowledgement.");
    const QCommandLineOption lateStoreOption("late-store-acks",
                                             "Take every store and save, acknowledging it this many milliseconds late.",
                                             "ms");
    const QCommandLineOption refuseOpensOption(
        "refuse-opens", "Refuse every open of an object it holds with this refusal code (9: being edited).", "code");
    const QCommandLineOption loseAnswerOption(
        "lose-answer", "Lose one answer about object NUMBER: its NTH refusal, info or slice (the first unless given).",
        "kind:number[:nth]");
    const QCommandLineOption losePrepareOption(
        "lose-prepare-acks", "Take every prepare of object NUMBER, but lose its acknowledgement.", "number");
    const QCommandLineOption loseDeleteOption(
        "lose-delete-acks", "Take every delete of object NUMBER, but lose its every answer.", "number");
    const QCommandLineOption otherOption("other-program", "Hold \"Other NUMBER\", a program of one layer, under NUMBER.",
                                         "number");
    const QCommandLineOption lateAnswerOption(
        "late-answer", "Send the first refusal, info or slice about object NUMBER this many milliseconds late.",
        "kind:number:ms");
    const QCommandLineOption bareRefusalsOption("bare-refusals",
                                                "Send every refusal as its code alone, naming no object.");
    const QCommandLineOption missingMultiOption(
        "missing-multi", "Hold no multi NUMBER: refuse its select and every request for it.", "number");
    const QCommandLineOption multiZonesOption(
        "multi-zones", "Hold a multi of ZONES zones as multi 1 and in the multi edit buffer.", "zones");
    const QCommandLineOption notWholeOption(
        "not-whole", "Hold under NUMBER a program, multi, chain or algorithm not laid out as its kind is.",
        "kind:number");
    parser.addOptions({nameOption, modelOption, logOption, lateOption, inTurnOption, programsOption, organOption,
                       multiZonesOption, refuseOption, loseOption, lateStoreOption, refuseOpensOption,
                       loseAnswerOption, lateAnswerOption, bareRefusalsOption, losePrepareOption, loseDeleteOption,
                       otherOption, missingMultiOption, notWholeOption});
    parser.process(app);

    const auto model = models().find(parser.value(modelOption).toLower());
    if (model == models().end()) {
        std::fprintf(stderr, "unknown model: %s\n", qPrintable(parser.value(modelOption)));
        return 2;
    }
    const std::string name = parser.value(nameOption).toStdString();
    const bool log = parser.isSet(logOption);

    // RtMidi only warns when it cannot reach a JACK server: its warnings
    // are counted, so a port that was never made is noticed.
    int problems = 0;
    const RtMidiErrorCallback countProblem = [](RtMidiError::Type, const std::string& text, void* count) {
        std::fprintf(stderr, "%s\n", text.c_str());
        ++*static_cast<int*>(count);
    };
    std::unique_ptr<RtMidiOut> out;
    std::unique_ptr<RtMidiIn> in;
    try {
        out = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, name + " Out");
        out->setErrorCallback(countProblem, &problems);
        in = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, name + " In", 4096);
        in->setErrorCallback(countProblem, &problems);
        out->openVirtualPort("to editor");
        in->ignoreTypes(false, true, true);
        in->openVirtualPort("from editor");
    } catch (const RtMidiError& error) {
        std::fprintf(stderr, "no JACK ports: %s\n", error.getMessage().c_str());
        return 1;
    }
    if (problems > 0) {
        std::fprintf(stderr, "no JACK ports (is a JACK server running?)\n");
        return 1;
    }

    bool lateRead = false;
    const int late = parser.value(lateOption).toInt(&lateRead);
    if (!lateRead || late < 0) {
        std::fprintf(stderr, "--late takes a number of milliseconds\n");
        return 2;
    }

    rt9emu::Emulator emulator(model->second);
    emulator.faults.replyDelayMs = late;
    emulator.faults.inTurn = parser.isSet(inTurnOption);
    using rt9emu::AckedKind;
    if (parser.isSet(loseOption)) {
        for (const AckedKind kind : {AckedKind::Store, AckedKind::Save})
            emulator.lostAcknowledgements.lose(kind, 1, rt9emu::LostAcknowledgements::Forever);
    }
    if (parser.isSet(lateStoreOption)) {
        const int lateStore = parser.value(lateStoreOption).toInt();
        for (const AckedKind kind : {AckedKind::Store, AckedKind::Save})
            emulator.lostAcknowledgements.delay(kind, 1, rt9emu::LostAcknowledgements::Forever, lateStore);
    }
    static const std::map<QString, rt9emu::ObjectAnswer> answerKinds = {
        {"refusal", rt9emu::ObjectAnswer::Refusal},
        {"info", rt9emu::ObjectAnswer::Info},
        {"slice", rt9emu::ObjectAnswer::Slice},
    };
    for (const QString& lost : parser.values(loseAnswerOption)) {
        const QStringList fields = lost.split(':');
        const auto kind = answerKinds.find(fields.value(0).toLower());
        bool numberRead = false;
        bool nthRead = fields.size() < 3;
        const int number = fields.value(1).toInt(&numberRead);
        const int nth = fields.size() < 3 ? 1 : fields.value(2).toInt(&nthRead);
        if (kind == answerKinds.end() || fields.size() > 3 || !numberRead || number < 1 || !nthRead || nth < 1) {
            std::fprintf(stderr, "--lose-answer takes refusal, info or slice, a number and an optional count: "
                                 "refusal:1100\n");
            return 2;
        }
        emulator.objects().lostAnswers.lose(kind->second, number, nth);
    }
    for (const QString& late : parser.values(lateAnswerOption)) {
        const QStringList fields = late.split(':');
        const auto kind = answerKinds.find(fields.value(0).toLower());
        bool numberRead = false;
        bool msRead = false;
        const int number = fields.value(1).toInt(&numberRead);
        const int ms = fields.value(2).toInt(&msRead);
        if (kind == answerKinds.end() || fields.size() != 3 || !numberRead || number < 1 || !msRead || ms < 0) {
            std::fprintf(stderr, "--late-answer takes refusal, info or slice, a number and milliseconds: "
                                 "refusal:1033:1500\n");
            return 2;
        }
        emulator.objects().lostAnswers.delay(kind->second, number, 1, ms);
    }
    emulator.objects().bareRefusals = parser.isSet(bareRefusalsOption);
    // A number option: every value given, each an object number.
    const auto numbersOf = [&parser](const QCommandLineOption& option, QList<int>& numbers) {
        for (const QString& value : parser.values(option)) {
            bool read = false;
            const int number = value.toInt(&read);
            if (!read || number < 1 || number > 16383) {
                std::fprintf(stderr, "--%s takes an object number, 1 to 16383\n", qPrintable(option.names().first()));
                return false;
            }
            numbers << number;
        }
        return true;
    };
    QList<int> losePrepares, loseDeletes, others, missingMultis;
    if (!numbersOf(losePrepareOption, losePrepares) || !numbersOf(loseDeleteOption, loseDeletes)
        || !numbersOf(otherOption, others) || !numbersOf(missingMultiOption, missingMultis))
        return 2;
    if (!missingMultis.isEmpty())
        emulator.faults.missingMulti = missingMultis.constLast();
    for (const int number : losePrepares)
        emulator.lostAcknowledgements.loseOf(AckedKind::Prepare, number);
    for (const int number : loseDeletes)
        emulator.lostAcknowledgements.loseOf(AckedKind::Delete, number);
    emulator.faults.refuseStores = parser.isSet(refuseOption);
    int refuseOpens = 0;
    if (parser.isSet(refuseOpensOption)) {
        bool codeRead = false;
        refuseOpens = parser.value(refuseOpensOption).toInt(&codeRead);
        if (!codeRead || refuseOpens < 1 || refuseOpens > 0x7F) {
            std::fprintf(stderr, "--refuse-opens takes a refusal code, 1 to 127\n");
            return 2;
        }
    }
    if (parser.isSet(programsOption)) {
        rt9emu::images::Program program;
        constexpr int Layers = 8;
        program.common[35] = char(Layers);
        // Laid out whole, as a keyboard keeps a program: its description and
        // virtual parameter tables are there, if empty.
        program.info = rt9emu::images::infoBlock(1, {});
        program.vps = rt9emu::images::virtualParameterBlock(1, {});
        for (int layer = 0; layer < Layers; ++layer)
            program.layers << QByteArray(318, char(layer + 1));
        for (const QString& part : parser.value(programsOption).split(',')) {
            const QStringList range = part.split('-');
            bool fromRead = false;
            bool toRead = false;
            const int from = range.value(0).toInt(&fromRead);
            const int to = range.size() == 1 ? from : range.value(1).toInt(&toRead);
            if (range.size() > 2 || !fromRead || (range.size() == 2 && !toRead) || from < 1 || to < from
                || to > 2048) {
                std::fprintf(stderr, "--programs takes program numbers and ranges FROM-TO, 1 to 2048, "
                                     "separated by commas: 1025-1032,1100\n");
                return 2;
            }
            for (int number = from; number <= to; ++number)
                emulator.putProgram(number, "Program " + QByteArray::number(number), program);
        }
    }
    for (const int number : others) {
        rt9emu::images::Program program;
        program.common[35] = 1;
        program.layers << QByteArray(318, '\x55');
        emulator.putProgram(number, "Other " + QByteArray::number(number), program);
    }
    if (parser.isSet(organOption)) {
        bool read = false;
        const int number = parser.value(organOption).toInt(&read);
        if (!read || number < 1 || number > 2048) {
            std::fprintf(stderr, "--organ takes a program number, 1 to 2048\n");
            return 2;
        }
        using rt9emu::images::OrganModeMarker;
        rt9emu::images::Program program;
        program.common[35] = 1;
        program.info = rt9emu::images::infoBlock(1, {});
        program.vps = rt9emu::images::virtualParameterBlock(1, {});
        program.common[rt9emu::images::OrganModeAt] = OrganModeMarker;
        program.organ[0] = OrganModeMarker;
        program.layers << QByteArray(318, '\0');
        emulator.putProgram(number, "Organ " + QByteArray::number(number), program);
        emulator.keyboard().currentProgram[0] = number;
        emulator.keyboard().load(number, 0);
    }
    if (parser.isSet(multiZonesOption)) {
        bool read = false;
        const int zones = parser.value(multiZonesOption).toInt(&read);
        if (!read || zones < 1 || zones > 16) {
            std::fprintf(stderr, "--multi-zones takes a zone count, 1 to 16\n");
            return 2;
        }
        const rt9emu::MultiImage multi = rt9emu::MultiImage::blank(true, "Multi Zones", zones);
        emulator.putMulti(0, multi);
        emulator.putMulti(1, multi);
    }
    static const std::map<QString, int> notWholeKinds = {
        {"program", 138}, {"multi", 155}, {"chain", 156}, {"algorithm", rt9emu::ObjectServer::AlgorithmType}};
    for (const QString& held : parser.values(notWholeOption)) {
        const QStringList fields = held.split(':');
        const auto kind = notWholeKinds.find(fields.value(0).toLower());
        bool numberRead = false;
        const int number = fields.value(1).toInt(&numberRead);
        if (kind == notWholeKinds.end() || fields.size() != 2 || !numberRead || number < 1 || number > 16383) {
            std::fprintf(stderr, "--not-whole takes program, multi, chain or algorithm and an object number: "
                                 "chain:100\n");
            return 2;
        }
        emulator.putNotWhole(kind->second, number);
    }
    emulator.send = [&out, log](const QByteArray& message) {
        if (log)
            print("out " + message.toHex());
        out->sendMessage(reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()));
    };

    // RtMidi calls back on its own thread: every packet goes to the main
    // thread, where the emulator lives.
    Assembler assembler;
    struct Context {
        QCoreApplication* app;
        std::function<void(const QByteArray&)> take;
    } context{&app, [&](const QByteArray& packet) {
                  assembler.take(packet, [&](const QByteArray& message) {
                      if (log)
                          print("in " + message.toHex());
                      if (refuseOpens != 0 && objectCode(message) == rt9emu::ObjectServer::Open)
                          emulator.objects().faults.refuseNextOpen = refuseOpens;
                      emulator.receive(message);
                  });
              }};
    in->setCallback(
        [](double, std::vector<unsigned char>* bytes, void* data) {
            auto* ctx = static_cast<Context*>(data);
            const QByteArray packet(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
            QMetaObject::invokeMethod(ctx->app, [ctx, packet] { ctx->take(packet); }, Qt::QueuedConnection);
        },
        &context);

    std::signal(SIGTERM, askStop);
    std::signal(SIGINT, askStop);
    QTimer stopWatch;
    QObject::connect(&stopWatch, &QTimer::timeout, &app, [] {
        if (stopAsked)
            QCoreApplication::quit();
    });
    stopWatch.start(50);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });

    print(QByteArray::fromStdString(name + " Out:to editor"));
    print(QByteArray::fromStdString(name + " In:from editor"));
    print("ready");
    const int code = app.exec();
    in->cancelCallback();
    return code;
}
