// The algorithm capture window over the virtual back end to the keyboard
// emulator: its three sweeps run from number 1 to 1500 on the keyboard's
// replies, and the tables it then saves are the keyboard's own.
#include "emulator/AlgorithmInfo.h"
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "support/FileBytes.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"

#include "app/MacModule.h"
#include "effects/GetFXAlg.h"
#include "effects/ui/GetFXAlgWindow.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/FX_Alg_Class.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace algorithm_capture_road_test {

using namespace rt9emu;
using emulator_testing::sameBytes;
using emulator_testing::waitFor;

constexpr int Numbers = 1501;
// Each sweep is 1500 exchanges with the keyboard; a loaded machine may take
// far longer than a quiet one, and the wait ends as soon as it is done.
constexpr int SweepMs = 180000;

class AlgorithmCaptureRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        emulator.attach(backend);
        // A catalogue whose count table has an entry for every number, as
        // the factory one has; the capture fills it in.
        FXAlgTables tables;
        tables.paramNum = QByteArray(Numbers, '\0');
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(tables);
        GetFXAlgWindow::ShowShared();
    }
    void TearDown() override
    {
        if (GetFXAlgWindow* window = GetFXAlgWindow::existing())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GetFXAlg::Close();
        FXALGModule::FX_Alg_Obj.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        MIDI_Module::setBackend(nullptr);
    }

    GetFXAlgWindow& window() { return *GetFXAlgWindow::existing(); }
    void click(const char* name) { window().findChild<QPushButton*>(QLatin1String(name))->click(); }
    QByteArray file(const char* name) const
    {
        return FileBytes::read(folders.appDir() + QLatin1String(MacModule::DataFolderName) + '/' + QLatin1String(name));
    }
    const AlgorithmInfo& table() const { return emulator.algorithmInfo; }

    // A fixed-width table of the keyboard's texts: blanks where it has none.
    template <typename Text>
    QByteArray widthTable(int width, Text text) const
    {
        QByteArray out;
        for (int n = 0; n < Numbers; ++n)
            out += text(n).leftJustified(width, ' ', true);
        return out;
    }

    TempFolders folders;
    ScriptedDialogs dialogs;
    VirtualMidiBackend backend;
    Emulator emulator;
};

TEST_F(AlgorithmCaptureRoad, ACaptureWritesTheKeyboardsTables)
{
    const GetFXAlg::Capture* capture = GetFXAlg::Existing();
    ASSERT_NE(capture, nullptr);
    click("BevelButton1");
    ASSERT_TRUE(waitFor([&] { return !capture->FXNQ4ALG[1500].Name.isEmpty(); }, SweepMs)) << "information sweep";
    click("BevelButton2");
    const int lastIndex = int(table().algorithms[1500].parameters.size()) - 1;
    ASSERT_TRUE(waitFor([&] { return capture->FXAlgPar.count({1500, lastIndex}) == 1; }, SweepMs)) << "parameter sweep";
    window().List3->setCurrentRow(1); // the preset-name button stays disabled
    ASSERT_TRUE(waitFor([&] { return !capture->FXPreset_Name[1500].isEmpty(); }, SweepMs)) << "preset-name sweep";
    click("BevelButton10");
    click("BevelButton5");
    GetFXAlg::Save_FXPreset_Names();

    const auto& algorithms = table().algorithms;
    EXPECT_TRUE(sameBytes(file(GetFXAlg::NamesFile), widthTable(20, [&](int n) {
        return algorithms.contains(n) ? algorithms[n].name : QByteArray();
    })));
    EXPECT_TRUE(sameBytes(file(GetFXAlg::CategoriesFile), widthTable(4, [&](int n) {
        return algorithms.contains(n) ? algorithms[n].category : QByteArray();
    })));
    EXPECT_TRUE(sameBytes(file(GetFXAlg::PresetNamesFile), widthTable(20, [&](int n) {
        return table().presetNames.value(n);
    })));
    QByteArray counts(Numbers, '\0');
    QByteArray offsets(3000, '\0');
    QByteArray parameters;
    for (auto a = algorithms.cbegin(); a != algorithms.cend(); ++a) {
        counts[a.key()] = char(a->parameters.size());
        if (a.key() < 1500) {
            offsets[2 * a.key()] = char(a->firstOffset);
            offsets[2 * a.key() + 1] = char(a->secondOffset);
        }
        QByteArray body;
        for (int i = 0; i < a->parameters.size(); ++i)
            body += QByteArray::number(i).rightJustified(2, '0') + AlgorithmInfo::parameter(a->parameters[i]);
        const QByteArray digits = QByteArray::number(a.key()).rightJustified(3, '0');
        if (!body.isEmpty())
            parameters += "<FXP" + digits + body + ">FXP" + digits;
    }
    EXPECT_TRUE(sameBytes(file(GetFXAlg::ParamNumFile), counts));
    EXPECT_TRUE(sameBytes(file(GetFXAlg::ParOffsetFile), offsets));
    EXPECT_TRUE(sameBytes(file(GetFXAlg::ParametersFile), parameters));
    EXPECT_EQ(FXALGModule::Catalogue().algParOffset(4), algorithms[4].secondOffset);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace algorithm_capture_road_test
