/*
 * Declares StatModel, a flat read-only table model over a stats::Table whose column titles can be
 * replaced and which sorts on a title click, and StatisticsTab, which owns three filter bars and
 * four such models. Charts and export buttons read the models through table().
 */
#pragma once

#include "stats/stattable.h"
#include "ui/tabpage.h"

#include <QAbstractTableModel>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace dz {

namespace ui {
class PageControl;
}

// A computed statistics table on screen; a title click sorts it (ascending first, then flipping).
class StatModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    // Replaces the whole table, field list included, with a model reset.
    void setTable(stats::Table t);
    const stats::Table& table() const { return m_table; }
    // The argument is a column index; the field at that index is passed to stats::toggleSort.
    void sortByColumn(int column);
    // Title shown instead of a field's name (the name and club columns follow the interface language).
    void setTitle(const QString& field, const QString& title);

    // The default parent lets code outside any view ask for the row count directly.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    stats::Table m_table;
    // Keyed by field name, not by column index, so titles survive tables whose columns come in a
    // different order.
    QHash<QString, QString> m_titles;
};

class StatisticsTab : public ui::TabPage {
    Q_OBJECT
public:
    explicit StatisticsTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;
    std::vector<ui::ScreenshotScene> screenshotScenes() override;

    void searchPlayers();
    void searchGoalkeepers();
    void searchTeams();

    // Read-only access to the points, goalkeeper and team models.
    StatModel* pointsModel() const { return m_points; }
    StatModel* goalieModel() const { return m_goalies; }
    StatModel* teamModel() const { return m_teams; }

private:
    stats::Filter filterOf(QLineEdit* name, QComboBox* selection, QComboBox* league) const;
    // Builds a grid, its export button and a chart over the same model, charting chartField over
    // at most chartRows rows.
    QWidget* tableGroup(QWidget* parent, const char* caption, const char* gridName, const char* exportName,
                        StatModel* model, const QString& chartField, int chartRows);

    ui::PageControl* m_pages;
    QLineEdit* m_playerName;
    QComboBox* m_playerSelection;
    QComboBox* m_playerLeague;
    QLineEdit* m_goalieName;
    QComboBox* m_goalieSelection;
    QComboBox* m_goalieLeague;
    QLineEdit* m_teamName;
    QComboBox* m_teamSelection;
    QComboBox* m_teamLeague;
    StatModel* m_points;
    StatModel* m_penalties;
    StatModel* m_goalies;
    StatModel* m_teams;
};

} // namespace dz
