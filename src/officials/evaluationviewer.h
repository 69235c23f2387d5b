#pragma once

#include "officials/evaluation.h"
#include "ui/captions.h"
#include "ui/context.h"

#include <QDialog>
#include <QUrl>
#include <functional>
#include <memory>

class QPushButton;
class QTableView;
class QTreeWidget;

namespace dz::ui {
class RowsModel;
}

namespace dz {

// The marks supervisors gave the officials of the season: per category with averages and per match,
// for the linesman and the referee position, read through a read-only connection of its own.
class EvaluationViewer : public QDialog {
    Q_OBJECT
public:
    EvaluationViewer(ui::Context& ctx, QWidget* parent = nullptr);
    ~EvaluationViewer() override;

    // Opens the own connection from the main settings and reads the officials of the current season.
    db::Result load();
    // Fills both summaries and per-match tables for an official of the list.
    db::Result selectOfficial(int row);

    db::Database& connection() { return *m_db; }
    QTableView* officials() const { return m_officials; }
    QTreeWidget* summary(bool linesman) const { return linesman ? m_listLinesman : m_listReferee; }
    QTableView* matches(bool linesman) const { return linesman ? m_gridLinesman : m_gridReferee; }
    const db::Rows& matchRows(bool linesman) const;

    // The evaluation page of the current match row of a per-match table (invalid when none).
    QUrl evaluationUrl(bool linesman) const;
    bool openEvaluation(bool linesman);
    // Tests replace the desktop's browser.
    void setUrlOpener(std::function<bool(const QUrl&)> open) { m_openUrl = std::move(open); }

    // Averages per main category of the current official in the current season.
    struct Yearly {
        QString official;
        QList<officials::CategoryAverage> linesman, referee;
    };
    db::Result yearly(Yearly& out);
    // The one-page yearly report: shown with its PDF button, or written straight to a PDF file.
    bool showYearlyReport();
    bool writeYearlyPdf(const Yearly& data, const QString& path);

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    db::Result fillPosition(bool linesman, int official);
    QWidget* buildReport(const Yearly& data, QWidget* parent) const;
    void paintReport(const Yearly& data, QPainter& painter, const QRect& page) const;
    bool failed(const db::Result& r);

    ui::Context& m_ctx;
    std::unique_ptr<db::Database> m_db;
    ui::Captions m_captions{this};
    QTableView* m_officials;
    ui::RowsModel* m_officialsModel;
    QTreeWidget* m_listLinesman;
    QTreeWidget* m_listReferee;
    QTableView* m_gridLinesman;
    QTableView* m_gridReferee;
    ui::RowsModel* m_modelLinesman;
    ui::RowsModel* m_modelReferee;
    int m_official = 0;
    bool m_loading = false;
    std::function<bool(const QUrl&)> m_openUrl;
};

} // namespace dz
