#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// Gives back what the specimens of a layout hold once the window has
// rested for a moment after it: hidden specimens let go of their pictures,
// the drawn specimens kept are trimmed, the worker threads close all but a
// few of their faces and, when that let go of many, the C library returns
// the freed heap to the system. Straight after a layout nothing is given
// back, so that laying the same fonts out again stays quick; what is shown
// is never touched.
class IdleRelease : public QObject {
    Q_OBJECT
public:
    // Watches the frame that holds the specimens: every layout ends by
    // showing it.
    explicit IdleRelease(QWidget *specimens);

    // Gives back now what the pause would.
    void release();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_specimens = nullptr;
    QTimer m_pause{this};
};
