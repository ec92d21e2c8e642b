#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>
#include <QWidget>

// A caption a page paints on a panel: one line of Arial with its baseline
// 12 pixels down, letting the pointer through to the panel under it (the
// ASR captions and the "GLOBAL" marks of the layer and organ pages).
class PageLabel : public QWidget {
public:
    PageLabel(const QString& text, const QColor& colour, int size, bool bold, QWidget* parent)
        : QWidget(parent), text_(text), colour_(colour), size_(size), bold_(bold)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(size_);
        font.setBold(bold_);
        p.setFont(font);
        p.setPen(colour_);
        p.drawText(0, 12, text_);
    }

private:
    QString text_;
    QColor colour_;
    int size_;
    bool bold_;
};
