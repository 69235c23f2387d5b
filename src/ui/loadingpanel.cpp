/*
 * Shows a full-window overlay with a label and a progress bar during long work on the GUI thread.
 * begin and end nest through a depth counter, so only the outermost end hides the panel and resets
 * it. begin and step pump non-input events so the panel paints while the caller keeps the thread
 * busy.
 */
#include "ui/loadingpanel.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace dz::ui {

LoadingPanel::LoadingPanel(QWidget* window) : QFrame(window)
{
    setObjectName(QStringLiteral("PanLoading"));
    setAutoFillBackground(true);
    setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("LabLoading"));
    m_label->setAlignment(Qt::AlignCenter);
    QFont f = m_label->font();
    f.setPointSize(28);
    f.setBold(true);
    m_label->setFont(f);
    layout->addWidget(m_label);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("PBarLoading"));
    m_bar->setMaximumWidth(600);
    m_bar->setValue(0);
    layout->addWidget(m_bar, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    hide();
}

void LoadingPanel::begin(const QString& text)
{
    ++m_depth;
    m_label->setText(text);
    // Covers the parent's whole area on every begin, since the window may have been resized in
    // between.
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    raise();
    show();
    repaint();
    // User input is excluded, so clicks are not handled while the work runs.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void LoadingPanel::end()
{
    if (m_depth > 0)
        --m_depth;
    if (m_depth > 0)
        return;
    hide();
    m_label->clear();
    m_bar->setValue(0);
}

void LoadingPanel::setMaximum(int max)
{
    m_bar->setMaximum(max);
}

void LoadingPanel::step()
{
    m_bar->setValue(m_bar->value() + 1);
    // Repaints only every 25 steps and on the last one. With a maximum of 60, repaints happen at
    // 25, 50 and 60, which limits the cost of event processing.
    if (m_bar->value() % 25 == 0 || m_bar->value() == m_bar->maximum()) {
        repaint();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void LoadingPanel::setText(const QString& text)
{
    m_label->setText(text);
    repaint();
}

} // namespace dz::ui
