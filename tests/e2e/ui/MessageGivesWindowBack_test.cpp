// A message answered from a window of the started editor gives the user that
// window back: the desktop's own file dialog and message box, answered as a
// user answers them, over the Channel Mixer, the Programs Manager, the
// Template Design Kit and the Program Loader. Each road opens a file that
// its window refuses; the box stands over that window, not over the main
// window (which the window system would raise with it), and once it is
// answered that window is the active one again, though the file dialog
// before the box left no window active.
#include "e2e/ui/EmulatedKeyboard.h"

#include "app/PopUpMenu.h"
#include "app/ui/DesktopSeams.h"
#include "controls/ui/Button_Class.h"
#include "library/ui/MenuBank.h"
#include "library/ui/MenuBarPrgLoad.h"
#include "library/ui/Prg_LIB.h"
#include "library/ui/ProgramLoader.h"
#include "main/ui/BankCont.h"
#include "mixer/MixPanel.h"
#include "mixer/ui/MixerNQ4Class.h"
#include "mixer/ui/MixerP.h"
#include "platform/Speech.h"
#include "support/FileBytes.h"
#include "support/WhenModalShown.h"
#include "template_kit/ui/MenuBarKit.h"
#include "template_kit/ui/TKit.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QWindow>

#include <functional>

namespace {

using namespace e2e;

class MessageGivesWindowBack : public EmulatedKeyboard {
protected:
    ~MessageGivesWindowBack() override
    {
        // Gone whole: no later test meets the desktop's watch of the
        // windows' activation.
        DesktopSeams::uninstall();
        Dialogs::setBackend(&dialogs);
        Speech::setVoice(&voice);
        PopUpMenu::setPresenter(nullptr);
    }

    // The next file dialog chooses path; the box after it is read and
    // answered with Return.
    void answerFileThenBox(const QString& path)
    {
        whenModalShown([this, path](QWidget& window) {
            auto* dialog = qobject_cast<QFileDialog*>(&window);
            if (!dialog) {
                ADD_FAILURE() << "no file dialog came first, but " << window.metaObject()->className();
                return;
            }
            // As a user types the file's path and presses Return.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) {
                ADD_FAILURE() << "the file dialog has no name field";
                QMetaObject::invokeMethod(dialog, "reject");
                return;
            }
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
            whenModalShown([this](QWidget& shown) {
                auto* box = qobject_cast<QMessageBox*>(&shown);
                if (!box) {
                    ADD_FAILURE() << "no message came after the file dialog, but " << shown.metaObject()->className()
                                  << " " << shown.windowTitle().toStdString();
                    QMetaObject::invokeMethod(&shown, "reject");
                    return;
                }
                told = box->text();
                const QWindow* handle = box->windowHandle();
                over = handle ? handle->transientParent() : nullptr;
                owner = box->parentWidget();
                QTest::keyClick(box, Qt::Key_Return);
            });
        });
    }

    QString told;
    QPointer<QWindow> over;
    QPointer<QWidget> owner;
};

TEST_F(MessageGivesWindowBack, AMessageAnsweredFromAWindowLeavesThatWindowActive)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    // A file of each window's kind that holds nothing of the editor's.
    const auto foreign = [this](const char* extension) {
        const QString path = folders.appDir() + QStringLiteral("foreign") + QLatin1String(extension);
        EXPECT_TRUE(FileBytes::write(path, "nothing of the editor's\n"));
        return path;
    };

    const struct {
        const char* name;
        QString file;
        std::function<QWidget*()> open;
        std::function<void()> load;
        QString told;
    } roads[] = {
        {"Channel Mixer", foreign(".tmix"),
         [] {
             runCommand("SETUPEDITMixer");
             return static_cast<QWidget*>(MixerP::existing());
         },
         [] { MixerP::existing()->Mix->ToolB_QvsButAct(MixPanel::Load, 0, 0); },
         QStringLiteral("This is not a mixer: no mixer channels were found, and no channel was changed.")},
        {"RT9 Programs Manager", foreign(".tprl"),
         [] {
             QTest::mouseClick(KMAIN::existing()->BankCnt->mButLIB, Qt::LeftButton);
             return static_cast<QWidget*>(Prg_LIB::existing());
         },
         [] { ASSERT_TRUE(MenuBank::shared().Run(QStringLiteral("mnuLibLoad"))); },
         QStringLiteral("The file holds no program library: nothing was added.")},
        {"Template Design Kit", foreign(".q4t"),
         [] {
             chooseDeveloperItem("DebugTemplateKit");
             return static_cast<QWidget*>(TKit::existing());
         },
         [] { ASSERT_TRUE(MenuBarKit::shared().Run(QStringLiteral("FileLoadproject"))); },
         QStringLiteral("\"%1\" holds no template. Nothing was loaded.").arg(folders.appDir() + "foreign.q4t")},
        {"Program Loader", foreign(".tprg"),
         [] {
             ProgramLoader::ShowMeX(0, 1);
             return static_cast<QWidget*>(ProgramLoader::existing());
         },
         [] { ASSERT_TRUE(MenuBarPrgLoad::shared().Run(QStringLiteral("FileLoadSetup"))); },
         QStringLiteral("This file holds no program arrangement.")},
    };

    DesktopSeams::install();
    Speech::setVoice(&voice);
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        const QPointer<QWidget> window = road.open();
        ASSERT_NE(window, nullptr);
        settle();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        told.clear();
        over = nullptr;

        answerFileThenBox(road.file);
        road.load();
        settle();

        EXPECT_EQ(told.toStdString(), road.told.toStdString());
        EXPECT_EQ(over, window->windowHandle()) << "the box stood over another window";
        EXPECT_EQ(owner, nullptr) << "the box is owned, and would go with its owner";
        ASSERT_TRUE(window) << "the window went";
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == window; }))
            << "the window is not active after the answer";
        window->close();
        settle();
    }
}

} // namespace
