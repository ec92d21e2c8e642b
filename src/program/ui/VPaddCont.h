#pragma once

#include <QString>
#include <QWidget>

// The add-parameter panel, reduced to what its host uses.
class VPaddCont : public QWidget {
    Q_OBJECT
public:
    explicit VPaddCont(QWidget* parent = nullptr);
    void ShowMe(const QString& kind, int left, int top, int width, int height);
    void HideMe();

signals:
    void OnShow();
    void OnHide();
    void AddVP(const QString& description, int controller);
};
