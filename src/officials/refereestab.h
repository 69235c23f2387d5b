#pragma once

#include "ui/editortab.h"

#include <QPointer>
#include <memory>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QTableView;

namespace dz::ui {
class PictureGroup;
class RecordEditor;
}

namespace dz {

class EvaluationViewer;

// Referees (card validity, photo, seminar and test results of the season) and the supervisors who
// evaluate them.
class RefereesTab : public ui::EditorTab {
    Q_OBJECT
public:
    explicit RefereesTab(ui::Context& ctx, QWidget* parent = nullptr);
    ~RefereesTab() override;
    QString caption() const override;
    void onShow() override;
    void onSeasonChanged() override;
    std::vector<ui::ScreenshotScene> screenshotScenes() override;

    QTableView* grid() const { return m_grid; }
    ui::PictureGroup* photo() const { return m_photo; }
    QDateEdit* validity() const { return m_validity; }
    ui::RecordEditor& supervisors() { return *m_supervisors; }

    // Seminar fields in their order: first, second and last seminar, knowledge and physical test.
    static const QStringList& seminarFields();
    QComboBox* seminarBox(const QString& field) const;
    // Replaces the referee's results of the season (delete and insert in one transaction).
    bool saveSeminar();
    // The viewer made on first use.
    EvaluationViewer* evaluationViewer();

private:
    class SupervisorWrites;
    void showSeminar();
    void openEvaluations();
    void printCards();

    QTableView* m_grid;
    QDateEdit* m_validity;
    ui::PictureGroup* m_photo;
    QList<QComboBox*> m_seminar;
    QPlainTextEdit* m_comment;
    ui::RecordEditor* m_supervisors;
    std::unique_ptr<SupervisorWrites> m_supervisorWrites;
    QPointer<EvaluationViewer> m_viewer;
};

} // namespace dz
