#pragma once

#include "core/session.h"
#include "update/updater.h"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace dz {

namespace ui {
class Prompter;
}

// Borderless start-up screen: background, emblem, shadowed title, status and version labels.
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    // Texts in the interface language current when it is made (the one last chosen, not the edition's).
    explicit SplashScreen(const Session& session, QWidget* parent = nullptr);

    void setStatus(const QString& text);
    // The self-update check with this splash showing what it waits for and the program download's
    // progress; the question and errors go through the prompter. Sets the session's program and
    // report folders from the configuration.
    update::Outcome runUpdateCheck(Session& session, const update::Config& config, ui::Prompter& prompter);
    QLabel* statusLabel() const { return m_status; }
    QLabel* versionLabel() const { return m_version; }
    QProgressBar* progressBar() const { return m_progress; }
    // Where the emblem is painted: upper right, scaled to leave room for the title below it.
    QRect emblemRect() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QRect sheetRect() const;
    int titleTop() const;

    QImage m_emblem;
    QLabel* m_title;
    QLabel* m_titleShadow;
    QLabel* m_status;
    QLabel* m_version;
    QProgressBar* m_progress;
};

} // namespace dz
