#pragma once

#include <QFrame>

class QLabel;
class QProgressBar;

namespace dz::ui {

// Panel stretched over the whole main window during long work: a large text above a progress bar.
class LoadingPanel : public QFrame {
    Q_OBJECT
public:
    explicit LoadingPanel(QWidget* window);

    void begin(const QString& text);
    void end();
    void setMaximum(int max);
    void step();
    void setText(const QString& text);

    QLabel* label() const { return m_label; }
    QProgressBar* bar() const { return m_bar; }
    int depth() const { return m_depth; }

private:
    QLabel* m_label;
    QProgressBar* m_bar;
    int m_depth = 0;
};

// Shows the panel for its lifetime: hidden again on every path out of the scope.
class LoadingGuard {
public:
    LoadingGuard(LoadingPanel& panel, const QString& text) : m_panel(panel) { m_panel.begin(text); }
    ~LoadingGuard() { m_panel.end(); }
    LoadingGuard(const LoadingGuard&) = delete;
    LoadingGuard& operator=(const LoadingGuard&) = delete;

    void setMaximum(int max) { m_panel.setMaximum(max); }
    void step() { m_panel.step(); }
    void setText(const QString& text) { m_panel.setText(text); }

private:
    LoadingPanel& m_panel;
};

} // namespace dz::ui
