#pragma once

#include <QString>
#include <QWidget>

// The modulation edit pane, reduced to what its hosts use.
class ModEditCont : public QWidget {
    Q_OBJECT
public:
    explicit ModEditCont(QWidget* parent = nullptr);
    void ShowMe(const QString& text, int, int, int width, int height, int dim);
    void HideMe();

signals:
    void OnShow();
    void OnHide();
};
