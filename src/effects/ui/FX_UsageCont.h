#pragma once

#include <QWidget>

#include <functional>

class Button_Class;
class PBarClass;
class QLabel;
class QPlainTextEdit;

// The pane of the chain chooser that lists the stored programs using a
// chain: as their insert, aux 1 or aux 2 chain or as a layer's insert chain.
// The search is the main window's where-used search, which keeps a table of
// every program's chains: only "Refresh" rebuilds it, moving the progress
// strip as it goes. "Close" asks the host to hide the pane.
class FX_UsageCont : public QWidget {
    Q_OBJECT
public:
    explicit FX_UsageCont(QWidget* parent = nullptr);
    ~FX_UsageCont() override;

    QLabel* StatCap = nullptr;
    PBarClass* pbAR = nullptr;
    QPlainTextEdit* EditF = nullptr;
    Button_Class* RefreshB = nullptr;
    Button_Class* ButClose = nullptr;

    // Whether the host shows its usage listing; the pane lists nothing while
    // it does not.
    std::function<bool()> UsageShown;

    // Lists the programs using chain n, one line each; keeps the text for 0
    // or while the host's usage listing is off. The search stops when the
    // host closes (Property_Module::CancelSearches with the pane).
    void DisplayUsage(int n);
    // Drops the where-used table and lists the current chain anew.
    void RefreshB_Click();

signals:
    void HideMe();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
